/*
 * Looks up class descriptions by name or by C++ type, and asset importers by file extension. Both
 * class maps point to the same TypeInfo, which the registry does not own, so it must outlive the
 * registry. A lookup that finds nothing gives null.
 */
#include "engine/data/TypeRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace throng {

void TypeRegistry::Add(const TypeInfo& type) {
    // A taken name keeps its first entry, so adding a class again passes, while another class of
    // that name throws before _byType changes.
    if (_byName.emplace(type.Name, &type).first->second->Type != type.Type)
        throw std::logic_error("two classes are named " + type.Name);
    _byType.emplace(type.Type, &type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
    const auto found = _byType.find(type);
    return found == _byType.end() ? nullptr : found->second;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : _byName)
        names.push_back(name);
    return names;
}

void TypeRegistry::AddImporter(std::string extension, std::shared_ptr<AssetImporter> importer) {
    _importers[std::move(extension)] = std::move(importer);
}

std::vector<AssetImporter*> TypeRegistry::Importers() const {
    std::vector<AssetImporter*> importers;
    for (const auto& [extension, importer] : _importers) {
        // One importer may serve several extensions.
        if (std::ranges::find(importers, importer.get()) == importers.end())
            importers.push_back(importer.get());
    }
    return importers;
}

AssetImporter* TypeRegistry::FindImporter(std::string_view extension) const {
    const auto found = _importers.find(extension);
    return found == _importers.end() ? nullptr : found->second.get();
}

}  // namespace throng
