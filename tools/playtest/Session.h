#pragma once

#include "app/LaunchOptions.h"
#include "engine/base/Files.h"
#include "engine/device/SimulatedDevice.h"
#include "playtest/LossWatch.h"

#include <functional>
#include <memory>

namespace throng {

class Photographer;

struct SessionOptions {
    LaunchOptions Launch;  ///< With no save folder, the session plays in a temporary one.
    std::vector<std::filesystem::path> ExtraAssets;
    std::uint64_t Seed = 1;
    std::filesystem::path ShotFolder;  ///< With none, nothing is drawn.
    /// Fails a frame once the crowd has lost members that no red number told (LossWatch). Only a tool that times its
    /// frames, or takes members away by hand, goes without.
    bool WatchesLosses = true;
};

/// The real game on a simulated device and clock, played by touches as fast as the processor allows. Positions are in
/// logical pixels from the bottom left corner. What cannot be done throws std::runtime_error saying why.
class Session {
public:
    static constexpr float FrameSeconds = 1.0f / 60;

    /// Starts the scene and runs its first frame.
    explicit Session(SessionOptions options);
    ~Session();

    void Step(int frames = 1);
    /// Real seconds.
    void Wait(float seconds);
    /// False if the condition still does not hold after that many real seconds.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float maxSeconds);

    // Each of these runs a frame or more.
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);
    void Drag(Vector2 from, Vector2 to, float seconds);
    /// Touches the object where a player sees it.
    void Tap(std::string_view objectName);
    void Type(std::string_view text);

    /// Saves the screen as <shot folder>/<name>.png. It changes nothing in the game.
    void Shot(std::string_view name);
    /// Closes the game as a player does, which lets it save.
    void Quit();
    /// Quits, and starts the game again over the same save folder.
    void Restart();

    std::uint64_t Seed() const { return _options.Seed; }
    SimulatedDevice& GetDevice() { return *_device; }
    const LossWatch& Losses() const { return _losses; }

private:
    void MapExtraAssets();
    void Boot();

    SessionOptions _options;
    TemporaryFolder _temporarySaves;
    TemporaryFolder _guidMapFolder;
    std::unique_ptr<Photographer> _photographer;
    std::shared_ptr<SimulatedDevice> _device;
    std::unique_ptr<Engine> _engine;
    LossWatch _losses;
};

}  // namespace throng
