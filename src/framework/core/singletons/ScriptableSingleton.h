#pragma once

#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Engine.h"

namespace throng {

/// A configuration asset that is named after its class and lies at the top of the assets.
template <class T>
class ScriptableSingleton : public Asset {
public:
    /// Never null: default values stand in for a missing asset.
    static Ref<T> Instance() {
        Ref<T>& instance = EngineState<Slot>().Object;
        if (!instance) [[unlikely]]
            instance = LoadScriptableObject();
        return instance;
    }

    static const std::string& ScriptableName() { return TypeName<T>(); }

private:
    struct Slot {
        Ref<T> Object;
    };

    static Ref<T> LoadScriptableObject() {
        if (const Ref<T> loaded = Assets().TryLoad<T>(ScriptableName()))
            return loaded;
        Log::Error("Can't find resource of {}", ScriptableName());
        return Assets().Create<T>();
    }
};

}  // namespace throng
