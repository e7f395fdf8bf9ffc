#pragma once

#include "bench/Meters.h"
#include "playtest/Session.h"

namespace throng {

class LevelMultiplicatorCrowdController;

/// Plays on until the menu is open to a touch.
void WaitForMenu(Session& session, const std::function<void()>& afterFrame = [] {});

/// The real game on the benchmark level, with a finger that steers a crowd of the given size along the road.
class CrowdRun {
public:
    enum class Steering { Weave, Straight };

    /// Returns once the crowd has formed and runs: on the benchmark's own level, or on that level of the campaign.
    explicit CrowdRun(int memberCount, Steering steering = Steering::Weave, std::string_view campaignLevel = {});
    /// The same on another of the benchmark's own levels.
    static CrowdRun OnBenchLevel(int memberCount, Steering steering, std::string_view level);

    /// Runs one frame, which draws nothing.
    Cost Step();
    void Skip(int frames);
    void RunTo(float z);
    /// Where the finger rests, in logical pixels sideways from its home; the weave swings around it.
    void ShiftFinger(float pixels) { _fingerShift = pixels; }
    /// The crowd stops, as it does whenever the finger leaves the glass.
    void LiftFinger();

    /// Adds members as a gate does, or takes the last ones away.
    void SetMemberCount(int count);
    void PutHatsOn();
    /// Throws that many members into the air, as a bomb does.
    void BlowUp(int count);

    static LevelMultiplicatorCrowdController& Crowd();
    static float Distance();
    static std::vector<Vector3> MemberPositions();

private:
    CrowdRun(int memberCount, Steering steering, std::string_view campaignLevel, std::string_view benchLevel);

    Session _session;
    Steering _steering;
    float _fingerShift = 0;
    Vector2 _fingerPosition;
    bool _isFingerDown = false;
    int _frame = 0;
};

}  // namespace throng
