/*
 * Drives a level through its states: Menu, Match, PreFinish, then a win or a loss. Initialize()
 * picks the finish and crowd for the level's type, and waits in the menu for a touch that counts.
 * StartLevel() begins the match, and from there either a character reaches the finish line or the
 * crowd runs empty. The count of finished characters tells these two ends apart. Event handlers
 * and delayed calls are tied to the level, and DisposeImpl() takes them back.
 */
#include "game/level/LevelBase.h"

#include "engine/base/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "framework/camera/CameraController.h"
#include "framework/core/math/VectorUtills.h"
#include "framework/core/time/DelayManager.h"
#include "framework/idle/IdleController.h"
#include "framework/input/CommonInputReader.h"
#include "framework/levels/CommonLevelsManager.h"
#include "framework/levels/GameContainer.h"
#include "framework/levels/TextsSettings.h"
#include "framework/levels/state/GameStateManager.h"
#include "framework/levels/statistics/StatisticsManager.h"
#include "framework/startup/GameManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "game/characters/RunningCharacter.h"
#include "game/crowd/CrowdBase.h"
#include "game/finishes/FinishControllerBase.h"
#include "game/level/FinishTrigger.h"
#include "game/level/LevelBalanceController.h"
#include "game/level/LevelBoostController.h"
#include "game/level/LocalStatisticsManager.h"
#include "game/level/ResultController.h"
#include "game/screens/GameScreen.h"
#include "game/settings/GameSettings.h"

namespace throng {

namespace {

/// How far past the finish line the control point comes to rest, so that the progress reads as full.
constexpr float FinishOvershoot = 1;
/// Real seconds between two touches of one row of quick taps.
constexpr double RowOfTapsGap = 0.3;

void SetWorldZ(SceneObject& object, float z) {
    object.SetPosition(VectorUtills::SetZ(object.Position(), z));
}

}  // namespace

void LocalLevelInfo::Describe(Fields& fields) {
    fields("levelType", LevelType);
    fields("finishControllerBase", FinishControllerBase);
    fields("crowdController", CrowdController);
    fields("cameraType", CameraType);
}

Ref<LevelBase> LevelBase::Current() {
    return CommonLevelsManager::HasInstance() ? CommonLevelsManager::Instance()->GetCurrentLevel<LevelBase>() : nullptr;
}

CharacterColorType LevelBase::GetMainColorType() {
    return CharacterBase::GetMainColorType();
}

void LevelBase::Describe(Fields& fields) {
    CommonLevel::Describe(fields);
    fields("balanceController", _balanceController);
    fields("levelBoostController", _levelBoostController);
    fields("finishTriger", _finishTriger);
    fields("resultController", _resultController);
    fields("cameraFollowObjects", _cameraFollowObjects);
    fields("cleaner", _cleaner);
    fields("localLevelInfos", _localLevelInfos);
    fields("maxSideOffset", _maxSideOffset);
    fields("startCharacters", _startCharacters);
    fields("leadForwardOffset", _leadForwardOffset);
}

// The order matters: the finish and crowd template must be chosen before the crowd is made, the
// balance is applied before the finish initializes, and the boost controller needs the crowd to
// exist.
void LevelBase::Initialize() {
    CommonLevel::Initialize();
    _lastLevelInfo = LocalStatisticsManager::Instance().GetLastLevelInfo();
    ChooseLocalLevelInfo();
    _crowdController = Instantiate(_localLevelInfo.CrowdController, SpawnObjectsRoot());
    ChooseTitle();
    _balanceController->Initialize();
    if (_currentBaseLevelState == LevelState::None)
        SetBaseLevelState(LevelState::Menu);
    _currentGateFogCurve = GameManager::Instance()->GetConfig<GameSettings>()->GateTextFogCurve();

    InitializeCrowd();
    _levelBoostController->Initialize();
    _resultController->SwitchActivity(false);
    FinishController()->Initialize();
    InitializeCharacters();

    // The control point finds the members' centre in the crowd's first update.
    DelayManager::Instance()->ExecuteInOneFrame(
        Bind(&_lifetime, [this] { _startCrowdPosition = _crowdController->ControlPoint()->Position().z; }));
    IdleController::Instance().OnCardAddLevel += Bind(this, &LevelBase::OnCardAddLevel);
}

// Throws when the level's type has no entry, or its entry lacks a finish or a crowd, so the rest
// of Initialize() can use both without checks.
void LevelBase::ChooseLocalLevelInfo() {
    const auto chosen = std::ranges::find(_localLevelInfos, LevelType(), &LocalLevelInfo::LevelType);
    if (chosen == _localLevelInfos.end() || !chosen->FinishControllerBase || !chosen->CrowdController)
        throw std::runtime_error(fmt::format("'{}' has no finish and crowd for its type '{}'", Name(), LevelType()));
    _localLevelInfo = *chosen;
    for (const LocalLevelInfo& info : _localLevelInfos) {
        // Compares finishes and not entries, so a finish shared by two types stays active if
        // either is chosen.
        if (info.FinishControllerBase)
            info.FinishControllerBase->Object().SetActive(info.FinishControllerBase == FinishController());
    }
}

void LevelBase::ChooseTitle() {
    const Ref<TextsSettings> texts = GameContainer::Instance()->GetTextsSettings();
    // The number is that of the level being played: after 4 completed levels it is 5.
    _levelNumber = IsBonusLevel() ? 0 : StatisticsManager::Instance().CompletedLevelsCount.Get() + 1;
    _levelText = IsBonusLevel() ? texts->BonusLevel : FormatText(texts->LevelFormat, _levelNumber);
}

void LevelBase::InitializeCrowd() {
    // The crowd is given its starters before it initializes.
    _crowdController->SetStartCharacters(_startCharacters);
    _crowdController->Initialize();
    _crowdController->CrowdInputReader()->OnPointerDownEvent += Bind(this, &LevelBase::OnFirstTouch);
    _crowdController->OnCrowdEmptied += Bind(this, &LevelBase::OnCrowdEmptied);
}

void LevelBase::InitializeCharacters() {
    // Replaces the whole list, so a character passed to AddCharacter() earlier stays only if it is
    // found among the children.
    _characters = Object().GetComponentsInChildren<RunningCharacter>();
    for (const Ref<RunningCharacter>& character : _characters)
        character->Initialize();
}

void LevelBase::StartLevel() {
    // First, so that the finish (the boss picks a colour other than the crowd's) sees the colour it will run in.
    PaintCrowdInMainColor();
    CommonLevel::StartLevel();
    SetCameraFollowCrowd();
    SetBaseLevelState(LevelState::Match);
    _crowdController->StartMatch();
    FinishController()->StarLevel();
    // OnFirstTouch() removes itself, but a start that came another way leaves it attached until
    // here.
    StopAwaitingFirstTouch();
    for (const Ref<RunningCharacter>& character : _characters) {
        if (character)
            character->StartLevel();
    }
}

void LevelBase::PaintCrowdInMainColor() {
    const CharacterColorType color = GetMainColorType();
    for (const Ref<RunningCharacter>& character : _characters) {
        if (!character)
            continue;
        // Everyone learns the player's colour, while only members are repainted below.
        character->SetPlayerColorType(color);
        // The shops may have left it in another colour than the one that newcomers get.
        if (_crowdController->IsMember(*character))
            character->SetCharacterColorType(color);
    }
}

void LevelBase::FinishCharacter(RunningCharacter& character) {
    // A character can come here twice, by touching the line and again through
    // FinishRemainingMembers(), but counts once.
    if (character.IsFinished())
        return;
    character.FinishCharacter();
    // Counted before the character leaves the crowd: if that empties the crowd, OnCrowdEmptied()
    // must find a count above zero, or it would end the run as a loss.
    ++_finishedCharactersCount;
    _crowdController->UnRecruitCharacter(character, /*shouldChangeTeam=*/false);
    OnCharacterFinished.Raise(character, _finishedCharactersCount);

    // Only the first finisher finds the state at Match. In a crowd of 12 it schedules the pass
    // that finishes the other 11, and those skip this block because the state is PreFinish by
    // then.
    if (_currentBaseLevelState == LevelState::Match) {
        // The object itself stays, and its position still serves the line below and Progress().
        _finishTriger->DisableTrigger(/*disableObject=*/false);
        SetBaseLevelState(LevelState::PreFinish);
        DelayManager::Instance()->ExecuteInEndOnFrame(Bind(&_lifetime, [this] { FinishRemainingMembers(); }));
    }
    SetWorldZ(*_crowdController->ControlPoint(), _finishTriger->Object().Position().z + FinishOvershoot);
}

void LevelBase::FinishRemainingMembers() {
    // Taken by value, since each FinishCharacter() takes a member out of the crowd during the
    // loop.
    const CrowdBase::Members members = _crowdController->CurrentCharacters();
    for (auto member = members.rbegin(); member != members.rend(); ++member)
        FinishCharacter(**member);
}

RoutineHandle LevelBase::ExecuteInTime(float seconds, Action<> callback) {
    return DelayManager::Instance()->ExecuteInTime(seconds, Bind(&_lifetime, std::move(callback)));
}

void LevelBase::ActivateBoost(float time) {
    _levelBoostController->Activate(time);
}

void LevelBase::SetCameraFollowCrowd(std::string_view cameraType) {
    GetCameraController()->SetCurrentTarget(_crowdController->ControlPoint());
    GetCameraController()->SetNewCameraInfo(cameraType.empty() ? _localLevelInfo.CameraType : cameraType);
}

float LevelBase::Progress() const {
    // The start position is noted one frame after Initialize(), and until then there is nothing to
    // measure from. Later, a start at 0, a finish at 200 and a control point at 50 give 0.25.
    if (!_startCrowdPosition)
        return 0;
    return InverseLerp(*_startCrowdPosition, _finishTriger->Object().Position().z,
                       _crowdController->ControlPoint()->Position().z);
}

// The finish supplies the centre from the first finisher on. After a loss it is still the crowd's
// control point.
Ref<SceneObject> LevelBase::GameCenter() const {
    const bool isAtFinish =
        _currentBaseLevelState == LevelState::PreFinish || _currentBaseLevelState == LevelState::FinishedWin;
    return isAtFinish ? FinishController()->PlayableGameCenter() : _crowdController->ControlPoint();
}

void LevelBase::SetKeyCollected(bool isCollected) {
    // Stored at once and not at the end of the level, so the key outlasts a lost run. A win clears
    // the stored record in PreFinishImpl().
    _lastLevelInfo.IsKeyCollected = isCollected;
    RefreshLastLevelInfo();
}

void LevelBase::RefreshLastLevelInfo(const LastLevelInfo& info) {
    LocalStatisticsManager::Instance().SetLastLevelInfo(info);
}

void LevelBase::AddCharacter(RunningCharacter& character) {
    _characters.emplace_back(character);
}

int LevelBase::CharactersCount() const {
    // Recruits without a team count too, as do finished characters. Destroyed ones do not.
    return static_cast<int>(std::ranges::count_if(_characters, [](const Ref<RunningCharacter>& character) {
        return character && character->GetCharacterTeam() != CharacterTeam::Enemy;
    }));
}

void LevelBase::LateUpdate() {
    if (_currentBaseLevelState == LevelState::Menu)
        NoteMenuReadiness();
    const float cameraZ = GetCameraController()->CurrentCamera()->Object().Position().z;
    // Only Z is copied, so each follower keeps its own sideways position and height.
    for (const Ref<SceneObject>& follower : _cameraFollowObjects)
        SetWorldZ(*follower, cameraZ);
}

std::unique_ptr<CommonLevelFinishInfo> LevelBase::DefaultFinishInfo() const {
    auto info = std::make_unique<LevelFinishInfo>();
    // Read as the info is made, so SetFinishWithTimescale() has to be called before that to have
    // an effect.
    info->WithTimescale = _finishWithTimescale;
    return info;
}

void LevelBase::PreFinishImpl(bool isWin) {
    CommonLevel::PreFinishImpl(isWin);
    SetBaseLevelState(isWin ? LevelState::FinishedWin : LevelState::FinishedLose);
    // Resets only the stored record: GetLastLevelInfo() still tells what was collected in this
    // run.
    if (isWin)
        RefreshLastLevelInfo(LastLevelInfo::Default());
}

void LevelBase::DisposeImpl() {
    // Goes first, so that no delayed callback runs on a level that is partly taken down.
    _lifetime.Renew();
    // Without a crowd, Initialize() did not get past choosing the finish and making the crowd, so
    // there may be no finish to dispose either.
    if (_crowdController) {
        _crowdController->Dispose();
        _crowdController->OnCrowdEmptied -= Bind(this, &LevelBase::OnCrowdEmptied);
        StopAwaitingFirstTouch();
        FinishController()->Dispose();
    }
    for (const Ref<RunningCharacter>& character : _characters) {
        if (character)
            character->Dispose();
    }
    IdleController::Instance().OnCardAddLevel -= Bind(this, &LevelBase::OnCardAddLevel);
    CommonLevel::DisposeImpl();
}

void LevelBase::SetBaseLevelState(LevelState state) {
    // Set before the event, so a listener that asks for the current state gets the new one.
    _currentBaseLevelState = state;
    OnBaseLevelStateChanged.Raise(state);
}

void LevelBase::StopAwaitingFirstTouch() {
    _crowdController->CrowdInputReader()->OnPointerDownEvent -= Bind(this, &LevelBase::OnFirstTouch);
}

// Keeps the time at which readiness began, not the latest check, and forgets it as soon as the
// menu is not ready.
void LevelBase::NoteMenuReadiness() {
    if (!GameScreen::IsMenuReady())
        _menuReadyTime.reset();
    else if (!_menuReadyTime)
        _menuReadyTime = Time::RealNow();
}

void LevelBase::OnFirstTouch() {
    // The menu's touch area lasts a moment longer than the menu, and only the way from there starts the level. A row
    // of quick taps that began on the screen before (NEXT, hammered) is not meant for the menu, but the row ends once
    // the menu has stood for a gap: a touch after that is the player's, however many came before it.
    const double now = Time::RealNow();
    // The touch may arrive before this frame's LateUpdate(), so readiness is brought up to date
    // here.
    NoteMenuReadiness();
    const bool isInRowOfTaps = _lastRefusedTouchTime && now - *_lastRefusedTouchTime < RowOfTapsGap;
    const bool hasMenuStood = _menuReadyTime && now - *_menuReadyTime >= RowOfTapsGap;
    // Say taps at 10.0 and 10.2 s are refused, and the menu is ready from 10.3. A tap at 10.4 is
    // refused, being 0.2 after the last with the menu up for 0.1. One at 10.65 is still in the
    // row, but the menu has stood for 0.35, so it starts the run.
    if (!_menuReadyTime || (isInRowOfTaps && !hasMenuStood)) {
        // Each refusal moves the time on, so the row lasts as long as the taps keep coming
        // quickly.
        _lastRefusedTouchTime = now;
        return;
    }
    // Detached before the state changes, so a further touch cannot ask for the start again.
    StopAwaitingFirstTouch();
    GameStateManager::Instance()->SetGameState(GameState::Game);
}

void LevelBase::OnCrowdEmptied() {
    if (_cleaner)
        _cleaner->SetActive(false);
    ScreensManager::Instance()->HideScreen<GameScreen>();
    // Someone reached the line, so the crowd emptied by finishing and the outcome is left to the
    // finish.
    if (_finishedCharactersCount > 0)
        return;
    // A lost run pays by the distance covered, 0.25 for a quarter of the way. It is set before
    // FinishLevel() so that whatever that sets off can read it.
    _coinsMultiplier = Progress();
    FinishLevel(/*isWin=*/false);
}

void LevelBase::OnCardAddLevel(Ref<IdleCard> card) {
    // front() needs at least one member, hence the check above.
    if (_crowdController->MemberCount() > 0)
        _crowdController->CurrentCharacters().front()->PlayUpgradeEffect(*card);
}

}  // namespace throng
