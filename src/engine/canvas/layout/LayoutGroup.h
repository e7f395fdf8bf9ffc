#pragma once

#include "engine/canvas/UiComponent.h"
#include "engine/canvas/layout/Layout.h"

namespace throng {

/// Places its object's active children. They keep their places when it is disabled.
class LayoutGroup : public UiComponent, public ILayoutElement, public ILayoutGroup {
public:
    void Describe(Fields& fields) override;

    const Margins& Padding() const { return _padding; }
    void SetPadding(const Margins& padding);
    void SetChildAlignment(Alignment alignment);

    void SetLayoutHorizontal() final { Arrange(HorizontalAxis); }
    void SetLayoutVertical() final { Arrange(VerticalAxis); }

protected:
    virtual void Arrange(int axis) = 0;

    /// Visits the children to be placed, in order.
    template <class Visit>
    void ForEachChild(Visit visit) const {
        for (int i = 0; i < Object().ChildCount(); ++i) {
            if (const Ref<RectTransform> child = RectToPlace(Object().Child(i)))
                visit(*child);
        }
    }
    int CountChildren() const;
    /// The room inside the padding.
    float InnerSize(int axis) const;
    /// How much of the spare room goes before the children.
    float AlignmentShare(int axis) const;
    /// `start` counts from the padding's left or top edge.
    void PlaceChild(RectTransform& child, int axis, float start, float size) const;

private:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnChildrenChanged() override { MarkLayoutDirty(); }
    static Ref<RectTransform> RectToPlace(const SceneObject& child);

    Margins _padding;
    Alignment _childAlignment = Alignment::Center;
};

}  // namespace throng
