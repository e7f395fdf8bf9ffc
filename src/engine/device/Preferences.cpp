/*
 * Keeps settings in one save file, with a map in memory of those not yet written. A set goes into
 * the map and then tries to write all of it; a read looks there before the file. While the map
 * holds anything, the frame's call counts towards another try.
 */
#include "engine/device/Preferences.h"

#include "engine/base/Log.h"

namespace throng {

namespace {

constexpr std::string_view File = "Preferences.stash";
constexpr float RetrySeconds = 5;

}  // namespace

template <class T>
T Preferences::ReadOr(std::string_view key, T fallback) {
    try {
        // A value still waiting is newer than the one in the file.
        if (const DataNode* value = _unwritten.Find(key))
            return SaveFiles::Decode<T>(*value, key);
        return _saves.Read<T>(File, key).value_or(fallback);
    } catch (const SaveTypeError& error) {
        // Written over, so that it is said once.
        Log::Warning("Cannot read a preference: {}. Its default is used, and saved in its place.", error.what());
        Set(key, DataNode(fallback));
    } catch (const SaveError& error) {
        Log::Warning("Cannot read a preference: {}", error.what());
    }
    return fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return ReadOr(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return ReadOr(key, fallback);
}

std::string Preferences::GetText(std::string_view key, std::string fallback) {
    return ReadOr(key, std::move(fallback));
}

void Preferences::Set(std::string_view key, DataNode value) {
    _unwritten.Set(key, std::move(value));
    Write();
}

void Preferences::RetryRefusedWrites(float realSeconds) {
    if (_unwritten.Entries().empty())
        return;
    // Each try, a new set's too, starts the wait again from 0, so a failing disk gets no try on
    // every frame.
    _secondsSinceWrite += realSeconds;
    if (_secondsSinceWrite >= RetrySeconds)
        Write();
}

void Preferences::Write() {
    _secondsSinceWrite = 0;
    try {
        _saves.Write(File, _unwritten);
        // Reached only when the write did not throw; otherwise the values stay for the next try.
        _unwritten = DataNode::Map();
    } catch (const SaveError& error) {
        Log::Error("Cannot write a preference: {}", error.what());
    }
}

}  // namespace throng
