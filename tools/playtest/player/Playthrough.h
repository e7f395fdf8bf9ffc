#pragma once

#include "game/level/LevelState.h"
#include "playtest/player/Player.h"
#include "playtest/player/Report.h"

#include <functional>
#include <optional>
#include <set>
#include <tuple>

namespace throng {

class Session;

struct PlaythroughOptions {
    PlayerKind Kind = PlayerKind::Good;
    int Attempts = 1;
    std::string FirstLevel;  ///< As named in the locations; with none, the saved game goes on.
};

/// Lets a player loose on a session, keeps the score and takes the pictures. Make a new one after a restart.
class Playthrough {
public:
    std::function<void(const Attempt&)> OnAttemptEnded;

    Playthrough(Session& session, PlaythroughOptions options);

    /// Up to the menu that follows the last attempt.
    void Play();
    /// One frame: BeforeFrame, the session's step, AfterFrame.
    void Step();
    // For a caller that runs or times the frames itself.
    void BeforeFrame() { _player.Act(); }
    /// Throws std::runtime_error, saying where, when the game has stalled.
    void AfterFrame();

    bool IsOver() const { return std::ssize(_attempts) >= _options.Attempts; }
    /// Whether a level's menu has been open to a touch.
    bool HasReachedMenu() const { return _hasReachedMenu; }
    const std::vector<Attempt>& Attempts() const { return _attempts; }
    /// Of every frame's level state, members' positions and coins so far.
    std::string StateHash() const;

private:
    void OpenFirstLevel();
    void FollowLevel(const LevelBase& level);
    void EndAttempt();
    void TakePictures(const LevelBase& level);
    void ShootOnce(const std::string& moment);
    void HashFrame(Ref<LevelBase> level);
    void CheckForStall(Ref<LevelBase> level);

    Session& _session;
    PlaythroughOptions _options;
    Player _player;
    std::vector<Attempt> _attempts;

    Ref<LevelBase> _level;
    std::string _levelName;
    std::optional<Attempt> _attempt;
    float _balance = 0;
    std::set<std::string> _shotMoments;
    int _resultFrames = 0;

    std::uint64_t _hash;
    std::tuple<std::size_t, unsigned, int> _milestone;  ///< Attempts, stages seen and share of the track.
    unsigned _stagesSeen = 0;                           ///< Of this level, a bit for each LevelState.
    float _bestProgress = 0;
    float _secondsSinceMilestone = 0;
    bool _hasReachedMenu = false;
};

}  // namespace throng
