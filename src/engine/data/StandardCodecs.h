/*
 * Supplies the FieldCodec for each kind of field: plain values, enums, nested records, polymorphic
 * pointers, references and containers. Containers hand their elements to the elements' own codecs,
 * so they can be nested. They write and clone through WriteField and CloneField, which fall back
 * to an error or plain assignment where an element's codec lacks that method. Pointers and
 * references have no Write, so saving one throws DataError.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/base/Geometry.h"
#include "engine/data/FieldCodec.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace throng {

// docs/data.md shows how each of these is written.

template <class T, class... Options>
concept OneOf = (std::same_as<T, Options> || ...);

// Matches exact types, without conversions. The list must agree with the instantiations in
// StandardCodecs.cpp.
template <class T>
concept StandardField = OneOf<T, bool, int, std::int64_t, float, double, std::string, Vector2, Vector2Int, Vector3,
                              Vector4, Quaternion, Color, Rect, Bounds, Curve, Gradient, DateTime, ClassRef, DataNode>;

// Has no Clone, so CloneField copies these by assignment.
template <StandardField T>
struct FieldCodec<T> {
    static void Read(T& value, const DataNode& node, ReadContext& context);
    static DataNode Write(const T& value);
};

namespace detail {
// These are not templates, so their bodies stay out of this header, and each codec below adds
// little more than casts.
int ReadEnum(const DataNode& node, std::span<const EnumEntry> entries, bool isFlags);
std::shared_ptr<Describable> ReadPolymorphic(const DataNode& node, const std::type_info& base,
                                             bool (*accepts)(const Describable&), ReadContext& context);
std::shared_ptr<Describable> ClonePolymorphic(const Describable& original, const CloneContext& context);
}  // namespace detail

template <class E>
    requires std::is_enum_v<E>
struct FieldCodec<E> {
    static void Read(E& value, const DataNode& node, ReadContext&) {
        value = static_cast<E>(detail::ReadEnum(node, EnumEntries<E>(), Flags<E>));
    }
    // Saved as a number, so renaming an entry keeps old saves readable, while renumbering one
    // changes what they mean.
    static DataNode Write(E value) { return static_cast<int>(value); }
};

template <Record T>
struct FieldCodec<T> {
    static void Read(T& value, const DataNode& node, ReadContext& context) {
        // Passes no key of its own, so a "type" key here is an unknown one unless Describe lists
        // it.
        ReadRecord(value, node, context);
        Finish(value);
    }
    static DataNode Write(const T& value) { return WriteRecord(value); }
    static void Clone(T& clone, const T& original, const CloneContext& context) {
        CloneRecord(clone, original, context);
        Finish(clone);
    }

private:
    // The hook is optional and runs last, after reading and cloning alike. A nested record is
    // finished while its owner's fields are still being handled, so the inner hook runs before the
    // outer one.
    static void Finish(T& value) {
        if constexpr (requires { value.AfterFieldsSet(); })
            value.AfterFieldsSet();
    }
};

/// A record of any registered class that is a T, chosen by its "type" key.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const DataNode& node, ReadContext& context) {
        // Captures nothing, so it converts to the plain function pointer that ReadPolymorphic
        // takes. Having passed this test, a record cannot turn null in the cast below.
        const auto accepts = [](const Describable& record) { return dynamic_cast<const T*>(&record) != nullptr; };
        value = std::dynamic_pointer_cast<T>(detail::ReadPolymorphic(node, typeid(T), accepts, context));
    }
    static void Clone(std::shared_ptr<T>& clone, const std::shared_ptr<T>& original, const CloneContext& context) {
        // Assignment would leave both owners sharing one object, hence a clone of its own. An
        // original that is null or not a Describable gives null.
        const auto* record = dynamic_cast<const Describable*>(original.get());
        clone = record ? std::dynamic_pointer_cast<T>(detail::ClonePolymorphic(*record, context)) : nullptr;
    }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& value, const DataNode& node, ReadContext& context) {
        // Cleared first, so a reference that cannot be resolved leaves null and not the old
        // target.
        value = nullptr;
        if (node.IsNull())
            return;
        if (!context.Refs)
            node.Fail("a reference cannot be used here");
        value = dynamic_cast<T*>(&context.Refs->Resolve(node, RefTargetOf<T>()));
    }
    static void Clone(Ref<T>& clone, const Ref<T>& original, const CloneContext& context) {
        // If A refers to B and both are cloned, A's clone refers to B's clone; if A is cloned
        // alone, its clone still refers to B itself. The cast depends on T because a reference may
        // be to a type that does not derive from Tracked, which takes a dynamic_cast to reach.
        Tracked* twin = original ? context.CloneOf(original.Id()) : nullptr;
        if (!twin)
            clone = original;
        else if constexpr (std::derived_from<T, Tracked>)
            clone = static_cast<T*>(twin);
        else
            clone = dynamic_cast<T*>(twin);
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& value, const DataNode& node, ReadContext& context) {
        // An explicit null empties the value, whereas a key left out of the data never gets here
        // and keeps the default.
        value.reset();
        if (!node.IsNull())
            FieldCodec<T>::Read(value.emplace(), node, context);
    }
    static DataNode Write(const std::optional<T>& value) { return value ? WriteField(*value) : DataNode(); }
    static void Clone(std::optional<T>& clone, const std::optional<T>& original, const CloneContext& context) {
        // Starting from a fresh value keeps parts of the old one from surviving in fields that the
        // original does not describe.
        clone.reset();
        if (original)
            CloneField(clone.emplace(), *original, context);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& values, const DataNode& node, ReadContext& context) {
        // The list replaces the old contents. Without the clear, resize would keep old elements,
        // and a record's fields that the data omits would hold their old values instead of the
        // defaults.
        values.clear();
        values.resize(node.Items().size());
        for (std::size_t i = 0; i < values.size(); ++i)
            FieldCodec<T>::Read(values[i], node.Items()[i], context);
    }
    static DataNode Write(const std::vector<T>& values) {
        DataNode list = DataNode::List();
        for (const T& value : values)
            list.Add(WriteField(value));
        return list;
    }
    static void Clone(std::vector<T>& clone, const std::vector<T>& original, const CloneContext& context) {
        // Cleared for the same reason as in Read: each element is cloned into a newly made one.
        clone.clear();
        clone.resize(original.size());
        for (std::size_t i = 0; i < clone.size(); ++i)
            CloneField(clone[i], original[i], context);
    }
};

/// Keys are texts, integers or enums.
template <class Key, class T, class Less>
struct FieldCodec<std::map<Key, T, Less>> {
    using Map = std::map<Key, T, Less>;

    static void Read(Map& values, const DataNode& node, ReadContext& context) {
        values.clear();
        for (const auto& [text, value] : node.Entries()) {
            // The key's text is wrapped in a node so that the key type's own codec can read it. It
            // borrows the value's origin, so that a bad key is reported at its entry.
            DataNode keyNode = DataNode::Word(text);
            keyNode.SetOrigin(value.Origin());
            Key key{};
            FieldCodec<Key>::Read(key, keyNode, context);
            // Creates the element on first use. If two texts read as the same key, the later one
            // is read over the element of the earlier.
            FieldCodec<T>::Read(values[key], value, context);
        }
    }
    static DataNode Write(const Map& values) {
        DataNode map = DataNode::Map();
        for (const auto& [key, value] : values) {
            const DataNode keyNode = WriteField(key);
            // Map keys in data are text, so an integer or enum key is written as its digits: 7
            // becomes "7".
            map.Set(keyNode.IsText() ? keyNode.AsText() : std::to_string(keyNode.AsInteger()), WriteField(value));
        }
        return map;
    }
    static void Clone(Map& clone, const Map& original, const CloneContext& context) {
        clone.clear();
        // Keys are copied as they are; just the values go through CloneField.
        for (const auto& [key, value] : original)
            CloneField(clone[key], value, context);
    }
};

}  // namespace throng
