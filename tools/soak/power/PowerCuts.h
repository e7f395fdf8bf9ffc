#pragma once

#include "soak/SavedGame.h"
#include "soak/power/FolderTrace.h"

#include <array>
#include <string_view>

namespace throng {

/// What a disk may keep of the changes that were not yet synced when the power went.
enum class Disk {
    /// Keeps its changes to names in order: those since the folder's last sync are lost from some point on.
    InOrder,
    /// May keep any of the changes to names since the folder's last sync, in any order, as POSIX allows.
    Reordering,
};
constexpr std::array<std::string_view, 2> DiskNames{"in-order", "reordering"};

/// One way that a power cut leaves the folder.
struct PowerCut {
    Disk Kind = Disk::InOrder;
    int Cut = 0;  ///< The operations taken before the power went.
    std::string How;
};

/// A folder as a power cut may leave it, and each cut that leaves it so.
struct CutState {
    SavedState Files;
    std::vector<PowerCut> Cuts;
};

struct PowerCutOptions {
    std::array<bool, 2> Disks{true, true};
    /// Takes every this many cuts.
    int Stride = 1;
    /// Leaves out the syncs of the passes' drafts, so that the checker can be seen to catch a pass that trusts
    /// unsynced data.
    bool WithoutDraftSyncs = false;
    /// Sets of the unsynced changes to names, at random, beside the one-dropped ones.
    int RandomSubsets = 4;
    /// Of the random subsets, the same in every run, so that a failing trial's seed finds its folder again.
    std::uint64_t Seed = 1;
};

/// Every pass that a traced run made, when each stood and when each was on the disk for good, and the folders that a
/// power cut may leave between any two of its operations.
struct PowerCutModel {
    /// The save files once each pass is in place; the first is the empty folder.
    std::vector<SavedState> Passes;
    /// The cut from which each pass stands: its record has been renamed into place.
    std::vector<int> StandsFrom;
    /// The cut from which each pass is durable: a sync of the folder returned after its record stood.
    std::vector<int> DurableFrom;
    std::vector<CutState> States;
    int Operations = 0;

    /// The oldest and the newest pass that a start after the cut may load.
    std::pair<int, int> PassesAllowed(int cut) const;
};

PowerCutModel ModelPowerCuts(const std::vector<FolderOperation>& operations, const PowerCutOptions& options);

}  // namespace throng
