/*
 * Turns recipes into finished WAV bytes. The recipe structs read and check their fields, each
 * starting with those of its base. Every layer or track is then parsed, performed and mixed, and
 * the echoes of the mix are laid on top. Rumble goes next, and the end is wrapped or trimmed.
 * Limiting and normalising come last, because echoes and wrapped tails can still raise the peak
 * that they measure.
 */
#include "bake/sound/SoundBaker.h"

#include "bake/sound/Part.h"
#include "bake/sound/Reverb.h"
#include "engine/data/Fields.h"

#include <cmath>

namespace throng {

namespace {

constexpr double LongestSeconds = 600;

/// What sounds and music both end with.
struct Mastering {
    // Relative to full scale, so -9 puts the loudest sample at about 0.35.
    float PeakDecibels = -9;
    // At 0 the limiter does nothing.
    float LimitDecibels = 0;
    Reverb Room;

    void Describe(Fields& fields) {
        fields("peak", PeakDecibels);
        fields("limit", LimitDecibels);
        fields("reverb", Room);
        fields.Require(PeakDecibels <= 0, "the peak must not be above 0 dB");
        fields.Require(LimitDecibels >= 0 && LimitDecibels <= 12, "limit must be from 0 to 12 dB");
    }

    void Finish(std::span<Samples> channels, bool isLoop) const {
        // The limiter lowers only the loud moments, and normalising then lifts everything to the
        // wanted peak. In the other order the result would end up below it.
        Limit(channels, LimitDecibels, isLoop);
        Normalize(channels, PeakDecibels);
    }
};

struct Layer : Part {
    // In seconds from the start of the sound.
    float Start = 0;
    float StepSeconds = 0.08f;

    void Describe(Fields& fields) {
        Part::Describe(fields);
        fields("start", Start);
        fields("step", StepSeconds);
        fields.Require(Start >= 0 && Start <= LongestSeconds, "start must be from 0 to 600 seconds");
        fields.Require(StepSeconds > 0 && StepSeconds <= 10, "a step lasts more than 0 and at most 10 seconds");
    }
};

struct SoundRecipe : Mastering {
    std::vector<Layer> Layers;
    // Without a value the sound plays once, and its faint tail is trimmed.
    std::optional<float> LoopSeconds;

    void Describe(Fields& fields) {
        Mastering::Describe(fields);
        fields("layers", Layers);
        fields("loop", LoopSeconds);
        // The lower bound also keeps WrapAround from a length of zero: 0.01 s is 441 samples.
        fields.Require(!LoopSeconds || (*LoopSeconds >= 0.01f && *LoopSeconds <= LongestSeconds),
                       "a loop lasts from 0.01 to 600 seconds");
    }
};

struct Track : Part {
    // Must be at least 1, since the length of a step is divided by it.
    int StepsPerBeat = 2;
    float Pan = 0;  ///< From -1, left, to 1.
    bool IsDry = false;

    void Describe(Fields& fields) {
        Part::Describe(fields);
        fields("stepsPerBeat", StepsPerBeat);
        fields("pan", Pan);
        fields("dry", IsDry);
        fields.Require(StepsPerBeat >= 1 && StepsPerBeat <= 16, "stepsPerBeat must be from 1 to 16");
        fields.Require(std::abs(Pan) <= 1, "pan must be from -1 to 1");
    }
};

struct MusicRecipe : Mastering {
    float Tempo = 120;  ///< Beats a minute.
    int BeatCount = 16;
    std::vector<Track> Tracks;

    double BeatSeconds() const { return 60.0 / Tempo; }

    void Describe(Fields& fields) {
        Mastering::Describe(fields);
        fields("tempo", Tempo);
        fields("beats", BeatCount);
        fields("tracks", Tracks);
        fields.Require(Tempo >= 20 && Tempo <= 400, "tempo must be from 20 to 400");
        // At 120 beats a minute, 16 beats last 16 * 0.5 = 8 seconds.
        fields.Require(BeatCount > 0 && BeatCount * BeatSeconds() <= LongestSeconds,
                       "music lasts at least a beat and at most 600 seconds");
    }
};

Samples PerformTrack(const Track& track, const MusicRecipe& music) {
    const Score score = ParseScore(track.Notes);
    const int stepCount = music.BeatCount * track.StepsPerBeat;
    // A score cut off midway would break the loop. With 16 beats of 2 steps there are 32 steps, so
    // a score of 8 repeats four times and one of 12 is refused.
    if (stepCount % score.StepCount != 0)
        track.Notes.Fail(fmt::format("{} steps do not fit evenly into the music's {}", score.StepCount, stepCount));
    return track.Perform(score, stepCount, music.BeatSeconds() / track.StepsPerBeat);
}

}  // namespace

std::string BakeSound(const DataNode& recipe) {
    const auto sound = FromData<SoundRecipe>(recipe);
    Samples mix;
    for (const Layer& layer : sound.Layers) {
        const Score score = ParseScore(layer.Notes);
        // Each layer plays its score once. Its notes may ring on past the last step, and the mix
        // grows to hold them.
        MixInto(mix, layer.Perform(score, score.StepCount, layer.StepSeconds), ToSampleCount(layer.Start), 1);
    }
    // A mono sound takes the left echoes alone. They are a buffer of their own, so the mix may
    // grow while they are added, and with the reverb off they are empty.
    MixInto(mix, sound.Room.Echo(mix).front(), 0, 1);
    RemoveRumble(mix);

    if (sound.LoopSeconds)
        WrapAround(mix, ToSampleCount(*sound.LoopSeconds));
    else
        TrimTail(mix);
    sound.Finish({&mix, 1}, sound.LoopSeconds.has_value());
    return EncodeWave({&mix, 1});
}

std::string BakeMusic(const DataNode& recipe) {
    const auto music = FromData<MusicRecipe>(recipe);
    std::array<Samples, 2> sides;
    Samples sentToRoom;
    for (const Track& track : music.Tracks) {
        const Samples performance = PerformTrack(track, music);
        // The squares of both gains add up to 2 wherever the track sits, which keeps its power
        // even. The middle gives 1 and 1, the far right 0 and about 1.41.
        MixInto(sides[0], performance, 0, std::sqrt(1 - track.Pan));
        MixInto(sides[1], performance, 0, std::sqrt(1 + track.Pan));
        // The room hears the tracks in mono, before panning, and its echoes spread them over both
        // sides again.
        if (!track.IsDry)
            MixInto(sentToRoom, performance, 0, 1);
    }

    const std::array<Samples, 2> echoes = music.Room.Echo(sentToRoom);
    for (std::size_t side = 0; side < sides.size(); ++side) {
        MixInto(sides[side], echoes[side], 0, 1);
        RemoveRumble(sides[side]);
        // Cuts both sides to the same length, which Limit and EncodeWave need, and lays notes and
        // echoes that ring past the last beat over the first.
        WrapAround(sides[side], ToSampleCount(music.BeatCount * music.BeatSeconds()));
    }
    music.Finish(sides, true);
    return EncodeWave(sides);
}

}  // namespace throng
