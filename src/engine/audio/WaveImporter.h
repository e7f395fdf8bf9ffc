#pragma once

#include "engine/scene/AssetImporter.h"

namespace throng {

/// Reads a .wav file of 8-, 16-, 24- or 32-bit integer samples into an AudioClip. A sound that cannot be read is
/// silence to a running game.
class WaveImporter : public AssetImporter {
public:
    ImportedFile Import(const std::filesystem::path& file, const std::string& name) override;
    std::unique_ptr<Asset> StandIn(const RefTarget& target, const std::filesystem::path* file) override;
};

}  // namespace throng
