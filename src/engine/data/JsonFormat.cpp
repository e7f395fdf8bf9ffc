#include "engine/data/Formats.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace throng {

namespace {

using Json = nlohmann::ordered_json;

DataNode FromJsonValue(const Json& value) {
    if (value.is_boolean())
        return value.get<bool>();
    const bool isBeyondIntegers =
        value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max();
    if (value.is_number_float() || isBeyondIntegers)
        return value.get<double>();
    if (value.is_number())
        return value.get<std::int64_t>();
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_null())
        return {};

    DataNode node = value.is_array() ? DataNode::List() : DataNode::Map();
    for (auto item = value.begin(); item != value.end(); ++item) {
        if (value.is_array())
            node.Add(FromJsonValue(*item));
        else
            node.Set(item.key(), FromJsonValue(*item));
    }
    return node;
}

Json ToJsonValue(const DataNode& node) {
    switch (node.GetKind()) {
    case DataNode::Kind::Bool: return node.AsBool();
    case DataNode::Kind::Integer: return node.AsInteger();
    case DataNode::Kind::Real: return node.AsReal();
    case DataNode::Kind::Text: return node.AsText();
    case DataNode::Kind::List: {
        Json list = Json::array();
        for (const DataNode& item : node.Items())
            list.push_back(ToJsonValue(item));
        return list;
    }
    case DataNode::Kind::Map: {
        Json map = Json::object();
        for (const auto& [key, value] : node.Entries())
            map[key] = ToJsonValue(value);
        return map;
    }
    case DataNode::Kind::Null: break;
    }
    return nullptr;
}

bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
    if (depth > MaxDataDepth)
        throw DataError({}, "the values are nested too deeply");
    return true;
}

}  // namespace

DataNode ParseJson(std::string_view text) {
    try {
        return FromJsonValue(Json::parse(text, RefuseDeepNesting));
    } catch (const Json::exception& error) {
        throw DataError({}, error.what());
    }
}

std::string ToJson(const DataNode& node) {
    return ToJsonValue(node).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace throng
