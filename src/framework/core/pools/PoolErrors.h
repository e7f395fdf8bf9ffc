/*
 * Holds the error that both pool managers log for a return without a pool.
 */
#pragma once

#include "engine/base/Log.h"

namespace throng {

inline void LogReturnWithoutPool(std::string_view objectName) {
    Log::Error("No pool for object {} when trying to return object! You should create it first", objectName);
}

}  // namespace throng
