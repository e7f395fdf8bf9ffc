/*
 * Holds a value of any kind in one node, with checked reads and edits. A read that meets the wrong
 * kind throws a DataError that carries the node's origin. Map entries lie in a vector in the order
 * they were added, and key lookups go through PositionOf, which searches that vector or, in a big
 * map, its index. Append and Reindex keep the index in step with the vector, and merging builds on
 * the same lookups.
 */
#include "engine/data/DataNode.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <unordered_map>

namespace throng {

/// Where each key of a map lies among its entries.
struct DataNode::KeyIndex {
    // Together with std::equal_to<> this lets a string_view be looked up without building a
    // string.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };

    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> Positions;
};

namespace {

/// Below this many entries a search along them is as quick as a hash.
constexpr std::size_t IndexedSize = 16;

std::string Locate(const DataOrigin& origin, std::string_view message) {
    if (!origin.File)
        return std::string(message);
    if (origin.Line <= 0)
        return fmt::format("{}: {}", *origin.File, message);
    return fmt::format("{}:{}: {}", *origin.File, origin.Line, message);
}

std::string Summarize(const DataNode& node) {
    switch (node.GetKind()) {
    case DataNode::Kind::Bool: return fmt::format("{}", node.AsBool());
    case DataNode::Kind::Integer: return fmt::format("{}", node.AsInteger());
    // The # keeps the decimal point, so the real 2 does not read like the integer 2 in a message.
    case DataNode::Kind::Real: return fmt::format("{:#}", node.AsReal());
    case DataNode::Kind::Text: return fmt::format("'{}'", node.AsText());
    case DataNode::Kind::List: return fmt::format("a list of {}", node.Items().size());
    case DataNode::Kind::Map: return "a map";
    case DataNode::Kind::Null: break;
    }
    return "nothing";
}

bool ChangesType(const DataNode& base, const DataNode& overlay) {
    const DataNode* before = base.Find("type");
    const DataNode* after = overlay.Find("type");
    // A type missing from either side counts as no change, so an overlay need not repeat it.
    return before && after && Summarize(*before) != Summarize(*after);
}

}  // namespace

DataError::DataError(const DataOrigin& origin, std::string_view message)
    : std::runtime_error(Locate(origin, message)), _origin(origin), _message(message) {}

// A bool shares the integer's storage; the kind tells them apart.
DataNode::DataNode(bool value) : _kind(Kind::Bool), _integer(value) {}

DataNode::DataNode(std::int64_t value) : _kind(Kind::Integer), _integer(value) {}

// Going through the shortest decimal form makes 0.1f be written as 0.1 and not as 0.10000000149011612.
DataNode::DataNode(float value) : DataNode(ParseReal(fmt::format("{}", value)).value_or(value)) {}

DataNode::DataNode(double value) : _kind(Kind::Real), _real(value) {}

DataNode::DataNode(std::string value) : _kind(Kind::Text), _text(std::move(value)) {}

DataNode DataNode::List(std::vector<DataNode> items) {
    DataNode node;
    node._kind = Kind::List;
    node._items = std::move(items);
    return node;
}

DataNode DataNode::Map() {
    DataNode node;
    node._kind = Kind::Map;
    return node;
}

DataNode DataNode::Word(std::string text) {
    DataNode node("");
    // Integers are tried before reals, so "10" becomes an integer and "1.5" a real. A word that is
    // none of these stays text.
    if (text == "true" || text == "false")
        node = DataNode(text == "true");
    else if (const auto integer = ParseInteger(text))
        node = DataNode(*integer);
    else if (const auto real = ParseReal(text))
        node = DataNode(*real);
    node._isWord = true;
    // Set after the value, since the assignments above replace the whole node. The spelling
    // survives this way: "1.50" is a real whose AsText still gives "1.50".
    node._text = std::move(text);
    return node;
}

DataNode DataNode::BigWhole(std::string digits, double value) {
    // The node is an ordinary real to its readers. It is not marked as a word, so AsText refuses
    // it and the digits come only from AsBigWhole.
    DataNode node(value);
    node._isBigWhole = true;
    node._text = std::move(digits);
    return node;
}

std::optional<std::string_view> DataNode::AsBigWhole() const {
    if (!_isBigWhole)
        return std::nullopt;
    return _text;
}

bool DataNode::AsBool() const {
    if (_kind != Kind::Bool)
        FailExpecting("true or false");
    return _integer != 0;
}

std::int64_t DataNode::AsInteger() const {
    if (_kind != Kind::Integer)
        FailExpecting("a whole number");
    return _integer;
}

double DataNode::AsReal() const {
    if (!IsNumber())
        FailExpecting("a number");
    return _kind == Kind::Real ? _real : static_cast<double>(_integer);
}

const std::string& DataNode::AsText() const {
    if (!IsText() && !_isWord)
        FailExpecting("text");
    return _text;
}

const std::vector<DataNode>& DataNode::Items() const {
    if (!IsList() && !IsNull())
        FailExpecting("a list");
    return _items;
}

const std::vector<DataNode::Entry>& DataNode::Entries() const {
    if (!IsMap() && !IsNull())
        FailExpecting("a map");
    return _entries;
}

std::size_t DataNode::PositionOf(std::string_view key) const {
    if (!_index)
        return static_cast<std::size_t>(std::ranges::find(_entries, key, &Entry::Key) - _entries.begin());
    const auto found = _index->Positions.find(key);
    return found == _index->Positions.end() ? _entries.size() : found->second;
}

DataNode& DataNode::Append(std::string key, DataNode value) {
    _entries.push_back({std::move(key), std::move(value)});
    // An index shared with a copy must not change, because the copy lacks the new entry; Reindex
    // then builds one for this node alone. It also builds the first index when the 16th entry
    // arrives.
    if (_index && _index.use_count() == 1)
        _index->Positions.emplace(_entries.back().Key, _entries.size() - 1);
    else if (_entries.size() >= IndexedSize)
        Reindex();
    return _entries.back().Value;
}

void DataNode::Reindex() {
    // Lets go of this node's hold only; copies that share the index keep it.
    _index.reset();
    if (_entries.size() < IndexedSize)
        return;
    _index = std::make_shared<KeyIndex>();
    _index->Positions.reserve(_entries.size());
    for (std::size_t position = 0; position < _entries.size(); ++position)
        _index->Positions.emplace(_entries[position].Key, position);
}

// The result points into the entries, so adding or removing a key can leave it dangling.
const DataNode* DataNode::Find(std::string_view key) const {
    const std::size_t position = PositionOf(key);
    return position == _entries.size() ? nullptr : &_entries[position].Value;
}

const DataNode& DataNode::At(std::string_view key) const {
    const DataNode* value = Find(key);
    if (!value && !IsMap())
        FailExpecting(fmt::format("a map with the key '{}'", key));
    if (!value)
        Fail(fmt::format("the key '{}' is missing", key));
    return *value;
}

void DataNode::Add(DataNode item) {
    if (!IsList() && !IsNull())
        FailExpecting("a list");
    _kind = Kind::List;
    _items.push_back(std::move(item));
}

// A null node becomes a map here. The returned reference lasts only until the entries next grow or
// shrink.
DataNode& DataNode::Set(std::string_view key, DataNode value) {
    if (!IsMap() && !IsNull())
        FailExpecting("a map");
    _kind = Kind::Map;
    if (const std::size_t position = PositionOf(key); position != _entries.size())
        return _entries[position].Value = std::move(value);
    return Append(std::string(key), std::move(value));
}

void DataNode::Remove(std::string_view key) {
    if (const std::size_t position = PositionOf(key); position != _entries.size()) {
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
        // Entries behind the removed one have moved down by one, so the indexed positions are out
        // of date. Each removal from a big map therefore costs a full rebuild.
        Reindex();
    }
}

void DataNode::Merge(const DataNode& other) {
    // Over {type: a, size: 5}, an overlay {type: b} drops the size, while {type: a} or {} keeps
    // it. A null overlay replaces a map too. The copy is made before the assignment, so the other
    // node may lie inside this one.
    if (!IsMap() || !other.IsMap() || ChangesType(*this, other)) {
        *this = DataNode(other);
        return;
    }
    MergeKeys(other);
}

void DataNode::MergeKeys(const DataNode& other) {
    // Lets a null node take the keys as a map.
    _kind = Kind::Map;
    for (const auto& [key, value] : other.Entries()) {
        if (const std::size_t position = PositionOf(key); position == _entries.size())
            Append(key, value);
        else
            _entries[position].Value.Merge(value);
    }
}

void DataNode::SetDepth(int depth) {
    _origin.Depth = depth;
    for (DataNode& item : _items)
        item.SetDepth(depth);
    for (Entry& entry : _entries)
        entry.Value.SetDepth(depth);
}

void DataNode::Fail(std::string_view message) const {
    throw DataError(_origin, message);
}

void DataNode::FailExpecting(std::string_view what) const {
    Fail(fmt::format("expected {}, found {}", what, Summarize(*this)));
}

}  // namespace throng
