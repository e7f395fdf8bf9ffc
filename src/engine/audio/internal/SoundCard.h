#pragma once

#include "engine/base/Tracked.h"

#include <AL/alc.h>

#include <memory>

namespace throng {

/// The default OpenAL device, with a context that is current for as long as this lives.
class SoundCard : public Tracked {
public:
    /// Null when there is none.
    static std::unique_ptr<SoundCard> Open();

    /// Takes over both.
    SoundCard(ALCdevice& device, ALCcontext& context);
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;
    ~SoundCard() override;

    void SetPaused(bool isPaused);

private:
    ALCdevice& _device;
    ALCcontext& _context;
};

}  // namespace throng
