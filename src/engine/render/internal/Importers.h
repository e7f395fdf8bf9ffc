#pragma once

#include "engine/scene/AssetImporter.h"

namespace throng {

/// Reads a whole file or throws.
std::string ReadAssetFile(const std::filesystem::path& file);

/// Makes a Sprite of an .svg file.
class SvgImporter final : public AssetImporter {
public:
    ImportedFile Import(const std::filesystem::path& file, const std::string& name) override;
};

/// Makes a Sprite of a .png file.
class PngImporter final : public AssetImporter {
public:
    ImportedFile Import(const std::filesystem::path& file, const std::string& name) override;
};

/// Makes a Font of a .ttf or .otf file.
class FontImporter final : public AssetImporter {
public:
    ImportedFile Import(const std::filesystem::path& file, const std::string& name) override;
};

}  // namespace throng
