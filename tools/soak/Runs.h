#pragma once

#include <filesystem>

namespace throng {

class Trial;

// What one trial of each run does; see docs/soundness.md.

void PlayRoughly(Trial& trial, int levels);
void KillRepeatedly(Trial& trial, int kills, int longestLifeFrames);
void PlayOnFailingDisk(Trial& trial);

/// Makes the saves that PlayOnDamagedSave starts from.
void MakeHealthySave(const std::filesystem::path& folder, int levels);
void PlayOnDamagedSave(Trial& trial, const std::filesystem::path& healthySave);
void PlayOnDamagedData(Trial& trial, int files, float seconds);

}  // namespace throng
