/*
 * Opens an OpenAL device, either the system's default or a loopback one, and owns it together with
 * a context. Both ways of opening meet in MakeCard, which returns null on failure and otherwise
 * hands device and context to a SoundCard. The constructor makes the context current, and the
 * destructor undoes everything in reverse order.
 */
#include "engine/audio/internal/SoundCard.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <vector>

namespace throng {

namespace {

/// The system's sound drivers fill standard error with complaints about every card that they try in vain.
ALCdevice* OpenDeviceQuietly() {
    // The second descriptor remembers where standard error went, so that it can be put back once
    // the device has been tried.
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

std::unique_ptr<SoundCard> MakeCard(ALCdevice* device, std::span<const ALCint> formatAttributes) {
    if (!device)
        return nullptr;

    // The limiter catches the peaks that the voice limits let through. Head filtering would only colour flat sounds.
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    attributes.insert(attributes.end(), formatAttributes.begin(), formatAttributes.end());
    // OpenAL gets no length: it reads pairs of name and value until it meets a zero.
    attributes.push_back(0);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        // No SoundCard exists yet to close the device.
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<SoundCard>(*device, *context);
}

}  // namespace

std::unique_ptr<SoundCard> SoundCard::Open() {
    return MakeCard(OpenDeviceQuietly(), {});
}

std::unique_ptr<SoundCard> SoundCard::OpenLoopback(int sampleRate) {
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    // A device that failed to open skips this check, and MakeCard turns it into null.
    if (device && !alcIsRenderFormatSupportedSOFT(device, sampleRate, ALC_STEREO_SOFT, ALC_SHORT_SOFT)) {
        alcCloseDevice(device);
        return nullptr;
    }
    const std::array<ALCint, 6> format{ALC_FREQUENCY,   sampleRate,           ALC_FORMAT_CHANNELS_SOFT,
                                       ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT};
    return MakeCard(device, format);
}

SoundCard::SoundCard(ALCdevice& device, ALCcontext& context) : _device(device), _context(context) {
    alcMakeContextCurrent(&_context);
}

SoundCard::~SoundCard() {
    // A context must not be current when it is destroyed, and a device can be closed only after
    // its contexts are gone.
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

void SoundCard::Render(std::span<std::int16_t> samples) {
    // OpenAL counts frames of one left and one right sample, so 1024 samples are 512 frames.
    alcRenderSamplesSOFT(&_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}  // namespace throng
