/*
 * Makes the drawing assets and components known to a type registry, and pairs file extensions with
 * the importers that read them.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Billboard.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Quality.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/render/internal/Importers.h"
#include "engine/render/internal/ModelImporter.h"

namespace throng {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Material, Sky, RenderPipelineAsset>();
    types.Add<Camera, Light, EnvironmentSetup, Billboard>();
    // The base class Renderer is not listed: it is abstract, so no object of it can be made.
    types.Add<MeshRenderer, SkinnedMeshRenderer, SpriteRenderer, WorldText, BlobShadow>();
    types.AddImporter(".glb", std::make_shared<ModelImporter>());
    types.AddImporter(".svg", std::make_shared<SvgImporter>());
    types.AddImporter(".png", std::make_shared<PngImporter>());
    // Both font extensions use the same kind of importer, with an instance for each.
    types.AddImporter(".ttf", std::make_shared<FontImporter>());
    types.AddImporter(".otf", std::make_shared<FontImporter>());
}

}  // namespace throng
