#pragma once

#include "engine/base/TypeName.h"

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace throng {

class Fields;

/// The base of every type that data names: components, assets and polymorphic records.
class Describable {
public:
    virtual ~Describable() = default;

    /// Lists the fields that data sets, the base class's first. Loading, cloning and saving all go through it.
    virtual void Describe(Fields&) {}
    /// Runs once the fields have been loaded or cloned: the place to derive values from them. What the fields refer
    /// to may not be filled in yet.
    virtual void AfterFieldsSet() {}
};

/// What is known about a Describable class at run time.
struct TypeInfo {
    std::string Name;
    std::type_index Type;
    std::unique_ptr<Describable> (*Create)();
    bool (*IsInstance)(const Describable&);

    /// Null when the class is not a T.
    template <class T>
    std::unique_ptr<T> CreateAs() const {
        std::unique_ptr<Describable> created = Create();
        return std::unique_ptr<T>(dynamic_cast<T*>(created.get()) ? dynamic_cast<T*>(created.release()) : nullptr);
    }
};

template <std::derived_from<Describable> T>
const TypeInfo& TypeInfoOf() {
    static const TypeInfo info{TypeName<T>(), typeid(T),
                               []() -> std::unique_ptr<Describable> { return std::make_unique<T>(); },
                               [](const Describable& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
    return info;
}

class AssetImporter;

/// The classes that data may name, and the kinds of file that hold assets.
class TypeRegistry {
public:
    template <class... Types>
    void Add() {
        (Add(TypeInfoOf<Types>()), ...);
    }

    /// Two classes may not share a name.
    void Add(const TypeInfo& type);
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_info& type) const;
    std::vector<std::string> Names() const;

    /// `extension` includes the point.
    void AddImporter(std::string extension, std::shared_ptr<AssetImporter> importer);
    AssetImporter* FindImporter(std::string_view extension) const;
    /// Each importer once, in the order of their extensions.
    std::vector<AssetImporter*> Importers() const;

private:
    std::map<std::string, const TypeInfo*, std::less<>> _byName;
    std::unordered_map<std::type_index, const TypeInfo*> _byType;
    std::map<std::string, std::shared_ptr<AssetImporter>, std::less<>> _importers;
};

/// A field that holds a class, written in data as the class's name.
struct ClassRef {
    const TypeInfo* Type = nullptr;

    explicit operator bool() const { return Type != nullptr; }
    bool operator==(const ClassRef&) const = default;
};

}  // namespace throng
