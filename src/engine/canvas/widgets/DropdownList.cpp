/*
 * Builds the open list as a tree of scene objects and scrolls it. Create makes a sheet on the root
 * canvas that holds a clear button, which closes the dropdown, and the panel. PlaceBeside has to
 * run before Fill, because it sets the row height and the panel's size from which Fill lays out
 * the rows and picks the first scroll position. Drag, wheel and that first position all go through
 * ScrollBy, which keeps the rows within their range.
 */
#include "engine/canvas/widgets/DropdownList.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiSpace.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Mask.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Dropdown.h"
#include "engine/scene/Objects.h"

#include <limits>

namespace throng {

namespace {

/// A longer list ends in the middle of a row, which shows that it scrolls.
constexpr float PeekingRow = 0.5f;
/// The margin beside a row's text, in row heights.
constexpr float TextMargin = 0.3f;

RectTransform& CreateRect(std::string name, SceneObject& parent, AnchorPreset anchor) {
    RectTransform& rect = RectTransform::Of(*CreateObject(std::move(name), parent));
    rect.SetPlacement(RectPlacement::Of(anchor));
    return rect;
}

void MakeButton(SceneObject& object, Color color, Action<> onClick) {
    object.AddComponent<Image>()->SetColor(color);
    object.AddComponent<Button>()->OnClick += std::move(onClick);
}

}  // namespace

Ref<SceneObject> DropdownList::Create(Dropdown& dropdown) {
    SceneObject& sheet =
        CreateRect("DropdownList", Canvas::RootOf(dropdown.Object())->Object(), AnchorPreset::Stretch).Object();
    const Ref<Canvas> canvas = sheet.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(std::numeric_limits<int>::max());
    MakeButton(CreateRect("Outside", sheet, AnchorPreset::Stretch).Object(), Color::Clear(),
               Bind(&dropdown, &Dropdown::Close));

    const Ref<DropdownList> list =
        CreateRect("Panel", sheet, AnchorPreset::Center).Object().AddComponent<DropdownList>();
    list->PlaceBeside(dropdown);
    list->Fill(dropdown);
    return sheet;
}

void DropdownList::PlaceBeside(const Dropdown& dropdown) {
    const Rect onScreen = dropdown.GetRectTransform().ScreenRect();
    // Going through screen space gives the field's rect independently of its own parents, in the
    // units that UiSpace::Size is compared with below.
    const Rect field{UiSpace::ScreenToWorld(onScreen.Min), UiSpace::ScreenToWorld(onScreen.Max)};
    _rowHeight = field.Height();

    // With 7 visible options, 20 options ask for 7.5 rows and 5 options for 5.
    const float rows = std::min(static_cast<float>(dropdown.Options().size()),
                                static_cast<float>(dropdown._visibleOptions) + PeekingRow);
    const float screenTop = UiSpace::Size().y / 2;
    // Zero is the middle of the screen, so its bottom edge lies at -screenTop.
    const float roomBelow = field.Min.y + screenTop;
    const float roomAbove = screenTop - field.Max.y;
    // Opens down if the list fits below, or if there is at least as much room there as above. A
    // list 300 high with 200 below and 500 above opens up; with 150 above it opens down and is cut
    // to 200.
    const bool opensDown = roomBelow >= std::min(rows * _rowHeight, roomAbove);
    const float height = std::min(rows * _rowHeight, opensDown ? roomBelow : roomAbove);
    const float bottom = opensDown ? field.Min.y - height : field.Max.y;
    GetRectTransform().SetOffsets({field.Min.x, bottom}, {field.Max.x, bottom + height});
}

void DropdownList::Fill(Dropdown& dropdown) {
    const Ref<Image> background = Object().AddComponent<Image>();
    if (const Ref<Image> model = dropdown.GetComponent<Image>()) {
        background->SetSprite(model->GetSprite());
        background->SetBorderScale(model->BorderScale());
        // The list is opaque even where the field is translucent.
        background->SetColor(model->GetColor().WithAlpha(1));
    }
    Object().AddComponent<Mask>();

    const int count = static_cast<int>(dropdown.Options().size());
    _rows = CreateRect("Rows", Object(), AnchorPreset::StretchTop);
    _rows->SetSize(VerticalAxis, _rowHeight * static_cast<float>(count));
    for (int index = 0; index < count; ++index)
        AddRow(dropdown, index);
    // Centres the chosen row as far as the range allows. Option 10 of 20, with rows 40 high in a
    // panel of 300, gives 10.5 * 40 - 150 = 270; option 0 gives -130, which ScrollBy clamps to 0.
    ScrollBy((static_cast<float>(dropdown.Value()) + 0.5f) * _rowHeight - GetRectTransform().Size().y / 2);
}

void DropdownList::AddRow(Dropdown& dropdown, int index) {
    const std::string& option = dropdown.Options()[index];
    RectTransform& row = CreateRect(option, _rows->Object(), AnchorPreset::StretchTop);
    row.SetSize(VerticalAxis, _rowHeight);
    // Rows hang from the top, so option 3 lies at -120 when rows are 40 high.
    row.SetAnchoredPosition({0, -_rowHeight * static_cast<float>(index)});
    MakeButton(row.Object(), index == dropdown.Value() ? dropdown._highlightColor : Color::Clear(),
               Bind(&dropdown, [&dropdown, index] { dropdown.Choose(index); }));

    RectTransform& label = CreateRect("Label", row.Object(), AnchorPreset::Stretch);
    label.SetSizeDelta({-2 * TextMargin * _rowHeight, 0});
    const Ref<Text> text = label.Object().AddComponent<Text>();
    if (dropdown._label)
        text->CopyStyle(*dropdown._label);
    text->SetText(option);
}

void DropdownList::OnDrag(PointerEventData& pointer) {
    ScrollBy(pointer.Delta.y * UiSpace::UnitsPerPixel());
}

void DropdownList::OnScroll(PointerEventData& pointer) {
    // A scroll delta of -1 moves on by one row.
    ScrollBy(-pointer.ScrollDelta.y * _rowHeight);
}

void DropdownList::ScrollBy(float distance) {
    // A positive distance raises the rows towards later options. 20 rows of 40 in a panel of 300
    // can rise by 500; a list that fits gets 0 and stays put.
    const float hidden = std::max(0.0f, _rows->Size().y - GetRectTransform().Size().y);
    _rows->SetAnchoredPosition({0, Clamp(_rows->AnchoredPosition().y + distance, 0.0f, hidden)});
}

}  // namespace throng
