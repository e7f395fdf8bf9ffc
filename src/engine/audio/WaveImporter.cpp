#include "engine/audio/WaveImporter.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Files.h"

#include <stdexcept>

namespace throng {

namespace {

constexpr std::size_t FileHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::uint32_t IntegerEncoding = 1;
constexpr std::uint32_t ExtendedEncoding = 0xfffe;  ///< The real encoding follows later in the chunk.
constexpr std::uint32_t MaxSampleRate = 384000;

struct WaveFormat {
    int ChannelCount = 0;
    int SampleRate = 0;
    std::size_t SampleSize = 0;
};

void Expect(bool condition, const char* fault) {
    if (!condition)
        throw std::runtime_error(fault);
}

std::uint32_t ReadNumber(std::string_view bytes, std::size_t offset, std::size_t size) {
    Expect(offset + size <= bytes.size(), "the sound file is cut short");
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
    return value;
}

std::string_view FindChunk(std::string_view file, std::string_view tag) {
    for (std::size_t start = FileHeaderSize;;) {
        const std::size_t size = ReadNumber(file, start + 4, 4);
        Expect(size <= file.size() - start - ChunkHeaderSize, "the sound file is cut short");
        if (file.substr(start, 4) == tag)
            return file.substr(start + ChunkHeaderSize, size);
        start += ChunkHeaderSize + size + size % 2;
    }
}

WaveFormat ReadFormat(std::string_view chunk) {
    std::uint32_t encoding = ReadNumber(chunk, 0, 2);
    if (encoding == ExtendedEncoding)
        encoding = ReadNumber(chunk, 24, 2);
    const std::uint32_t channels = ReadNumber(chunk, 2, 2);
    const std::uint32_t rate = ReadNumber(chunk, 4, 4);
    const std::uint32_t bits = ReadNumber(chunk, 14, 2);

    Expect(encoding == IntegerEncoding && bits % 8 == 0 && bits >= 8 && bits <= 32,
           "the samples must be integers of 8, 16, 24 or 32 bits");
    Expect(channels == 1 || channels == 2, "a sound must be mono or stereo");
    Expect(rate > 0 && rate <= MaxSampleRate, "the sample rate is out of range");
    return {static_cast<int>(channels), static_cast<int>(rate), bits / 8};
}

std::vector<std::int16_t> ReadSamples(std::string_view chunk, const WaveFormat& format) {
    const std::size_t size = format.SampleSize;
    std::vector<std::int16_t> samples(chunk.size() / (size * format.ChannelCount) * format.ChannelCount);
    Expect(!samples.empty(), "the sound has no samples");

    const auto* bytes = reinterpret_cast<const unsigned char*>(chunk.data());
    for (std::int16_t& sample : samples) {
        // 8-bit samples are unsigned; of a wider one, the two high bytes are kept.
        sample = static_cast<std::int16_t>(size == 1 ? (bytes[0] - 128) * 256 : bytes[size - 1] << 8 | bytes[size - 2]);
        bytes += size;
    }
    return samples;
}

}  // namespace

ImportedFile WaveImporter::Import(const std::filesystem::path& file, const std::string& /*name*/) {
    const std::optional<std::string> bytes = ReadFile(file);
    Expect(bytes.has_value(), "the file cannot be read");
    Expect(bytes->size() >= FileHeaderSize && bytes->starts_with("RIFF") && bytes->substr(8, 4) == "WAVE",
           "not a WAV file");

    const WaveFormat format = ReadFormat(FindChunk(*bytes, "fmt "));
    return {.Main = std::make_unique<AudioClip>(format.SampleRate, format.ChannelCount,
                                                ReadSamples(FindChunk(*bytes, "data"), format))};
}

}  // namespace throng
