/*
 * Registers the component types of the canvas with the type registry, from rects and canvases to
 * graphics, layout and widgets.
 */
#include "engine/canvas/CanvasTypes.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Mask.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/input/EventSystem.h"
#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LineLayoutGroup.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Dropdown.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/canvas/widgets/Scrollbar.h"
#include "engine/canvas/widgets/Toggle.h"

namespace throng {

void RegisterCanvasTypes(TypeRegistry& types) {
    // The types are template arguments, so a further component needs its header above and its name
    // in one of these lists. The calls group them by role: structure and input, graphics, layout,
    // widgets.
    types.Add<RectTransform, Canvas, CanvasGroup, GraphicRaycaster, EventSystem>();
    types.Add<Image, Text, Mask>();
    types.Add<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, LayoutElement, ContentSizeFitter>();
    types.Add<Button, Toggle, InputField, Dropdown, Scrollbar>();
}

}  // namespace throng
