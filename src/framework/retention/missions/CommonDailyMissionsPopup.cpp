/*
 * Builds one row per mission in a popup, keeps a countdown text current, and tells the mission
 * manager when a video skip starts and ends. Initialize takes the manager and the list from the
 * show info, prepares the rows and starts the countdown; Show then shows them. When the manager
 * raises OnActiveMissionsChanged, the rows are rebound and shown again at once. Hide releases the
 * rows and lets go of the manager, but created rows are kept for reuse.
 */
#include "framework/retention/missions/CommonDailyMissionsPopup.h"

#include "engine/data/Fields.h"
#include "engine/scene/Objects.h"
#include "framework/retention/missions/CommonDailyMissionUiElement.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng::DailyMission {

namespace {

constexpr float TimerPeriod = 0.5f;

}  // namespace

void CommonDailyMissionsPopup::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields("resultMissionUiElement", _resultMissionUiElement);
    fields("defaultMissionUiElement", _defaultMissionUiElement);
    fields("missionsRoot", _missionsRoot);
    fields("resultMissionRoot", _resultMissionRoot);
    fields("timerText", _timerText);
    fields("timerTextFormat", _timerTextFormat);
}

void CommonDailyMissionsPopup::Initialize(const ShowInfoPtr& data) {
    PopupBase::Initialize(data);
    const auto info = std::dynamic_pointer_cast<CommonDailyMissionsPopupShowInfo>(data);
    if (!info || !info->DailyMissionManager)
        return;
    _currentShowInfo = info;
    RefreshMissions(*info->Missions);
    // A loop from an earlier Initialize would keep running, since _currentShowInfo is still set,
    // so it is stopped before a new one starts.
    _countdown.Stop();
    _countdown = StartRoutine(CountDown());
    info->DailyMissionManager->OnActiveMissionsChanged.AddUnique(
        Bind(this, &CommonDailyMissionsPopup::MissionsChanged));
}

void CommonDailyMissionsPopup::Show() {
    PopupBase::Show();
    ShowElements();
}

void CommonDailyMissionsPopup::Hide() {
    PopupBase::Hide();
    DisposeElements();
    _countdown.Stop();
    // Cleared only after DisposeElements, because SkipEnded dereferences it if a row reports a
    // skip while hiding. Taking it out also keeps a repeated Hide from calling ClosePopup twice.
    if (const auto info = std::exchange(_currentShowInfo, nullptr)) {
        info->DailyMissionManager->OnActiveMissionsChanged.RemoveOwner(*this);
        info->DailyMissionManager->ClosePopup();
    }
}

void CommonDailyMissionsPopup::RefreshMissions(const MissionList& missions) {
    DisposeElements();
    // Ordinary rows are reused from index 0. With three created and two ordinary missions now,
    // rows 0 and 1 are reactivated and row 2 stays inactive.
    for (const Ref<Element>& element : _createdMissions)
        element->Object().SetActive(false);

    std::size_t nextOrdinary = 0;
    for (const MissionPtr& mission : missions) {
        const Ref<Element> element = ElementFor(*mission, nextOrdinary);
        element->Object().SetActive(true);
        element->Initialize(mission);
        element->OnTrySkipMission += Bind(this, &CommonDailyMissionsPopup::SkipStarted);
        element->OnMissionSkipped += Bind(this, &CommonDailyMissionsPopup::SkipEnded);
        _elementsInUse.push_back(element);
    }
}

void CommonDailyMissionsPopup::MissionsChanged(const MissionList& missions) {
    RefreshMissions(missions);
    ShowElements();
}

Ref<CommonDailyMissionUiElement> CommonDailyMissionsPopup::ElementFor(const DailyMissionBase& mission,
                                                                      std::size_t& nextOrdinary) {
    if (mission.Type() == DailyMissionType::Result) {
        if (!_resultMission)
            _resultMission = Instantiate(_resultMissionUiElement, _resultMissionRoot);
        return _resultMission;
    }
    // The index advances for ordinary missions only. With two rows created, the third ordinary
    // mission arrives with index 2, equal to the size, so a row is added first.
    if (nextOrdinary == _createdMissions.size())
        _createdMissions.push_back(Instantiate(_defaultMissionUiElement, _missionsRoot));
    return _createdMissions[nextOrdinary++];
}

void CommonDailyMissionsPopup::ShowElements() {
    for (const Ref<Element>& element : _elementsInUse)
        element->Show();
}

void CommonDailyMissionsPopup::DisposeElements() {
    // The rows are hidden before the handlers are removed, so an event raised during Hide still
    // reaches this popup. Removal matters because RefreshMissions subscribes again on every use of
    // a row.
    for (const Ref<Element>& element : std::exchange(_elementsInUse, {})) {
        element->Hide();
        element->OnTrySkipMission.RemoveOwner(*this);
        element->OnMissionSkipped.RemoveOwner(*this);
    }
}

void CommonDailyMissionsPopup::SkipStarted(Element& element) {
    _currentShowInfo->DailyMissionManager->TrySkipMission(*element.Mission());
}

void CommonDailyMissionsPopup::SkipEnded(Element& element, bool isSkipped) {
    _currentShowInfo->DailyMissionManager->SkippedMission(*element.Mission(), isSkipped);
}

Routine CommonDailyMissionsPopup::CountDown() {
    while (_currentShowInfo) {
        const TimeSpan left = _currentShowInfo->DailyMissionManager->TimeLeft();
        _timerText->SetText(TimeUtils::TimeToString(left, _timerTextFormat));
        co_await WaitSeconds{TimerPeriod};
    }
}

}  // namespace throng::DailyMission
