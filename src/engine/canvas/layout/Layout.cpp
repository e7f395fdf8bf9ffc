/*
 * Queues layouts that have changed and rebuilds them in one run. MarkForRebuild climbs to the
 * outermost rect affected and queues it; RebuildQueued then takes the queue in passes, between two
 * calls to the registered listeners. Each rebuild walks the tree twice, first for widths and then
 * for heights, since a height may depend on a width. Layout groups come back to Measure to learn
 * what their children ask for.
 */
#include "engine/canvas/layout/Layout.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <limits>

namespace throng {

namespace {

/// A rebuild that resizes a rect queues it again. Layouts that never settle go on in the next frame.
constexpr int MaxPasses = 4;

struct LayoutQueue {
    std::vector<Ref<RectTransform>> Rects;
    std::vector<Ref<ILayoutListener>> Listeners;
    // What is being worked on, while more may be queued.
    std::vector<Ref<RectTransform>> DueRects;
    std::vector<Ref<ILayoutListener>> DueListeners;
    bool IsRunning = false;
};

/// The answer of the highest element that has one; among equals, the largest.
struct Verdict {
    float Value = 0;
    int Priority = std::numeric_limits<int>::min();

    // A higher priority replaces the value, an equal one can only raise it, and a negative value
    // leaves the priority untouched. After 100 at priority 0 and 80 at priority 1 the value is 80;
    // 120 at priority 0 is then ignored, while 90 at priority 1 makes it 90.
    void Hear(float value, int priority) {
        if (value < 0 || priority < Priority)
            return;
        Value = priority > Priority ? value : std::max(Value, value);
        Priority = priority;
    }
};

/// Visits the enabled components that are a T, whether or not the object is active.
template <class T, class Visit>
void ForEachEnabled(const SceneObject& object, Visit visit) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (T* match = dynamic_cast<T*>(&component); match && component.IsEnabled())
            visit(*match);
    }
}

template <class T>
bool HasEnabled(const SceneObject& object) {
    bool isFound = false;
    ForEachEnabled<T>(object, [&](T&) { isFound = true; });
    return isFound;
}

template <class T>
void AddOnce(std::vector<Ref<T>>& list, Ref<T> item) {
    if (std::ranges::find(list, item) == list.end())
        list.push_back(item);
}

void RunController(ILayoutController& controller, const SceneObject& object, int axis) {
    RunGuarded(object,
               [&] { axis == HorizontalAxis ? controller.SetLayoutHorizontal() : controller.SetLayoutVertical(); });
}

void RunSelfControllers(const SceneObject& object, int axis) {
    ForEachEnabled<ILayoutController>(object, [&](ILayoutController& controller) {
        // Groups are left out because they place children, which ArrangeTree does only after the
        // rect has its own size.
        if (!dynamic_cast<ILayoutGroup*>(&controller))
            RunController(controller, object, axis);
    });
}

// Goes from parent to child, so a rect has the size its parent gave it before it arranges its own
// children. Inactive children are skipped, but the object passed in is not checked.
void ArrangeTree(const SceneObject& object, int axis) {
    RunSelfControllers(object, axis);
    ForEachEnabled<ILayoutGroup>(object, [&](ILayoutGroup& group) { RunController(group, object, axis); });
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject& child = object.Child(i); child.IsActiveSelf())
            ArrangeTree(child, axis);
    }
}

void Tell(const std::vector<Ref<ILayoutListener>>& listeners, LayoutStage stage) {
    for (const Ref<ILayoutListener>& listener : listeners) {
        if (listener)
            RunGuarded("rebuilding a layout", [&] { listener->Rebuild(stage); });
    }
}

void RunPass(LayoutQueue& queue) {
    // Rects marked during the pass land in the emptied queue and wait for the next pass, so the
    // list being walked does not change.
    queue.DueRects.swap(queue.Rects);
    for (const Ref<RectTransform>& rect : queue.DueRects) {
        // A rect may have been destroyed or switched off since it was queued.
        if (rect && rect->Object().IsActive())
            Layout::ForceRebuild(*rect);
    }
    queue.DueRects.clear();
}

}  // namespace

LayoutSize Layout::Measure(const RectTransform& rect, int axis) {
    // Each value is decided on its own, so an element that overrides only the preferred size
    // leaves the others' minimum in force.
    Verdict min;
    Verdict preferred;
    Verdict flexible;
    ForEachEnabled<ILayoutElement>(rect.Object(), [&](ILayoutElement& element) {
        const LayoutSize size = element.MeasureLayout(axis);
        const int priority = element.LayoutPriority();
        min.Hear(size.Min, priority);
        preferred.Hear(size.Preferred, priority);
        flexible.Hear(size.Flexible, priority);
    });
    // A minimum of 50 with a preferred size of 30 gives 50 for both.
    return {min.Value, std::max(min.Value, preferred.Value), flexible.Value};
}

void Layout::FitSelf(RectTransform& rect, int axis) {
    RunSelfControllers(rect.Object(), axis);
}

void Layout::MarkForRebuild(RectTransform& rect) {
    if (!rect.Object().IsActive())
        return;
    Ref<RectTransform> outermost = rect;
    // Climbs only while the parent has an enabled group, because only then can a change here
    // affect the parent's layout.
    while (const Ref<RectTransform> parent = outermost->ParentRect()) {
        if (!HasEnabled<ILayoutGroup>(parent->Object()))
            break;
        outermost = parent;
    }
    if (HasEnabled<ILayoutController>(outermost->Object()))
        AddOnce(EngineState<LayoutQueue>().Rects, outermost);
}

void Layout::ForceRebuild(RectTransform& rect) {
    ArrangeTree(rect.Object(), HorizontalAxis);
    ArrangeTree(rect.Object(), VerticalAxis);
}

void Layout::RegisterForRebuild(Ref<ILayoutListener> listener) {
    AddOnce(EngineState<LayoutQueue>().Listeners, listener);
}

void Layout::RebuildQueued() {
    auto& queue = EngineState<LayoutQueue>();
    // A controller or listener may call this during a run. The nested call returns at once, and
    // the running loop picks up rects queued in the meantime if it has passes left.
    if (std::exchange(queue.IsRunning, true))
        return;
    // The same listeners hear both stages; one that registers during the run waits for the next.
    queue.DueListeners.swap(queue.Listeners);
    Tell(queue.DueListeners, LayoutStage::PreLayout);
    for (int pass = 0; pass < MaxPasses && !queue.Rects.empty(); ++pass)
        RunPass(queue);
    Tell(queue.DueListeners, LayoutStage::PostLayout);
    queue.DueListeners.clear();
    queue.IsRunning = false;
}

}  // namespace throng
