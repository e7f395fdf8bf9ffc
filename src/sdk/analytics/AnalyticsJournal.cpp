#include "sdk/analytics/AnalyticsJournal.h"

#include "engine/base/Log.h"
#include "engine/data/Formats.h"
#include "engine/device/Device.h"
#include "engine/device/FileDescriptor.h"
#include "engine/scene/Engine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace throng {

namespace AnalyticsJournal {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Draft = ".tmp";
constexpr std::string_view Aside = ".corrupt";

/// Whether the journal has been given up for this run, which then goes on without it.
struct JournalState {
    bool IsGivenUp = false;
};

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

std::string Cause() {
    return std::error_code(errno, std::generic_category()).message();
}

/// The journal as a regular file of its own: never through a link, never waiting on a pipe.
std::unique_ptr<FileDescriptor> OpenJournal(const fs::path& path, int flags) {
    auto file = std::make_unique<FileDescriptor>(path, O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | flags);
    return file->IsRegularFile() ? std::move(file) : nullptr;
}

/// The last whole lines of `text` that fill at most half of the journal's bound.
std::string_view NewerHalf(std::string_view text) {
    if (text.size() <= MaximumBytes / 2)
        return text;
    const std::size_t cut = text.find('\n', text.size() - std::min(text.size(), MaximumBytes / 2));
    return cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
}

/// Writes the new version beside the journal, created new so that nothing planted there is written through, and
/// renames it into place.
bool Replace(const fs::path& path, std::string_view text) {
    const fs::path draft = WithSuffix(path, Draft);
    unlink(draft.c_str());
    bool isWritten = false;
    {
        const FileDescriptor written(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        isWritten = written.IsOpen() && written.WriteAll(text);
    }
    if (isWritten && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    unlink(draft.c_str());
    return false;
}

void GiveUp(const fs::path& path, std::string_view why) {
    EngineState<JournalState>().IsGivenUp = true;
    Log::Warning("The analytics journal {} is given up for this run: {}", path.string(), why);
}

}  // namespace

std::string MakeLine(std::string_view service, std::string_view event, const AnalyticsParameters& parameters) {
    DataNode values = DataNode::Map();
    for (const auto& [key, value] : parameters)
        values.Set(key, value);
    DataNode line = DataNode::Map();
    line.Set("time", FormatDateTime(CurrentDevice().UtcNow()));
    line.Set("service", std::string(service));
    line.Set("event", std::string(event));
    line.Set("parameters", std::move(values));
    return ToJson(line) + "\n";
}

void Append(std::string_view lines) {
    if (lines.empty() || EngineState<JournalState>().IsGivenUp)
        return;
    const fs::path path = CurrentDevice().Saves().Folder() / FileName;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);

    std::unique_ptr<FileDescriptor> journal = OpenJournal(path, 0);
    if (!journal) {
        // Whatever is in the way, a link, a folder or a pipe, is set aside as a damaged save is.
        Log::Warning("{} is not a regular file, and is kept as {}{}", path.string(), FileName, Aside);
        const fs::path aside = WithSuffix(path, Aside);
        fs::remove_all(aside, error);
        fs::rename(path, aside, error);
        journal = OpenJournal(path, O_EXCL);
    }
    if (!journal)
        return GiveUp(path, error ? error.message() : Cause());

    struct stat status{};
    if (fstat(journal->Number(), &status) != 0)
        return GiveUp(path, Cause());
    if (static_cast<std::size_t>(status.st_size) + lines.size() <= MaximumBytes) {
        if (!journal->WriteAll(lines))
            GiveUp(path, Cause());
        return;
    }
    // Over its bound, the journal keeps its newer half. One that cannot be read within the bound starts afresh.
    const FileReading reading = ReadRegularFile(*journal, MaximumBytes);
    if (!reading.Bytes)
        Log::Warning("{} cannot be read ({}), and starts afresh", path.string(), reading.Damage);
    const std::string text = reading.Bytes.value_or("") + std::string(lines);
    if (!Replace(path, NewerHalf(text)))
        GiveUp(path, Cause());
}

}  // namespace AnalyticsJournal

}  // namespace throng
