#pragma once

#include "framework/ui/screens/ScreenBase.h"

#include <vector>

namespace throng {

class Button;

/// A screen that is shown on top of the current one, and that its close buttons hide.
class PopupBase : public ScreenBase {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void ClosePopup();

protected:
    void Hide() override;
    virtual void CloseButtonClicked() { ClosePopup(); }

private:
    std::vector<Ref<Button>> _closeButtons;
};

/// The invisible popup that swallows touches while the interface is blocked.
class UiBlocker : public PopupBase {};

}  // namespace throng
