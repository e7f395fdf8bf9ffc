/*
 * Pairs each recipe extension with an output extension and a function; the lambdas drop the
 * asset's name, which BakeSound and BakeMusic do not take.
 */
#include "bake/Bakers.h"

#include "bake/model/ModelBaker.h"
#include "bake/sound/SoundBaker.h"

namespace throng {

std::vector<Baker> AllBakers() {
    return {
        {".model", ".glb", BakeModel},
        {".sound", ".wav", [](const DataNode& recipe, std::string_view) { return BakeSound(recipe); }},
        {".music", ".wav", [](const DataNode& recipe, std::string_view) { return BakeMusic(recipe); }},
    };
}

}  // namespace throng
