/*
 * Boots an engine on a simulated device for a test, drives it frame by frame and collects what it
 * logs. Boot combines the fixture folder with shipped assets or a default font, and the touch
 * helpers pass input to the device and then run frames so that the engine sees it. Restart
 * replaces engine and device but keeps the save folder. Logged errors pile up until TakeErrors
 * empties them, and the destructor fails the test if some are left.
 */
#include "support/EngineTest.h"

#include "engine/base/Text.h"
#include "engine/scene/AssetGuids.h"
#include "support/TestFolders.h"

namespace throng {

namespace {

// Removes the smallest indentation found, so "\n  a:\n    b" becomes "\na:\n  b". A blank line
// gives npos and so does not lower the minimum; clamping to the line's size then keeps substr from
// throwing on it. Tabs do not count as indentation.
std::string Dedent(std::string_view text) {
    const std::vector<std::string_view> lines = Split(text, '\n');
    std::size_t indent = std::string_view::npos;
    for (const std::string_view line : lines)
        indent = std::min(indent, line.find_first_not_of(' '));
    std::vector<std::string_view> trimmed;
    for (const std::string_view line : lines)
        trimmed.push_back(line.substr(std::min(indent, line.size())));
    return fmt::format("{}", fmt::join(trimmed, "\n"));
}

}  // namespace

// The listener is in place before the device is made, so it also catches what the device logs
// while starting.
EngineTest::EngineTest()
    : _log([this](LogLevel level, std::string_view message) {
          _lines.emplace_back(message);
          if (level == LogLevel::Error)
              _errors.emplace_back(message);
      }),
      _device(std::make_shared<SimulatedDevice>(_saveFolder.Path())) {}

EngineTest::~EngineTest() {
    // The engine ends first, so that errors logged during its shutdown still count.
    _engine.reset();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "Errors were logged";
}

void EngineTest::AddFile(const std::string& path, std::string_view text) {
    WriteFile(_fixtureFolder.Path() / path, Dedent(text));
}

void EngineTest::Boot(std::uint64_t seed) {
    std::vector<std::filesystem::path> roots{_fixtureFolder.Path()};
    if (_usesShippedAssets)
        roots.insert(roots.end(), {ShippedAssetsFolder(), BakedAssetsFolder()});
    else
        roots.push_back(DefaultFontFolder());
    // The map is written by the first Boot and reused by later ones, including a Restart. A test
    // that adds its own "guids" fixture keeps that one.
    if (!std::filesystem::exists(roots.front() / "guids"))
        WriteGuidMap(roots, roots.front() / "guids");
    // Without this, the new engine would be constructed while the former one was still alive, as
    // the assignment releases the old one last.
    _engine.reset();
    _engine = std::make_unique<Engine>(EngineOptions{
        roots, _device, [this](TypeRegistry& types) { RegisterTypes(types); }, seed, _endsOnDamagedFiles});
}

void EngineTest::Restart() {
    // The engine was given a share of the device, so it must go before the device can be released
    // below.
    _engine.reset();
    const ScreenInfo display = _device->Display;
    std::string languageCode = _device->LanguageCode;
    const int memory = _device->Memory;
    const bool hasNetwork = _device->HasNetwork;
    const DateTime clock = _device->Clock;
    std::map<std::string, HttpReply> webPages = std::move(_device->WebPages);
    // The former device lets go of the folder's lock before the new one takes it.
    _device.reset();
    _device = std::make_shared<SimulatedDevice>(SaveFolder());
    _device->Display = display;
    _device->LanguageCode = std::move(languageCode);
    _device->Memory = memory;
    _device->HasNetwork = hasNetwork;
    _device->Clock = clock;
    _device->WebPages = std::move(webPages);
    // Boots with the default seed, whatever seed the test gave before.
    Boot();
}

void EngineTest::QuitAndRestart() {
    _engine->Quit();
    Restart();
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        _engine->RunFrame(FrameSeconds);
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / FrameSeconds));
}

// Checks before each frame and once more after the last, so a condition that already holds runs no
// frame. The default 10 s allow 600 frames. The condition is asked again after it first holds, so
// it should have no side effects.
bool EngineTest::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    for (int frames = RoundToInt(maxSeconds / FrameSeconds); frames > 0 && !condition(); --frames)
        RunFrames();
    return condition();
}

void EngineTest::Press(Vector2 position, int finger) {
    _device->Touch().Press(finger, position);
    RunFrames();
}

void EngineTest::Move(Vector2 position, int finger) {
    _device->Touch().Move(finger, position);
    RunFrames();
}

void EngineTest::Release(Vector2 position, int finger) {
    _device->Touch().Release(finger, position);
    RunFrames();
}

void EngineTest::Tap(Vector2 position) {
    Press(position);
    Release(position);
}

// The default 0.2 s gives 12 moves, plus one frame each for press and release. At least one move
// is made, so even a swipe of zero seconds reaches its end before the finger lifts.
void EngineTest::Swipe(Vector2 from, Vector2 to, float seconds) {
    Press(from);
    const int frames = std::max(1, RoundToInt(seconds / FrameSeconds));
    for (int frame = 1; frame <= frames; ++frame)
        Move(Lerp(from, to, static_cast<float>(frame) / frames));
    Release(to);
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(_errors, {});
}

}  // namespace throng
