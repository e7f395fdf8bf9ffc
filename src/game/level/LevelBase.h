#pragma once

#include "framework/levels/CommonLevel.h"
#include "game/level/LastLevelInfo.h"
#include "game/level/LevelState.h"
#include "game/settings/CharacterColorType.h"

namespace throng {

class CrowdBase;
class FinishControllerBase;
class FinishTrigger;
class IdleCard;
class LevelBalanceController;
class LevelBoostController;
class ResultController;
class RunningCharacter;

/// How a level of this game ended.
struct LevelFinishInfo : CommonLevelFinishInfo {
    bool WithTimescale = true;
};

/// The finish, crowd and camera preset of one type of level.
struct LocalLevelInfo {
    std::string LevelType;
    Ref<throng::FinishControllerBase> FinishControllerBase;
    Ref<CrowdBase> CrowdController;  ///< A template.
    std::string CameraType;

    void Describe(Fields& fields);
};

/// A playable level: it makes the crowd, takes the run from the menu to the finish line, and hands over to the finish.
class LevelBase : public CommonLevel {
public:
    Event<LevelState> OnBaseLevelStateChanged;
    Event<> OnLevelPreClear;
    /// Gives the finisher, and how many have finished with it.
    Event<RunningCharacter&, int> OnCharacterFinished;

    /// Null when there is none.
    static Ref<LevelBase> Current();
    static CharacterColorType GetMainColorType();

    void Describe(Fields& fields) override;
    void Initialize() override;
    void StartLevel() override;
    /// The first finisher ends the match, and the rest of the crowd follows at the end of that frame.
    void FinishCharacter(RunningCharacter& character);
    void PreClear() { OnLevelPreClear.Raise(); }

    /// Runs the callback after that many scaled seconds, unless the level has been disposed by then.
    RoutineHandle ExecuteInTime(float seconds, Action<> callback);
    void ActivateBoost(float time);
    /// An empty key stands for the preset of this type of level.
    void SetCameraFollowCrowd(std::string_view cameraType = {});

    LevelState CurrentBaseLevelState() const { return _currentBaseLevelState; }
    float Progress() const override;
    Ref<SceneObject> GameCenter() const;
    const std::string& LevelText() const { return _levelText; }
    /// 0 on a bonus level.
    int LevelNumber() const { return _levelNumber; }

    /// What the result screens multiply the reward by.
    float CoinsMultiplier() const { return _coinsMultiplier; }
    void SetCoinsMultiplier(float multiplier) { _coinsMultiplier = multiplier; }
    /// Whether time slows down as the level ends.
    bool FinishWithTimescale() const { return _finishWithTimescale; }
    void SetFinishWithTimescale(bool withTimescale) { _finishWithTimescale = withTimescale; }

    const LastLevelInfo& GetLastLevelInfo() const { return _lastLevelInfo; }
    void SetKeyCollected(bool isCollected);
    /// Stores the record for the next attempt.
    void RefreshLastLevelInfo(const LastLevelInfo& info);
    void RefreshLastLevelInfo() { RefreshLastLevelInfo(_lastLevelInfo); }

    /// Everyone in the level, living or not.
    const std::vector<Ref<RunningCharacter>>& Characters() const { return _characters; }
    void AddCharacter(RunningCharacter& character);
    /// How many of them are not enemies.
    int CharactersCount() const;
    int FinishedCharactersCount() const { return _finishedCharactersCount; }

    Ref<CrowdBase> CrowdController() const { return _crowdController; }
    const std::vector<LocalLevelInfo>& LocalLevelInfos() const { return _localLevelInfos; }
    Ref<FinishControllerBase> FinishController() const { return _localLevelInfo.FinishControllerBase; }
    Ref<FinishTrigger> GetFinishTrigger() const { return _finishTriger; }
    /// The runners placed in the level that make up the crowd at the start, beside those that the crowd spawns.
    const std::vector<Ref<RunningCharacter>>& StartCharacters() const { return _startCharacters; }
    Ref<ResultController> GetResultController() const { return _resultController; }
    /// Half the width of the track that the crowd may use.
    float MaxSideOffset() const { return _maxSideOffset; }
    float LeadForwardOffset() const { return _leadForwardOffset; }
    const Curve& CurrentGateFogCurve() const { return _currentGateFogCurve; }

protected:
    void LateUpdate() override;
    std::unique_ptr<CommonLevelFinishInfo> DefaultFinishInfo() const override;
    void PreFinishImpl(bool isWin) override;
    void DisposeImpl() override;

private:
    void ChooseLocalLevelInfo();
    void ChooseTitle();
    void InitializeCrowd();
    void InitializeCharacters();
    void SetBaseLevelState(LevelState state);
    void PaintCrowdInMainColor();
    void FinishRemainingMembers();

    void StopAwaitingFirstTouch();
    /// Notes when the menu became ready for the run's first touch, each frame of the menu.
    void NoteMenuReadiness();
    void OnFirstTouch();
    void OnCrowdEmptied();
    void OnCardAddLevel(Ref<IdleCard> card);

    Ref<LevelBalanceController> _balanceController;
    Ref<LevelBoostController> _levelBoostController;
    Ref<FinishTrigger> _finishTriger;
    Ref<ResultController> _resultController;
    std::vector<Ref<SceneObject>> _cameraFollowObjects;  ///< Kept level with the camera along the track.
    Ref<SceneObject> _cleaner;
    std::vector<LocalLevelInfo> _localLevelInfos;
    float _maxSideOffset = 10;
    std::vector<Ref<RunningCharacter>> _startCharacters;
    float _leadForwardOffset = 2;

    Lifetime _lifetime;  ///< Owns the delays, which end when the level is disposed.
    LocalLevelInfo _localLevelInfo;
    Ref<CrowdBase> _crowdController;
    std::vector<Ref<RunningCharacter>> _characters;
    LevelState _currentBaseLevelState = LevelState::None;
    std::optional<float> _startCrowdPosition;
    std::optional<double> _lastRefusedTouchTime;  ///< Of the last touch that did not start the run.
    std::optional<double> _menuReadyTime;         ///< Real time since which the menu has been ready, if it is.
    int _finishedCharactersCount = 0;
    std::string _levelText;
    int _levelNumber = 0;
    Curve _currentGateFogCurve;
    LastLevelInfo _lastLevelInfo;
    float _coinsMultiplier = 1;
    bool _finishWithTimescale = true;
};

}  // namespace throng
