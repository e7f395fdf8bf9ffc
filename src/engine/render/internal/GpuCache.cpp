/*
 * Keeps the driver's copies of meshes, pictures and font atlases, keyed by the identity of the
 * asset. A copy is made when first asked for and replaced when the asset's version changes or a
 * picture is needed at a larger scale; Sweep drops those whose asset is gone. Uploads act on
 * whatever is bound, so binding comes first, and all but RasterizeAhead need the thread that holds
 * the GL context.
 */
#include "engine/render/internal/GpuCache.h"

#include "engine/render/internal/Mipmaps.h"
#include "engine/render/internal/Shaders.h"
#include "engine/scene/Guard.h"

namespace throng {

std::unique_ptr<GpuMesh> UploadMesh(const MeshData& data) {
    auto mesh = std::make_unique<GpuMesh>();
    std::vector<std::uint32_t> indices;
    for (const std::vector<std::uint32_t>& subMesh : data.SubMeshes) {
        // Counted in indices, not bytes: sub-meshes of 6 and 9 indices start at 0 and 6.
        mesh->FirstIndices.push_back(indices.size());
        indices.insert(indices.end(), subMesh.begin(), subMesh.end());
    }
    // The index binding belongs to the bound vertex array, so an upload changes that array too.
    // GpuMesh::Bind sets it again.
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->Indices, indices, GL_STATIC_DRAW);
    FillBuffer(GL_ARRAY_BUFFER, mesh->Vertices, data.Vertices, GL_STATIC_DRAW);
    return mesh;
}

void UploadPicture(const Bitmap& bitmap) {
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.Size.x) * 4;
    std::vector<std::uint8_t> texels(bitmap.Pixels.size());
    for (std::size_t row = 0; row < texels.size(); row += rowBytes) {
        const std::uint8_t* from = &bitmap.Pixels[row];
        // Rows are written from the end: of three rows of 8 bytes, the first goes to byte 16.
        std::uint8_t* to = &texels[texels.size() - rowBytes - row];
        for (std::size_t x = 0; x < rowBytes; x += 4) {
            // Adding 127 rounds to the nearest: 200 at an alpha of 128 becomes 25727 / 255 = 100.
            for (std::size_t channel = x; channel < x + 3; ++channel)
                to[channel] = (from[channel] * from[x + 3] + 127) / 255;
            to[x + 3] = from[x + 3];
        }
    }
    // The driver could make the smaller levels, but a software one first compiles a shader on this thread for each
    // shape of picture, which cost 0.1 s each at the start.
    Vector2Int size = bitmap.Size;
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        if (size == Vector2Int(1))
            break;
        // Needs the size of the level just uploaded, so it comes before the size is halved. A
        // picture of 5 by 2 goes on to 2 by 1 and ends at 1 by 1.
        texels = HalveTexels(texels, size);
        size = glm::max(size / 2, 1);
    }
}

void GpuMesh::Bind() const {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Indices);
    // Must be bound before the attributes are fed, as each one remembers the buffer bound at that
    // moment.
    glBindBuffer(GL_ARRAY_BUFFER, Vertices);
    constexpr GLsizei Stride = sizeof(MeshVertex);
    FeedAttribute(Attribute::Position, 3, GL_FLOAT, Stride, offsetof(MeshVertex, Position));
    FeedAttribute(Attribute::Normal, 3, GL_FLOAT, Stride, offsetof(MeshVertex, Normal));
    FeedAttribute(Attribute::Uv, 2, GL_FLOAT, Stride, offsetof(MeshVertex, Uv));
    FeedAttribute(Attribute::Tint, 4, GL_UNSIGNED_BYTE, Stride, offsetof(MeshVertex, Tint));
    // Bones arrive as shares of 255 like the tint: bone 51 reads as 0.2.
    FeedAttribute(Attribute::Bones, 4, GL_UNSIGNED_BYTE, Stride, offsetof(MeshVertex, Bones));
    FeedAttribute(Attribute::Weights, 4, GL_FLOAT, Stride, offsetof(MeshVertex, Weights));
}

const GpuMesh& GpuCache::MeshOf(const Mesh& mesh, int level) {
    MeshEntry& entry = _meshes[mesh.Id()];
    // A new version drops the copies of all levels. The empty places are filled one by one as
    // levels are drawn, and a reference returned earlier is then no longer valid.
    if (std::exchange(entry.Version, mesh.Version()) != mesh.Version()) {
        entry.Levels.clear();
        entry.Levels.resize(mesh.Levels().size());
    }
    if (!entry.Levels[level])
        entry.Levels[level] = UploadMesh(mesh.Levels()[level]);
    return *entry.Levels[level];
}

void GpuCache::Bind(const Texture& texture, float scale) {
    TextureEntry& entry = _textures[texture.Id()];
    glBindTexture(GL_TEXTURE_2D, entry.Name);
    const float needed = texture.RasterScaleFor(scale);
    if (needed > entry.Scale) {
        // Noted before the work, so that a picture that fails is not tried again at this scale on
        // every draw.
        entry.Scale = needed;
        RunGuarded(std::string_view(texture.Path()), [&] { UploadPicture(texture.Rasterize(needed)); });
    }
}

void GpuCache::RasterizeAhead(const Texture& texture, float scale) const {
    // Looks up without adding an entry; a picture never bound counts as needing work.
    const auto entry = _textures.find(texture.Id());
    if (entry == _textures.end() || texture.RasterScaleFor(scale) > entry->second.Scale)
        texture.RasterizeAhead(scale);
}

void GpuCache::Bind(const Font& font) {
    FontEntry& entry = _fonts[font.Id()];
    glBindTexture(GL_TEXTURE_2D, entry.Name);
    const GlyphAtlas& atlas = font.Atlas();
    // The atlas is uploaded whole, but only when its version has moved on.
    if (std::exchange(entry.Version, atlas.Version) != atlas.Version)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.Size.x, atlas.Size.y, 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas.Distances.data());
}

void GpuCache::Sweep() {
    const auto isOrphan = [](const auto& entry) { return !entry.first.IsAlive(); };
    // Erasing an entry deletes its driver objects, so the context must still exist.
    std::erase_if(_meshes, isOrphan);
    std::erase_if(_textures, isOrphan);
    std::erase_if(_fonts, isOrphan);
}

}  // namespace throng
