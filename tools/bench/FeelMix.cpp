#include "bench/Benchmarks.h"
#include "bench/CrowdRun.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Engine.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/MusicAudioSystem.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/levels/CommonLevelsManager.h"
#include "game/level/LevelBase.h"
#include "playtest/Session.h"
#include "playtest/player/Playthrough.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <regex>
#include <set>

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

/// The folders whose data plays the interface's sounds: its kit, screens, shops, popups and what they pay out.
constexpr std::array InterfaceFolders{"UI/", "Screens/", "Shop/", "Retention/", "Economy/", "Configs/", "Prefabs/"};
/// A click is heard as loud as the stretch of it that the ear takes in at once.
constexpr double ClickSeconds = 0.4;
/// The loudest that any interface sound may be, alone over its loudest ClickSeconds: a decibel above the music alone
/// (-17), as a level's effects sit with it, so that a click is heard on the music and never over it.
constexpr double LoudestClick = -16;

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
    Session session({.WatchesLosses = false});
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

/// Of the loudest stretch of that length.
double LoudestRmsDecibels(std::span<const std::int16_t> samples, double seconds) {
    const auto length = std::min(static_cast<std::size_t>(2 * seconds * AudioOutput::RecordingRate), samples.size());
    const auto power = [samples](std::size_t i) { return static_cast<double>(samples[i]) * samples[i]; };
    double sum = 0;
    for (std::size_t i = 0; i < length; ++i)
        sum += power(i);
    double loudest = sum;
    for (std::size_t i = length; i < samples.size(); ++i) {
        sum += power(i) - power(i - length);
        loudest = std::max(loudest, sum);
    }
    return Decibels(std::sqrt(std::max(loudest, 0.0) / static_cast<double>(std::max<std::size_t>(length, 1))));
}

/// Every sound unit that the interface's data names.
std::set<std::string> InterfaceSounds() {
    const std::regex unit(R"(\bAudio/[A-Za-z0-9]+\b)");
    std::set<std::string> names;
    for (const std::string& name : Assets().Names()) {
        if (std::ranges::none_of(InterfaceFolders, [&](std::string_view folder) { return name.starts_with(folder); }))
            continue;
        const std::optional<std::string> text = ReadFile(Assets().FileOf(name).value_or(""));
        for (auto match = std::sregex_iterator(text->begin(), text->end(), unit); match != std::sregex_iterator();
             ++match) {
            if (Assets().TryLoad<AudioSystemUnit>(match->str()))
                names.insert(match->str());
        }
    }
    return names;
}

}  // namespace

void Benchmarks::MeasureInterfaceSounds() {
    Session session({.WatchesLosses = false});
    WaitForMenu(session);
    MusicAudioSystem::Instance()->SwitchAudioAvailability();
    session.Step();
    if (!EngineState<AudioOutput>().OpenRecorder())
        throw std::runtime_error("OpenAL cannot mix into memory");
    double loudest = -std::numeric_limits<double>::infinity();
    std::string loudestName;
    std::vector<std::string> tooLoud;
    const auto hear = [&](const std::string& name, const std::function<void()>& play) {
        const std::size_t start = EngineState<AudioOutput>().Recording().size();
        play();
        session.Wait(1.5f);
        const double level = LoudestRmsDecibels(EngineState<AudioOutput>().Recording().subspan(start), ClickSeconds);
        fmt::print("  {:<22} {:6.1f} dBFS\n", name, level);
        if (level > LoudestClick)
            tooLoud.push_back(name);
        if (level > loudest)
            std::tie(loudest, loudestName) = std::pair(level, name);
    };
    for (const std::string& name : InterfaceSounds())
        hear(name, [&] { SfxAudioSystem::Instance()->Play(Assets().Load<AudioSystemUnit>(name)); });
    // As a player hears them: the settings' gear, opening and closing its drawer.
    hear("gear opening", [&] { session.Tap("Gear"); });
    hear("gear closing", [&] { session.Tap("Gear"); });
    Record("click_rms_dbfs", loudest,
           fmt::format("the loudest {} s of each interface sound alone, at most {}: {}", ClickSeconds, LoudestClick,
                       loudestName));
    if (!tooLoud.empty())
        Log::Error("louder than the mix allows: {}", fmt::join(tooLoud, ", "));
}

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
