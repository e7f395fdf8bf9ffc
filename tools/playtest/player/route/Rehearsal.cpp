/*
 * Works out what would become of an imagined crowd if its steered point took a given way along the
 * track. Start gives the state at tick 0, PiecesNear narrows the pieces for a stretch, and Advance
 * plays one stride on the Prospect it is handed. What changes lies in the Prospect alone, so one
 * Rehearsal can serve many routes that branch from one another. Patches of the track are turned
 * into sets of places around the steered point, which are then combined with Members. Strides must
 * come in order of tick, since rides, boosts and spent pieces carry over.
 */
#include "playtest/player/route/Rehearsal.h"

#include "game/track/Gate.h"
#include "playtest/Session.h"

namespace throng {

namespace {

// Margins in metres. Each errs on the side of a worse outcome.
constexpr float BodyMargin = 0.35f;
constexpr float EdgeMargin = 0.1f;
constexpr float CautionMargin = 0.55f;
// Must stay the largest margin, as WidestMargin takes its value to sift pieces before the finer
// tests. The next largest is 0.35 + 0.55 = 0.9 m.
constexpr float EnemyReach = 1.5f;
constexpr float RecruitReach = 0.5f;
// Below 0, so a member must get 10 cm inside a pickup before it counts.
constexpr float PickupReach = -0.1f;
constexpr float WidestMargin = EnemyReach;

constexpr float CoinPoints = 0.6f;
constexpr float KeyPoints = 15;
constexpr float ButtonPoints = 5;
constexpr float BoostPoints = 5;
/// For each tick that the whole crowd spends close to danger.
constexpr float RiskPoints = 8;

/// A boost that is under way may end at any time, so little is staked on it.
constexpr float TrustedBoostSeconds = 0.6f;
constexpr float TrustedBoostShare = 0.8f;

int TicksIn(float seconds) {
    return ToInt(seconds / (Session::FrameSeconds * TickFrames));
}

/// Where a place must be, from the steered point, to be in the patch at some time of the sweep.
Patch Relative(const Patch& patch, const Patch& swept) {
    // A patch from x = 2 to 3 and a sweep from 0 to 0.5 give the places from 1.5 to 3.
    return {patch.Left - swept.Right, patch.Right - swept.Left, patch.Near - swept.Far, patch.Far - swept.Near};
}

float ReachOf(Role role) {
    return role == Role::Enemies ? EnemyReach : (role == Role::Recruits ? RecruitReach : PickupReach);
}

}  // namespace

// Only a reference to the shape is kept, so it must outlive the rehearsal. The limit on pieces is
// the size of Spent, which is indexed like _pieces.
Rehearsal::Rehearsal(const CrowdShape& shape, std::vector<Piece> pieces, float halfWidth, bool seeksRuin)
    : _shape(shape), _pieces(std::move(pieces)), _halfWidth(halfWidth), _seeksRuin(seeksRuin) {
    if (_pieces.size() > Prospect::MostPieces)
        throw std::runtime_error(fmt::format("more than {} pieces lie close together", Prospect::MostPieces));
}

Prospect Rehearsal::Start(Vector3 position, bool isBoosted) const {
    Prospect prospect{.Members = _shape.Held(), .BoostEndTick = isBoosted ? TicksIn(TrustedBoostSeconds) : 0};
    for (const Piece& piece : _pieces) {
        if (piece.Kind != Role::Carrier)
            continue;
        const Patch ride{piece.Reach.Left, piece.Reach.Right, piece.Reach.Near, piece.EndZ};
        const Places riders = _shape.Within(Relative(ride.Grown(BodyMargin, 0), Patch::At(position)));
        if ((riders & prospect.Members).any()) {
            prospect.Riders |= riders;
            prospect.RideEndZ = piece.EndZ;
        }
    }
    return prospect;
}

std::vector<int> Rehearsal::PiecesNear(const Patch& patch) const {
    std::vector<int> near;
    for (int index = 0; index < std::ssize(_pieces); ++index) {
        // The widest margin is used, so the list holds for any stride whose sweep stays within the
        // patch.
        if (Relative(_pieces[index].Reach.Grown(WidestMargin), patch).Overlaps(_shape.Extent()))
            near.push_back(index);
    }
    return near;
}

void Rehearsal::Advance(Prospect& prospect, const Stride& stride, std::span<const int> nearPieces) const {
    for (const int index : nearPieces) {
        const Piece& piece = _pieces[index];
        // A floor does nothing by itself, but must be among the near pieces for OverPit to find
        // it.
        if (piece.Kind == Role::Floor || prospect.Spent[index])
            continue;
        // A cheap test on the whole reach comes before those for the tick. It also skips
        // everything once no member is left, so Board never divides by a count of 0.
        if ((_shape.Within(Relative(OverTheEdges(piece.Reach.Grown(WidestMargin)), stride.Swept)) & prospect.Members)
                .none())
            continue;
        switch (piece.Kind) {
        case Role::Hazard:
        case Role::Bomb:
        case Role::Pit: Endanger(prospect, piece, stride, nearPieces); break;
        case Role::Carrier: Board(prospect, piece, stride); break;
        case Role::Gate: PassGate(prospect, index, stride); break;
        default: Meet(prospect, index, stride); break;
        }
    }
}

Patch Rehearsal::OverTheEdges(Patch patch) const {
    for (float* side : {&patch.Left, &patch.Right}) {
        // With a half width of 2, a patch from -2.1 to 0.5 comes to hold every place left of 0.5.
        if (std::abs(*side) >= _halfWidth)
            *side = std::copysign(INFINITY, *side);
    }
    return patch;
}

Places Rehearsal::Touching(const Piece& piece, const Stride& stride, float margin) const {
    Places touching;
    for (const Patch& patch : piece.At(stride.Tick))
        touching |= _shape.Within(Relative(OverTheEdges(patch.Grown(margin)), stride.Swept));
    return touching;
}

// Sideways a place must be on the patch for the whole stride, lengthways only at some time in it.
// A patch from -1 to 1 and a sweep from 0 to 0.4 give the places from -1 to 0.6.
Places Rehearsal::SurelyOn(const Patch& patch, const Stride& stride, float margin) const {
    const Patch safe = OverTheEdges(patch.Grown(-margin, 0));
    Patch inside = Relative(safe, stride.Swept);
    inside.Left = safe.Left - stride.Swept.Left;
    inside.Right = safe.Right - stride.Swept.Right;
    return _shape.Within(inside);
}

Places Rehearsal::OverPit(const Piece& pit, const Stride& stride, std::span<const int> nearPieces, float margin) const {
    Places falling = Touching(pit, stride, 0);
    for (const int index : nearPieces) {
        const Piece& floor = _pieces[index];
        // The pit is shrunk so that a floor which merely adjoins it saves no one. Each floor is
        // tested alone.
        if (floor.Kind == Role::Floor && floor.Reach.Overlaps(pit.Reach.Grown(-EdgeMargin)))
            falling &= ~SurelyOn(floor.At(stride.Tick).front(), stride, margin);
    }
    return falling;
}

void Rehearsal::Endanger(Prospect& prospect, const Piece& piece, const Stride& stride,
                         std::span<const int> nearPieces) const {
    const auto victims = [&](float extraMargin) {
        return piece.Kind == Role::Pit ? OverPit(piece, stride, nearPieces, EdgeMargin + extraMargin)
                                       : Touching(piece, stride, BodyMargin + extraMargin);
    };
    const Places exposed =
        piece.Reach.Near < prospect.RideEndZ ? prospect.Members & ~prospect.Riders : prospect.Members;
    // The cautious margin takes in all whom the narrower one below would remove, so returning here
    // misses no loss.
    const std::size_t atRisk = (victims(CautionMargin) & exposed).count();
    if (atRisk == 0)
        return;
    prospect.Risk += RiskPoints * static_cast<float>(atRisk) / static_cast<float>(prospect.Count());
    // A boost protects from hazards alone, not from bombs or pits, and the risk above is counted
    // even so.
    if (piece.Kind != Role::Hazard || stride.Tick >= prospect.BoostEndTick)
        prospect.Members &= ~(victims(_seeksRuin ? -CautionMargin / 2 : 0) & exposed);
}

void Rehearsal::Board(Prospect& prospect, const Piece& carrier, const Stride& stride) const {
    // A carrier that begins before the last ride ends prolongs it: with RideEndZ at 30, one from
    // 28 to an EndZ of 45 keeps the riders up to 45.
    if (carrier.Reach.Near > prospect.RideEndZ)
        prospect.Riders.reset();
    prospect.Riders |= SurelyOn(carrier.Reach, stride, 0);
    prospect.RideEndZ = std::max(prospect.RideEndZ, carrier.EndZ);

    const Places nearEdge = SurelyOn(carrier.Reach, stride, 0) & ~SurelyOn(carrier.Reach, stride, CautionMargin);
    prospect.Risk += static_cast<float>((nearEdge & prospect.Members).count()) / static_cast<float>(prospect.Count());
}

void Rehearsal::PassGate(Prospect& prospect, int index, const Stride& stride) const {
    const auto isTouched = [&](int gate, float margin) {
        return (Touching(_pieces[gate], stride, margin) & prospect.Members).any();
    };
    if (!isTouched(index, BodyMargin))
        return;
    // Whoever touches first decides, so a crowd that heads for both gates of a row cannot count on either.
    const int count = prospect.Count();
    // Both gates are judged by the count before either changes it. If one gives 20 and the other
    // takes 10, the crowd loses 10, or gains 20 when ruin is sought.
    int change = _pieces[index].Arithmetic->CountChange(count);
    for (const int pair : _pieces[index].Clears) {
        if (!_pieces[pair].Arithmetic || !isTouched(pair, BodyMargin + CautionMargin))
            continue;
        const int other = _pieces[pair].Arithmetic->CountChange(count);
        change = _seeksRuin ? std::max(change, other) : std::min(change, other);
    }
    _shape.Resize(prospect.Members, change);
    Spend(prospect, index);
}

void Rehearsal::Meet(Prospect& prospect, int index, const Stride& stride) const {
    const Piece& piece = _pieces[index];
    if ((Touching(piece, stride, ReachOf(piece.Kind)) & prospect.Members).none())
        return;
    Spend(prospect, index);
    switch (piece.Kind) {
    case Role::Recruits: _shape.Resize(prospect.Members, piece.Figures); break;
    case Role::Enemies: _shape.Resize(prospect.Members, -piece.Figures); break;
    case Role::Button: prospect.Prizes += ButtonPoints; break;
    case Role::Key: prospect.Prizes += KeyPoints; break;
    case Role::Boost:
        prospect.Prizes += BoostPoints;
        // Replaces the end of an earlier boost instead of adding to it. Of 5 seconds, 4 are relied
        // on.
        prospect.BoostEndTick = stride.Tick + TicksIn(piece.BoostSeconds * TrustedBoostShare);
        break;
    default: prospect.Prizes += CoinPoints; break;
    }
}

// Goes one step only: what the cleared pieces would clear in turn is left alone.
void Rehearsal::Spend(Prospect& prospect, int index) const {
    prospect.Spent[index] = true;
    for (const int cleared : _pieces[index].Clears)
        prospect.Spent[cleared] = true;
}

}  // namespace throng
