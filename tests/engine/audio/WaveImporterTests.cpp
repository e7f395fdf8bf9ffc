/*
 * Builds small WAV files byte by byte, imports them from disk and compares the samples that come
 * back. The first tests call the importer directly, including its habit of reading samples late,
 * after the header. The last two put damaged files among an engine's assets: loading what uses
 * them gives silence and a warning, while CheckAll reports them as errors.
 */
#include "AudioTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WaveImporter.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

namespace throng {

namespace {

using namespace std::string_literals;

// Writes the lowest byte first, as WAV files store numbers: 8000 in 4 bytes is 40 1F 00 00 in hex.
// The size must not exceed that of size_t, or the shift would be too wide.
std::string Number(std::size_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// The 16 format bytes are encoding, channels, rate, six zero bytes and bits. The zeros fill the
// byte rate and block size, so an import that succeeds cannot depend on those.
std::string Wave(int channels, int bits, const std::string& data, int encoding = 1) {
    const std::string format =
        Number(encoding, 2) + Number(channels, 2) + Number(8000, 4) + Number(0, 6) + Number(bits, 2);
    // Its length of 3 is odd, so a padding byte follows that the length does not count. A reader
    // that missed it would look for the next chunk one byte too early.
    const std::string oddChunk = "LIST" + Number(3, 4) + "abc\0"s;
    // The sound's data begins at byte 56: 12 for the opening, 24 for the format, 12 for the odd
    // chunk and 8 for the data's own header.
    return "RIFF....WAVEfmt " + Number(16, 4) + format + oddChunk + "data" + Number(data.size(), 4) + data;
}

std::vector<std::int16_t> Import(const std::string& bytes) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "Sound.wav", bytes);
    const ImportedFile file = WaveImporter().Import(folder.Path() / "Sound.wav", "Sound");
    // Copied out while the folder and the clip still exist, since the clip reads its file only
    // when asked.
    const auto samples = dynamic_cast<AudioClip&>(*file.Main).Samples();
    return {samples.begin(), samples.end()};
}

TEST(WaveImporter, ReadsEveryIntegerWidthAndSkipsOtherChunks) {
    // 8-bit samples are unsigned around 128: C0 is 192, and (192 - 128) * 256 = 16384. The 24-bit
    // ones keep their upper 16 bits, so 400011 becomes 4000, again 16384.
    for (const std::string& file :
         {Wave(1, 8, "\xc0\x00"s), Wave(2, 16, "\x00\x40\x00\x80"s), Wave(1, 24, "\x11\x00\x40\x11\x00\x80"s)})
        EXPECT_THAT(Import(file), testing::ElementsAre(16384, -32768));
}

TEST(WaveImporter, ReadsTheSamplesWhenAskedAndAgainOnceForgotten) {
    std::vector<std::string> warnings;
    const LogListener log([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    const TemporaryFolder folder;
    const auto path = folder.Path() / "Sound.wav";
    WriteFile(path, Wave(1, 16, "\x00\x40\x00\x80"s));
    const ImportedFile file = WaveImporter().Import(path, "Sound");
    auto& clip = dynamic_cast<AudioClip&>(*file.Main);
    // Known from the header, before any sample has been read: two samples at 8000 a second.
    EXPECT_DOUBLE_EQ(clip.Length(), 2.0 / 8000);

    // Read only now, so what the file holds now.
    WriteFile(path, Wave(1, 16, "\x00\x20\x00\x10"s));
    EXPECT_THAT(clip.Samples(), testing::ElementsAre(8192, 4096));
    WriteFile(path, Wave(1, 16, "\x00\x40\x00\x80"s));
    EXPECT_THAT(clip.Samples(), testing::ElementsAre(8192, 4096)) << "kept until forgotten";
    clip.ForgetSamples();
    EXPECT_THAT(clip.Samples(), testing::ElementsAre(16384, -32768));
    EXPECT_THAT(warnings, testing::IsEmpty());

    // A file that has gone or been cut short since leaves the sound silent, at its length.
    for (const std::string& bytes : {""s, Wave(1, 16, "\x00\x40\x00\x80"s).substr(0, 58)}) {
        // The empty text stands for a file that is gone. The other ends at byte 58, after one of
        // its two samples.
        std::filesystem::remove(path);
        if (!bytes.empty())
            WriteFile(path, bytes);
        clip.ForgetSamples();
        EXPECT_THAT(clip.Samples(), testing::ElementsAre(0, 0));
    }
    EXPECT_THAT(warnings, testing::Each(testing::HasSubstr("cannot be read again")));
    // One for each failed reading.
    EXPECT_THAT(warnings, testing::SizeIs(2));

    // A clip made of samples has nothing to read them again from.
    AudioClip made(8000, 1, {1, 2});
    made.ForgetSamples();
    EXPECT_THAT(made.Samples(), testing::ElementsAre(1, 2));
}

TEST(WaveImporter, RefusesDamagedAndUnsupportedFiles) {
    // Cut at any length, even within the last sample, the file has to be refused rather than
    // imported shorter.
    const std::string good = Wave(1, 16, "abcd");
    for (std::size_t length = 0; length < good.size(); ++length)
        EXPECT_THROW(Import(good.substr(0, length)), std::runtime_error) << length;
    // In turn: no channels, no bits, floating-point samples, and no data.
    for (const std::string& file : {Wave(0, 16, "abcd"), Wave(1, 0, "abcd"), Wave(1, 32, "abcd", 3), Wave(1, 16, "")})
        EXPECT_THROW(Import(file), std::runtime_error);
}

/// A sound's file, damaged in each way that an install can be, and what the game says of it.
struct DamagedSound {
    const char* Name;
    std::optional<std::string> Bytes;  ///< None: the file is gone.
    double Seconds;                    ///< Of the silence that stands in; one sample where it cannot be told.
    const char* Fault;
};

// Adds the sounds and their prefabs in its constructor, before a test calls Boot. _whole has to be
// declared ahead of _sounds, whose initializer cuts it in half.
class DamagedSounds : public AudioTest {
protected:
    static constexpr double OneSample = 1.0 / 44100;

    const std::string _whole = Wave(1, 16, std::string(16000, 'x'));  // 1 s at 8000 Hz
    // Half of Cut's 16056 bytes still includes the whole header, so its length of 1 s can be told.
    // Garbage has no header to read, and falls back to one sample.
    const std::vector<DamagedSound> _sounds{
        {"Gone", std::nullopt, OneSample, "there is no asset 'Sounds/Gone'"},
        {"Empty", "", OneSample, "Empty.wav: is empty"},
        {"Cut", _whole.substr(0, _whole.size() / 2), 1, "Cut.wav: the sound file is cut short"},
        {"Garbage", std::string(_whole.size(), '\x9c'), OneSample, "Garbage.wav: not a WAV file"},
        {"Folder", std::nullopt, OneSample, "Folder.wav: is a folder"},
    };

    DamagedSounds() {
        for (const DamagedSound& sound : _sounds) {
            if (sound.Bytes)
                AddFile(fmt::format("Sounds/{}.wav", sound.Name), *sound.Bytes);
            // Two users of each sound show that the second one does not bring a second warning.
            for (const char* user : {"Plays", "AlsoPlays"})
                AddFile(fmt::format("{}{}.prefab", user, sound.Name),
                        fmt::format("components: {{AudioSource: {{clip: Sounds/{}}}}}", sound.Name));
        }
        // A file below this path makes Folder.wav a folder.
        AddFile("Sounds/Folder.wav/notes", "x");
    }
};

// A damaged click never takes a screen away: what plays it loads, and is silent.
TEST_F(DamagedSounds, AreSilenceOfTheirLengthWithOneWarningEach) {
    Boot();
    for (const DamagedSound& sound : _sounds) {
        for (const char* user : {"Plays", "AlsoPlays"}) {
            const auto source = Assets().Load<AudioSource>(fmt::format("{}{}", user, sound.Name));
            ASSERT_TRUE(source) << sound.Name;
            EXPECT_NEAR(source->Clip()->Length(), sound.Seconds, 1e-9) << sound.Name;
            const auto samples = source->Clip()->Samples();
            EXPECT_TRUE(std::ranges::all_of(samples, [](std::int16_t sample) { return sample == 0; })) << sound.Name;
        }
        // Counted after both users have loaded, over the whole log, by the fault that belongs to
        // this sound.
        const auto warnings = std::ranges::count_if(LogLines(), [&](const std::string& line) {
            return line.starts_with("The game goes on without it") && Contains(line, sound.Fault);
        });
        EXPECT_EQ(warnings, 1) << sound.Name;
    }
}

// The check takes no stand-in, so that a damaged sound cannot ship.
TEST_F(DamagedSounds, FailTheCheck) {
    Boot();
    EXPECT_FALSE(Assets().CheckAll());
    const std::vector<std::string> errors = TakeErrors();
    for (const DamagedSound& sound : _sounds)
        EXPECT_TRUE(std::ranges::any_of(errors, [&](const std::string& error) { return Contains(error, sound.Fault); }))
            << sound.Name;
}

}  // namespace

}  // namespace throng
