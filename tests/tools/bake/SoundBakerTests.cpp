/*
 * Bakes short recipes, decodes the resulting wave bytes back into samples and measures those:
 * their peak with a plain maximum, their pitch with LevelAt. The score parser and the oscillator
 * are also tested directly, without a bake around them.
 */
#include "bake/sound/Oscillator.h"
#include "bake/sound/Score.h"
#include "bake/sound/SoundBaker.h"
#include "engine/base/Math.h"
#include "engine/data/Formats.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <complex>
#include <cstring>

namespace throng {

namespace {

// Skips the 44 bytes of header, which the wave must at least have, and scales the 16-bit numbers
// so that 32767 becomes 1. Stereo stays interleaved.
Samples Decode(const std::string& wave) {
    constexpr std::size_t headerSize = 44;
    std::vector<std::int16_t> numbers((wave.size() - headerSize) / 2);
    std::memcpy(numbers.data(), wave.data() + headerSize, numbers.size() * 2);
    Samples samples;
    for (const std::int16_t number : numbers)
        samples.push_back(number / 32767.0f);
    return samples;
}

// Correlates the samples with one frequency. A sine of amplitude a sums to about a * size / 2, so
// the factor 2 / size gives back a. The samples must not be empty.
double LevelAt(const Samples& samples, double hertz) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < samples.size(); ++i)
        sum += std::polar(1.0, 2 * Pi * hertz * i / SampleRate) * double{samples[i]};
    return std::abs(sum) * 2 / samples.size();
}

// The chord starts at step 0 and "-*2" holds it for two more, hence length 3. The bar line takes
// no step, the "-" after the rest lengthens nothing, and "_" halves the loudness, which puts Bb3
// at step 5.
TEST(Score, ReadsChordsHoldsRestsAndRepeats) {
    const Score score = ParseScore("A4+C#5 -*2 . | - Bb3_ 100 . |");
    const auto note = [](int step, int length, float hertz, float loudness) {
        return testing::FieldsAre(step, length, testing::FloatNear(hertz, 0.1f), loudness);
    };
    EXPECT_EQ(score.StepCount, 8);
    EXPECT_THAT(score.Notes, testing::ElementsAre(note(0, 3, 440, 1), note(0, 3, 554.4f, 1), note(5, 1, 233.1f, 0.5f),
                                                  note(6, 1, 100, 1)));

    for (const char* bad : {"", ". .", "H4", "C", "C4+", "C4*0", "-5", "C4 C4 | C4 |"})
        EXPECT_THROW(ParseScore(bad), DataError) << bad;
}

TEST(SoundBaker, ASoundIsInTuneAndReachesItsPeak) {
    const Samples sound =
        Decode(BakeSound(ParseYaml("{peak: -6, layers: [{wave: Marimba, notes: A4, decay: 1}]}", "A")));
    // -6 decibels is 10^(-6/20) = 0.501 of full scale. The peak may be on either side of zero.
    EXPECT_NEAR(std::max(std::ranges::max(sound), -std::ranges::min(sound)), 0.501f, 0.001f);
    EXPECT_GT(LevelAt(sound, 440), 5 * std::max(LevelAt(sound, 430), LevelAt(sound, 450)));
}

TEST(SoundBaker, ALimitHoldsTheLoudestMomentsDownToTheRest) {
    // A note, and half a second later one that is half as loud.
    for (const auto [limit, softOverLoud] : {std::pair{0, 0.5f}, {3, 0.708f}, {9, 1.0f}}) {
        const Samples sound = Decode(BakeSound(ParseYaml(
            fmt::format("{{peak: -3, limit: {}, layers: [{{wave: Sine, notes: A4 E5_, step: 0.5, decay: 0.3}}]}}",
                        limit),
            "A")));
        const auto peakOf = [](std::span<const float> part) {
            return std::max(std::ranges::max(part), -std::ranges::min(part));
        };
        const float loud = peakOf(std::span(sound).first(SampleRate / 2));
        const float soft = peakOf(std::span(sound).subspan(SampleRate / 2));
        EXPECT_NEAR(std::max(loud, soft), 0.708f, 0.002f) << limit;
        EXPECT_NEAR(soft / loud, softOverLoud, 0.02f) << limit;
    }
}

TEST(SoundBaker, AHighSawHardlyAliases) {
    const Samples saw = Oscillate(Wave::Saw, Samples(SampleRate, 3000), {});
    // Once sampled, the 14th harmonic at 42,000 Hz cannot be told from SampleRate - 42,000. In a
    // plain saw it would have 1/14 of the fundamental's level.
    EXPECT_LT(LevelAt(saw, SampleRate - 14 * 3000), LevelAt(saw, 3000) / 1000);
}

TEST(SoundBaker, MusicRingsOnIntoItsOwnStart) {
    const Samples music = Decode(BakeMusic(ParseYaml(
        "{tempo: 120, beats: 2, peak: 0, reverb: {amount: 0.3}, tracks: [{notes: . . . A2, attack: 0.02, decay: 3}]}",
        "A")));
    // Two beats at 120 a minute last one second, and each moment has a left and a right number.
    ASSERT_EQ(music.size(), 2u * SampleRate);
    // The pattern opens with rests, so sound in these first 1000 moments can only be a ring
    // carried over from the end.
    EXPECT_GT(std::ranges::max(std::span(music).first(2000)), 0.2f);
    // Compares the first left number with the last left one: a jump between them would click at
    // each loop.
    EXPECT_NEAR(music.front(), music[music.size() - 2], 0.02f);
}

TEST(SoundBaker, FaultyRecipesAreRefused) {
    for (const char* recipe : {"layers: []", "layers: [{volume: 0}]", "layers: [{wave: Kazoo}]",
                               "layers: [{attack: 0}]", "{peak: 3, layers: [{}]}", "{limit: -1, layers: [{}]}"})
        EXPECT_THROW(BakeSound(ParseYaml(recipe, "A")), std::runtime_error) << recipe;
    // Three steps do not fill four beats evenly.
    EXPECT_THROW(BakeMusic(ParseYaml("{beats: 4, tracks: [{notes: C4 D4 E4}]}", "A")), DataError);
}

}  // namespace

}  // namespace throng
