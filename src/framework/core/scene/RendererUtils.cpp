#include "framework/core/scene/RendererUtils.h"

#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"

namespace throng {

namespace {

struct FogBlend {
    Tween Running;
};

void SetFog(const FogConfiguration& fog) {
    if (fog.IsOn)
        CurrentEnvironment().Fog = fog;
    else
        CurrentEnvironment().Fog.IsOn = false;
}

FogConfiguration Mix(const FogConfiguration& from, FogConfiguration to, float share) {
    to.Tint = Lerp(from.Tint, to.Tint, share);
    to.Density = Lerp(from.Density, to.Density, share);
    to.Start = Lerp(from.Start, to.Start, share);
    to.End = Lerp(from.End, to.End, share);
    return to;
}

}  // namespace

FogConfiguration RendererUtils::CurrentFogConfiguration() {
    return CurrentEnvironment().Fog;
}

void RendererUtils::ApplyFog(const FogConfiguration& fog, float time) {
    // A blend left over from one level's finish would otherwise paint over the next level's fog.
    Tween& blend = EngineState<FogBlend>().Running;
    blend.Kill();

    const FogConfiguration start = CurrentFogConfiguration();
    if (time <= 0 || start.IsOn != fog.IsOn) {
        SetFog(fog);
        return;
    }
    const auto showShare = [start, fog](float share) { SetFog(Mix(start, fog, share)); };
    blend = Tweens::Value(nullptr, 0.0f, 1.0f, time, showShare).SetEase(Ease::Linear);
}

void RendererUtils::Apply(const FogConfiguration& fog, float time) {
    ApplyFog(fog, time);
}

}  // namespace throng
