#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/base/Ref.h"
#include "engine/data/DataNode.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/StandardCodecs.h"

namespace throng {

/// What a type's Describe lists its fields to.
class Fields {
public:
    /// A field that keeps its default when data leaves it out. T is anything that has a FieldCodec.
    template <class T>
    void operator()(std::string_view key, T& value) {
        Visit(key, &value, FieldOperationsOf<T>);
    }

    /// Rejects loaded data that breaks a rule. Call it after the fields that the condition reads. The fault is reported
    /// where the data sets `key`, the field that the rule is about, so that a value laid over a template is found in
    /// the file that sets it; failing that, at the record.
    virtual void Require(bool /*condition*/, std::string_view /*rule*/, std::string_view /*key*/ = {}) {}

    /// Where the record being read was written, for a check that can only be made once more has loaded; null when
    /// the fields are written or cloned.
    virtual const DataOrigin* RecordOrigin() const { return nullptr; }

protected:
    ~Fields() = default;

private:
    virtual void Visit(std::string_view key, void* value, const FieldOperations& operations) = 0;
};

/// The value as a tree, for a save file. References cannot be written.
template <class T>
DataNode ToData(const T& value) {
    return FieldCodec<T>::Write(value);
}

/// Reads a value that holds no references. Throws DataError.
template <class T>
T FromData(const DataNode& node, ReadContext context = {}) {
    T value{};
    FieldCodec<T>::Read(value, node, context);
    return value;
}

}  // namespace throng
