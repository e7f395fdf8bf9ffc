#include "engine/device/Preferences.h"

#include "engine/base/Log.h"

namespace throng {

namespace {

constexpr std::string_view File = "Preferences.stash";

template <class T>
T ReadOr(SaveFiles& saves, std::string_view key, T fallback) {
    try {
        return saves.Read<T>(File, key).value_or(fallback);
    } catch (const SaveError& error) {
        Log::Warning("Cannot read a preference: {}", error.what());
        return fallback;
    }
}

/// A damaged file would otherwise refuse every write for good.
void WriteOverDamage(SaveFiles& saves, const DataNode& values) {
    try {
        saves.Write(File, values);
    } catch (const SaveParseError& error) {
        Log::Warning("Starting the preferences afresh: {}", error.what());
        saves.MoveAside(File);
        saves.Write(File, values);
    }
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return ReadOr(_saves, key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return ReadOr(_saves, key, fallback);
}

std::string Preferences::GetText(std::string_view key, std::string fallback) {
    return ReadOr(_saves, key, std::move(fallback));
}

void Preferences::Set(std::string_view key, DataNode value) {
    DataNode values;
    values.Set(key, std::move(value));
    try {
        WriteOverDamage(_saves, values);
    } catch (const SaveError& error) {
        Log::Error("Cannot write a preference: {}", error.what());
    }
}

}  // namespace throng
