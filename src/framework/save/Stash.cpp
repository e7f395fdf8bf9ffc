#include "framework/save/Stash.h"

#include "engine/device/Device.h"
#include "framework/core/time/DelayManager.h"

#include <chrono>
#include <set>
#include <thread>

namespace throng {

namespace {

constexpr float RetrySeconds = 5;

SaveFiles& Files() {
    return CurrentDevice().Saves();
}

struct ReportedFaults {
    std::set<std::string> Messages;
};

/// Said once: some values are read many times before they are next saved.
bool IsFirstReport(const std::string& message) {
    return EngineState<ReportedFaults>().Messages.insert(message).second;
}

std::optional<DataNode> FindStored(std::string_view key, std::string_view file) {
    try {
        return Files().Find(file, key);
    } catch (const SaveIoError& error) {
        if (IsFirstReport(error.what()))
            Log::Error("Stash: {}", error.what());
        return std::nullopt;
    }
}

/// The values of every file that are not on the disk yet. They are written together, as one pass, in the frame after
/// the first of them, so that a kill never leaves one file newer than another. A later save joins that pass and does
/// not put it off, or a value saved in every frame would never be written.
class StagedPass : public Tracked {
public:
    const DataNode* Find(std::string_view file, std::string_view key) const {
        const auto staged = _files.find(file);
        return staged == _files.end() ? nullptr : staged->second.Find(key);
    }

    void SetValue(std::string file, std::string_view key, DataNode value) {
        _files.try_emplace(std::move(file), DataNode::Map()).first->second.Set(key, std::move(value));
        if (!_isPassDue || !_delayedSave.IsRunning()) {
            _isPassDue = true;
            SaveAfter(NextFrame{});
        }
    }

    void Save() {
        _isPassDue = false;
        _delayedSave.Stop();
        if (_files.empty())
            return;
        try {
            Files().Write(_files);
            _files.clear();
        } catch (const SaveIoError& error) {
            // The cause, not a guess at it; said once, since the same refusal comes back with every retry.
            if (IsFirstReport(error.what()))
                Log::Error("Stash: the save pass is refused: {}. Its values are kept, and tried again every {} s.",
                           error.what(), RetrySeconds);
            SaveAfter(WaitRealSeconds{RetrySeconds});
        }
    }

    void SaveBeforeExit() {
        _delayedSave.Stop();
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        const auto wait = std::chrono::duration<float>(Stash::ExitRetryWaitSeconds);
        for (int tries = 1; !_files.empty(); ++tries) {
            try {
                Files().Write(_files);
                _files.clear();
                if (tries > 1)
                    Log::Info("Stash: the last save pass stood at try {}", tries);
            } catch (const SaveIoError& error) {
                if (Clock::now() - start >= std::chrono::duration<float>(Stash::ExitRetrySeconds)) {
                    Log::Error("Stash: the last save pass was refused {} times in {} s, and what it held is lost: {}",
                               tries, Stash::ExitRetrySeconds, error.what());
                    return;
                }
                std::this_thread::sleep_for(wait);
            }
        }
    }

private:
    void SaveAfter(Wait wait) {
        _delayedSave.Stop();
        _delayedSave = DelayManager::Instance()->ExecuteRoutine(
            DelayManager::DelayedCoroutine(std::move(wait), Bind(this, &StagedPass::Save)));
    }

    SaveFiles::Changes _files;
    RoutineHandle _delayedSave;
    bool _isPassDue = false;  ///< In the next frame; a pass that the disk refused waits longer.
};

}  // namespace

bool Stash::KeyExists(std::string_view key, std::string_view file) {
    return FindStored(key, file).has_value();
}

void Stash::SaveCache() {
    RunGuarded("Saving", [] { EngineState<StagedPass>().Save(); });
}

void Stash::SaveBeforeExit() {
    RunGuarded("Saving before the exit", [] { EngineState<StagedPass>().SaveBeforeExit(); });
}

void Stash::DeleteFile(std::string_view file) {
    Files().Delete(file);
}

void Stash::MarkToSave(std::string_view key, DataNode value, std::string_view file) {
    // Throws for a name that could never be written, which would otherwise be retried for ever.
    std::string name = Files().PathOf(file).filename();
    EngineState<StagedPass>().SetValue(std::move(name), key, std::move(value));
}

bool Stash::IsStaged(std::string_view key, std::string_view file) {
    return EngineState<StagedPass>().Find(file, key) != nullptr;
}

std::optional<DataNode> Stash::Find(std::string_view key, std::string_view file) {
    if (const DataNode* staged = EngineState<StagedPass>().Find(file, key))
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

void Stash::LogCannotLoad(const std::exception& error, bool isStaged) {
    if (!IsFirstReport(error.what()))
        return;
    if (isStaged)
        Log::Error("Stash: cannot load {}", error.what());
    else
        Log::Error("Stash: cannot load {}. Its default is used, and saved in its place.", error.what());
}

}  // namespace throng
