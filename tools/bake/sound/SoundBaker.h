#pragma once

#include "engine/data/DataNode.h"

#include <string>

namespace throng {

/// A .sound recipe as a mono WAV file.
std::string BakeSound(const DataNode& recipe);
/// A .music recipe as a stereo WAV file that loops without a seam.
std::string BakeMusic(const DataNode& recipe);

}  // namespace throng
