#pragma once

#include "engine/render/Font.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/GlObject.h"

#include <unordered_map>

namespace throng {

/// One detail level on the graphics card, its sub-meshes one after another.
struct GpuMesh {
    /// Feeds the bound vertex array from it.
    void Bind() const;

    GlBuffer Vertices;
    GlBuffer Indices;
    std::vector<std::size_t> FirstIndices;
};

/// A copy on the graphics card, as the cache makes for a mesh's detail level.
std::unique_ptr<GpuMesh> UploadMesh(const MeshData& data);
/// Into the bound texture with its smaller levels, as the cache does for a picture: premultiplied, so that filtering
/// draws no dark fringes, and with the bottom row first.
void UploadPicture(const Bitmap& bitmap);

/// The graphics card's copies of assets, made when they are first drawn. Assets know nothing of them.
class GpuCache {
public:
    const GpuMesh& MeshOf(const Mesh& mesh, int level);
    /// Binds the texture, with premultiplied alpha. A scalable one is first rasterised anew if it has less than
    /// `scale`.
    void Bind(const Texture& texture, float scale);
    void Bind(const Font& font);
    /// Starts rasterising on another thread what Bind would rasterise at `scale`, so that the pictures that a frame
    /// draws first are rasterised side by side.
    void RasterizeAhead(const Texture& texture, float scale) const;
    /// Frees the copies of assets that are gone.
    void Sweep();

private:
    struct MeshEntry {
        int Version = -1;
        std::vector<std::unique_ptr<GpuMesh>> Levels;
    };
    struct TextureEntry {
        GlTexture Name;
        float Scale = 0;
    };
    struct FontEntry {
        GlTexture Name;
        int Version = -1;
    };
    struct IdentityHash {
        std::size_t operator()(Identity id) const { return id.Slot; }
    };

    std::unordered_map<Identity, MeshEntry, IdentityHash> _meshes;
    std::unordered_map<Identity, TextureEntry, IdentityHash> _textures;
    std::unordered_map<Identity, FontEntry, IdentityHash> _fonts;
};

}  // namespace throng
