/*
 * Turns collected canvas items into overlay commands, from the bottom to the top. For each item
 * that may show, the stack of raised mask shapes is first brought in line with the item's own
 * chain of masks, and the clip is then derived from that stack, so these two calls must keep their
 * order. The stack carries over from item to item, so neighbours under the same masks need no
 * further stamps.
 */
#include "engine/canvas/CanvasPainter.h"

#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace throng {

namespace {

/// A text may reach beyond its rect, so a graphic is left out only this far, in logical pixels, outside its clip.
constexpr float CullingMargin = 200;

bool MayShow(const CanvasContents& contents, const CanvasItem& item) {
    if (item.DrawnColor().a <= 0)
        return false;
    const Rect clip = contents.ClipRectOf(item);
    const Rect surroundings{clip.Min - CullingMargin, clip.Max + CullingMargin};
    // A model has no rect to test here, so only its alpha can leave it out.
    return !item.Flat || item.Flat->GetRectTransform().ScreenRect().Overlaps(surroundings);
}

void Stamp(const CanvasMask& mask, MaskUse use, std::size_t level, OverlayList& list) {
    list.SetClip({.Mask = use, .MaskLevel = static_cast<int>(level)});
    mask.Shape->Draw(list, mask.DrawnPose, Color::White());
}

}  // namespace

void CanvasPainter::Paint(const CanvasContents& contents, OverlayList& list) {
    _raised.clear();
    for (const CanvasItem& item : contents.Items()) {
        if (!MayShow(contents, item))
            continue;
        RaiseMasks(contents.Masks(), item.Context.Mask, list);
        list.SetClip(ClipFor(contents, item));
        if (item.Flat)
            item.Flat->Draw(list, item.Context.DrawnPose(item.Object()), item.DrawnColor());
        else
            list.AddRenderer(*item.Model, item.DrawnColor().a);
    }
    // Lowers what the last item left raised, so the list ends without masks or clip.
    RaiseMasks(contents.Masks(), CanvasContext::NoMask, list);
    list.SetClip({});
}

void CanvasPainter::RaiseMasks(std::span<const CanvasMask> masks, int innermost, OverlayList& list) {
    _wanted.clear();
    for (int mask = innermost; mask != CanvasContext::NoMask; mask = masks[mask].Outer) {
        if (masks[mask].Shape)
            _wanted.insert(_wanted.begin(), mask);
    }

    // With masks 1, 2 raised and 1, 3 wanted, one is shared: 2 is lowered at level 2, then 3 is
    // raised at level 1.
    const std::size_t shared = std::ranges::mismatch(_raised, _wanted).in1 - _raised.begin();
    while (_raised.size() > shared) {
        Stamp(masks[_raised.back()], MaskUse::Lower, _raised.size(), list);
        _raised.pop_back();
    }
    while (_raised.size() < _wanted.size()) {
        const int next = _wanted[_raised.size()];
        Stamp(masks[next], MaskUse::Raise, _raised.size(), list);
        _raised.push_back(next);
    }
}

OverlayClip CanvasPainter::ClipFor(const CanvasContents& contents, const CanvasItem& item) const {
    if (item.Context.Mask == CanvasContext::NoMask)
        return {};
    OverlayClip clip{.Scissor = contents.ClipRectOf(item)};
    if (!_raised.empty()) {
        // The top of the stack is not the item's nearest mask when that one has no shape; a shape
        // further out is not inverted.
        const bool isInverted = item.Flat && item.Flat->InvertsMask() && _raised.back() == item.Context.Mask;
        clip.Mask = isInverted ? MaskUse::Outside : MaskUse::Inside;
        clip.MaskLevel = static_cast<int>(_raised.size());
    }
    return clip;
}

}  // namespace throng
