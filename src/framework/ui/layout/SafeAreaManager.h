#pragma once

#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "framework/core/singletons/Singleton.h"

namespace throng {

/// Tells which part of the screen is clear of notches and system bars.
class SafeAreaManager : public Singleton<SafeAreaManager> {
public:
    /// In logical pixels.
    Rect SafeArea() const { return CurrentDevice().Screen().SafeArea; }
};

}  // namespace throng
