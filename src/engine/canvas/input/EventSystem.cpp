/*
 * Enters each event system in the shared PointerDispatcher while it is enabled and takes it out
 * when it is disabled; the dispatcher decides which one is current.
 */
#include "engine/canvas/input/EventSystem.h"

#include "engine/canvas/input/PointerDispatcher.h"
#include "engine/scene/Engine.h"

namespace throng {

void EventSystem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("dragThreshold", _dragThreshold);
}

Ref<EventSystem> EventSystem::Current() {
    return EngineState<PointerDispatcher>().CurrentSystem();
}

void EventSystem::OnEnable() {
    EngineState<PointerDispatcher>().Add(*this);
}

void EventSystem::OnDisable() {
    EngineState<PointerDispatcher>().Remove(*this);
}

}  // namespace throng
