#pragma once

#include "engine/base/Color.h"

#include <functional>
#include <string>
#include <vector>

namespace throng {

/// One value of a component that clips can drive. Numbers, vectors and colours all travel as four floats.
struct AnimatedProperty {
    std::string Name;
    std::function<Vector4()> Get;
    std::function<void(Vector4)> Set;
};

/// What a component lists its drivable values to.
class AnimatedProperties {
public:
    /// The value is a bool, float, Vector2, Vector3 or Color: `Add("fillAmount", this, &Image::FillAmount,
    /// &Image::SetFillAmount)`. Lambdas that take the owner will do in place of the methods.
    template <class Owner, class Getter, class Setter>
    void Add(std::string name, Owner* owner, Getter get, Setter set) {
        using T = std::decay_t<std::invoke_result_t<Getter, Owner&>>;
        _all.push_back({std::move(name), [=] { return Pack(std::invoke(get, *owner)); },
                        [=](Vector4 value) { std::invoke(set, *owner, Unpack<T>(value)); }});
    }

    const std::vector<AnimatedProperty>& All() const { return _all; }

private:
    static Vector4 Pack(bool value) { return Vector4(value ? 1.0f : 0.0f); }
    static Vector4 Pack(float value) { return Vector4(value); }
    static Vector4 Pack(Vector2 value) { return {value, 0, 0}; }
    static Vector4 Pack(Vector3 value) { return {value, 0}; }
    static Vector4 Pack(Color value) { return value.Rgba(); }

    template <class T>
    static T Unpack(Vector4 value) {
        if constexpr (std::is_same_v<T, bool>)
            return value.x >= 0.5f;
        else if constexpr (std::is_same_v<T, float>)
            return value.x;
        else if constexpr (std::is_same_v<T, Color>)
            return {value.r, value.g, value.b, value.a};
        else
            return T(value);
    }

    std::vector<AnimatedProperty> _all;
};

/// Implemented by components with values that clips can drive. A track names the object and the value, and gets the
/// first of the object's components that offers it.
class Animatable {
public:
    virtual void ListAnimatedProperties(AnimatedProperties& properties) = 0;

protected:
    ~Animatable() = default;
};

}  // namespace throng
