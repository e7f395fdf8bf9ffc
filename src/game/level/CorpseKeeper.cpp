/*
 * Collects fallen bodies and cut-off parts while the match runs, and thins them out in each
 * physics step. Report() finds the keeper among the corpse's parents and queues the corpse at the
 * back. FixedUpdate() then hides what has no usable bone or was left behind, drops the hidden
 * entries, and bursts from the front until the count fits.
 */
#include "game/level/CorpseKeeper.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/characters/CharacterBase.h"
#include "game/level/LevelBase.h"

namespace throng {

namespace {

/// Holds a figure in any pose, and its shadow.
constexpr Vector3 CorpseSize{4};

Ref<Rigidbody> FirstBoneOf(const SceneObject& corpse) {
    for (const Ref<Rigidbody>& body : corpse.GetComponentsInChildren<Rigidbody>()) {
        if (body->IsRagdollBone() && body->IsEnabled())
            return body;
    }
    return nullptr;
}

}  // namespace

void CorpseKeeper::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("level", _level);
    fields("maxCount", _maxCount);
    // A negative limit would keep the loop in FixedUpdate() going on an empty queue.
    fields.Require(_maxCount >= 0, "maxCount may not be negative", "maxCount");
}

void CorpseKeeper::Report(SceneObject& corpse, Ref<CharacterBase> character) {
    const Ref<CorpseKeeper> keeper = corpse.GetComponentInParent<CorpseKeeper>();
    if (keeper && keeper->IsRunning())
        keeper->_corpses.push_back({corpse, nullptr, character});
}

void CorpseKeeper::FixedUpdate() {
    for (Corpse& corpse : _corpses) {
        if (!corpse.Object || !corpse.Object->IsActive())
            continue;
        // A further cut may have taken the bone away.
        if (!corpse.Bone || !corpse.Bone->IsEnabled())
            corpse.Bone = FirstBoneOf(*corpse.Object);
        if (!corpse.Bone || IsLeftBehind(corpse))
            corpse.Object->SetActive(false);
    }
    // From here on each entry has an active object and a bone, which BurstOldest() relies on.
    std::erase_if(_corpses, [](const Corpse& corpse) { return !corpse.Object || !corpse.Object->IsActive(); });
    // With a limit of 40 and 43 corpses, the three oldest burst in this one step.
    while (std::ssize(_corpses) > _maxCount)
        BurstOldest();
}

bool CorpseKeeper::IsRunning() const {
    return _level->CurrentBaseLevelState() == LevelState::Match;
}

// Needs a bone. It takes both conditions: behind the game's centre along the track, and outside
// the camera's view.
bool CorpseKeeper::IsLeftBehind(const Corpse& corpse) const {
    const Vector3 position = corpse.Bone->Position();
    const Ref<Camera> camera = Camera::Main();
    return IsRunning() && camera && position.z < _level->GameCenter()->Position().z &&
           !camera->Sees(Bounds::Around(position, CorpseSize));
}

void CorpseKeeper::BurstOldest() {
    // A copy, since pop_front() destroys the entry.
    const Corpse corpse = _corpses.front();
    _corpses.pop_front();
    if (corpse.Character)
        corpse.Character->LeaveSplatBelow(corpse.Bone->Position());
    corpse.Object->SetActive(false);
}

}  // namespace throng
