#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/Component.h"

namespace throng {

class Button;

/// Posts a key on the event bus when a button is clicked.
class ButtonClickListener : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Post();

    std::string _key;
    Ref<Button> _button;
};

/// Posts a key on the event bus when an animator leaves the state that carries it.
class StateAnimatorListener : public StateMachineBehaviour {
public:
    void Describe(Fields& fields) override { fields("exitKey", _exitKey); }
    void OnStateExit(Animator&, const AnimatorStateInfo&) override;

private:
    std::string _exitKey;
};

}  // namespace throng
