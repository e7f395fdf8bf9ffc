#include "bench/Benchmarks.h"
#include "bench/CrowdRun.h"
#include "engine/device/Device.h"
#include "engine/render/MeshRenderer.h"
#include "game/crowd/LevelMultiplicatorCrowdController.h"
#include "game/level/LevelBase.h"

#include <fmt/format.h>

namespace throng {

namespace {

constexpr int SwipedCrowd = 20;
constexpr float SwipeShareOfScreen = 0.25f;
constexpr float SwipeSeconds = 0.15f;
/// Long enough for the crowd to run straight in the road's middle, with nothing yet in its way.
constexpr float StraightSeconds = 1;
constexpr float WatchSeconds = 2;
/// The crowd has settled once its centre stays this near its final place, as a share of the whole move.
constexpr float SettledShare = 0.1f;

struct Swipe {
    float Move = 0;  ///< Of the crowd's centre, in road widths.
    float SettleSeconds = 0;
};

int FramesOf(float seconds) {
    return static_cast<int>(std::lround(seconds / Session::FrameSeconds));
}

float CrowdCentre() {
    return CrowdRun::Crowd().ControlPoint()->Position().x;
}

float RoadWidth() {
    const Ref<SceneObject> road = LevelBase::Current()->Object().FindDescendant("Look")->FindDescendant("Road");
    return road->GetComponent<MeshRenderer>()->WorldBounds().Size().x;
}

/// The time from the first sample on until the centre stays within the margin of its last place.
float SecondsToSettle(const std::vector<float>& centres, float margin) {
    const auto unsettled = std::ranges::find_if(
        centres.rbegin(), centres.rend(), [&](float centre) { return std::abs(centre - centres.back()) > margin; });
    return static_cast<float>(std::distance(unsettled, centres.rend())) * Session::FrameSeconds;
}

/// A swipe across a quarter of the screen, by touches, from a crowd that runs straight. Then the finger lifts, or
/// rests where it stopped, as a player's does who steers on.
Swipe WatchSwipe(bool lifts) {
    CrowdRun run(SwipedCrowd, CrowdRun::Steering::Straight);
    run.Skip(FramesOf(StraightSeconds));
    const float start = CrowdCentre();
    const float swipe = SwipeShareOfScreen * CurrentDevice().Screen().Size.x;
    const int swipeFrames = FramesOf(SwipeSeconds);
    for (int frame = 1; frame <= swipeFrames; ++frame) {
        run.ShiftFinger(swipe * static_cast<float>(frame) / static_cast<float>(swipeFrames));
        run.Step();
    }
    if (lifts)
        run.LiftFinger();
    std::vector<float> centres;
    for (int frame = 0; frame < FramesOf(WatchSeconds); ++frame) {
        run.Step();
        centres.push_back(CrowdCentre());
    }
    const float move = centres.back() - start;
    return {move / RoadWidth(), SecondsToSettle(centres, SettledShare * std::abs(move))};
}

}  // namespace

void Benchmarks::MeasureSwipe() {
    const Swipe lifted = WatchSwipe(/*lifts=*/true);
    const Swipe held = WatchSwipe(/*lifts=*/false);
    Record("swipe_settle_s", lifted.SettleSeconds,
           fmt::format("a crowd of {}; {:.2f} s when the finger stays down", SwipedCrowd, held.SettleSeconds));
    Record("swipe_travel", lifted.Move,
           fmt::format("of the road's width; {:.2f} when the finger stays down", held.Move));
}

}  // namespace throng
