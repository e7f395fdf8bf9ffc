/*
 * Drives simulated fingers over a canvas and checks who receives which event. The witness
 * components write lines such as "Pad down" into a journal in the engine state, and TakeJournal
 * hands the lines over and empties it. So an expectation covers only what happened since the
 * journal was last taken. Other tests ask directly which object lies under a point, or probe
 * whether an object can be reached.
 */
#include "CanvasTest.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/input/EventSystem.h"
#include "engine/canvas/widgets/Button.h"

#include <gmock/gmock.h>

namespace throng {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Journal {
    std::vector<std::string> Lines;
};

// The exchange leaves an empty list behind, so that the next call starts afresh.
std::vector<std::string> TakeJournal() {
    return std::exchange(EngineState<Journal>().Lines, {});
}

struct Witness : Component {
    void Note(std::string_view event) { EngineState<Journal>().Lines.push_back(Name() + " " + std::string(event)); }
};

struct PressWitness : Witness, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(PointerEventData& pointer) override {
        // Keeps a reference to the record itself, so that a test can see it change after the
        // press.
        Pointers.push_back(pointer);
        Note("down");
    }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }

    std::vector<Ref<PointerEventData>> Pointers;
};

struct DragWitness : Witness, IDragHandler, IScrollHandler {
    void OnInitializePotentialDrag(PointerEventData&) override { Note("potential"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnScroll(PointerEventData&) override { Note("wheel"); }
};

class Pointers : public CanvasTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        // The base class adds the canvas types that the prefabs also use, and the witnesses must
        // be known before a prefab can name them.
        CanvasTest::RegisterTypes(types);
        types.Add<PressWitness, DragWitness>();
    }

    static std::string NameHitAt(float x, float y) {
        const Ref<SceneObject> hit = HitTest(At(x, y));
        return hit ? hit->Name() : "";
    }
};

constexpr std::string_view Pad = "\n  - {name: Pad, components: {Image: {}, PressWitness: {}}}";

TEST_F(Pointers, EventsBubbleAndADragCancelsTheClick) {
    Show(R"(
      - name: List
        components: {RectTransform: {}, DragWitness: {}}
        children:
          - name: Cell
            components: {RectTransform: {}, PressWitness: {}}
            children: [{name: Icon, components: {RectTransform: {size: 400}, Image: {}}}])");

    Press(At(0, 0));
    Move(At(5, 0));
    Release(At(5, 0));
    // Icon is hit but handles nothing, so the press climbs to Cell and the drag to List. Five
    // units are too short for a drag, and the click stands.
    EXPECT_THAT(TakeJournal(), ElementsAre("Cell down", "List potential", "Cell up", "Cell click"));

    Press(At(0, 0));
    Move(At(100, 0));
    Release(At(100, 0));
    // Once the drag begins, Cell gets its up at once, before the first drag event, and the release
    // brings no click.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Cell down", "List potential", "List begin", "Cell up", "List drag", "List end"));

    TestDevice().Touch().TurnWheel({0, 1});
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("List wheel"));
}

TEST_F(Pointers, EachFingerHasOneLiveRecordAndItsReleaseGoesToWhatItPressed) {
    Show(Pad);
    Press(At(0, 0), 0);
    Press(At(10, 0), 1);
    Move(At(400, 0), 0);
    const auto& pointers = Get<PressWitness>("Pad").Pointers;
    // The finger moved after the press was noted, so a copied record would still hold the old
    // position.
    EXPECT_EQ(pointers.at(0)->Position, At(400, 0));
    EXPECT_EQ(pointers.at(1)->Position, At(10, 0));

    Release(At(400, 0), 0);
    // The first finger let go far outside Pad, which reaches only 50 units from the middle. Pad
    // still gets the up, but no click. The second finger is still down.
    EXPECT_THAT(TakeJournal(), ElementsAre("Pad down", "Pad down", "Pad up"));
}

TEST_F(Pointers, SwitchingTheEventSystemOffReleasesFingersWithoutAClick) {
    Show(Pad);
    Press(At(0, 0));
    Root->GetComponent<EventSystem>()->SetEnabled(false);
    Release(At(0, 0));
    Tap(At(0, 0));
    // The up comes from the switching off. The later release and the tap leave no trace.
    EXPECT_THAT(TakeJournal(), ElementsAre("Pad down", "Pad up"));

    // Two systems, as while one scene hands over to the next, do not double the events.
    Root->GetComponent<EventSystem>()->SetEnabled(true);
    CreateObject("Second")->AddComponent<EventSystem>();
    Tap(At(0, 0));
    EXPECT_THAT(TakeJournal(), ElementsAre("Pad down", "Pad up", "Pad click"));
}

TEST_F(Pointers, AnObjectMayBeDestroyedUnderTheFinger) {
    Show(Pad);
    Press(At(0, 0));
    DestroyImmediate(Named("Pad"));
    Release(At(0, 0));
    // The release has no target any more, and must not reach for the destroyed one.
    EXPECT_THAT(TakeJournal(), ElementsAre("Pad down"));
}

TEST_F(Pointers, SiblingOrderSortingAndCanvasSwitchesDecideWhatIsHit) {
    Show(R"(
      - {name: First, components: {Canvas: {sortingOrder: 1}, GraphicRaycaster: {}, Image: {}}}
      - {name: Second, components: {Image: {}}}
      - {name: Label, components: {Text: {text: a}}})");
    // Without override sorting the sorting order of First has no effect, and the later sibling
    // wins. Label is later still, but its text does not catch touches.
    EXPECT_EQ(NameHitAt(0, 0), "Second");

    Canvas& nested = Get<Canvas>("First");
    nested.SetOverrideSorting(true);
    EXPECT_EQ(NameHitAt(0, 0), "First");
    nested.SetEnabled(false);
    EXPECT_EQ(NameHitAt(0, 0), "Second");
    nested.SetEnabled(true);
    // The canvas is on again here and still draws; only its raycaster stops it from being hit.
    Get<GraphicRaycaster>("First").SetEnabled(false);
    EXPECT_EQ(NameHitAt(0, 0), "Second");
    Root->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(NameHitAt(0, 0), "");
}

TEST_F(Pointers, FadedAndLockedButtonsStillAbsorbTouches) {
    // The group is a sibling of Pad in the same YAML list, so its indentation must match that of
    // the Pad constant.
    Show(std::string(Pad) + R"(
  - name: Group
    components: {RectTransform: {}, CanvasGroup: {alpha: 0}}
    children: [{name: Buy, components: {Image: {}, Button: {}}}])");
    int clicks = 0;
    Button& button = Get<Button>("Buy");
    CanvasGroup& group = Get<CanvasGroup>("Group");
    button.OnClick += Unowned([&] { ++clicks; });

    TapObject("Buy");
    // An alpha of 0 hides the button from IsOnScreen but does not keep touches away.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(IsOnScreen("Buy"));

    button.SetInteractable(false);
    TapObject("Buy");
    button.SetInteractable(true);
    group.SetInteractable(false);
    TapObject("Buy");
    EXPECT_EQ(clicks, 1);
    // Pad lies under the button and would have noted a tap that fell through, whether the button
    // or its group was locked.
    EXPECT_THAT(TakeJournal(), IsEmpty());

    group.SetBlocksRaycasts(false);
    EXPECT_EQ(NameHitAt(0, 0), "Pad");
}

TEST_F(Pointers, AMaskLimitsTouchesExceptThoseOfAGraphicThatInvertsIt) {
    Show(R"(
      - name: Window
        components: {Image: {}, Mask: {}}
        children:
          - {name: Shade, components: {RectTransform: {size: 600}, Image: {invertMask: true}}}
          - {name: Content, components: {RectTransform: {size: 800}, Image: {}}})");

    // The mask reaches 50 units from the middle, Shade 300 and Content 400. At 200 Content is cut
    // off, while Shade, which inverts the mask, is hit. At 350 Shade has ended too.
    EXPECT_EQ(NameHitAt(0, 0), "Content");
    EXPECT_EQ(NameHitAt(200, 0), "Shade");
    EXPECT_EQ(NameHitAt(350, 0), "");
}

TEST_F(Pointers, AProbeFindsAFreeSpotOrNamesTheObstacle) {
    Show(R"(
      - {name: Backdrop, components: {RectTransform: {size: 800}, Image: {}, Button: {}}}
      - {name: Under, components: {Image: {}, Button: {}}}
      - {name: Away, components: {RectTransform: {position: [2000, 0]}, Image: {}, Button: {}}}
      - name: Popup
        components: {RectTransform: {size: 300}, Image: {}}
        children: [{name: Under, components: {RectTransform: {anchor: Top}, Image: {}, Button: {}}}])");

    // Popup covers the middle of Backdrop, but its outer parts are free, and one free spot is
    // enough.
    EXPECT_TRUE(ProbeUi(Named("Backdrop")).IsReachable());
    EXPECT_THAT(ProbeUi(Named("Under")).Obstacle, HasSubstr("covered by Ui(Clone)/Popup"));
    EXPECT_THAT(ProbeUi(Named("Away")).Obstacle, HasSubstr("off the screen"));
    // Two objects are called Under. The answer is the one in Popup, not the covered one directly
    // below the root, so the path may leave out a level in between, as well as the "(Clone)" of
    // the root's name.
    EXPECT_EQ(FindUiObject("Ui/Under"), Root->Find("Popup/Under"));
}

}  // namespace

}  // namespace throng
