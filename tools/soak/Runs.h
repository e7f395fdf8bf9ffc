#pragma once

#include "soak/SavedGame.h"
#include "soak/power/PowerCuts.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>

namespace throng {

class Trial;

// What one trial of each run does; see docs/soundness.md.

void PlayRoughly(Trial& trial, int levels);
void KillRepeatedly(Trial& trial, int kills, int longestLifeFrames);
void PlayOnFailingDisk(Trial& trial);

/// One run of the random player, with what its save passes left.
struct StepsRun {
    int Levels = 20;
    std::uint64_t Seed = 11;
    /// Kills before every this many steps.
    int Stride = 1;

    int Steps = 0;
    /// The step of each pass's commit, and the whole state that it leaves; first the empty folder.
    std::vector<std::pair<int, SavedState>> Passes;
    /// The most of each figure while the run had won that many levels.
    std::map<int, Progress> MostAtLevel;
};
/// Plays the run from an empty folder, telling of each step of each save pass before it is taken: a step for which
/// `onStep` returns true fails, as on a disk that refuses it.
void PlayStepsRun(const std::filesystem::path& saveFolder, const StepsRun& run,
                  const std::function<bool(SaveFiles::WriteStep)>& onStep, const std::function<void()>& onFrame = {},
                  const std::function<void(Session&)>& atEnd = {});
void MakeStepsReference(StepsRun& run);
/// Plays the run in a process of its own, and kills it before that step.
void KillBeforeStep(const std::filesystem::path& saveFolder, const StepsRun& run, int fatalStep);
/// The trial's seed tells which step.
void KillAtStep(Trial& trial, const StepsRun& run);
/// The trial's seed tells which step fails: of the run, which goes on, or of the recovery after a kill before it.
void FailAtStep(Trial& trial, const StepsRun& run);

/// The folder that one run left, and the whole state of its last passes, to be damaged a byte at a time.
struct DamageRun {
    int Levels = 3;
    std::uint64_t Seed = 11;
    /// Damages every this many bytes of each file.
    int Stride = 7;

    std::shared_ptr<TemporaryFolder> Folder;
    /// Each file, and the place in it, that a trial damages.
    std::vector<std::pair<std::string, std::size_t>> Damages;
    /// What the game loads from the last pass, and from the one before it.
    std::vector<Progress> Passes;
};
void MakeDamageReference(DamageRun& run);
void LoadDamagedPass(Trial& trial, const DamageRun& run);

/// One run of the random player, traced, and the folders that a power cut may leave between its operations.
struct PowerRun {
    int Levels = 3;
    std::uint64_t Seed = 11;
    PowerCutOptions Options;

    PowerCutModel Model;
    /// Every save file that a pass held.
    std::set<std::string> SaveFileNames;
    /// A mark for each folder that the game has started on, by a hash of its files.
    std::shared_ptr<TemporaryFolder> Starts;
};
void MakePowerReference(PowerRun& run);
/// The trial's seed tells which folder: the game starts on it, and must load one whole pass, durable or newer.
void StartAfterPowerCut(Trial& trial, const PowerRun& run);

/// Makes the saves that PlayOnDamagedSave starts from.
void MakeHealthySave(const std::filesystem::path& folder, int levels);
void PlayOnDamagedSave(Trial& trial, const std::filesystem::path& healthySave);
void PlayOnDamagedData(Trial& trial, int files, float seconds);

}  // namespace throng
