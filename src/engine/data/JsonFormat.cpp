/*
 * Reads JSON text into a DataNode tree and writes a tree as JSON. The library's event parser
 * drives TreeBuilder, which keeps one stack of open containers and one of keys that wait for their
 * values; a finished value goes into the innermost container, or becomes the root. Writing walks
 * the tree recursively and appends to a single string. Whole numbers too big for a signed 64-bit
 * integer keep their digits both ways, and the library's exceptions leave ParseJson as DataError.
 */
#include "engine/data/Formats.h"

#include <fmt/format.h>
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

    // Moves the root out, so it is to be called once, after the parse has ended.
    DataNode TakeRoot() { return std::move(_root); }

    bool null() { return Put({}); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Number value) { return Put(std::int64_t{value}); }
    bool number_unsigned(Unsigned value) {
        // 9223372036854775807 still becomes an ordinary integer; 9223372036854775808 is kept as
        // its digits together with the nearest double.
        if (value > static_cast<Unsigned>(std::numeric_limits<std::int64_t>::max()))
            return Put(DataNode::BigWhole(std::to_string(value), static_cast<double>(value)));
        return Put(static_cast<std::int64_t>(value));
    }
    /// Whole numbers beyond both kinds of integer come here too, and keep their digits.
    bool number_float(Json::number_float_t value, const std::string& text) {
        // 18446744073709551616 has no point or exponent and so counts as whole, while 1e30 has an
        // exponent and becomes a plain real.
        const bool isWhole = text.find_first_of(".eE") == std::string::npos;
        return Put(isWhole ? DataNode::BigWhole(text, value) : DataNode(value));
    }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t&) { throw DataError({}, "binary values are not data"); }
    bool start_object(std::size_t) { return Open(DataNode::Map()); }
    bool key(std::string& key) {
        // The key has to wait: its value may be an object, whose own keys are pushed and popped
        // above it before it is used.
        _keys.push_back(std::move(key));
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(DataNode::List()); }
    bool end_array() { return Close(); }
    // Throws instead of returning false, which is why ParseJson can ignore the result of
    // sax_parse.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        throw DataError({}, error.what());
    }

private:
    bool Open(DataNode container) {
        // With a limit of 100, a hundred containers may be open at once and the next one throws.
        // Checking on opening stops deep text early, and bounds how far WriteJson recurses over a
        // tree read here.
        if (std::ssize(_open) >= MaxDataDepth)
            throw DataError({}, "the values are nested too deeply");
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // The container must leave the stack before Put runs, since Put adds to whatever is on
        // top, which by then has to be the parent.
        DataNode done = std::move(_open.back());
        _open.pop_back();
        return Put(std::move(done));
    }

    // In {"a":{"b":1}} the keys a and b are waiting when 1 arrives; it is set under b, b is
    // popped, and closing the inner map sets that under a.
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

/// Written by hand around the library's own forms of text and reals, so that a big whole number keeps its digits,
/// which the library's numbers cannot hold.
void WriteJson(const DataNode& node, std::string& json) {
    const auto writeText = [&](const std::string& text) {
        // No indent, and characters beyond ASCII are left as they are. Bytes that are not valid
        // UTF-8 are replaced, where the library's default would be to throw.
        json += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    };
    switch (node.GetKind()) {
    case DataNode::Kind::Bool: json += node.AsBool() ? "true" : "false"; return;
    case DataNode::Kind::Integer: fmt::format_to(std::back_inserter(json), "{}", node.AsInteger()); return;
    case DataNode::Kind::Real:
        // Has to be tried first: a big whole number is of kind Real too, and printing it as a
        // double would lose digits.
        if (const std::optional<std::string_view> whole = node.AsBigWhole())
            json += *whole;
        else
            json += Json(node.AsReal()).dump();
        return;
    case DataNode::Kind::Text: writeText(node.AsText()); return;
    case DataNode::Kind::List: {
        json += '[';
        for (bool isFirst = true; const DataNode& item : node.Items()) {
            json += isFirst ? "" : ",";
            isFirst = false;
            WriteJson(item, json);
        }
        json += ']';
        return;
    }
    case DataNode::Kind::Map: {
        json += '{';
        for (bool isFirst = true; const auto& [key, value] : node.Entries()) {
            json += isFirst ? "" : ",";
            isFirst = false;
            writeText(key);
            json += ':';
            WriteJson(value, json);
        }
        json += '}';
        return;
    }
    case DataNode::Kind::Null: break;
    }
    json += "null";
}

}  // namespace

DataNode ParseJson(std::string_view text) {
    try {
        TreeBuilder builder;
        Json::sax_parse(text, &builder);
        return builder.TakeRoot();
    } catch (const Json::exception& error) {
        // Faults that the parser reports have already been thrown by parse_error; this turns
        // whatever else the library throws into the same kind of error.
        throw DataError({}, error.what());
    }
}

std::string ToJson(const DataNode& node) {
    std::string json;
    WriteJson(node, json);
    return json;
}

}  // namespace throng
