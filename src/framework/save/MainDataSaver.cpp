/*
 * Keeps the list of savers and runs their saves on events from the main game hub. The periodic
 * pass skips savers that have nothing due, while a pause saves all and then writes out the cache.
 */
#include "framework/save/MainDataSaver.h"

#include "framework/core/time/MainGameMonoBehavour.h"
#include "framework/save/Stash.h"

#include <algorithm>

namespace throng {

namespace {

bool TrySave(IDataSaver& saver) {
    return RunGuarded("Saving " + TypeName(typeid(saver)), [&] { saver.SaveData(); });
}

}  // namespace

void MainDataSaver::Initialize() {
    const Ref<MainGameMonoBehavour> hub = MainGameMonoBehavour::Instance();
    hub->SometimeUpdateEvent += Bind(this, &MainDataSaver::SaveChanged);
    hub->ApplicationPauseEvent += Bind(this, &MainDataSaver::OnApplicationPause);
    hub->ApplicationQuitEvent += Bind(this, &MainDataSaver::OnApplicationQuit);
}

void MainDataSaver::Register(Ref<IDataSaver> saver) {
    _dataSavers.push_back(saver);
    saver->LoadData();
}

void MainDataSaver::Unregister(Ref<IDataSaver> saver) {
    // Unregistering a saver that is not in the list does nothing.
    if (const auto found = std::ranges::find(_dataSavers, saver); found != _dataSavers.end())
        _dataSavers.erase(found);
}

// Both passes walk a copy: saving may touch a singleton for the first time, which then registers.

void MainDataSaver::SaveChanged() {
    for (const Ref<IDataSaver>& saver : std::vector(_dataSavers)) {
        // A saver that does not opt into change tracking is due on every pass; one that does waits
        // for its flag. Empty references are passed over.
        const bool isDue = saver && (saver->IsSaveDataChanged() || !saver->ShouldSaveOnlyDataChange());
        // The flag is cleared only after a successful save, so a failed one is tried again next
        // pass.
        if (isDue && TrySave(*saver))
            saver->SetSaveDataChanged(false);
    }
}

void MainDataSaver::SaveForce() {
    for (const Ref<IDataSaver>& saver : std::vector(_dataSavers)) {
        if (saver)
            TrySave(*saver);
    }
    // Savers only stage their data, so the cache is written after the whole loop.
    Stash::SaveCache();
}

void MainDataSaver::OnApplicationPause(bool isPaused) {
    if (isPaused)
        SaveForce();
}

void MainDataSaver::OnApplicationQuit() {
    Stash::SaveBeforeExit();
}

}  // namespace throng
