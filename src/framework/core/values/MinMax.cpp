/*
 * Draws, clamps and converts between values and ratios within ranges. A ratio is the distance from
 * Min over the width, so 5 in {2, 6} gives 0.75.
 */
#include "framework/core/values/MinMax.h"

#include "engine/scene/Random.h"

#include <cmath>

namespace throng {

float MinMaxFloat::RandomValue() const {
    return Random().Range(Min, Max);
}

float MinMaxFloat::Clamp(float value) const {
    // NaN compares false with everything, so an ordinary clamp could let it through.
    return std::isnan(value) ? Min : throng::Clamp(value, Min, Max);
}

float MinMaxFloat::RatioByValue(float value, float nanRatio) const {
    return MathUtils::IsEquals(Min, Max) ? nanRatio : (value - Min) / (Max - Min);
}

int MinMaxInt::RandomValue() const {
    // The whole-number Range leaves out its upper end, so {1, 3} is drawn as Range(1, 4). Adding
    // 1.0 does the sum in double, where the largest int cannot overflow.
    return Random().Range(Min, ToInt(Max + 1.0));
}

int MinMaxInt::RandomValueExcludeLast() const {
    return Random().Range(Min, Max);
}

int MinMaxInt::ValueByRatio(float ratio, ValueRoundType roundType) const {
    return MathUtils::RoundToInt(FloatValueByRatio(ratio), roundType);
}

float MinMaxInt::FloatValueByRatio(float ratio) const {
    return LerpUnclamped(static_cast<float>(Min), static_cast<float>(Max), ratio);
}

float MinMaxInt::RatioByValue(float value) const {
    // The ends become floats before the subtraction, so a very wide range cannot overflow int.
    return (value - static_cast<float>(Min)) / (static_cast<float>(Max) - static_cast<float>(Min));
}

void MinMaxVector3::Describe(Fields& fields) {
    fields("x", X);
    fields("y", Y);
    fields("z", Z);
}

Vector3 MinMaxVector3::RandomValue() const {
    return {X.RandomValue(), Y.RandomValue(), Z.RandomValue()};
}

Vector3 MinMaxVector3::Clamp(Vector3 value) const {
    return {X.Clamp(value.x), Y.Clamp(value.y), Z.Clamp(value.z)};
}

Vector3 MinMaxVector3::ValueByRatio(float ratio) const {
    return {X.ValueByRatio(ratio), Y.ValueByRatio(ratio), Z.ValueByRatio(ratio)};
}

float MinMaxVector3::RatioByValue(Vector3 value) const {
    // An axis with no width counts as 1: ratios 0.2, 0.6 and a flat axis give 0.6.
    return (X.RatioByValue(value.x) + Y.RatioByValue(value.y) + Z.RatioByValue(value.z)) / 3;
}

void Float2Float::Describe(Fields& fields) {
    fields("entryClamper", _entryClamper);
    fields("resultClamper", _resultClamper);
}

// With entry {0, 10} and result {100, 200}, 5 gives 150, and 12 is clamped to 10 and gives 200.
float Float2Float::Value(float entryValue) const {
    return _resultClamper.ValueByRatio(_entryClamper.RatioByValue(_entryClamper.Clamp(entryValue)));
}

}  // namespace throng
