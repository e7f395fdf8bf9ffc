#pragma once

#include "framework/core/events/EventsManager.h"
#include "framework/ui/screens/PopupBase.h"

namespace throng {

struct TransitionPopupShowInfo : ScreenBaseShowInfo {
    Action<> ShowCallback;  ///< Called when the screen is covered.
};

/// A popup that covers the screen, and then calls back and leaves.
class TransitionPopup : public PopupBase, public IEventHandler {
public:
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;
    void OnEvent(std::string_view key, EventArguments arguments) override;

protected:
    void Hide() override;

private:
    std::shared_ptr<TransitionPopupShowInfo> _currentShowInfo;
};

}  // namespace throng
