#pragma once

#include "engine/base/Color.h"

#include <cstdint>
#include <string>

namespace throng {

/// Keys for colours, made of the channels times 255, rounded up.
namespace ColorUtils {

/// "255_0_0_255".
std::string Hash(Color color);
/// The same digits as one number, 25500255. One that is too long wraps round.
std::uint32_t HashInt(Color color);

}  // namespace ColorUtils

}  // namespace throng
