#include "engine/audio/AudioOutput.h"

#include "engine/audio/AudioClock.h"
#include "engine/audio/internal/SoundCard.h"
#include "engine/audio/internal/VoicePool.h"
#include "engine/scene/Engine.h"

namespace throng {

AudioOutput::AudioOutput() = default;
AudioOutput::~AudioOutput() = default;

bool AudioOutput::Open() {
    if (IsOpen())
        return true;

    _card = SoundCard::Open();
    if (!_card) {
        Log::Info("No sound card was found; the game plays silently.");
        return false;
    }
    _voices = std::make_unique<VoicePool>();
    EngineState<AudioClock>().OnAdvanced += Bind(_voices.get(), &VoicePool::Follow);
    Engine::Current().OnPauseChanged += Bind(_card.get(), &SoundCard::SetPaused);
    return true;
}

}  // namespace throng
