#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace throng {

class Button;
class Image;
class Text;

/// What the stand-in shows in place of an ad. One with a duration plays like a video and closes itself at the end.
class PlaceholderAd final : public Component {
public:
    Event<> OnClicked;
    /// Tells whether it was played to the end.
    Event<bool> OnClosed;

    void Describe(Fields& fields) override;

    void Open();
    void Close(bool wasPlayedToEnd = false);
    bool IsOpen() const { return Object().IsActiveSelf(); }

private:
    void OnCreate() override;
    Routine Play();

    Ref<Button> _clickButton;
    Ref<Button> _closeButton;
    float _duration = 0;  ///< Real seconds.
    Ref<Image> _progress;
    Ref<Text> _countdown;
    std::string _countdownFormat = "{0}";
};

}  // namespace throng
