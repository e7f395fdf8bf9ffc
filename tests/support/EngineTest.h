#pragma once

#include "engine/base/Files.h"
#include "engine/device/SimulatedDevice.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace throng {

/// Runs a real engine on a simulated device, with fixture files and a save folder of its own.
/// An error that is logged and not taken with TakeErrors fails the test.
///
///     AddFile("Door.prefab", "components: {Door: {speed: 2}}");
///     Boot();
///     const auto door = Spawn<Door>("Door");
///     RunSeconds(1);
class EngineTest : public testing::Test {
public:
    static constexpr float FrameSeconds = 1.0f / 60;

protected:
    EngineTest();
    ~EngineTest() override;

    /// The classes that this test's data may name.
    virtual void RegisterTypes(TypeRegistry&) {}

    /// Writes a fixture, such as "Levels/One.prefab"; common indentation is dropped. It hides a shipped asset of the
    /// same name. Call it before Boot.
    void AddFile(const std::string& path, std::string_view text);
    /// Lets the next Boot see the shipped assets too.
    void UseShippedAssets() { _usesShippedAssets = true; }
    /// Lets the next Boot make an engine that ends on a damaged file, as the game does.
    void EndOnDamagedFiles() { _endsOnDamagedFiles = true; }

    void Boot(std::uint64_t seed = 1);
    /// Ends the engine with no warning, as a kill does, and boots a new one over the same save folder. What was set
    /// on the device (clock, network, language, screen) stays.
    void Restart();
    /// Closes the game as a player does, then restarts it.
    void QuitAndRestart();

    /// Instantiates a template and gives its root, or the root's T.
    template <class T = SceneObject>
    Ref<T> Spawn(std::string_view name) {
        return Instantiate(Assets().Load<T>(name));
    }

    void RunFrames(int count = 1);
    /// Real seconds.
    void RunSeconds(float seconds);
    /// False if the condition still does not hold after that many real seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 10);

    // Positions are in logical pixels. Each of these runs a frame or more.
    void Press(Vector2 position, int finger = 0);
    void Move(Vector2 position, int finger = 0);
    void Release(Vector2 position, int finger = 0);
    void Tap(Vector2 position);
    void Swipe(Vector2 from, Vector2 to, float seconds = 0.2f);

    /// Usable before Boot.
    SimulatedDevice& TestDevice() { return *_device; }
    const std::filesystem::path& SaveFolder() const { return _saveFolder.Path(); }

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();
    /// Every line logged so far, of any level.
    const std::vector<std::string>& LogLines() const { return _lines; }

private:
    TemporaryFolder _fixtureFolder;
    TemporaryFolder _saveFolder;
    std::vector<std::string> _errors;
    std::vector<std::string> _lines;
    LogListener _log;
    bool _usesShippedAssets = false;
    bool _endsOnDamagedFiles = false;
    std::shared_ptr<SimulatedDevice> _device;
    std::unique_ptr<Engine> _engine;
};

}  // namespace throng
