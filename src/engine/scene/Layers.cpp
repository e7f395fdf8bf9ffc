/*
 * Translates between layer names and numbers, a layer's number being its index in the settings'
 * list, and builds masks from names. An unknown name gives -1 when code asks, but is reported as a
 * fault when it comes from data.
 */
#include "engine/scene/Layers.h"

#include "engine/base/Text.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EngineSettings.h"

namespace throng {

namespace {

const std::vector<std::string>& LayerNames() {
    return Engine::Current().Settings().Layers;
}

}  // namespace

int LayerByName(std::string_view name) {
    const auto found = std::ranges::find(LayerNames(), name);
    return found == LayerNames().end() ? -1 : static_cast<int>(found - LayerNames().begin());
}

std::string LayerName(int layer) {
    return layer >= 0 && layer < std::ssize(LayerNames()) ? LayerNames()[layer] : std::string();
}

int ReadLayer(const DataNode& node) {
    const int layer = LayerByName(node.AsText());
    if (layer < 0)
        node.Fail(fmt::format("unknown layer '{}'{}", node.AsText(), SuggestNearest(node.AsText(), LayerNames())));
    return layer;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // An unknown name adds no layer, since Only(-1) has no bits.
    for (const std::string_view name : names)
        mask = mask | Only(LayerByName(name));
    return mask;
}

void FieldCodec<LayerMask>::Read(LayerMask& mask, const DataNode& node, ReadContext&) {
    if (node.IsText()) {
        // Everything sets all 32 bits, named layers or not; the name of layer 3 sets just bit 3,
        // which is 8.
        mask = node.AsText() == "Everything" ? LayerMask::Everything() : LayerMask::Only(ReadLayer(node));
        return;
    }
    // A list replaces the earlier value, so an empty one leaves no layers.
    mask = {};
    for (const DataNode& item : node.Items())
        mask = mask | LayerMask::Only(ReadLayer(item));
}

}  // namespace throng
