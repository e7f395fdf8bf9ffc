/*
 * Runs the debug menu: it shows either the button or the panel, and turns each added entry into a
 * row. The row is a copy of the template for the entry's kind, placed under the elements root.
 */
#include "framework/services/debug/MarketingManager.h"

#include "engine/scene/Objects.h"
#include "framework/services/debug/MarketingBuilder.h"
#include "framework/services/debug/MarketingMenuElement.h"

namespace throng::Marketing {

void MarketingManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("marketingSettingsElement", _marketingSettingsElement);
    fields("elementsRoot", _elementsRoot);
    fields("uiElementsContainer", _uiElementsContainer);
    fields("marketingMenuElement", _marketingMenuElement);
    fields("builder", _builder);
}

void MarketingManager::Initialize() {
    SingletonMonoBehaviour::Initialize();
    // Starts with the panel closed and the button shown, whatever the scene had active.
    SwitchSettingsActivity(false);
    _marketingSettingsElement->OnClose += Bind(this, [this] { SwitchSettingsActivity(false); });
    _marketingMenuElement->OnClicked += Bind(this, [this] { SwitchSettingsActivity(true); });
}

void MarketingManager::AddElement(std::unique_ptr<ElementBase> element) {
    const Ref<UiElementBase> original = _uiElementsContainer->ElementByType(element->GetFeatureType());
    if (!original) {
        Log::Error("The debug menu has no row template for '{}'", element->Label());
        return;
    }
    // The entry is stored before it is bound, as binding can already run its callback. The row
    // calls back into the entry, which keeps its address when the vector grows because it lives on
    // the heap.
    _elements.emplace_back(std::move(element))->SetUiElementBase(Instantiate(original, _elementsRoot));
}

void MarketingManager::SwitchSettingsActivity(bool isActive) {
    _marketingSettingsElement->SwitchActivity(isActive);
    _marketingMenuElement->SwitchActivity(!isActive);
}

}  // namespace throng::Marketing
