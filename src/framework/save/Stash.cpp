#include "framework/save/Stash.h"

#include "engine/device/Device.h"
#include "framework/core/time/DelayManager.h"

#include <map>
#include <set>

namespace throng {

namespace {

constexpr float RetrySeconds = 5;

SaveFiles& Files() {
    return CurrentDevice().Saves();
}

/// Runs the access; if the file is damaged, runs it again on an empty file that has taken its place.
template <class F>
auto AccessFile(std::string_view file, const F& access) {
    try {
        return access();
    } catch (const SaveParseError& error) {
        Log::Warning("Stash: {}. Starting a new file.", error.what());
        Files().MoveAside(file);
        Files().CreateEmpty(file);
        return access();
    }
}

std::optional<DataNode> FindStored(std::string_view key, std::string_view file) {
    try {
        return AccessFile(file, [&] { return Files().Find(file, key); });
    } catch (const SaveIoError& error) {
        Log::Error("Stash: {}", error.what());
        return std::nullopt;
    }
}

/// The values of one file that are not on the disk yet.
class TempWriterData : public Tracked {
public:
    explicit TempWriterData(std::string file) : _file(std::move(file)) {}

    const DataNode* Find(std::string_view key) const { return _values.Find(key); }

    void SetValue(std::string_view key, DataNode value) {
        _values.Set(key, std::move(value));
        SaveAfter(NextFrame{});
    }

    void Save() {
        _delayedSave.Stop();
        if (_values.Entries().empty())
            return;
        try {
            AccessFile(_file, [this] { Files().Write(_file, _values); });
            _values = DataNode::Map();
        } catch (const SaveIoError& error) {
            Log::Error("No disk space!");
            Log::Warning("Stash: {}", error.what());
            SaveAfter(WaitRealSeconds{RetrySeconds});
        }
    }

private:
    void SaveAfter(Wait wait) {
        _delayedSave.Stop();
        _delayedSave = DelayManager::Instance()->ExecuteRoutine(
            DelayManager::DelayedCoroutine(std::move(wait), Bind(this, &TempWriterData::Save)));
    }

    std::string _file;
    DataNode _values = DataNode::Map();
    RoutineHandle _delayedSave;
};

struct ReportedFaults {
    std::set<std::string> Messages;
};

using TempWriters = std::map<std::string, TempWriterData, std::less<>>;

}  // namespace

bool Stash::KeyExists(std::string_view key, std::string_view file) {
    return FindStored(key, file).has_value();
}

void Stash::SaveCache() {
    for (auto& [file, writer] : EngineState<TempWriters>())
        RunGuarded(file, [&] { writer.Save(); });
}

void Stash::DeleteFile(std::string_view file) {
    Files().Delete(file);
}

void Stash::MarkToSave(std::string_view key, DataNode value, std::string_view file) {
    // Throws for a name that could never be written, which would otherwise be retried for ever.
    const std::string name = Files().PathOf(file).filename();
    EngineState<TempWriters>().try_emplace(name, name).first->second.SetValue(key, std::move(value));
}

std::optional<DataNode> Stash::Find(std::string_view key, std::string_view file) {
    const TempWriters& writers = EngineState<TempWriters>();
    const auto writer = writers.find(file);
    if (const DataNode* staged = writer == writers.end() ? nullptr : writer->second.Find(key))
        return *staged;
    return FindStored(key, file);
}

DataNode Stash::FindRequired(std::string_view key, std::string_view file) {
    if (std::optional<DataNode> value = Find(key, file))
        return std::move(*value);
    throw SaveError(fmt::format("there is no key '{}' in {}", key, Files().PathOf(file).string()));
}

void Stash::LogCannotSave(std::string_view file, const std::exception& error) {
    if (file == DefaultFile)
        Log::Error("Stash: cannot save. Exception: {}", error.what());
    else
        Log::Error("Stash: cannot save with settings. Exception: {}", error.what());
}

void Stash::LogCannotLoad(const std::exception& error) {
    // Some values are read many times before they are next saved.
    if (EngineState<ReportedFaults>().Messages.insert(error.what()).second)
        Log::Error("Stash: cannot load {}", error.what());
}

}  // namespace throng
