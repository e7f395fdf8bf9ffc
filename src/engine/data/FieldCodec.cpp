/*
 * Moves records between objects and data trees, and copies one record into another, with the
 * record's own Describe as the list of its fields. Describe runs against one of two visitors:
 * FieldReader reads each field as it is visited, while FieldList notes addresses and operations
 * for WriteRecord and CloneRecord to walk afterwards. Reading has two steps: Describe fills the
 * fields and collects keys and broken rules, then Finish throws if something was wrong. The two
 * lookups at the end pick the registered class for a node that names one.
 */
#include "engine/data/FieldCodec.h"

#include "engine/base/Text.h"
#include "engine/data/Fields.h"

#include <algorithm>
#include <memory_resource>

namespace throng {

namespace {

/// The fields of one record, noted down.
class FieldList final : public Fields {
public:
    // Points into the record instead of copying from it, so a list is valid only while the record
    // stays alive and in place.
    struct Field {
        std::string_view Key;
        void* Value;
        const FieldOperations* Operations;
    };

    explicit FieldList(RecordView record) {
        // Takes the whole buffer in one block. A 33rd field makes the vector ask for a bigger
        // block, which the spent buffer cannot give, so that one comes from the default memory
        // resource.
        _fields.reserve(UsualCount);
        record.Describe(*this);
    }

    const std::pmr::vector<Field>& All() const { return _fields; }

private:
    static constexpr std::size_t UsualCount = 32;

    void Visit(std::string_view key, void* value, const FieldOperations& operations) override {
        _fields.push_back({key, value, &operations});
    }

    // Cloning lists two records for every component, which is too often for the heap.
    alignas(Field) std::byte _buffer[UsualCount * sizeof(Field)];
    // The order of these members matters: the vector is destroyed first, then the resource it
    // returns its block to, then the buffer.
    std::pmr::monotonic_buffer_resource _memory{_buffer, sizeof _buffer};
    std::pmr::vector<Field> _fields{&_memory};
};

class FieldReader final : public Fields {
public:
    FieldReader(const DataNode& node, ReadContext& context) : _node(node), _context(context) {}

    // Keeps the first broken rule and lets Describe go on, so that Finish knows all the keys
    // before it reports. The rule's text doubles as the mark that something broke, so it must not
    // be empty.
    void Require(bool condition, std::string_view rule, std::string_view key) override {
        if (!condition && _brokenRule.empty()) {
            _brokenRule = rule;
            _brokenKey = key;
        }
    }

    const DataOrigin* RecordOrigin() const override { return &_node.Origin(); }

    /// A misspelt key is reported before a broken rule, which it may well have caused.
    void Finish(std::string_view ownKey) const {
        for (const auto& [key, value] : _node.Entries()) {
            if (!_context.IgnoreUnknownKeys && key != ownKey && std::ranges::find(_keys, key) == _keys.end())
                value.Fail(fmt::format("unknown key '{}'{}", key, SuggestNearest(key, _keys)));
        }
        if (_brokenRule.empty())
            return;
        // The field's node is the better place to blame, but a field that the data leaves out has
        // none, and the error then takes the record's origin.
        const DataNode* field = _brokenKey.empty() ? nullptr : _node.Find(_brokenKey);
        if (field)
            field->Fail(_brokenRule);
        DataError error(_node.Origin(), _brokenRule);
        if (!_brokenKey.empty())
            error.ForWantOfField();
        throw error;
    }

private:
    void Visit(std::string_view key, void* value, const FieldOperations& operations) override {
        // Noted even when the data lacks the key, since this list is also what misspelt keys are
        // compared with.
        _keys.emplace_back(key);
        if (const DataNode* field = _node.Find(key))
            operations.Read(value, *field, _context);
    }

    const DataNode& _node;
    ReadContext& _context;
    std::vector<std::string> _keys;
    std::string _brokenRule;
    std::string _brokenKey;
};

}  // namespace

void ReadRecord(RecordView record, const DataNode& node, ReadContext& context, std::string_view ownKey) {
    // Null passes as well as a map.
    if (!node.IsMap() && !node.IsNull())
        node.FailExpecting("a map of fields");
    FieldReader reader(node, context);
    record.Describe(reader);
    reader.Finish(ownKey);
}

// Throws DataError if the codec of a listed field has no Write.
DataNode WriteRecord(RecordView record) {
    DataNode map = DataNode::Map();
    const FieldList fields(record);
    for (const auto& field : fields.All())
        map.Set(field.Key, field.Operations->Write(field.Value));
    return map;
}

// Pairs fields by position and compares only the lengths of the lists. Both records must be of the
// same class and list their fields in the same order, because the target's operations are applied
// to the source's untyped pointer.
void CloneRecord(RecordView clone, RecordView original, const CloneContext& context) {
    const FieldList targets(clone);
    const FieldList sources(original);
    if (targets.All().size() != sources.All().size())
        throw std::logic_error("Describe must list the same fields whatever their values");
    for (std::size_t i = 0; i < targets.All().size(); ++i)
        targets.All()[i].Operations->Clone(targets.All()[i].Value, sources.All()[i].Value, context);
}

const TypeInfo& FindNamedType(std::string_view name, const DataNode& where, const ReadContext& context) {
    if (!context.Types)
        where.Fail("a class cannot be named here");
    const TypeInfo* type = context.Types->Find(name);
    if (!type) {
        // A close name is taken for a slip and suggested; with none close, the message explains
        // how to register a class.
        const std::string nearby = SuggestIfNear(name, context.Types->Names());
        where.Fail(nearby.empty() ? fmt::format("unknown type '{}': no class of that name is registered; a class is "
                                                "registered by its folder's Register...Types function, with "
                                                "types.Add<{}>()",
                                                name, name)
                                  : fmt::format("unknown type '{}'{}", name, nearby));
    }
    return *type;
}

const TypeInfo& FindRecordType(const DataNode& node, const std::type_info& fieldType, const ReadContext& context) {
    if (!node.IsMap())
        node.FailExpecting("a map with a 'type'");
    if (const DataNode* name = node.Find("type"))
        return FindNamedType(name->AsText(), *name, context);
    // Without a 'type' key the field's declared class will do if it is registered itself. With no
    // registry this ends in the error below.
    const TypeInfo* type = context.Types ? context.Types->Find(fieldType) : nullptr;
    if (!type)
        node.Fail(fmt::format("expected a 'type' key naming a kind of {}", TypeName(fieldType)));
    return *type;
}

}  // namespace throng
