#pragma once

#include "engine/base/RandomSource.h"
#include "engine/base/Ref.h"
#include "playtest/player/Driver.h"
#include "playtest/player/Thumb.h"

namespace throng {

class LevelBase;

enum class PlayerKind {
    Good,
    Bad,     ///< Takes the worst route and plays each finish as badly as it can, but keeps running.
    Random,  ///< Plays well and aimlessly by turns, and taps whatever it sees.
};

/// Plays the current engine's game from the splash on. It reads the scene, and acts by touches alone.
class Player {
public:
    Player(PlayerKind kind, std::uint64_t seed);

    /// Before each frame.
    void Act();
    /// For how many frames the present level's menu has been open to a touch.
    int FramesAtMenu() const { return _framesAtMenu; }

    /// It looks at a menu for this long before it runs.
    static constexpr int MenuFrames = 90;

private:
    enum class Whim { PlayWell, Wander, Stand };

    void Observe();
    void Run();
    void PlayFinish();
    void AimCannon(float power);
    void GetPastScreens();
    bool TapAtRandom();
    void ChangeWhim();
    bool IsEvery(int frames) const { return _frame % frames == 0; }

    PlayerKind _kind;
    RandomSource _random;  ///< Its own, so that the game's numbers do not depend on its moods.
    Thumb _thumb;
    Ref<LevelBase> _level;
    Driver _driver;
    int _frame = 0;
    int _framesAtMenu = 0;
    bool _canSteer = false;
    std::string _intendedButton;
    int _fruitlessLooks = 0;
    float _lastPower = 0;
    Whim _whim = Whim::PlayWell;
    float _wanderX = 0;
};

}  // namespace throng
