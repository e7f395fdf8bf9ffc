#pragma once

#include "engine/scene/Component.h"
#include "framework/retention/characteristics/PlayerCharacteristicsManager.h"
#include "framework/ui/screens/IScreenComponent.h"

namespace throng {

class Image;
class TextUniversal;

/// The bar of one stat. A preview adds a strip for what would be won or lost.
class PlayerCharacteristicsUiElement : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(const PlayerCharacteristicsConfigEntity& config);
    /// A stat that stands at 0 hides its bar.
    void Refresh(const CurrentPlayerCharacteristicsInfo& stat);

private:
    Ref<Image> _icon;
    Ref<TextUniversal> _name;
    Ref<Image> _currentProgress;  ///< Drawn over the other two.
    Ref<Image> _addProgress;
    Ref<Image> _lessProgress;
};

/// Show options that name whose stats a screen shows.
struct IPlayerCharacteristicsScreenShowInfo {
    Ref<IPlayerCharacteristicsManager> PlayerCharacteristicsManager;

    virtual ~IPlayerCharacteristicsScreenShowInfo() = default;
};

/// A list with a bar for each stat. With no manager it does nothing.
class PlayerCharacteristicsUiController : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;
    void Hide() override;

private:
    void OnStatChanged(const CurrentPlayerCharacteristicsInfo&) { RefreshBars(); }
    void RefreshBars();

    Ref<SceneObject> _statsRoot;
    Ref<PlayerCharacteristicsUiElement> _elementTemplate;
    std::map<PlayerCharacteristicsType, Ref<PlayerCharacteristicsUiElement>> _created;
    Ref<IPlayerCharacteristicsManager> _manager;
};

}  // namespace throng
