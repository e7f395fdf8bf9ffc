#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace throng {

/// Where a value was written.
struct DataOrigin {
    std::shared_ptr<const std::string> File;
    int Line = 0;
    /// In a template: how many levels the object that holds the value lies below the root of the value's file.
    int Depth = 0;
};

/// Bad data. The message starts with the file and line when they are known.
class DataError : public std::runtime_error {
public:
    DataError(const DataOrigin& origin, std::string_view message);

    /// Whether it was found at that place.
    bool IsAt(const DataOrigin& origin) const { return _origin.Line == origin.Line && _origin.File == origin.File; }
    /// The field that a broken rule is about is set nowhere in the record: the fault may lie where it should have been.
    bool IsForWantOfField() const { return _isForWantOfField; }
    DataError& ForWantOfField() {
        _isForWantOfField = true;
        return *this;
    }
    /// Without the place.
    const std::string& Message() const { return _message; }

private:
    DataOrigin _origin;
    std::string _message;
    bool _isForWantOfField = false;
};

/// A tree of values, as read from YAML or JSON. The As... accessors throw a DataError that says what was expected.
class DataNode {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, List, Map };
    struct Entry;

    DataNode();
    DataNode(bool value);
    DataNode(int value);
    DataNode(std::int64_t value);
    DataNode(float value);
    DataNode(double value);
    DataNode(std::string value);
    DataNode(const char* value);

    static DataNode List();
    static DataNode List(std::vector<DataNode> items);
    static DataNode Map();
    /// An unquoted YAML word: a bool or a number if it looks like one, and readable as text in any case.
    static DataNode Word(std::string text);
    /// A whole number beyond the integers, of any size, such as "-9223372036854775809": it reads as a real, as it
    /// always has, and is written back exact, digit for digit.
    static DataNode BigWhole(std::string digits, double value);

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    /// An integer will do.
    double AsReal() const;
    /// The digits of a BigWhole, and nothing for any other node.
    std::optional<std::string_view> AsBigWhole() const;
    const std::string& AsText() const;
    /// Null reads as an empty list, and as an empty map.
    const std::vector<DataNode>& Items() const;
    const std::vector<Entry>& Entries() const;

    const DataNode* Find(std::string_view key) const;
    /// Throws when the key is missing.
    const DataNode& At(std::string_view key) const;

    void Add(DataNode item);
    /// Replaces the key's value, or appends the key.
    DataNode& Set(std::string_view key, DataNode value);
    void Remove(std::string_view key);
    /// Lays another node over this one: maps merge key by key, and anything else is replaced. So is a map that the
    /// other gives a different "type".
    void Merge(const DataNode& other);
    /// Merges two maps whatever their own "type" keys say.
    void MergeKeys(const DataNode& other);

    const DataOrigin& Origin() const { return _origin; }
    void SetOrigin(DataOrigin origin) { _origin = std::move(origin); }
    /// Sets the origin's depth throughout the tree.
    void SetDepth(int depth);

    [[noreturn]] void Fail(std::string_view message) const;
    /// Fails with "expected <what>, found <this value>".
    [[noreturn]] void FailExpecting(std::string_view what) const;

private:
    struct KeyIndex;

    /// The position of the key's entry, or the number of entries.
    std::size_t PositionOf(std::string_view key) const;
    DataNode& Append(std::string key, DataNode value);
    void Reindex();

    Kind _kind = Kind::Null;
    bool _isWord = false;
    bool _isBigWhole = false;  ///< Its digits are the text.
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _text;
    std::vector<DataNode> _items;
    std::vector<Entry> _entries;
    /// Only a big map has one, so that finding a key stays quick at any size. Copies share it until one changes.
    std::shared_ptr<KeyIndex> _index;
    DataOrigin _origin;
};

struct DataNode::Entry {
    std::string Key;
    DataNode Value;
};

// These need a complete Entry.
inline DataNode::DataNode() = default;
inline DataNode::DataNode(int value) : DataNode(std::int64_t{value}) {}
inline DataNode::DataNode(const char* value) : DataNode(std::string(value)) {}
inline DataNode DataNode::List() {
    return List(std::vector<DataNode>());
}

}  // namespace throng
