#pragma once

#include "framework/core/scene/MonoBehaviourUtils.h"

namespace throng {

/// Shows a chosen number of copies of a template, making more when needed and hiding the rest.
template <class T>
class ElementsCreator : public Component {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields("elementTemplate", _elementTemplate);
        fields("createRoot", _createRoot);
        fields("baseCount", _baseCount);
    }

    void Refresh() { Refresh(_baseCount); }
    void Refresh(int targetCount) {
        _currentCount = targetCount;
        MonoBehaviourUtils::ShowCopies(targetCount, _createdElements, _elementTemplate, _createRoot, [](T&) {});
    }

    int CurrentCount() const { return _currentCount; }
    const std::vector<Ref<T>>& CreatedElements() const { return _createdElements; }

private:
    Ref<T> _elementTemplate;
    Ref<SceneObject> _createRoot;
    int _baseCount = -1;

    std::vector<Ref<T>> _createdElements;
    int _currentCount = 0;
};

}  // namespace throng
