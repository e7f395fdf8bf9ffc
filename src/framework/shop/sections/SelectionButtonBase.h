#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "framework/ui/screens/IScreenComponent.h"

namespace throng {

class Button;
class SwitchableUiElementBase;

/// A tab, with a selected look and a marker for news.
class SelectionButtonBase : public Component {
public:
    Event<> OnSectionButtonClicked;

    void Describe(Fields& fields) override;

    void Init();
    void Dispose();
    /// A selected tab becomes the last of its siblings, so no layout group may go on placing them.
    void SwitchActivity(bool isActive);
    void SwitchAttentionMarkerActivity(bool isActive);

private:
    void OnSectionSelected() { OnSectionButtonClicked.Raise(); }

    Ref<Button> _selectSectionButton;
    Ref<SwitchableUiElementBase> _switchable;
    Ref<SwitchableUiElementBase> _switchableAttentionMarker;
};

/// The tab of a shop's page.
class SelectShopSectionButton : public SelectionButtonBase, public IScreenComponent {
public:
    void Show() override { Init(); }
    void Hide() override { Dispose(); }
};

}  // namespace throng
