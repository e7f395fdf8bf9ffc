#pragma once

#include "engine/data/Fields.h"
#include "framework/core/math/MathUtils.h"

namespace throng {

/// A range of real numbers, both ends included. Min may exceed Max.
struct MinMaxFloat {
    float Min = 0;
    float Max = 0;

    float RandomValue() const;
    /// NaN gives Min.
    float Clamp(float value) const;
    /// Ratios outside [0, 1] go beyond the range.
    float ValueByRatio(float ratio) const { return LerpUnclamped(Min, Max, ratio); }
    /// Not clamped. `nanRatio` is the answer for a range with no width.
    float RatioByValue(float value, float nanRatio = 1) const;
    bool IsOutside(float value) const { return value < Min || value > Max; }
    bool IsInside(float value) const { return Min <= value && value <= Max; }
    bool operator==(const MinMaxFloat&) const = default;
};

/// A range of whole numbers, both ends included.
struct MinMaxInt {
    int Min = 0;
    int Max = 0;

    static constexpr MinMaxInt One() { return {1, 1}; }

    int RandomValue() const;
    int RandomValueExcludeLast() const;
    int Clamp(int value) const { return throng::Clamp(value, Min, Max); }
    int ValueByRatio(float ratio, ValueRoundType roundType = ValueRoundType::Round) const;
    float FloatValueByRatio(float ratio) const;
    /// Not finite for a range with no width.
    float RatioByValue(float value) const;
    bool IsOutside(int value) const { return !IsInside(value); }
    bool IsInside(int value) const { return Min <= value && value <= Max; }
    bool operator==(const MinMaxInt&) const = default;
};

/// A range on each axis.
struct MinMaxVector3 {
    MinMaxFloat X;
    MinMaxFloat Y;
    MinMaxFloat Z;

    void Describe(Fields& fields);

    Vector3 RandomValue() const;
    Vector3 Clamp(Vector3 value) const;
    Vector3 ValueByRatio(float ratio) const;
    /// The mean of the three axes' ratios.
    float RatioByValue(Vector3 value) const;
};

/// Maps one range onto another; inputs beyond the first give the ends of the second.
class Float2Float {
public:
    Float2Float() = default;
    Float2Float(MinMaxFloat entry, MinMaxFloat result) : _entryClamper(entry), _resultClamper(result) {}

    void Describe(Fields& fields);
    float Value(float entryValue) const;

private:
    MinMaxFloat _entryClamper;
    MinMaxFloat _resultClamper;
};

/// Written as `[min, max]`, or as one number for both ends.
template <OneOf<MinMaxFloat, MinMaxInt> Range>
struct FieldCodec<Range> {
    static void Read(Range& range, const DataNode& node, ReadContext&) {
        using Number = decltype(range.Min);
        if (node.IsNumber())
            range.Min = range.Max = FromData<Number>(node);
        else if (node.IsList() && node.Items().size() == 2)
            range = {FromData<Number>(node.Items()[0]), FromData<Number>(node.Items()[1])};
        else
            node.FailExpecting("[min, max] or a number");
    }

    static DataNode Write(const Range& range) { return DataNode::List({range.Min, range.Max}); }
};

}  // namespace throng
