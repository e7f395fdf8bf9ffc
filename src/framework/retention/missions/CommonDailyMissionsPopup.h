/*
 * Declares the mission popup and the data needed to open it. The show info carries the manager and
 * the mission list into Initialize, and stays in _currentShowInfo until Hide, so that the handlers
 * and the countdown can reach the manager.
 */
#pragma once

#include "framework/retention/missions/IDailyMissionManager.h"
#include "framework/ui/screens/PopupBase.h"

namespace throng {

class TextUniversal;

namespace DailyMission {

class CommonDailyMissionUiElement;

struct CommonDailyMissionsPopupShowInfo : ScreenBaseShowInfo {
    Ref<IDailyMissionManager> DailyMissionManager;
    // ShowMissions passes the manager's own list, not a copy. Initialize dereferences it, so it
    // must be set whenever DailyMissionManager is.
    std::shared_ptr<const MissionList> Missions;
    int AvailableMissionsCount = 0;  ///< Without the result mission.
};

/// Lists the active missions, and counts down to their renewal.
class CommonDailyMissionsPopup : public PopupBase {
public:
    void Describe(Fields& fields) override;
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;

protected:
    void Hide() override;

private:
    using Element = CommonDailyMissionUiElement;

    void RefreshMissions(const MissionList& missions);
    void MissionsChanged(const MissionList& missions);
    Ref<Element> ElementFor(const DailyMissionBase& mission, std::size_t& nextOrdinary);
    void ShowElements();
    void DisposeElements();
    void SkipStarted(Element& element);
    void SkipEnded(Element& element, bool isSkipped);
    Routine CountDown();

    // This and the next are the originals that ElementFor instantiates under their roots.
    Ref<Element> _resultMissionUiElement;
    Ref<Element> _defaultMissionUiElement;
    Ref<SceneObject> _missionsRoot;
    Ref<SceneObject> _resultMissionRoot;
    Ref<TextUniversal> _timerText;
    std::string _timerTextFormat{TimeUtils::DefaultTimeTextFormat};

    std::vector<Ref<Element>> _createdMissions;
    Ref<Element> _resultMission;
    // The rows that now hold a mission and this popup's handlers; DisposeElements empties it.
    std::vector<Ref<Element>> _elementsInUse;
    std::shared_ptr<CommonDailyMissionsPopupShowInfo> _currentShowInfo;
    RoutineHandle _countdown;
};

}  // namespace DailyMission

}  // namespace throng
