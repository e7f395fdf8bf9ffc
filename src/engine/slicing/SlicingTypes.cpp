#include "engine/slicing/SlicingTypes.h"

#include "engine/slicing/Blade.h"
#include "engine/slicing/SliceableCharacter.h"

namespace throng {

void RegisterSlicingTypes(TypeRegistry& types) {
    types.Add<SliceableCharacter, SliceableMarker, Blade>();
}

}  // namespace throng
