#include "engine/data/Formats.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace throng {

namespace {

using Json = nlohmann::ordered_json;

/// Builds the tree as the text is read. Keys go straight into the tree's own map, which finds them quickly at any size.
class TreeBuilder {
public:
    using Number = Json::number_integer_t;
    using Unsigned = Json::number_unsigned_t;

    DataNode TakeRoot() { return std::move(_root); }

    bool null() { return Put({}); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Number value) { return Put(std::int64_t{value}); }
    bool number_unsigned(Unsigned value) {
        if (value > static_cast<Unsigned>(std::numeric_limits<std::int64_t>::max()))
            return Put(DataNode::BigWhole(value));
        return Put(static_cast<std::int64_t>(value));
    }
    bool number_float(Json::number_float_t value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t&) { throw DataError({}, "binary values are not data"); }
    bool start_object(std::size_t) { return Open(DataNode::Map()); }
    bool key(std::string& key) {
        _keys.push_back(std::move(key));
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(DataNode::List()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        throw DataError({}, error.what());
    }

private:
    bool Open(DataNode container) {
        if (std::ssize(_open) >= MaxDataDepth)
            throw DataError({}, "the values are nested too deeply");
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        DataNode done = std::move(_open.back());
        _open.pop_back();
        return Put(std::move(done));
    }

    bool Put(DataNode value) {
        if (_open.empty()) {
            _root = std::move(value);
        } else if (_open.back().IsList()) {
            _open.back().Add(std::move(value));
        } else {
            _open.back().Set(_keys.back(), std::move(value));
            _keys.pop_back();
        }
        return true;
    }

    DataNode _root;
    std::vector<DataNode> _open;
    std::vector<std::string> _keys;
};

Json ToJsonValue(const DataNode& node) {
    switch (node.GetKind()) {
    case DataNode::Kind::Bool: return node.AsBool();
    case DataNode::Kind::Integer: return node.AsInteger();
    case DataNode::Kind::Real: {
        if (const std::optional<std::uint64_t> whole = node.AsBigWhole())
            return *whole;
        return node.AsReal();
    }
    case DataNode::Kind::Text: return node.AsText();
    case DataNode::Kind::List: {
        Json list = Json::array();
        for (const DataNode& item : node.Items())
            list.push_back(ToJsonValue(item));
        return list;
    }
    case DataNode::Kind::Map: {
        // Appended without a search, since the tree's keys are already unique.
        Json map = Json::object();
        auto& entries = map.get_ref<Json::object_t&>();
        entries.reserve(node.Entries().size());
        for (const auto& [key, value] : node.Entries())
            entries.emplace_back(key, ToJsonValue(value));
        return map;
    }
    case DataNode::Kind::Null: break;
    }
    return nullptr;
}

}  // namespace

DataNode ParseJson(std::string_view text) {
    try {
        TreeBuilder builder;
        Json::sax_parse(text, &builder);
        return builder.TakeRoot();
    } catch (const Json::exception& error) {
        throw DataError({}, error.what());
    }
}

std::string ToJson(const DataNode& node) {
    return ToJsonValue(node).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace throng
