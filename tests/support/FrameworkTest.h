#pragma once

#include "engine/EngineTypes.h"
#include "framework/FrameworkTypes.h"
#include "sdk/SdkTypes.h"
#include "support/EngineTest.h"

#include <fmt/ranges.h>

namespace throng {

/// An EngineTest whose data may name every class of the engine, the framework and the SDK stand-ins.
///
///     AddConfig("Toasts", "type: ToastConfig");
///     Boot();
///     GameManager::Instance()->GetConfig<ToastConfig>();
class FrameworkTest : public EngineTest {
protected:
    /// An override that adds a test's own classes calls this one too.
    void RegisterTypes(TypeRegistry& types) override {
        RegisterEngineTypes(types);
        RegisterFrameworkTypes(types);
        RegisterSdkTypes(types);
    }

    /// Adds assets, by name, to those that the GameManager holds. Call it before Boot.
    void UseConfigs(const std::vector<std::string>& names) {
        _configs.insert(_configs.end(), names.begin(), names.end());
        AddFile("Prefabs/GameManager.prefab",
                fmt::format("components:\n  GameManager:\n    gameConfigs: [{}]", fmt::join(_configs, ", ")));
    }

    /// Writes an asset of that name and gives it to the GameManager. Call it before Boot.
    void AddConfig(const std::string& name, std::string_view text) {
        AddFile(name + ".asset", text);
        UseConfigs({name});
    }

private:
    std::vector<std::string> _configs;
};

}  // namespace throng
