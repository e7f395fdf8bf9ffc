#include "bake/Bakers.h"

#include "bake/model/ModelBaker.h"
#include "bake/sound/SoundBaker.h"

namespace throng {

std::vector<Baker> AllBakers() {
    return {
        {".model", ".glb", BakeModel},
        {".sound", ".wav", BakeSound},
        {".music", ".wav", BakeMusic},
    };
}

}  // namespace throng
