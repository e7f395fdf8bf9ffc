#pragma once

#include "engine/base/Tracked.h"
#include "engine/data/Fields.h"

namespace throng {

/// The base of every skin's look. A look is part of its skin's asset, and a Ref can point at it.
class SkinInfo : public Tracked, public Describable {};

}  // namespace throng
