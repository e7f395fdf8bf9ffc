#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "framework/ui/screens/IScreenComponent.h"

#include <functional>
#include <string>

namespace throng {

class Button;
class SwitchableUiElementBase;
class Text;

/// A toggle button that keeps no state: it runs an action, and then shows what a function reports.
class SwitchableUiImage : public Component, public IScreenComponent {
public:
    using IsActive = std::function<bool()>;
    using IScreenComponent::Initialize;

    void Describe(Fields& fields) override;

    /// Either may be empty. What the function reads has to last as long as this button.
    void Initialize(Action<> clickCallback, IsActive activeDelegate);
    void Show() override;
    void Hide() override;
    void Refresh();
    virtual void Refresh(bool isActive);

private:
    void OnClick();

    Ref<Button> _button;
    Ref<SwitchableUiElementBase> _switchableUiElement;
    Action<> _clickCallback;
    IsActive _activeDelegate;
};

/// A toggle button with a label for each state.
class SwitchableUiButton : public SwitchableUiImage {
public:
    using SwitchableUiImage::Refresh;

    void Describe(Fields& fields) override;

    void Refresh(bool isActive) override;

private:
    Ref<Text> _text;
    std::string _enabledText;
    std::string _disabledText;
    Color _enabledColor{1, 1, 1, 1};
    Color _disabledColor{1, 1, 1, 1};
};

}  // namespace throng
