#pragma once

#include "engine/scene/Component.h"

namespace throng {

class Button;
class CommonProgressSkinScreen;
class ProgressSkinUiTweenController;

/// How a ProgressSkinUiTweenController offers its skin once it is full. This one offers nothing.
class ProgressSkinUiTweenImplementation : public Component {
public:
    virtual void Create() {}
    virtual void Show() {}
    virtual void Hide() {}
    /// The action is for when the player has answered.
    virtual void StartComplete(Action<> action, bool isInvoke);

    Ref<ProgressSkinUiTweenController> Controller() const { return _controller; }
    void SetController(Ref<ProgressSkinUiTweenController> controller) { _controller = controller; }

private:
    Ref<ProgressSkinUiTweenController> _controller;
};

/// Offers the skin by two buttons beside the bar.
class ProgressSkinUiImplementationWithButtons : public ProgressSkinUiTweenImplementation {
public:
    void Describe(Fields& fields) override;
    void Show() override;
    void Hide() override;
    void StartComplete(Action<> action, bool isInvoke) override;
    void Complete();

private:
    void OnAddSkinClicked();
    void OnVideoEnded(bool isWatched);
    void OnSkipClicked();

    Ref<Button> _addSkinButton;
    Ref<Button> _skipButton;
    Action<> _completeCallback;
};

/// Offers the skin in the reveal popup.
class ProgressSkinUiImplementationWithScreen : public ProgressSkinUiTweenImplementation {
public:
    void Describe(Fields& fields) override;
    void StartComplete(Action<> action, bool isInvoke) override;

private:
    Ref<CommonProgressSkinScreen> _progressSkinScreen;
};

}  // namespace throng
