#pragma once

#include "engine/device/SaveFiles.h"

namespace throng {

/// Small player settings, written at once. Whatever goes wrong is logged, and a read then gives the default.
class Preferences {
public:
    explicit Preferences(SaveFiles& saves) : _saves(saves) {}

    int GetInt(std::string_view key, int fallback = 0);
    float GetFloat(std::string_view key, float fallback = 0);
    std::string GetText(std::string_view key, std::string fallback = {});
    void Set(std::string_view key, DataNode value);

private:
    SaveFiles& _saves;
};

}  // namespace throng
