#pragma once

#include "engine/canvas/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace throng {

/// The object's enabled component at that index, if it is a Handler.
template <class Handler>
Handler* HandlerAt(const SceneObject& object, std::size_t index) {
    Component& component = *object.Components()[index];
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The nearest object, from this one upwards, that has an enabled Handler.
template <class Handler>
Ref<SceneObject> FindHandler(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        for (std::size_t i = 0; i < object->Components().size(); ++i) {
            if (HandlerAt<Handler>(*object, i))
                return object;
        }
    }
    return nullptr;
}

/// The object that takes a press on this one.
inline Ref<SceneObject> FindPressHandler(Ref<SceneObject> object) {
    if (const Ref<SceneObject> handler = FindHandler<IPointerDownHandler>(object))
        return handler;
    const Ref<SceneObject> handler = FindHandler<IPointerClickHandler>(object);
    return handler ? handler : FindHandler<IPointerUpHandler>(object);
}

/// Calls each enabled Handler of the object, under guard. A null object is ignored.
template <class Handler>
void SendPointerEvent(Ref<SceneObject> object, void (Handler::*event)(PointerEventData&), PointerEventData& pointer) {
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        if (Handler* handler = HandlerAt<Handler>(*object, i))
            RunGuarded(*object, [&] { (handler->*event)(pointer); });
    }
}

}  // namespace throng
