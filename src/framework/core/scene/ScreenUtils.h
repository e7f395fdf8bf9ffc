#pragma once

namespace throng {

namespace ScreenUtils {

/// The long side over the short one, as it was when first asked.
float AspectRatio();

}  // namespace ScreenUtils

}  // namespace throng
