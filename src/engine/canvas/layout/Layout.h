#pragma once

#include "engine/base/Ref.h"

namespace throng {

class RectTransform;

/// What a rect asks of a layout along one axis. A negative value has no opinion.
struct LayoutSize {
    float Min = -1;
    float Preferred = -1;
    float Flexible = -1;  ///< Its weight when spare room is shared out.
};

/// A component that has a say in its rect's size.
class ILayoutElement {
public:
    /// Heights are asked for once the widths have been set.
    virtual LayoutSize MeasureLayout(int axis) = 0;
    /// Of an object's elements, the highest with an opinion decides.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~ILayoutElement() = default;
};

/// A component that sizes its own rect during a rebuild.
class ILayoutController {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

protected:
    ~ILayoutController() = default;
};

/// A controller that places the children. It runs after the others on its object, and a change in a child rebuilds it.
class ILayoutGroup : public ILayoutController {
protected:
    ~ILayoutGroup() = default;
};

enum class LayoutStage { PreLayout, PostLayout };

/// Something that must act just before and after the queued layouts are rebuilt.
class ILayoutListener {
public:
    virtual void Rebuild(LayoutStage stage) = 0;

protected:
    ~ILayoutListener() = default;
};

namespace Layout {

/// What the object's enabled elements ask for together. No value is negative, and Preferred is at least Min.
LayoutSize Measure(const RectTransform& rect, int axis);
/// Runs, for one axis, the controllers that size the rect itself.
void FitSelf(RectTransform& rect, int axis);
/// Queues the outermost layout that the rect is a part of, to be rebuilt before this frame is drawn.
void MarkForRebuild(RectTransform& rect);
/// Lays out the rect and everything below it at once, active or not.
void ForceRebuild(RectTransform& rect);
/// Calls the listener around the next run of the queue, once.
void RegisterForRebuild(Ref<ILayoutListener> listener);
/// Runs the queue now.
void RebuildQueued();

}  // namespace Layout

}  // namespace throng
