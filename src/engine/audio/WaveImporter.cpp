#include "engine/audio/WaveImporter.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace throng {

namespace {

constexpr std::size_t FileHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;
/// A format chunk is 16 to 40 bytes; a far longer one is damage.
constexpr std::size_t MostFormatSize = 1024;
constexpr std::uint32_t IntegerEncoding = 1;
constexpr std::uint32_t ExtendedEncoding = 0xfffe;  ///< The real encoding follows later in the chunk.
constexpr std::uint32_t MaxSampleRate = 384000;
/// Of the file, read at a time while its samples are converted.
constexpr std::size_t BlockBytes = 1 << 16;

struct WaveFormat {
    int ChannelCount = 0;
    int SampleRate = 0;
    std::size_t SampleSize = 0;
};

/// Where the samples lie in the file.
struct DataChunk {
    std::streamoff Offset = 0;
    std::size_t Size = 0;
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

std::string ReadBytes(std::ifstream& file, std::size_t size) {
    std::string bytes(size, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(size));
    Expect(static_cast<std::size_t>(file.gcount()) == size, "the sound file is cut short");
    return bytes;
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

/// Goes through the chunks for the format and the samples, reading only the format's. Of a file cut short, the
/// samples may be said to reach past its end.
std::pair<WaveFormat, DataChunk> ReadLayout(std::ifstream& file, std::uintmax_t fileSize, bool mayBeCutShort = false) {
    const std::string header = ReadBytes(file, FileHeaderSize);
    Expect(header.starts_with("RIFF") && header.substr(8, 4) == "WAVE", "not a WAV file");
    std::optional<WaveFormat> format;
    std::optional<DataChunk> data;
    for (std::uintmax_t start = FileHeaderSize; !format || !data;) {
        file.seekg(static_cast<std::streamoff>(start));
        const std::string chunkHeader = ReadBytes(file, ChunkHeaderSize);
        const std::size_t size = ReadNumber(chunkHeader, 4, 4);
        Expect(size <= fileSize - start - ChunkHeaderSize || (mayBeCutShort && chunkHeader.starts_with("data")),
               "the sound file is cut short");
        if (chunkHeader.starts_with("fmt ") && !format) {
            Expect(size <= MostFormatSize, "the sound file's format chunk is too long");
            format = ReadFormat(ReadBytes(file, size));
        } else if (chunkHeader.starts_with("data") && !data) {
            data = DataChunk{static_cast<std::streamoff>(start + ChunkHeaderSize), size};
        }
        start += ChunkHeaderSize + size + size % 2;
    }
    return {*format, *data};
}

std::vector<std::int16_t> ReadSamples(const std::filesystem::path& path, const WaveFormat& format, DataChunk data,
                                      std::size_t count) {
    std::ifstream file(path, std::ios::binary);
    Expect(file.is_open(), "the file cannot be read");
    file.seekg(data.Offset);
    std::vector<std::int16_t> samples(count);
    const std::size_t size = format.SampleSize;
    if (size == 2 && std::endian::native == std::endian::little) {
        // As they lie in the file: the music's megabytes come in a few milliseconds.
        file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(count * size));
        Expect(static_cast<std::size_t>(file.gcount()) == count * size, "the sound file is cut short");
        return samples;
    }
    const std::size_t perBlock = BlockBytes / size;
    std::string block;
    for (std::size_t first = 0; first < count; first += perBlock) {
        block = ReadBytes(file, std::min(perBlock, count - first) * size);
        const auto* bytes = reinterpret_cast<const unsigned char*>(block.data());
        for (std::size_t i = first; i < first + block.size() / size; ++i) {
            // 8-bit samples are unsigned; of a wider one, the two high bytes are kept.
            samples[i] =
                static_cast<std::int16_t>(size == 1 ? (bytes[0] - 128) * 256 : bytes[size - 1] << 8 | bytes[size - 2]);
            bytes += size;
        }
    }
    return samples;
}

std::size_t SampleCountOf(const WaveFormat& format, const DataChunk& data) {
    return data.Size / (format.SampleSize * format.ChannelCount) * format.ChannelCount;
}

}  // namespace

std::unique_ptr<Asset> WaveImporter::StandIn(const RefTarget& target, const std::filesystem::path* file) {
    // What asks for any asset, or for a template, is not asking for a sound.
    if (!file && target.Type != typeid(AudioClip))
        return nullptr;
    // Silence as long as the file says that the sound was, so that what waits for its end waits as long; one
    // sample of it where that cannot be told, since every clip has a sample.
    constexpr int unknownRate = 44100;
    WaveFormat format{.ChannelCount = 1, .SampleRate = unknownRate, .SampleSize = 2};
    std::size_t count = 1;
    try {
        Expect(file != nullptr, "the file is gone");
        std::ifstream stream(*file, std::ios::binary);
        const auto [readFormat, data] = ReadLayout(stream, std::filesystem::file_size(*file), true);
        format = readFormat;
        count = std::max(SampleCountOf(format, data), std::size_t{1});
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): one sample it is.
    }
    count += count % format.ChannelCount;
    return std::make_unique<AudioClip>(format.SampleRate, format.ChannelCount, count,
                                       [count] { return std::vector<std::int16_t>(count); });
}

ImportedFile WaveImporter::Import(const std::filesystem::path& file, const std::string& /*name*/) {
    std::ifstream stream(file, std::ios::binary);
    std::error_code unknownSize;
    const std::uintmax_t fileSize = std::filesystem::file_size(file, unknownSize);
    Expect(stream && !unknownSize, "the file cannot be read");
    const auto [format, data] = ReadLayout(stream, fileSize);
    const std::size_t count = SampleCountOf(format, data);
    Expect(count > 0, "the sound has no samples");
    // The samples are read as the sound card first needs them.
    return {.Main =
                std::make_unique<AudioClip>(format.SampleRate, format.ChannelCount, count, [file, format, data, count] {
                    return ReadSamples(file, format, data, count);
                })};
}

}  // namespace throng
