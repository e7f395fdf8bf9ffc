#pragma once

#include "engine/base/Text.h"

#include <string>

namespace throng {

/// What a parameter is addressed by. Calls that take one accept the name too.
constexpr int AnimatorHash(std::string_view name) {
    return static_cast<int>(HashText(name));
}

/// A parameter's name or hash.
struct AnimatorId {
    constexpr AnimatorId(int hash) : Hash(hash) {}
    constexpr AnimatorId(std::string_view name) : Hash(AnimatorHash(name)) {}
    constexpr AnimatorId(const char* name) : Hash(AnimatorHash(name)) {}
    AnimatorId(const std::string& name) : Hash(AnimatorHash(name)) {}

    int Hash;
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// An input of a state machine. Each starts at 0 or false.
struct AnimatorParameterInfo {
    std::string Name;
    int NameHash = 0;
    AnimatorParameterType Type = AnimatorParameterType::Float;
};

}  // namespace throng
