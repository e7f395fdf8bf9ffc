#include "engine/audio/internal/SoundCard.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>

namespace throng {

namespace {

/// The system's sound drivers fill standard error with complaints about every card that they try in vain.
ALCdevice* OpenDeviceQuietly() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (errors >= 0)
        dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(errors);
    close(nowhere);
    return device;
}

}  // namespace

std::unique_ptr<SoundCard> SoundCard::Open() {
    ALCdevice* device = OpenDeviceQuietly();
    if (!device)
        return nullptr;

    // The limiter catches the peaks that the voice limits let through. Head filtering would only colour flat sounds.
    constexpr std::array<ALCint, 5> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<SoundCard>(*device, *context);
}

SoundCard::SoundCard(ALCdevice& device, ALCcontext& context) : _device(device), _context(context) {
    alcMakeContextCurrent(&_context);
}

SoundCard::~SoundCard() {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(&_context);
    alcCloseDevice(&_device);
}

void SoundCard::SetPaused(bool isPaused) {
    if (isPaused)
        alcDevicePauseSOFT(&_device);
    else
        alcDeviceResumeSOFT(&_device);
}

}  // namespace throng
