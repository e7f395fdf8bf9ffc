#pragma once

#include "soak/SavedGame.h"

#include <filesystem>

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
void MakeStepsReference(StepsRun& run);
/// The trial's seed tells which step.
void KillAtStep(Trial& trial, const StepsRun& run);

/// Makes the saves that PlayOnDamagedSave starts from.
void MakeHealthySave(const std::filesystem::path& folder, int levels);
void PlayOnDamagedSave(Trial& trial, const std::filesystem::path& healthySave);
void PlayOnDamagedData(Trial& trial, int files, float seconds);

}  // namespace throng
