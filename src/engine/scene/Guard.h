#pragma once

#include <exception>
#include <string_view>

namespace throng {

class SceneObject;

namespace detail {
void LogFailure(const SceneObject& object, const std::exception& error);
void LogFailure(std::string_view activity, const std::exception& error);
}  // namespace detail

/// Runs game code on the engine's behalf. A failure is logged against the culprit, which is a scene object or the name
/// of an activity, and gives false.
template <class Culprit, class F>
bool RunGuarded(const Culprit& culprit, F&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        detail::LogFailure(culprit, error);
        return false;
    }
}

}  // namespace throng
