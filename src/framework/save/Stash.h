#pragma once

#include "engine/device/SaveFiles.h"

#include <optional>
#include <string_view>

namespace throng {

/// Saved values by key. A save is staged, and its file is written in the frame after the first save to it; loads see
/// staged values. T is anything that data can hold, records with a Describe included, and is copied when it is saved.
class Stash {
public:
    static constexpr std::string_view DefaultFile = SaveFiles::DefaultFile;

    /// Never throws: a value that cannot be staged is logged.
    template <class T>
    static void Save(std::string_view key, const T& value, std::string_view file = DefaultFile) {
        try {
            MarkToSave(key, ToData(value), file);
        } catch (const std::exception& error) {
            LogCannotSave(file, error);
        }
    }

    template <class T>
    static T Load(std::string_view key, T defaultValue) {
        return Load<T>(key, DefaultFile, std::move(defaultValue));
    }

    /// A value of another type is logged and gives the default. One from the disk is logged once: the default is
    /// saved in its place.
    template <class T>
    static T Load(std::string_view key, std::string_view file, T defaultValue) {
        const bool isStaged = IsStaged(key, file);
        try {
            if (const std::optional<DataNode> value = Find(key, file))
                return SaveFiles::Decode<T>(*value, key);
        } catch (const SaveTypeError& error) {
            LogCannotLoad(error, isStaged);
            if (!isStaged)
                Save(key, defaultValue, file);
        }
        return defaultValue;
    }

    /// Throws a SaveError that names the file if there is no such value.
    template <class T>
    static T LoadRequired(std::string_view key, std::string_view file = DefaultFile) {
        return SaveFiles::Decode<T>(FindRequired(key, file), key);
    }

    /// Nothing, and no complaint, if the value is missing or of another type: for keys whose type has changed.
    template <class T>
    static std::optional<T> TryLoad(std::string_view key, std::string_view file = DefaultFile) {
        try {
            return LoadRequired<T>(key, file);
        } catch (const SaveError&) {
            return std::nullopt;
        }
    }

    /// Asks the file alone: a key that is only staged does not exist yet.
    static bool KeyExists(std::string_view key, std::string_view file = DefaultFile);
    /// Writes all staged values now, as one pass. If the disk refuses it, they stay staged and are tried again later.
    static void SaveCache();
    /// The same for the last pass before the process ends, which has no later: a refused pass is tried again, with a
    /// short wait between tries, until it stands or `ExitRetrySeconds` have passed.
    static void SaveBeforeExit();

    static constexpr float ExitRetrySeconds = 2;
    static constexpr float ExitRetryWaitSeconds = 0.1f;
    /// Staged values are kept, and will make the file anew.
    static void DeleteFile(std::string_view file);

private:
    static void MarkToSave(std::string_view key, DataNode value, std::string_view file);
    static bool IsStaged(std::string_view key, std::string_view file);
    static std::optional<DataNode> Find(std::string_view key, std::string_view file);
    static DataNode FindRequired(std::string_view key, std::string_view file);
    static void LogCannotSave(std::string_view file, const std::exception& error);
    static void LogCannotLoad(const std::exception& error, bool isStaged);
};

}  // namespace throng
