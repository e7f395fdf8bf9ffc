#include "bench/Benchmarks.h"
#include "bench/CrowdRun.h"
#include "engine/physics/Rigidbody.h"
#include "game/crowd/LevelMultiplicatorCrowdController.h"
#include "game/level/LevelBase.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>

namespace throng {

namespace {

constexpr std::array CrowdSizes{20, 80, 150, 250};
/// Where the crowd's centre meets each row of the level, from its line; the two sides in turn.
constexpr std::array CentreOffsets{-0.5f, 0.5f, -1.0f, 1.0f, -2.0f, 2.0f};
/// Each step, the share of its way to the aim that the crowd is carried sideways, as a thumb would steer it.
constexpr float HoldShare = 0.3f;
/// A centre further than this from its aim as the row is met would measure another case.
constexpr float HeldWithin = 0.15f;
constexpr float LongestRowSeconds = 20;

struct Meeting {
    int Member = 0;
    float Aim = 0;
    float CentreX = 0;
    bool IsOnCentreSide = false;
};

/// Holds the crowd's centre at that x until it meets the row, and tells which gate it took: the left one adds 1, the
/// right one 2.
Meeting MeetRow(CrowdRun& run, const SceneObject& row, int memberCount, float aim) {
    LevelMultiplicatorCrowdController& crowd = CrowdRun::Crowd();
    run.SetMemberCount(memberCount);
    float centreX = 0;
    for (float seconds = 0; row.Find("Left")->IsActive(); seconds += Session::FrameSeconds) {
        if (seconds > LongestRowSeconds)
            throw std::runtime_error(fmt::format("the crowd of {} did not meet {}", memberCount, row.Name()));
        centreX = crowd.ControlPoint()->Position().x;
        const Vector3 lead = crowd.CrowdLead()->Position();
        crowd.CrowdLead()->SetPosition(lead + Axis::Right * (aim - centreX) * HoldShare);
        run.Step();
    }
    const int gain = crowd.MemberCount() - memberCount;
    return {memberCount, aim, centreX, gain == (aim < 0 ? 1 : 2)};
}

}  // namespace

void Benchmarks::MeasureStraddle() {
    int onCentreSide = 0;
    int rows = 0;
    std::string missed;
    for (const int size : CrowdSizes) {
        CrowdRun run = CrowdRun::OnBenchLevel(size, CrowdRun::Steering::Straight, "Straddle");
        for (int i = 0; i < std::ssize(CentreOffsets); ++i) {
            const Ref<SceneObject> row = LevelBase::Current()->Object().Find(fmt::format("Row{}", i));
            const Meeting meeting = MeetRow(run, *row, size, CentreOffsets[i]);
            if (std::abs(meeting.CentreX - meeting.Aim) > HeldWithin)
                throw std::runtime_error(
                    fmt::format("a crowd of {} met a row at x = {:.2f}, not {}", size, meeting.CentreX, meeting.Aim));
            ++rows;
            if (meeting.IsOnCentreSide)
                ++onCentreSide;
            else
                missed += fmt::format(" {} at {:+}", size, meeting.Aim);
        }
    }
    Record("straddle_share", static_cast<double>(onCentreSide) / rows,
           fmt::format("of {} rows met across their line, taken on the side of the crowd's centre; crowds of {}, "
                       "centred {} m from the line{}",
                       rows, fmt::join(CrowdSizes, ", "), fmt::join(CentreOffsets, ", "),
                       missed.empty() ? "" : "; missed:" + missed));
}

}  // namespace throng
