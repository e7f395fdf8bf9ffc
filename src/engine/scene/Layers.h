#pragma once

#include "engine/data/FieldCodec.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace throng {

inline constexpr int LayerCount = 32;

/// The number of a layer that Settings/Engine names, or -1. "Default" is 0.
int LayerByName(std::string_view name);
/// Empty for a layer with no name.
std::string LayerName(int layer);
/// Reads a layer's name from data.
int ReadLayer(const DataNode& node);

/// A set of layers.
struct LayerMask {
    std::uint32_t Bits = 0;

    static constexpr LayerMask Everything() { return {~0U}; }
    static constexpr LayerMask Only(int layer) { return {layer >= 0 && layer < LayerCount ? 1U << layer : 0U}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (Bits & Only(layer).Bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    bool operator==(const LayerMask&) const = default;
};

template <>
struct FieldCodec<LayerMask> {
    static void Read(LayerMask& mask, const DataNode& node, ReadContext&);
};

}  // namespace throng
