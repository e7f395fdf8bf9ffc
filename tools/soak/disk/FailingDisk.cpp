#include "framework/core/time/MainGameMonoBehavour.h"
#include "playtest/player/Playthrough.h"
#include "soak/Complaints.h"
#include "soak/Runs.h"
#include "soak/SavedGame.h"
#include "soak/Trial.h"

#include <sys/resource.h>

#include <csignal>

namespace throng {

namespace {

constexpr float RecoverySeconds = MainGameMonoBehavour::SometimeUpdateTime + 1;
constexpr rlim_t RoomsInBytes[] = {0, 10, 500};

/// While it lives, the system cuts this process's files short as a full disk does. It binds the superuser too.
class FullDisk {
public:
    explicit FullDisk(rlim_t roomInBytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_usualLimit);
        const rlimit limit{.rlim_cur = roomInBytes, .rlim_max = _usualLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_usualLimit); }

private:
    rlimit _usualLimit{};
};

void PlayALevel(Session& session) {
    Playthrough(session, {.Kind = PlayerKind::Random}).Play();
    Haptics& haptics = session.GetDevice().GetHaptics();
    haptics.SetEnabled(!haptics.IsEnabled());
}

void PlayWithRefusedWrites(Trial& trial, Session& session) {
    using enum SaveFiles::WriteStep;
    // A read-only folder refuses the first step.
    constexpr SaveFiles::WriteStep steps[] = {OpenTemporary, OpenTemporary, SyncTemporary, Rename, SyncFolder};
    SaveFiles& saves = session.GetDevice().Saves();
    saves.ShouldFail = [refused = trial.Pick(steps)](SaveFiles::WriteStep step) { return step == refused; };
    PlayALevel(session);
    saves.ShouldFail = nullptr;
}

/// Returns what the game has when it dies, without saving, a little after the disk has recovered.
Progress PlayThroughOutage(Trial& trial, const SessionOptions& options) {
    const Complaints complaints;
    Session session(options);
    if (trial.Chance(0.5f)) {
        Playthrough(session, {}).Play();
        session.Restart();
    }
    if (trial.Seed() % 2 == 1) {
        trial.Count("levels on a full disk");
        const FullDisk fullDisk(trial.Pick(RoomsInBytes));
        PlayALevel(session);
    } else {
        trial.Count("levels on a disk that refuses writes");
        PlayWithRefusedWrites(trial, session);
    }
    Expect(complaints.Mention("cannot write"), "no failed write was logged");
    complaints.ExpectNoErrors({"Stash: the save pass is refused", "Cannot write a preference"});

    // Coins may still be in flight, and only then can a save pass take them.
    session.Wait(2 * RecoverySeconds);
    return Progress::Now();
}

}  // namespace

void PlayOnFailingDisk(Trial& trial) {
    const std::filesystem::path saves = trial.PathOf("saves");
    const Progress had = PlayThroughOutage(trial, SessionOver(saves, trial.Seed()));
    const Progress loaded = Progress::LoadedFrom(saves);
    for (std::size_t i = 0; i < Progress::Names.size(); ++i) {
        Expect(had.Figures[i] == loaded.Figures[i], "{}: {} when the disk had recovered, but {} after a restart",
               Progress::Names[i], had.Figures[i], loaded.Figures[i]);
    }
}

}  // namespace throng
