/*
 * Logs the failures that RunGuarded catches; an object is named by its path and then handled like
 * any activity.
 */
#include "engine/scene/Guard.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace throng {

void detail::LogFailure(const SceneObject& object, const std::exception& error) {
    LogFailure(object.Path(), error);
}

void detail::LogFailure(std::string_view activity, const std::exception& error) {
    Log::Error("{}: {}", activity, error.what());
}

}  // namespace throng
