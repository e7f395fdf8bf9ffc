/*
 * Tells the ad formats apart, with None as the zero value.
 */
#pragma once

namespace throng {

enum class AdType { None, Interstitial, Rewarded, Banner };

}  // namespace throng
