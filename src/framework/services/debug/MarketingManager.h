#pragma once

#include "framework/core/singletons/SingletonMonoBehaviour.h"
#include "framework/services/debug/MarketingElements.h"

#include <memory>
#include <vector>

namespace throng::Marketing {

class MarketingBuilder;
class MarketingMenuElement;
class MarketingSettingsElement;

/// The testers' menu: a button that opens a panel of entries. It exists once somebody has asked for the instance.
class MarketingManager : public SingletonMonoBehaviour<MarketingManager> {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    /// Adds a row below the others. An entry whose kind has no template is logged and dropped.
    void AddElement(std::unique_ptr<ElementBase> element);
    template <std::derived_from<ElementBase> Element, class... Args>
    void AddElement(Args&&... arguments) {
        AddElement(std::make_unique<Element>(std::forward<Args>(arguments)...));
    }
    /// The panel and the button take each other's place.
    void SwitchSettingsActivity(bool isActive);

    Ref<MarketingMenuElement> GetMarketingMenuElement() const { return _marketingMenuElement; }
    Ref<MarketingBuilder> Builder() const { return _builder; }

private:
    Ref<MarketingSettingsElement> _marketingSettingsElement;
    Ref<SceneObject> _elementsRoot;
    Ref<UiElementsContainer> _uiElementsContainer;
    Ref<MarketingMenuElement> _marketingMenuElement;
    Ref<MarketingBuilder> _builder;

    std::vector<std::unique_ptr<ElementBase>> _elements;
};

}  // namespace throng::Marketing
