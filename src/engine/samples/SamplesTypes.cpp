/*
 * Adds the sample scenes' components to the type registry it is given.
 */
#include "engine/samples/SamplesTypes.h"

#include "engine/samples/SampleCrowd.h"
#include "engine/samples/SampleVictim.h"

namespace throng {

void RegisterSamplesTypes(TypeRegistry& types) {
    types.Add<SampleCrowd, SampleVictim>();
}

}  // namespace throng
