#pragma once

#include "engine/base/Tracked.h"

#include <AL/alc.h>

#include <cstdint>
#include <memory>
#include <span>

namespace throng {

/// An OpenAL device, with a context that is current for as long as this lives.
class SoundCard : public Tracked {
public:
    /// The default device; null when there is none.
    static std::unique_ptr<SoundCard> Open();
    /// A device that mixes interleaved 16-bit stereo only when it is asked to Render; null if OpenAL cannot.
    static std::unique_ptr<SoundCard> OpenLoopback(int sampleRate);

    /// Takes over both.
    SoundCard(ALCdevice& device, ALCcontext& context);
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;
    ~SoundCard() override;

    void SetPaused(bool isPaused);
    /// Of a loopback device: mixes the next samples, two for each moment.
    void Render(std::span<std::int16_t> samples);

private:
    ALCdevice& _device;
    ALCcontext& _context;
};

}  // namespace throng
