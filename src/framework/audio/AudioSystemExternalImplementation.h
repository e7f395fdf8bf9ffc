#pragma once

#include "engine/data/TypeRegistry.h"

namespace throng {

/// Tells a platform's audio session whether the game is making sound.
class AudioSystemExternalImplementation : public Describable {
public:
    virtual void SwitchSessionActivity(bool isActive) = 0;
};

/// For platforms that have no audio session.
class DummyAudioSystemExternalImplementation : public AudioSystemExternalImplementation {
public:
    void SwitchSessionActivity(bool /*isActive*/) override {}
};

}  // namespace throng
