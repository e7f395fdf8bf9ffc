/*
 * Plays a user's taps, swipes and keys on whole widgets and checks their values, their callbacks
 * and what is on the screen. The helpers find an object by name and touch it where it can be
 * reached, so a widget must be visible and uncovered to react. Keys go to the field that has the
 * focus, which a tap gives and a tap elsewhere or a line break takes away.
 */
#include "CanvasTest.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Dropdown.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/canvas/widgets/Scrollbar.h"
#include "engine/canvas/widgets/Toggle.h"

#include <gmock/gmock.h>

namespace throng {

namespace {

using testing::ElementsAre;

class Widgets : public CanvasTest {
protected:
    void Type(std::string_view keys) {
        TestDevice().Touch().Type(keys);
        // The keys only wait in the simulated device until a frame reads them.
        RunFrames();
    }
};

TEST_F(Widgets, AToggleReportsClicksAndShowsItsMark) {
    Show(R"(
      - name: Sound
        components: {Image: {}, Toggle: {onMark: Tick}}
        children: [{name: Tick, components: {Image: {}}}])");
    std::vector<bool> values;
    Get<Toggle>("Sound").OnValueChanged += Unowned([&](bool isOn) { values.push_back(isOn); });
    EXPECT_FALSE(IsOnScreen("Tick"));

    TapObject("Sound");
    EXPECT_TRUE(IsOnScreen("Tick"));
    TapObject("Tick");
    Get<Toggle>("Sound").SetOnWithoutNotify(true);
    // The second tap lands on the mark and climbs to the toggle, which turns off. The silent
    // change to true is not reported.
    EXPECT_THAT(values, ElementsAre(true, false));
}

TEST_F(Widgets, AnInputFieldTakesWholeCharactersOnlyWhileItIsFocused) {
    Show(R"(
      - name: Field
        components: {Image: {}, InputField: {label: Label, characterLimit: 4}}
        children: [{name: Label, components: {Text: {}}}])");
    InputField& field = Get<InputField>("Field");
    std::vector<std::string> endings;
    field.OnEndEdit += Unowned([&](const std::string& text) { endings.push_back(text); });

    Type("x");
    TapObject("Field");
    Type("\bZoé\bë!?");
    // The "x" came before the focus and is lost. A backspace removes the whole é, though it is two
    // bytes long, and the limit of 4 counts characters, so "!" still fits and "?" does not.
    EXPECT_EQ(Get<Text>("Label").GetText(), "Zoë!");
    Tap(At(400, 400));
    Type("\b");

    field.SetText("");
    field.SetContent(InputContent::Decimal);
    TapObject("Field");
    Type("-a1-..5\n7");
    // The letter, the second minus and the second point are dropped. The line break ends the edit,
    // so the 7 is lost as well.
    EXPECT_THAT(endings, ElementsAre("Zoë!", "-1.5"));
}

TEST_F(Widgets, AClickSelectsTheWholeTextSoThatTheFirstKeyReplacesIt) {
    Show(R"(
      - name: Field
        components: {Image: {}, InputField: {label: Label, content: Decimal, text: "0"}}
        children: [{name: Label, components: {Text: {}}}])");
    const InputField& field = Get<InputField>("Field");
    // A tap selects everything again even while the field has the focus. So "7" replaces "-25", a
    // line break changes nothing, and one backspace clears the text.
    for (const auto& [keys, text] : {std::pair{"-25", "-25"}, {"7", "7"}, {"\n", "7"}, {"\b", ""}}) {
        TapObject("Field");
        Type(keys);
        EXPECT_EQ(field.GetText(), text) << keys;
    }
    // The field still has the focus but no selection, so the 2 follows the 1 and does not replace
    // it.
    Type("12");
    EXPECT_EQ(field.GetText(), "12");
}

TEST_F(Widgets, ADropdownsListScrollsChoosesAndCloses) {
    Show(R"(
      - name: Screen
        components: {Canvas: {}}
        children:
          - name: Levels
            components:
              RectTransform: {anchor: Bottom, size: [400, 100]}
              Image: {}
              Dropdown: {options: [a, b, c, d, e, f], visibleOptions: 2})");
    Dropdown& dropdown = Get<Dropdown>("Levels");

    TapObject("Levels");
    EXPECT_FALSE(IsOnScreen("f"));
    const Vector2 start = TouchPointOf("b").value();
    Swipe(start, start + Vector2(0, 600));
    TapObject("f");
    EXPECT_EQ(dropdown.SelectedText(), "f");
    EXPECT_FALSE(dropdown.IsOpen());

    TapObject("Levels");
    // The list opens at the chosen option, as f was out of sight the first time.
    EXPECT_TRUE(IsOnScreen("f"));
    Tap(At(0, 800));
    EXPECT_FALSE(dropdown.IsOpen());

    TapObject("Levels");
    Get<Canvas>("Screen").SetEnabled(false);
    RunFrames();
    EXPECT_FALSE(IsOnScreen("DropdownList"));
}

TEST_F(Widgets, AScrollbarsHandleStaysUnderTheFinger) {
    Show(R"(
      - name: Bar
        components: {RectTransform: {size: [50, 1000]}, Image: {}, Scrollbar: {handle: Handle, direction: TopToBottom}}
        children: [{name: Handle, components: {RectTransform: {anchor: Stretch}, Image: {}}}])");
    // The handle takes a fifth of the bar, 200 of 1000 units, which leaves 800 to travel.
    EXPECT_TRUE(Covers("Handle", {-25, 300}, {25, 500}));

    Swipe(At(0, 480), At(0, 80));
    // A way of 400 out of 800 is a half. The finger keeps its distance of 20 from the top of the
    // handle.
    EXPECT_NEAR(Get<Scrollbar>("Bar").Value(), 0.5f, 0.001f);
    Tap(At(0, -490));
    // A handle centred on the finger would stick out below, so it stops at the end of the bar.
    EXPECT_TRUE(Covers("Handle", {-25, -500}, {25, -300}));
}

}  // namespace

}  // namespace throng
