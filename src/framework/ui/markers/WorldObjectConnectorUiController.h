/*
 * Creates, tracks and destroys UI markers to match a connector's targets. Show finds the current
 * level's connector by type, subscribes to its events and makes markers for the targets already
 * listed; from then on the events add and remove markers. Hide destroys the markers and
 * unsubscribes. Create must run before Show, as it computes the bounds that new markers are given.
 */
#pragma once

#include "engine/canvas/RectTransform.h"
#include "framework/levels/CommonLevelsManager.h"
#include "framework/ui/markers/WorldObjectConnectorUiElement.h"
#include "framework/ui/screens/IScreenComponent.h"

namespace throng {

/// A screen part that keeps one marker for each target of the level's connector. With no connector it shows none.
template <class T, std::derived_from<WorldObjectConnectorUiElementBase<T>> UiElement>
class WorldObjectConnectorUiControllerBase : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields("rootRect", _rootRect);
        fields("type", _type);
        fields("elementTemplate", _elementTemplate);
        fields("targetsRoot", _targetsRoot);
        fields("isInstantiateAsFirstSibling", _isInstantiateAsFirstSibling);
    }

    void Create() override {
        // Computed once, so later changes to the root's position or size do not reach the markers.
        _bounds = Bounds::Around({_rootRect->AnchoredPosition(), 0}, {_rootRect->Size() * 2.0f, 0});
    }

    void Show() override {
        // Looked up at each Show, since the current level may have changed. Hide uses this
        // reference to unsubscribe.
        _targetsController = FindConnector();
        if (!_targetsController)
            return;
        _targetsController->OnTargetAdded += Bind(this, &WorldObjectConnectorUiControllerBase::AddCharacterTarget);
        // RemoveTarget is overloaded, and the lambda selects the form that takes a target.
        _targetsController->OnTargetRemoved += Bind(this, [this](Ref<T> target) { RemoveTarget(target); });
        for (const Ref<T>& target : _targetsController->CurrentTargets())
            AddCharacterTarget(target);
    }

    void Hide() override {
        // RemoveTarget also takes the marker out of the list, which is what ends this loop.
        while (!_targetsUi.empty())
            RemoveTarget(*_targetsUi.back());
        if (_targetsController) {
            _targetsController->OnTargetAdded.RemoveOwner(*this);
            _targetsController->OnTargetRemoved.RemoveOwner(*this);
        }
    }

    virtual Ref<UiElement> ElementTemplate() const { return _elementTemplate; }

    virtual void AddCharacterTarget(Ref<T> target) {
        if (!target)
            return;
        const Ref<UiElement> marker = Instantiate(ElementTemplate(), _targetsRoot);
        if (_isInstantiateAsFirstSibling)
            marker->Object().SetSiblingIndex(0);
        // Must precede Initialize, which places the marker at once and may clamp it to these
        // bounds.
        marker->RectBounds = _bounds;
        marker->Initialize(target);
        _targetsUi.push_back(marker);
    }

    void RemoveTarget(Ref<T> target) {
        // A target without a marker is ignored. Of several markers for one target, the oldest
        // goes.
        const auto marker =
            std::ranges::find_if(_targetsUi, [&](const auto& each) { return each->Target() == target; });
        if (marker != _targetsUi.end())
            RemoveTarget(**marker);
    }

    void RemoveTarget(UiElement& marker) {
        marker.Dispose();
        std::erase(_targetsUi, Ref<UiElement>(marker));
        // Comes last, as the steps before it still use the marker.
        Destroy(marker.Object());
    }

private:
    Ref<WorldObjectConnectorBase<T>> FindConnector() const {
        if (!CommonLevelsManager::HasInstance())
            return nullptr;
        const Ref<CommonLevel> level = CommonLevelsManager::Instance()->CurrentLevel();
        return level ? level->GetWorldObjectConnector<WorldObjectConnectorBase<T>>(_type) : nullptr;
    }

    Ref<RectTransform> _rootRect;
    std::string _type = WorldObjectConnectorTypes::Default;
    Ref<UiElement> _elementTemplate;
    Ref<SceneObject> _targetsRoot;
    bool _isInstantiateAsFirstSibling = false;

    Bounds _bounds;
    Ref<WorldObjectConnectorBase<T>> _targetsController;
    std::vector<Ref<UiElement>> _targetsUi;
};

}  // namespace throng
