#pragma once

#include "framework/core/events/EventsManager.h"
#include "framework/ui/screens/PopupBase.h"

#include <memory>
#include <string_view>

namespace throng {

class AudioSystemUnit;

/// What to do behind a transition, and after it.
struct CommonTransitionPopupShowInfo : ScreenBaseShowInfo {
    Action<> ShowCallback;  ///< The screen is covered.
    Action<> FullCallback;  ///< The popup has gone.
};

/// A popup that covers a change of screens, and blocks the interface meanwhile.
class CommonTransitionPopupBase : public PopupBase {
public:
    void Describe(Fields& fields) override;

    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;
    /// The moment at which the screen is covered.
    virtual void InvokeShow();

    bool IsShowed() const { return _isShowed; }
    const std::shared_ptr<CommonTransitionPopupShowInfo>& CurrentShowInfo() const { return _currentShowInfo; }

protected:
    void Hide() override;

private:
    Ref<AudioSystemUnit> _showSound;
    Ref<AudioSystemUnit> _hideSound;
    bool _autoHide = false;
    std::shared_ptr<CommonTransitionPopupShowInfo> _currentShowInfo;
    bool _isShowed = false;
};

/// A transition whose animator's clip says, on the event bus, when it covers the screen.
class AnimationTransitionPopup : public CommonTransitionPopupBase, public IEventHandler {
public:
    static constexpr std::string_view ShowedKey = "CommonTransitionAnimationShowed";

    void Show() override;
    void OnEvent(std::string_view key, EventArguments arguments) override;

protected:
    void Hide() override;
};

/// A transition that covers the screen at the end of its show sequence.
class DynamicTransitionPopup : public CommonTransitionPopupBase {
public:
    void Show() override;

protected:
    void InvokeShowCallback() override { InvokeShow(); }
};

}  // namespace throng
