#pragma once

#include "framework/core/singletons/Singleton.h"
#include "framework/save/MainDataSaver.h"

namespace throng {

/// A plain singleton with saved data, which is loaded by the time this class's Initialize returns.
template <class T>
class DataSaverSingleton : public Singleton<T>, public IDataSaver {
public:
    void Initialize() override { MainDataSaver::Instance().Register(this); }
};

}  // namespace throng
