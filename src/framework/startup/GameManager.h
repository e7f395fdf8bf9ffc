#pragma once

#include "engine/scene/AssetDatabase.h"
#include "framework/startup/GameEntryPointBase.h"

#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace throng {

/// The main scene's entry point, and the registry from which every manager takes its configuration.
class GameManager : public GameLoading::GameEntryPointBase<GameManager> {
public:
    using ConfigsByClass = std::unordered_map<std::type_index, std::vector<Ref<Asset>>>;

    static constexpr std::string_view EmptyKey = "";

    /// Raised when the main scene starts, and then cleared. A subscriber that asks for Instance takes over the job of
    /// calling StartLoading.
    static Event<>& OnStartEvent();

    void Describe(Fields& fields) override;

    /// Of the assets of exactly that class, the first whose name contains the key, or failing that the first.
    /// With no such asset, logs an error and gives null.
    template <std::derived_from<Asset> T>
    Ref<T> GetConfig(std::string_view key = EmptyKey) {
        return static_cast<T*>(FindConfig(typeid(T), key).Get());
    }
    /// The same, with default values standing in for a missing config, so that the manager that asks offers nothing.
    template <std::derived_from<Asset> T>
    Ref<T> GetConfigOrDefault(std::string_view key = EmptyKey) {
        const Ref<T> config = GetConfig<T>(key);
        return config ? config : Assets().Create<T>();
    }

    const std::vector<Ref<Asset>>& GameConfigs() const { return _gameConfigs; }
    const ConfigsByClass& ConfigsDictionary();

    void AddMainSceneLoadingInfo(float seconds);

private:
    void Start() override;
    Ref<Asset> FindConfig(const std::type_info& type, std::string_view key);

    std::vector<Ref<Asset>> _gameConfigs;
    ConfigsByClass _configsDictionary;
};

}  // namespace throng
