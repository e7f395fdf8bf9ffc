/*
 * Runs the game one fixed frame at a time on a simulated device. Boot makes the device and the
 * engine, for the constructor and again for Restart. Every gesture hands its touch to the device
 * first and then steps a frame, so that the game meets the touch in that frame. Failures come out
 * as exceptions, and stepping a game that has quit is one of them.
 */
#include "playtest/Session.h"

#include "engine/scene/AssetGuids.h"
#include "playtest/Photographer.h"
#include "playtest/Sight.h"

#include <fmt/format.h>

#include <algorithm>

namespace throng {

namespace {

constexpr int Finger = 0;
constexpr float TapSeconds = 0.05f;

// Rounds to the nearest frame, so 0.05 s gives 3 frames and less than half a frame gives 0. Wait
// and Drag raise that to 1.
int FramesIn(float seconds) {
    return RoundToInt(seconds / Session::FrameSeconds);
}

}  // namespace

Session::Session(SessionOptions options) : _options(std::move(options)) {
    if (_options.Launch.SaveFolder.empty())
        _options.Launch.SaveFolder = _temporarySaves.Path();
    if (!_options.ExtraAssets.empty())
        MapExtraAssets();
    Boot();
}

Session::~Session() = default;

/// Links, such as those to levels, go through a map that the build makes of the shipped assets alone.
void Session::MapExtraAssets() {
    std::vector<std::filesystem::path> roots = _options.ExtraAssets;
    std::ranges::copy(ShippedAssetRoots(), std::back_inserter(roots));
    WriteGuidMap(roots, _guidMapFolder.Path() / "guids");
    // The folder joins the list only after the map is written, and only once, since Restart goes
    // through Boot alone.
    _options.ExtraAssets.push_back(_guidMapFolder.Path());
}

void Session::Boot() {
    const LaunchOptions& launch = _options.Launch;
    // Empty on the first boot. On a restart the old device's clock carries over, so that the
    // game's time does not fall back to that of a new device.
    const std::optional<DateTime> clock = _device ? std::optional(_device->Clock) : std::nullopt;
    // The former device lets go of the folder's lock before the new one takes it.
    _engine.reset();
    _device.reset();
    _device = std::make_shared<SimulatedDevice>(launch.SaveFolder);
    _device->SetDebug(launch.IsDebug);
    if (launch.Size)
        _device->Display = ScreenInfo::ForPixels(*launch.Size);
    if (clock)
        _device->Clock = *clock;
    _engine = MakeGameEngine(_device, _options.Seed, _options.ExtraAssets);
    StartScene(launch.Scene);
    Step();
}

void Session::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (_engine->HasQuit())
            throw std::runtime_error("the game has quit");
        _engine->RunFrame(FrameSeconds);
        if (_options.WatchesLosses)
            _losses.Look();
    }
}

void Session::Wait(float seconds) {
    Step(std::max(FramesIn(seconds), 1));
}

bool Session::WaitUntil(const std::function<bool()>& condition, float maxSeconds) {
    // The condition is tested before the first frame and after each one: 0.05 s allows 3 frames
    // and 4 tests, and 0 s allows a single test and no frame.
    for (int framesLeft = FramesIn(maxSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        Step();
    }
    return true;
}

void Session::Press(Vector2 position) {
    _device->Touch().Press(Finger, position);
    Step();
}

void Session::Move(Vector2 position) {
    _device->Touch().Move(Finger, position);
    Step();
}

void Session::Release(Vector2 position) {
    _device->Touch().Release(Finger, position);
    Step();
}

void Session::Drag(Vector2 from, Vector2 to, float seconds) {
    Press(from);
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame)
        Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Release(to);
}

void Session::Tap(std::string_view objectName) {
    const Sighting sighting = LookFor(objectName);
    if (!sighting.IsReachable())
        throw std::runtime_error(fmt::format("cannot tap '{}': {}", objectName, sighting.Obstacle));
    // With both ends alike the finger rests in place: one frame to press, three to hold and one to
    // release.
    Drag(sighting.TouchPoint, sighting.TouchPoint, TapSeconds);
}

void Session::Type(std::string_view text) {
    _device->Touch().Type(text);
    Step();
}

void Session::Shot(std::string_view name) {
    // Checked before the folder, so a bad name fails even in a session that takes no shots.
    if (name.empty() || name.find('/') != std::string_view::npos)
        throw std::runtime_error(fmt::format("'{}' is not a name for a shot", name));
    if (_options.ShotFolder.empty())
        return;
    if (!_photographer)
        _photographer = std::make_unique<Photographer>();
    _photographer->Shoot(_options.ShotFolder / fmt::format("{}.png", name));
}

void Session::Quit() {
    if (!_engine->HasQuit())
        _engine->Quit();
}

void Session::Restart() {
    Quit();
    Boot();
}

}  // namespace throng
