#include "playtest/player/Driver.h"

#include "game/crowd/CrowdBase.h"
#include "game/level/LevelBase.h"
#include "playtest/Session.h"
#include "playtest/player/Thumb.h"
#include "playtest/player/route/CrowdShape.h"

namespace throng {

namespace {

// The feel of the steering. The thumb corrects by what it sees, so these need only be roughly right.
constexpr float PixelsPerMeter = 60;
/// How long the crowd drifts on after the finger has stopped.
constexpr float DriftSeconds = 0.035f;
constexpr float CorrectionShare = 0.4f;
constexpr int LeadFrames = 9;

/// At the screen's edge and this many metres short, the thumb lifts and comes down nearer the middle.
constexpr float RegripDistance = 0.5f;
constexpr int RegripFrames = 5;

/// Brings a lifted thumb to where it has as much room on either side as the crowd has.
void Recenter(Thumb& thumb, float crowdX) {
    thumb.Lift();
    thumb.Slide(Thumb::Home().x + crowdX * PixelsPerMeter - thumb.Position().x);
}

}  // namespace

void Driver::Watch(const LevelBase& level) {
    _lookout.Watch(level.CrowdController()->ControlPoint()->Position().z);
    ++_routeFrame;
}

void Driver::Drive(const LevelBase& level, Thumb& thumb, bool seeksRuin) {
    if (_route.Legs.empty() || _routeFrame >= Route::LegFrames) {
        _route = PlanRoute(level, _lookout, {seeksRuin, static_cast<float>(_waitedFrames) * Session::FrameSeconds});
        _routeFrame = 0;
    }
    const bool isWaiting = _route.WaitsAt(_routeFrame);
    _waitedFrames = std::max(0, _waitedFrames + (isWaiting ? 1 : -1));
    if (isWaiting)
        Recenter(thumb, Helm::Of(*level.CrowdController()).Position.x);
    else
        Steer(level, thumb, _route.XAt(_routeFrame + LeadFrames));
}

void Driver::Steer(const LevelBase& level, Thumb& thumb, float x) {
    const Helm helm = Helm::Of(*level.CrowdController());
    if (_regripFramesLeft > 0) {
        --_regripFramesLeft;
        return Recenter(thumb, 0);
    }
    if (!thumb.IsDown())
        return thumb.Press();
    const float miss = x - (helm.Position.x + helm.Velocity.x * DriftSeconds);
    if (!thumb.Slide(miss * PixelsPerMeter * CorrectionShare) && std::abs(miss) > RegripDistance)
        _regripFramesLeft = RegripFrames;
}

}  // namespace throng
