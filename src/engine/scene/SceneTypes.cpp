/*
 * Registers the engine's settings type and an importer that turns a whole text file into one
 * TextAsset.
 */
#include "engine/scene/SceneTypes.h"

#include "engine/base/Files.h"
#include "engine/scene/AssetImporter.h"
#include "engine/scene/EngineSettings.h"
#include "engine/scene/TextAsset.h"

namespace throng {

namespace {

class TextImporter final : public AssetImporter {
    ImportedFile Import(const std::filesystem::path& file, const std::string&) override {
        std::optional<std::string> text = ReadFile(file);
        // AssetLoader::Import catches this and puts the file's path in front, so the message need
        // not name the file.
        if (!text)
            throw std::runtime_error("cannot be read");
        auto asset = std::make_unique<TextAsset>();
        asset->Text = std::move(*text);
        return {.Main = std::move(asset)};
    }
};

}  // namespace

void RegisterSceneTypes(TypeRegistry& types) {
    types.Add<EngineSettings>();
    // Both extensions share the importer class, but each gets an instance of its own.
    for (const char* extension : {".txt", ".tsv"})
        types.AddImporter(extension, std::make_shared<TextImporter>());
}

}  // namespace throng
