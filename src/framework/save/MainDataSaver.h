#pragma once

#include "framework/core/singletons/Singleton.h"
#include "framework/save/IDataSaver.h"

#include <vector>

namespace throng {

/// Decides when everything is saved: what has changed every five seconds, and all of it on pause. At quit, which
/// pauses first, the pause's pass is tried again until it stands or a short bound passes.
class MainDataSaver : public Singleton<MainDataSaver> {
public:
    void Initialize() override;

    /// Loads the saver's data at once.
    void Register(Ref<IDataSaver> saver);
    void Unregister(Ref<IDataSaver> saver);

    void SaveChanged();
    /// Saves everything and writes the files before returning. Change flags stay as they are.
    void SaveForce();

private:
    void OnApplicationPause(bool isPaused);
    void OnApplicationQuit();

    std::vector<Ref<IDataSaver>> _dataSavers;
};

}  // namespace throng
