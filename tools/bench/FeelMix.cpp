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
#include <limits>

namespace throng {

namespace {

/// Saws, recruits, coins, a key, a fight and the cannon: most of what a level can sound like.
constexpr std::string_view LevelName = "Beach3";
constexpr double FullScale = 32768;
constexpr double StretchSeconds = 0.5;
/// A stretch of the effects alone that is quieter than this has none in it, or only a faint loop.
constexpr double SilentDecibels = -40;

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

/// Of each half second.
std::vector<double> StretchDecibels(const Take& take) {
    const auto length = static_cast<std::size_t>(2 * StretchSeconds * AudioOutput::RecordingRate);
    std::vector<double> stretches;
    for (std::size_t start = 0; start + length <= take.size(); start += length)
        stretches.push_back(RmsDecibels(std::span(take).subspan(start, length)));
    return stretches;
}

double MeanDecibels(const std::vector<double>& levels) {
    if (levels.empty())
        return -std::numeric_limits<double>::infinity();
    double power = 0;
    for (const double level : levels)
        power += std::pow(10, level / 10);
    return 10 * std::log10(power / static_cast<double>(levels.size()));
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
    if (!EngineState<AudioOutput>().IsOpen())
        throw std::runtime_error(fmt::format("the menu of {} never showed", LevelName));
    const auto recording = EngineState<AudioOutput>().Recording();
    return {recording.begin(), recording.end()};
}

}  // namespace

void Benchmarks::MeasureMix() {
    const Take mix = RecordLevel(Channels::Both);
    const auto [quietest, loudest] = std::ranges::minmax(StretchDecibels(mix));
    const auto clipped = std::ranges::count_if(mix, [](int sample) { return std::abs(sample) >= FullScale - 1; });

    // The same play, as the game's random numbers do not depend on what is heard.
    const Take music = RecordLevel(Channels::MusicAlone);
    const Take effects = RecordLevel(Channels::EffectsAlone);
    std::vector<double> effectsWhereHeard;
    std::vector<double> musicThere;
    const std::vector<double> effectStretches = StretchDecibels(effects);
    const std::vector<double> musicStretches = StretchDecibels(music);
    for (std::size_t i = 0; i < std::min(effectStretches.size(), musicStretches.size()); ++i) {
        if (effectStretches[i] > SilentDecibels) {
            effectsWhereHeard.push_back(effectStretches[i]);
            musicThere.push_back(musicStretches[i]);
        }
    }
    Record("mix_rms_dbfs", RmsDecibels(mix),
           fmt::format("over {:.1f} s of {} from menu to menu, every half second {:.1f} to {:.1f}; the music alone "
                       "{:.1f}, the effects alone {:.1f}, and in the {} half seconds that have effects {:.1f} against "
                       "the music's {:.1f}",
                       Seconds(mix), LevelName, quietest, loudest, RmsDecibels(music), RmsDecibels(effects),
                       effectsWhereHeard.size(), MeanDecibels(effectsWhereHeard), MeanDecibels(musicThere)));
    Record("mix_peak_dbfs", PeakDecibels(mix),
           fmt::format("{} samples at full scale; the music alone {:.1f}, the effects alone {:.1f}", clipped,
                       PeakDecibels(music), PeakDecibels(effects)));
}

}  // namespace throng
