#pragma once

#include "framework/core/singletons/ScriptableSingleton.h"

namespace throng {

/// The place for the game's sound settings; every sound is so far set where it is played.
class SoundsSettings : public ScriptableSingleton<SoundsSettings> {};

}  // namespace throng
