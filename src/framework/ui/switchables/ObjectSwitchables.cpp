/*
 * Passes an on/off state to an animator, to a list of components, to groups of objects or to other
 * switchables. A group hands the state down through its children's SwitchActivity, so groups can
 * nest.
 */
#include "framework/ui/switchables/ObjectSwitchables.h"

#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "framework/ui/OwnComponent.h"

namespace throng {

void SwitchableUiAnimator::Describe(Fields& fields) {
    SwitchableUiElementBase::Describe(fields);
    fields("animator", _animator);
}

void SwitchableUiAnimator::SetActivity(bool isActive) {
    const Ref<Animator> animator = OrOwn(_animator, *this);
    animator->SetEnabled(isActive);
    // Turning off just disables the animator. The rewind waits until it is turned on again.
    if (isActive) {
        animator->Restart();
        // Evaluating straight after the restart applies the first frame now, so the pose from the
        // last run does not linger.
        animator->Evaluate();
    }
}

void SwitchableUiBehaviourElement::Describe(Fields& fields) {
    SwitchableUiElementBase::Describe(fields);
    fields("behaviours", _behaviours);
}

void SwitchableUiBehaviourElement::SetActivity(bool isActive) {
    for (const Ref<Component>& behaviour : _behaviours)
        behaviour->SetEnabled(isActive);
}

void SwitchableUiGoElement::Describe(Fields& fields) {
    SwitchableUiElementBase::Describe(fields);
    fields("switcher", _switcher);
}

void SwitchableUiGroupElement::Describe(Fields& fields) {
    SwitchableUiElementBase::Describe(fields);
    fields("switchableUiElements", _switchableUiElements);
}

void SwitchableUiGroupElement::SetActivity(bool isActive) {
    // Calling SwitchActivity makes the child's own inversion count: on, through an inverted group
    // and an inverted child, ends as on. A group must not contain itself, even through another
    // group, or the calls would never end.
    for (const Ref<SwitchableUiElementBase>& element : _switchableUiElements)
        element->SwitchActivity(isActive);
}

}  // namespace throng
