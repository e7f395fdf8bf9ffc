#pragma once

#include "framework/economy/ResourceHandler.h"
#include "framework/skins/SkinsHandlerBase.h"

namespace throng {

/// The saved singleton that keeps one kind of skin. T is the concrete kind, which supplies its Prefix.
template <class T>
class SkinsResourcesHandler : public ResourceHandler<T, SkinValue>, public SkinsHandlerBase {
public:
    void Initialize() override {
        FetchConfig();
        ResourceHandler<T, SkinValue>::Initialize();
    }
    void PostInitialize() override { CheckDefaultPurchased(); }

    void AddResource(SkinValue data) override { SkinsHandlerBase::AddResource(std::move(data)); }
    void RemoveResource(SkinValue data) override { SkinsHandlerBase::RemoveResource(std::move(data)); }

    bool ShouldSaveOnlyDataChange() const override { return true; }
    void SaveData() override { SaveChangedSkins(); }
    void LoadData() override { LoadSkins(); }

private:
    void RequestSave() override { this->SetSaveDataChanged(true); }
};

}  // namespace throng
