#pragma once

#include "engine/render/Mesh.h"

#include <tiny_gltf.h>

namespace throng {

/// Reads a glTF mesh into engine space, one sub-mesh for each primitive. Throws for damaged data.
MeshData ReadGltfMesh(const tinygltf::Model& model, const tinygltf::Mesh& mesh);
std::vector<Matrix4> ReadGltfBindPoses(const tinygltf::Model& model, const tinygltf::Skin& skin);
/// The same transform, between spaces whose X is mirrored.
Matrix4 MirrorX(const Matrix4& matrix);

}  // namespace throng
