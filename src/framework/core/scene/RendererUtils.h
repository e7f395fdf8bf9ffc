#pragma once

#include "engine/render/Environment.h"

namespace throng {

using FogConfiguration = FogSettings;

namespace RendererUtils {

FogConfiguration CurrentFogConfiguration();
/// Blends over that many seconds, unless the fog is being switched on or off. Switching off leaves the rest as it is.
void ApplyFog(const FogConfiguration& fog, float time = -1);
void Apply(const FogConfiguration& fog, float time = -1);

}  // namespace RendererUtils

}  // namespace throng
