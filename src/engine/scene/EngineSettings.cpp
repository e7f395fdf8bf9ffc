/*
 * Ties the settings to their names in data, then checks the values that layers and time steps
 * depend on.
 */
#include "engine/scene/EngineSettings.h"

#include "engine/scene/Layers.h"

namespace throng {

void EngineSettings::Describe(Fields& fields) {
    fields("layers", Layers);
    fields("sortingLayers", SortingLayers);
    fields("executionOrder", ExecutionOrder);
    fields("fixedDelta", FixedDelta);
    fields("maximumDelta", MaximumDelta);
    fields.Require(!Layers.empty() && Layers[0] == "Default", "the first layer must be Default");
    fields.Require(Layers.size() <= LayerCount, "there can be 32 layers at most");
    // The last argument names the field at fault: 0 and 0.1 give fixedDelta, 0.02 and 0 give
    // maximumDelta.
    fields.Require(FixedDelta > 0 && MaximumDelta > 0, "fixedDelta and maximumDelta must be above 0",
                   FixedDelta > 0 ? "maximumDelta" : "fixedDelta");
}

}  // namespace throng
