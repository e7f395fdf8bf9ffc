/*
 * Runs playtest scripts against a small scene and checks the shots they leave or the error they
 * end with. The fixture writes scene and script to temporary folders, parses the script, then
 * plays it in a new session. Mistakes in the script's text and steps that fail during play both
 * arrive as a DataError, so the tests compare one string for either.
 */
#include "playtest/Script.h"
#include "playtest/Session.h"

#include <gmock/gmock.h>

namespace throng {

namespace {

using testing::HasSubstr;

// The toggle starts off, which hides its Tick until a tap. Shade comes after Buried among the
// children and is drawn over it, so Buried is active but out of a finger's reach. The switch is
// anchored to the top, clear of Shade.
constexpr std::string_view Scene = R"(
children:
  - name: Gui
    components: {Canvas: {}, EventSystem: {}}
    children:
      - name: Sound switch
        components:
          RectTransform: {anchor: Top, size: [300, 300]}
          Image: {color: "#f00"}
          Toggle: {isOn: false, onMark: Tick}
        children: [{name: Tick, components: {RectTransform: {}, Image: {}}}]
      - {name: Buried, components: {RectTransform: {}, Image: {}, Button: {}}}
      - {name: Shade, components: {RectTransform: {size: [400, 400]}, Image: {}}}
)";

class ScriptTest : public testing::Test {
protected:
    /// What went wrong, or nothing.
    std::string Play(std::string_view steps) {
        WriteFile(Assets.Path() / "Test.scene", Scene);
        WriteFile(Output.Path() / "test.play", steps);
        // Parsing is inside the try as well, since an unknown step is reported before a session
        // exists. Other kinds of exception pass through and fail the test.
        try {
            const Script script(Output.Path() / "test.play");
            Session session({.Launch = {.Scene = "Test"}, .ExtraAssets = {Assets.Path()}, .ShotFolder = Output.Path()});
            script.Play(session);
            return "";
        } catch (const DataError& error) {
            return error.what();
        }
    }

    TemporaryFolder Assets;
    TemporaryFolder Output;
};

// The first tap turns the toggle on, and the restart brings back the scene with it off. The press
// and release at 540 1800 then hit the switch by position, which shows that coordinates and names
// reach the same object.
TEST_F(ScriptTest, TapsAreRealTouchesAndShotsOutliveARestart) {
    EXPECT_EQ(Play(R"(
        expect-not Tick
        tap Sound switch   # by name
        wait-for Tick
        shot before
        restart
        expect-not Tick
        press 540 1800
        release 540 1800
        expect Tick
        shot after)"),
              "");
    // A PNG file has these letters in its signature, so this tells a real picture from an empty or
    // missing file.
    EXPECT_THAT(ReadFile(Output.Path() / "before.png"), testing::Optional(HasSubstr("PNG")));
    EXPECT_THAT(ReadFile(Output.Path() / "after.png"), testing::Optional(HasSubstr("PNG")));
}

TEST_F(ScriptTest, AStepThatIsWrongOrFailsIsReportedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"\nwiat 1", "test.play:2: unknown step 'wiat'; did you mean 'wait'?"},
        {"press 1", "test.play:1: expected a number"},
        {"wait -1", "not negative"},
        {"wait 1 2", "unexpected '2'"},
        {"wait 1\ntap Buried", "test.play:2: cannot tap 'Buried': it is covered by Gui/Shade"},
        {"tap Nobody", "no active object has that name"},
        {"expect Tick", "'Tick' is not visible"},
        {"expect-not Shade", "'Shade' is visible"},
        {"shot ../outside", "not a name for a shot"}};
    for (const auto& [steps, message] : cases)
        EXPECT_THAT(Play(steps), HasSubstr(message));
}

}  // namespace

}  // namespace throng
