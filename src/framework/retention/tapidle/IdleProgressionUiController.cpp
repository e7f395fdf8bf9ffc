/*
 * Shows one card for each upgrade model and redraws the cards whenever the manager refreshes.
 * Initialize takes the manager from the show data and pairs cards with models by index; Hide
 * clears the cards and lets the manager go. Without a manager in the data, nothing is set up.
 */
#include "framework/retention/tapidle/IdleProgressionUiController.h"

#include "engine/data/Fields.h"
#include "engine/scene/Objects.h"
#include "framework/retention/tapidle/IdleProgressionUiElement.h"

namespace throng::Idle {

void IdleProgressionUiController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("elementsSpawnRoot", _elementsSpawnRoot);
}

void IdleProgressionUiController::Initialize(const ShowInfoPtr& data) {
    const auto info = std::dynamic_pointer_cast<IIdleProgressionUiShowInfo>(data);
    if (!info || !info->ProgressionManager)
        return;
    _manager = info->ProgressionManager;
    // Refreshed before subscribing, so that this call does not update cards that have not yet
    // received their models.
    _manager->Refresh();
    _manager->OnRefreshEvent.AddUnique(Bind(this, &IdleProgressionUiController::UpdateCards));

    IdleProgressionUiModels& models = _manager->Models();
    for (std::size_t index = 0; index < models.size(); ++index) {
        // Cards outlive Hide and are used again at the next showing, so new ones are made only
        // when there are more models than cards.
        if (index == _elements.size())
            _elements.push_back(Instantiate(models[index].UiTemplate, _elementsSpawnRoot));
        _elements[index]->Model = models[index];
        _elements[index]->Setup();
    }
    UpdateCards(models);
}

void IdleProgressionUiController::Hide() {
    for (const auto& element : _elements)
        element->Clear();
    // Emptying the field first makes a repeated Hide, or one without a successful Initialize, skip
    // the unsubscribing.
    if (const auto manager = std::exchange(_manager, nullptr))
        manager->OnRefreshEvent.RemoveOwner(*this);
}

void IdleProgressionUiController::UpdateCards(const IdleProgressionUiModels&) {
    for (const auto& element : _elements)
        element->UpdateCard();
}

}  // namespace throng::Idle
