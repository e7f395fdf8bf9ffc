#pragma once

#include "engine/base/Ref.h"
#include "engine/data/DataNode.h"
#include "engine/data/TypeRegistry.h"

namespace throng {

/// What a Ref field accepts.
struct RefTarget {
    const std::type_info& Type;
    bool (*Accepts)(const Tracked&);
    bool IsAsset = false;
};

template <class T>
RefTarget RefTargetOf() {
    return {typeid(T), [](const Tracked& target) { return dynamic_cast<const T*>(&target) != nullptr; },
            requires {typename T::AssetTag;
}
};  // namespace throng
}

/// Finds what a reference in data points at.
class RefResolver {
public:
    /// Gives an object that the target accepts, or throws DataError.
    virtual Tracked& Resolve(const DataNode& reference, const RefTarget& target) = 0;

protected:
    ~RefResolver() = default;
};

struct ReadContext {
    const TypeRegistry* Types = nullptr;  ///< Needed by polymorphic records and class names.
    RefResolver* Refs = nullptr;
    bool IgnoreUnknownKeys = false;  ///< For data that others wrote: old saves, web replies.
};

/// Tells a clone's fields which objects were cloned along with it.
class CloneContext {
public:
    /// Null when the original lies outside what is being cloned.
    virtual Tracked* CloneOf(Identity original) const = 0;
    virtual const TypeRegistry& Types() const = 0;

protected:
    ~CloneContext() = default;
};

/// How a field of type T is handled. A specialisation has
///     static void Read(T&, const DataNode&, ReadContext&);
/// and may have
///     static DataNode Write(const T&);                       if T can be saved
///     static void Clone(T&, const T&, const CloneContext&);  if assignment will not do
template <class T>
struct FieldCodec;

template <class T>
DataNode WriteField(const T& value) {
    if constexpr (requires { FieldCodec<T>::Write(value); })
        return FieldCodec<T>::Write(value);
    else
        throw DataError({}, TypeName<T>() + " cannot be saved");
}

template <class T>
void CloneField(T& clone, const T& original, const CloneContext& context) {
    if constexpr (requires { FieldCodec<T>::Clone(clone, original, context); })
        FieldCodec<T>::Clone(clone, original, context);
    else
        clone = original;
}

/// A FieldCodec with its type erased, which keeps the code of every Describe small.
struct FieldOperations {
    void (*Read)(void* value, const DataNode& node, ReadContext& context);
    DataNode (*Write)(const void* value);
    void (*Clone)(void* clone, const void* original, const CloneContext& context);
};

template <class T>
inline constexpr FieldOperations FieldOperationsOf{
    [](void* value, const DataNode& node, ReadContext& context) {
        FieldCodec<T>::Read(*static_cast<T*>(value), node, context);
    },
    [](const void* value) { return WriteField(*static_cast<const T*>(value)); },
    [](void* clone, const void* original, const CloneContext& context) {
        CloneField(*static_cast<T*>(clone), *static_cast<const T*>(original), context);
    }};

template <class T>
concept Record = requires(T& record, Fields& fields) { record.Describe(fields); };

/// Any object that has a Describe method.
class RecordView {
public:
    /// Describe hands out its fields for writing, but only ReadRecord and a clone's side of CloneRecord write to them.
    template <Record T>
    RecordView(const T& record)
        : _record(const_cast<T*>(&record)),
          _describe([](void* self, Fields& fields) { static_cast<T*>(self)->Describe(fields); }) {}

    void Describe(Fields& fields) const { _describe(_record, fields); }

private:
    void* _record;
    void (*_describe)(void*, Fields&);
};

/// `ownKey` is a key of the map that the caller has dealt with, such as "type".
void ReadRecord(RecordView record, const DataNode& node, ReadContext& context, std::string_view ownKey = {});
DataNode WriteRecord(RecordView record);
void CloneRecord(RecordView clone, RecordView original, const CloneContext& context);

/// The registered class that a node names; fails with the nearest name.
const TypeInfo& FindNamedType(std::string_view name, const DataNode& where, const ReadContext& context);
/// The class of a polymorphic record: its "type" key, or else the field's own class.
const TypeInfo& FindRecordType(const DataNode& node, const std::type_info& fieldType, const ReadContext& context);

}  // namespace throng
