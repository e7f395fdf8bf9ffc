/*
 * Turns a crowd into numbered places, each with an offset from the steered point, and answers
 * which of them lie in a patch. A crowd with a formation gives its slots; any other gives its
 * members plus free places for expected joiners. The constructor sorts the offsets into one ruler
 * per axis, so that Within needs just a few bit operations. A place has the same number in the
 * offsets, the rulers and the Places sets.
 */
#include "playtest/player/route/CrowdShape.h"

#include "engine/physics/Rigidbody.h"
#include "game/characters/RunningCharacter.h"
#include "game/crowd/LevelMultiplicatorCrowdController.h"

#include <cmath>

namespace throng {

namespace {

constexpr float RulerReach = 12;
constexpr float RulerStep = 0.1f;
/// How far running members trail their slots.
constexpr float Trail = 0.25f;
/// A crowd with no formation is expected to grow by this many at most within sight, in a disc of this density.
constexpr int ExpectedJoiners = 64;
constexpr float JoinerSpacing = 0.4f;
constexpr float GoldenAngle = 2.39996f;

// Positions beyond the reach count as its end: -12 and less give mark 0, 0 gives 120, 12 and more
// give 240.
int MarkAt(float position) {
    return static_cast<int>(std::lround((Clamp(position, -RulerReach, RulerReach) + RulerReach) / RulerStep));
}

const LevelMultiplicatorCrowdController* AsFormation(const CrowdBase& crowd) {
    return dynamic_cast<const LevelMultiplicatorCrowdController*>(&crowd);
}

std::vector<Vector2> SlotOffsets(const CrowdFormation& formation, Places& held) {
    std::vector<Vector2> offsets;
    for (const CrowdElement& slot : formation.Elements()) {
        if (offsets.size() == held.size())
            break;
        held[offsets.size()] = !slot.IsFree;
        offsets.emplace_back(slot.PositionOfCenter.x, slot.PositionOfCenter.z - Trail);
    }
    return offsets;
}

std::vector<Vector2> MemberOffsets(const CrowdBase& crowd, Places& held) {
    const Vector3 center = Helm::Of(crowd).Position;
    std::vector<Vector2> offsets;
    for (const Ref<RunningCharacter>& member : crowd.CurrentCharacters()) {
        // Leaves room in the bitset for the joiners, so at most 384 - 64 = 320 members are placed.
        if (offsets.size() + ExpectedJoiners == held.size())
            break;
        const Vector3 offset = member->Object().Position() - center;
        held[offsets.size()] = true;
        offsets.emplace_back(offset.x, offset.z);
    }
    for (float joiner = 1; joiner <= ExpectedJoiners; ++joiner) {
        const float angle = joiner * GoldenAngle;
        // Joiners spread in a spiral of even density, the 64th at 0.4 * 8 = 3.2 from the centre;
        // their bits in held stay unset.
        offsets.push_back(Vector2(std::cos(angle), std::sin(angle)) * JoinerSpacing * std::sqrt(joiner));
    }
    return offsets;
}

}  // namespace

CrowdShape::Ruler::Ruler(const std::vector<Vector2>& offsets, int axis) : _before(MarkAt(RulerReach) + 1) {
    // Half a step rounds the place up to the next mark, so one at 0.02 goes to the mark for 0.1
    // and is not yet before 0.
    for (std::size_t place = 0; place < offsets.size(); ++place)
        _before[std::min(MarkAt(offsets[place][axis] + RulerStep / 2), MarkAt(RulerReach))][place] = true;
    // Each mark takes in all the marks before it, which lets Between subtract one set from
    // another.
    for (std::size_t mark = 1; mark < _before.size(); ++mark)
        _before[mark] |= _before[mark - 1];
}

const Places& CrowdShape::Ruler::Before(float position) const {
    return _before[MarkAt(position)];
}

CrowdShape::CrowdShape(const CrowdBase& crowd) {
    const auto* formation = AsFormation(crowd);
    const std::vector<Vector2> offsets =
        formation ? SlotOffsets(formation->Formation(), _held) : MemberOffsets(crowd, _held);
    _placeCount = static_cast<int>(offsets.size());
    for (const Vector2 offset : offsets)
        _extent = _extent.Joined(Patch::At({offset.x, 0, offset.y}));
    _across = Ruler(offsets, 0);
    _along = Ruler(offsets, 1);
}

Places CrowdShape::Within(const Patch& patch) const {
    return _across.Between(patch.Left, patch.Right) & _along.Between(patch.Near, patch.Far);
}

// With places 0, 1 and 3 held out of five, +2 takes 2 and 4, and -1 frees 3. Any change beyond the
// free or held places is dropped.
void CrowdShape::Resize(Places& members, int change) const {
    const bool isGrowing = change > 0;
    int left = std::abs(change);
    for (int i = 0; i < _placeCount && left > 0; ++i) {
        const int place = isGrowing ? i : _placeCount - 1 - i;
        if (members[place] != isGrowing) {
            members[place] = isGrowing;
            --left;
        }
    }
}

Helm Helm::Of(const CrowdBase& crowd) {
    if (const auto* formation = AsFormation(crowd))
        return {formation->CrowdLead()->Position(), formation->CrowdLead()->Velocity()};
    Helm helm{crowd.ControlPoint()->Position()};
    // Without a formation's lead, the velocity is the members' mean; dividing inside the loop
    // keeps an empty crowd from dividing by zero.
    for (const Ref<RunningCharacter>& member : crowd.CurrentCharacters())
        helm.Velocity += member->GetComponent<Rigidbody>()->Velocity() / static_cast<float>(crowd.MemberCount());
    return helm;
}

}  // namespace throng
