#pragma once

#include "framework/core/singletons/SingletonMonoBehaviour.h"
#include "framework/save/MainDataSaver.h"

namespace throng {

/// A component singleton with saved data, which is loaded by the time this class's Initialize returns.
template <class T>
class DataSaverMonoBehaviour : public SingletonMonoBehaviour<T>, public IDataSaver {
public:
    void Initialize() override { MainDataSaver::Instance().Register(this); }
};

}  // namespace throng
