#include "bench/Benchmarks.h"

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Engine.h"
#include "framework/audio/MusicAudioSystem.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/levels/CommonLevelsManager.h"
#include "game/level/LevelBase.h"
#include "playtest/Session.h"
#include "playtest/player/Playthrough.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace throng {

namespace {

/// Saws, recruits, coins, a key, a fight and the cannon: most of what a level can sound like.
constexpr std::string_view LevelName = "Beach3";
constexpr double FullScale = 32768;
constexpr double StretchSeconds = 0.5;

enum class Channels { Both, MusicAlone, EffectsAlone };

/// Interleaved 16-bit stereo.
using Take = std::vector<std::int16_t>;

double Decibels(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-6) / FullScale);
}

double RmsDecibels(std::span<const std::int16_t> samples) {
    double sum = 0;
    for (const double sample : samples)
        sum += sample * sample;
    return Decibels(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(samples.size(), 1))));
}

double PeakDecibels(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (const int sample : samples)
        peak = std::max(peak, std::abs(sample));
    return Decibels(peak);
}

double Seconds(const Take& take) {
    return static_cast<double>(take.size()) / 2 / AudioOutput::RecordingRate;
}

/// Through the mixer, in step with the game's own clock, from the level's menu over the run, the finish and the
/// result up to the next menu.
Take RecordLevel(Channels channels) {
    Session session({});
    Playthrough playthrough(session, {.FirstLevel = std::string(LevelName)});
    while (!playthrough.IsOver()) {
        playthrough.Step();
        const Ref<LevelBase> level = LevelBase::Current();
        AudioOutput& output = EngineState<AudioOutput>();
        // The first menu is a new player's, which the game leaves at once to start again at the level.
        if (output.IsOpen() || !level || level->CurrentBaseLevelState() != LevelState::Menu ||
            CommonLevelsManager::Instance()->CurrentLevelInfo()->Name != LevelName)
            continue;
        if (!output.OpenRecorder())
            throw std::runtime_error("OpenAL cannot mix into memory");
        if (channels == Channels::MusicAlone)
            SfxAudioSystem::Instance()->SwitchAudioAvailability();
        if (channels == Channels::EffectsAlone)
            MusicAudioSystem::Instance()->SwitchAudioAvailability();
    }
    const auto recording = EngineState<AudioOutput>().Recording();
    return {recording.begin(), recording.end()};
}

}  // namespace

void Benchmarks::MeasureMix() {
    const Take mix = RecordLevel(Channels::Both);
    const auto stretch = static_cast<std::size_t>(2 * StretchSeconds * AudioOutput::RecordingRate);
    std::vector<double> stretches;
    for (std::size_t start = 0; start + stretch <= mix.size(); start += stretch)
        stretches.push_back(RmsDecibels(std::span(mix).subspan(start, stretch)));
    const auto [quietest, loudest] = std::ranges::minmax(stretches);
    const auto clipped = std::ranges::count_if(mix, [](int sample) { return std::abs(sample) >= FullScale - 1; });

    const Take music = RecordLevel(Channels::MusicAlone);
    const Take effects = RecordLevel(Channels::EffectsAlone);
    Record("mix_rms_dbfs", RmsDecibels(mix),
           fmt::format("over {:.1f} s of {} from menu to menu, every half second {:.1f} to {:.1f}; the music alone "
                       "{:.1f}, the effects alone {:.1f}",
                       Seconds(mix), LevelName, quietest, loudest, RmsDecibels(music), RmsDecibels(effects)));
    Record("mix_peak_dbfs", PeakDecibels(mix),
           fmt::format("{} samples at full scale; the music alone {:.1f}, the effects alone {:.1f}", clipped,
                       PeakDecibels(music), PeakDecibels(effects)));
}

}  // namespace throng
