/*
 * Runs an endless loop once enabled: make a figure, wait, strike it, wait again, destroy what is
 * left. Strike returns the one or two objects that remain of the figure, and the loop destroys
 * just those.
 */
#include "engine/samples/SampleVictim.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Objects.h"
#include "engine/slicing/SliceableCharacter.h"

namespace throng {

namespace {

void LetFall(SceneObject& figure, Vector3 velocity) {
    // Switched off first, or it would go on posing the bones that physics is to move.
    figure.GetComponent<Animator>()->SetEnabled(false);
    std::vector<Ref<Rigidbody>> bones = figure.GetComponentsInChildren<Rigidbody>();
    std::erase_if(bones, [](const Ref<Rigidbody>& bone) { return !bone->IsEnabled(); });
    for (const Ref<Rigidbody>& bone : bones) {
        // Kinematic bodies ignore forces, and the first bone is freed in the first round, before
        // any impulse reaches it. The impulses add up to the velocity times the mass of all the
        // bones.
        bone->SetKinematic(false);
        // The first bone takes the whole blow, so that the limbs trail behind it.
        bones.front()->AddForce(velocity * bone->Mass(), ForceMode::Impulse);
    }
}

}  // namespace

void SampleVictim::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("figure", _figure);
    fields("cutNormal", _cutNormal);
    fields("cutHeight", _cutHeight);
    fields("partingSpeed", _partingSpeed);
    fields("velocity", _velocity);
    fields("runSeconds", _runSeconds);
    fields("lieSeconds", _lieSeconds);
}

void SampleVictim::OnEnable() {
    StartRoutine(Perform());
}

Routine SampleVictim::Perform() {
    for (;;) {
        const Ref<SceneObject> figure = Instantiate(_figure, Object());
        co_await WaitSeconds{_runSeconds};
        const std::vector<Ref<SceneObject>> remains = Strike(*figure);
        co_await WaitSeconds{_lieSeconds};
        for (const Ref<SceneObject>& piece : remains)
            Destroy(piece);
    }
}

std::vector<Ref<SceneObject>> SampleVictim::Strike(SceneObject& figure) const {
    SliceResult cut;
    const Vector3 normal = Normalized(_cutNormal.value_or(Vector3()));
    if (_cutNormal) {
        // The result is read right after this call, so the callback must have run by the time it
        // returns.
        figure.GetComponent<SliceableCharacter>()->Slice(
            Plane::Through(figure.Position() + Axis::Up * _cutHeight, normal), 0,
            Unowned([&](const SliceResult& result) { cut = result; }));
    }
    // A figure without a cut normal comes this way too, and is thrown whole.
    if (!cut.IsSliced) {
        LetFall(figure, _velocity);
        return {figure};
    }
    // With a _partingSpeed of 1.5 the halves move apart at 3.
    LetFall(*cut.Positive, _velocity + normal * _partingSpeed);
    LetFall(*cut.Negative, _velocity - normal * _partingSpeed);
    return {cut.Positive, cut.Negative};
}

}  // namespace throng
