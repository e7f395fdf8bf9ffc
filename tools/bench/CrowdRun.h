#pragma once

#include "bench/Meters.h"
#include "playtest/Session.h"

namespace throng {

class LevelMultiplicatorCrowdController;

/// Plays on until the menu is open to a touch.
void WaitForMenu(Session& session, const std::function<void()>& afterFrame = [] {});

/// The real game on the benchmark level, with a finger that weaves a crowd of the given size along the road.
class CrowdRun {
public:
    /// Returns once the crowd has formed and runs.
    explicit CrowdRun(int memberCount);

    /// Runs one frame, which draws nothing.
    Cost Step();
    void Skip(int frames);
    void RunTo(float z);

    void PutHatsOn();
    /// Throws that many members into the air, as a bomb does.
    void BlowUp(int count);

    static LevelMultiplicatorCrowdController& Crowd();
    static float Distance();
    static std::vector<Vector3> MemberPositions();

private:
    Session _session;
    int _frame = 0;
};

}  // namespace throng
