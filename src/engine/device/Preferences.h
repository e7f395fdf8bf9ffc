#pragma once

#include "engine/device/SaveFiles.h"

namespace throng {

/// Small player settings, written at once. Whatever goes wrong is logged, and a read then gives the default.
/// A value that the disk refuses is kept, and tried again every few seconds.
class Preferences {
public:
    explicit Preferences(SaveFiles& saves) : _saves(saves) {}

    int GetInt(std::string_view key, int fallback = 0);
    float GetFloat(std::string_view key, float fallback = 0);
    std::string GetText(std::string_view key, std::string fallback = {});
    void Set(std::string_view key, DataNode value);
    void RetryRefusedWrites(float realSeconds);

private:
    template <class T>
    T ReadOr(std::string_view key, T fallback);
    void Write();

    SaveFiles& _saves;
    DataNode _unwritten = DataNode::Map();
    float _secondsSinceWrite = 0;
};

}  // namespace throng
