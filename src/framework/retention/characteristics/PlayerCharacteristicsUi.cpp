/*
 * Shows a bar for each stat of the manager named in the show options. Initialize takes the manager
 * and creates the bars, Show fills them and starts listening, and Hide stops listening. While
 * shown, a change to one stat refreshes every bar from the manager's current values.
 */
#include "framework/retention/characteristics/PlayerCharacteristicsUi.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/scene/Objects.h"
#include "framework/core/math/MathUtils.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

void PlayerCharacteristicsUiElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("icon", _icon);
    fields("name", _name);
    fields("currentProgress", _currentProgress);
    fields("addProgress", _addProgress);
    fields("lessProgress", _lessProgress);
}

void PlayerCharacteristicsUiElement::Initialize(const PlayerCharacteristicsConfigEntity& config) {
    _icon->SetSprite(config.Sprite);
    _name->SetText(config.Name);
}

void PlayerCharacteristicsUiElement::Refresh(const CurrentPlayerCharacteristicsInfo& stat) {
    // The previewed total decides, so a stat that stands at 0 still gets its bar when a preview
    // would raise it.
    const bool isShown = !MathUtils::IsEquals(stat.VisibleValue(), 0);
    Object().SetActive(isShown);
    if (!isShown)
        return;
    const float base = stat.ClampedValue() / stat.Config().MaxValue;
    const float preview =
        MathUtils::IsEquals(stat.ValueOffset(), 0) ? base : stat.VisibleValue() / stat.Config().MaxValue;
    // The strip is whatever the lower images show beyond the top one. With a limit of 10, a value
    // of 4 and an offset of +2, the fills are 0.4, 0.6 and 0.4, so the add image sticks out by
    // 0.2. With an offset of -1 they are 0.3, 0.3 and 0.4, and the less image sticks out by 0.1.
    _currentProgress->SetFillAmount(std::min(base, preview));
    _addProgress->SetFillAmount(preview);
    _lessProgress->SetFillAmount(base);
}

void PlayerCharacteristicsUiController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("statsRoot", _statsRoot);
    fields("elementTemplate", _elementTemplate);
}

void PlayerCharacteristicsUiController::Initialize(const ShowInfoPtr& data) {
    const auto info = std::dynamic_pointer_cast<IPlayerCharacteristicsScreenShowInfo>(data);
    if (!info)
        return;
    _manager = info->PlayerCharacteristicsManager;
    // The bars are made once and reused on later shows, even when the manager is another one.
    if (!_manager || !_created.empty())
        return;
    for (const auto& [type, stat] : _manager->PlayerCharacteristics()) {
        _created[type] = Instantiate(_elementTemplate, _statsRoot);
        _created[type]->Initialize(stat.Config());
    }
}

void PlayerCharacteristicsUiController::Show() {
    if (!_manager)
        return;
    RefreshBars();
    // AddUnique keeps a repeated Show from subscribing twice.
    _manager->OnStatChangedEvent.AddUnique(Bind(this, &PlayerCharacteristicsUiController::OnStatChanged));
}

void PlayerCharacteristicsUiController::Hide() {
    if (_manager)
        _manager->OnStatChangedEvent.RemoveOwner(*this);
}

// A new preview drops the old ones with no event, so the bars of the other stats may be out of date too.
void PlayerCharacteristicsUiController::RefreshBars() {
    for (const auto& [type, stat] : _manager->PlayerCharacteristics()) {
        // The bars date from the first manager, so a stat that it did not have is passed over.
        if (const auto bar = _created.find(type); bar != _created.end())
            bar->second->Refresh(stat);
    }
}

}  // namespace throng
