/*
 * Converts the plain field types to and from data, and does the untemplated work for enums and
 * polymorphic records. FieldCodec's Read and Write pass a value to the overload of Assign or
 * ToNode for its type; ClassRef alone is read without Assign, because it needs the registry in the
 * context. Compound values read their parts through Parse or a further Assign, so the checks on
 * numbers hold inside them too. Reading accepts several forms for some types, while ToNode writes
 * one. A new plain type needs both overloads, a place in StandardField and an instantiation below.
 */
#include "engine/data/StandardCodecs.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace throng {

namespace {

// The context is empty, so this suits types that need neither a registry nor references.
template <class T>
T Parse(const DataNode& node) {
    T value{};
    ReadContext context;
    FieldCodec<T>::Read(value, node, context);
    return value;
}

// The result refers into the node, which must outlive it. Some callers use this just for the check
// and ignore the result.
const std::vector<DataNode>& Tuple(const DataNode& node, std::size_t size, std::string_view form) {
    if (!node.IsList() || node.Items().size() != size)
        node.FailExpecting(form);
    return node.Items();
}

void Assign(bool& value, const DataNode& node) {
    value = node.AsBool();
}

template <OneOf<int, std::int64_t> T>
void Assign(T& value, const DataNode& node) {
    // Can fail only for int: 2147483648 is refused there but fits the 64-bit type.
    if (!std::in_range<T>(node.AsInteger()))
        node.FailExpecting("an integer of 32 bits");
    value = static_cast<T>(node.AsInteger());
}

template <std::floating_point T>
void Assign(T& value, const DataNode& node) {
    const double real = node.AsReal();
    // Comes before the test of size so that infinity gets this message, and because NaN would slip
    // through that comparison.
    if (!std::isfinite(real))
        node.FailExpecting("a finite number");
    // Must precede the cast, as converting a double beyond the range of float is undefined. 1e39
    // is refused for a float; for a double this never fires.
    if (std::abs(real) > std::numeric_limits<T>::max())
        node.Fail(fmt::format("{} is too large: a number here is at most {:.2g} either way", real,
                              static_cast<double>(std::numeric_limits<T>::max())));
    value = static_cast<T>(real);
}

void Assign(std::string& value, const DataNode& node) {
    value = node.AsText();
}

template <glm::length_t Size, class T>
void Assign(glm::vec<Size, T>& value, const DataNode& node) {
    // A lone number fills all components, so 2 read as a Vector3 gives (2, 2, 2). A list of the
    // wrong length fails on the first pass, before a component is changed.
    for (glm::length_t i = 0; i < Size; ++i)
        Assign(value[i], node.IsNumber() ? node : Tuple(node, Size, fmt::format("a list of {} numbers", Size))[i]);
}

void Assign(Quaternion& value, const DataNode& node) {
    // Reading a Vector3 would accept a lone number and use it for all three angles; this check
    // rules that out.
    Tuple(node, 3, "three angles");
    value = FromEuler(Parse<Vector3>(node));
}

void Assign(Color& value, const DataNode& node) {
    const std::optional<Color> color = node.IsText() ? Color::Parse(node.AsText()) : std::nullopt;
    // Text that does not parse and a node that is no text end in the same error. The message says
    // quoted because a bare # after a space starts a comment in YAML.
    if (!color)
        node.FailExpecting("a quoted colour such as \"#ff8800\"");
    value = *color;
}

template <OneOf<Rect, Bounds> T>
void Assign(T& value, const DataNode& node) {
    const auto& corners = Tuple(node, 2, "[min, max]");
    Assign(value.Min, corners[0]);
    Assign(value.Max, corners[1]);
}

/// Reads a list of [time, ...] items and holds them to the order of time.
template <class T>
std::vector<T> ParseTimed(const DataNode& list) {
    std::vector<T> items;
    for (const DataNode& item : list.Items()) {
        // Checked before parsing, since a lone number would otherwise be spread over the whole
        // vector.
        Tuple(item, T::length(), "[time, value] or, throughout, [time, value, in, out]");
        items.push_back(Parse<T>(item));
        // The first component is the time. Equal times fail too: [0, 1] followed by [0, 2] is
        // refused.
        if (items.size() > 1 && items.back().x <= items[items.size() - 2].x)
            item.Fail("times must rise from key to key");
    }
    return items;
}

// The first key decides the form for the whole list, and ParseTimed then refuses a later key of
// another length. An empty list counts as having no slopes.
bool HasSlopes(const DataNode& keys) {
    return !keys.Items().empty() && keys.Items()[0].IsList() && keys.Items()[0].Items().size() == 4;
}

// The tests run from the short forms to the list of keys. A number gives a constant, a word a
// ready-made curve, and a map with the one key "linear" straight lines between [time, value]
// pairs. A bare list gives a smooth curve, or one with explicit slopes if its keys have four
// numbers.
void Assign(Curve& value, const DataNode& node) {
    if (node.IsNumber()) {
        value = Curve::Constant(Parse<float>(node));
    } else if (node.IsText() && node.AsText() == "linear") {
        value = Curve::Linear();
    } else if (node.IsText() && node.AsText() == "easeInOut") {
        value = Curve::EaseInOut();
    } else if (node.IsMap() && node.Entries().size() == 1) {
        value = Curve::Polyline(ParseTimed<Vector2>(node.At("linear")));
    } else if (!node.IsList()) {
        node.FailExpecting("a number, linear, easeInOut or a list of keys");
    } else if (HasSlopes(node)) {
        std::vector<Curve::Key> keys;
        for (const Vector4 key : ParseTimed<Vector4>(node))
            keys.push_back({key.x, key.y, key.z, key.w});
        value = Curve(std::move(keys));
    } else {
        value = Curve::Smooth(ParseTimed<Vector2>(node));
    }
}

void Assign(Gradient& value, const DataNode& node) {
    // Anything but a list is read as one colour, which becomes a single stop at time 0.
    if (!node.IsList()) {
        value.Stops = {{0, Parse<Color>(node)}};
        return;
    }
    // Filled in place, so a stop that fails leaves the earlier ones in the value. An empty list
    // gives a gradient without stops.
    value.Stops.clear();
    for (const DataNode& item : node.Items()) {
        const auto& stop = Tuple(item, 2, "[time, colour]");
        // Two stops may share a time here, unlike the keys of a curve.
        if (!value.Stops.empty() && Parse<float>(stop[0]) < value.Stops.back().Time)
            item.Fail("times must not fall from stop to stop");
        value.Stops.push_back({Parse<float>(stop[0]), Parse<Color>(stop[1])});
    }
}

void Assign(DateTime& value, const DataNode& node) {
    const std::optional<DateTime> time = ParseDateTime(node.AsText());
    if (!time)
        node.FailExpecting("a date and time such as 2031-05-17T09:30:00.000");
    value = *time;
}

void Assign(DataNode& value, const DataNode& node) {
    value = node;
}

template <OneOf<bool, int, std::int64_t, float, double, std::string, DataNode> T>
DataNode ToNode(const T& value) {
    return value;
}

template <glm::length_t Size, class T>
DataNode ToNode(const glm::vec<Size, T>& value) {
    DataNode list = DataNode::List();
    for (glm::length_t i = 0; i < Size; ++i)
        list.Add(value[i]);
    return list;
}

// Written as the three angles that Assign expects.
DataNode ToNode(const Quaternion& value) {
    return ToNode(ToEuler(value));
}

DataNode ToNode(const Color& value) {
    return value.ToHex();
}

template <OneOf<Rect, Bounds> T>
DataNode ToNode(const T& value) {
    return DataNode::List({ToNode(value.Min), ToNode(value.Max)});
}

// Whatever form a curve was read from, it is written as [time, value, in, out] keys, so one read
// as "linear" comes back as a list with slopes.
DataNode ToNode(const Curve& value) {
    DataNode list = DataNode::List();
    for (const Curve::Key& key : value.Keys())
        list.Add(ToNode(Vector4(key.Time, key.Value, key.InSlope, key.OutSlope)));
    return list;
}

// A gradient read from a single colour is written as a list holding one [0, colour] pair.
DataNode ToNode(const Gradient& value) {
    DataNode list = DataNode::List();
    for (const Gradient::Stop& stop : value.Stops)
        list.Add(DataNode::List({stop.Time, ToNode(stop.Value)}));
    return list;
}

DataNode ToNode(const DateTime& value) {
    return FormatDateTime(value);
}

// An unset reference becomes null, which Read turns back into an unset one.
DataNode ToNode(const ClassRef& value) {
    return value ? DataNode(value.Type->Name) : DataNode();
}

}  // namespace

template <StandardField T>
void FieldCodec<T>::Read(T& value, const DataNode& node, [[maybe_unused]] ReadContext& context) {
    // Stores the address of the TypeInfo that the lookup returns, so the value depends on that
    // object staying alive.
    if constexpr (std::same_as<T, ClassRef>)
        value.Type = node.IsNull() ? nullptr : &FindNamedType(node.AsText(), node, context);
    else
        Assign(value, node);
}

template <StandardField T>
DataNode FieldCodec<T>::Write(const T& value) {
    return ToNode(value);
}

// The bodies of Read and Write exist only in this file, so a type in StandardField without a line
// here compiles elsewhere but fails to link.
template struct FieldCodec<bool>;
template struct FieldCodec<int>;
template struct FieldCodec<std::int64_t>;
template struct FieldCodec<float>;
template struct FieldCodec<double>;
template struct FieldCodec<std::string>;
template struct FieldCodec<Vector2>;
template struct FieldCodec<Vector2Int>;
template struct FieldCodec<Vector3>;
template struct FieldCodec<Vector4>;
template struct FieldCodec<Quaternion>;
template struct FieldCodec<Color>;
template struct FieldCodec<Rect>;
template struct FieldCodec<Bounds>;
template struct FieldCodec<Curve>;
template struct FieldCodec<Gradient>;
template struct FieldCodec<DateTime>;
template struct FieldCodec<ClassRef>;
template struct FieldCodec<DataNode>;

int detail::ReadEnum(const DataNode& node, std::span<const EnumEntry> entries, bool isFlags) {
    if (isFlags && node.IsList()) {
        // Names are joined bit by bit: if A is 1 and C is 4, [A, C] gives 5. An empty list gives
        // 0.
        int flags = 0;
        for (const DataNode& item : node.Items())
            flags |= ReadEnum(item, entries, isFlags);
        return flags;
    }
    // Save files hold numbers.
    if (node.IsNumber()) {
        const int number = Parse<int>(node);
        // A number for flags is taken as it is, because a combination such as 5 need not be an
        // entry of its own. For other enums an unlisted number falls through to the error at the
        // end, which lists the names.
        if (isFlags || std::ranges::find(entries, number, &EnumEntry::Value) != entries.end())
            return number;
    }
    std::vector<std::string> names;
    for (const EnumEntry& entry : entries) {
        if (node.IsText() && entry.Name == node.AsText())
            return entry.Value;
        names.push_back(entry.Name);
    }
    node.FailExpecting(fmt::format("one of {}", fmt::join(names, ", ")));
}

std::shared_ptr<Describable> detail::ReadPolymorphic(const DataNode& node, const std::type_info& base,
                                                     bool (*accepts)(const Describable&), ReadContext& context) {
    if (node.IsNull())
        return nullptr;
    const TypeInfo& type = FindRecordType(node, base, context);
    std::shared_ptr<Describable> record = type.Create();
    // The data may name any registered class, so the object is tested against the field's type
    // before its fields are read.
    if (!accepts(*record))
        node.Fail(fmt::format("expected a kind of {}, found {}", TypeName(base), type.Name));
    // "type" is passed as the caller's own key, or it would be reported as unknown in a class that
    // does not list it.
    ReadRecord(*record, node, context, "type");
    // Runs after all fields are in place, and not at all if reading them threw.
    record->AfterFieldsSet();
    return record;
}

std::shared_ptr<Describable> detail::ClonePolymorphic(const Describable& original, const CloneContext& context) {
    // typeid looks at the object's actual class, not the base it is referred to by, so a derived
    // record is cloned with all the fields it describes.
    const TypeInfo* type = context.Types().Find(typeid(original));
    if (!type)
        throw std::logic_error(TypeName(typeid(original)) + " must be registered to be cloned");
    std::shared_ptr<Describable> clone = type->Create();
    CloneRecord(*clone, original, context);
    clone->AfterFieldsSet();
    return clone;
}

}  // namespace throng
