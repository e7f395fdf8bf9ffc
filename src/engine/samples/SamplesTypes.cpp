#include "engine/samples/SamplesTypes.h"

#include "engine/samples/SampleCrowd.h"

namespace throng {

void RegisterSamplesTypes(TypeRegistry& types) {
    types.Add<SampleCrowd>();
}

}  // namespace throng
