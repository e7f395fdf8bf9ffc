/*
 * Starts the main scene's loading and hands out configuration assets by class and name. Lookups go
 * through a dictionary that is filled from the list of configs on first use.
 */
#include "framework/startup/GameManager.h"

namespace throng {

namespace {

struct MainSceneEvents {
    Event<> OnStart;
};

}  // namespace

Event<>& GameManager::OnStartEvent() {
    return EngineState<MainSceneEvents>().OnStart;
}

void GameManager::Describe(Fields& fields) {
    GameEntryPointBase::Describe(fields);
    fields("gameConfigs", _gameConfigs);
}

const GameManager::ConfigsByClass& GameManager::ConfigsDictionary() {
    if (_configsDictionary.empty()) {
        for (const Ref<Asset>& config : _gameConfigs) {
            // Null entries are skipped. The key is the asset's actual class, so a config of a
            // derived class is not found under its base.
            if (const Asset* asset = config.Get())
                _configsDictionary[typeid(*asset)].push_back(config);
        }
    }
    return _configsDictionary;
}

void GameManager::AddMainSceneLoadingInfo(float seconds) {
    if (IsLogAvailable())
        AddLoadingData(fmt::format("Main scene loaded for time:{}", seconds));
}

void GameManager::Start() {
    // The event must come before the check: a subscriber that asks for Instance makes HasInstance
    // true, and loading is then left to it.
    OnStartEvent().RaiseAndClear();
    if (!HasInstance())
        Instance()->StartLoading();
}

Ref<Asset> GameManager::FindConfig(const std::type_info& type, std::string_view key) {
    const auto entry = ConfigsDictionary().find(type);
    if (entry == _configsDictionary.end()) {
        Log::Error("Config not found {}", TypeName(type));
        return nullptr;
    }
    const std::vector<Ref<Asset>>& configs = entry->second;
    const auto match = std::ranges::find_if(configs, [&](const auto& config) { return Contains(config->Name(), key); });
    // Given HardConfig and EasyConfig, the key Easy picks the second, and an unmatched key the
    // first. A stored list has at least one entry, so front is valid.
    return match == configs.end() ? configs.front() : *match;
}

}  // namespace throng
