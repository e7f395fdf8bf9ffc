/*
 * Replays a traced run one operation at a time and works out folders that a power cut may leave
 * behind. The replay keeps what the running process sees beside what the syncs have secured. A cut
 * starts from the secured names, adds back some of the later changes to names and crosses each
 * such choice with the ways that unsynced data may be left. Equal folders share one state, which
 * gathers the cuts that lead to it. Alongside, the renames and unlinks of the commit record mark
 * off the passes that PassesAllowed chooses from.
 */
#include "soak/power/PowerCuts.h"

#include "engine/base/RandomSource.h"
#include "engine/base/Text.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <climits>

namespace throng {

namespace fs = std::filesystem;

namespace {

using Kind = FolderOperation::Kind;

/// The save files and what the passes keep beside them. The folder's other files (its lock, the analytics journal)
/// are never synced, promise nothing across a cut, and are left out of every state.
const std::string SaveFileExtension = fs::path(SaveFiles::DefaultFile).extension();

// Looks for the extension anywhere in the name, so that a draft with .tmp after it counts too;
// IsSaveFile wants it at the very end and so keeps drafts out of the passes.
bool IsPassFile(std::string_view name) {
    return Contains(name, SaveFileExtension) || name.starts_with(SaveFiles::CommitRecord) ||
           name.starts_with(SaveFiles::Manifest);
}

bool IsSaveFile(const std::string& name) {
    return fs::path(name).extension() == SaveFileExtension;
}

// The commit record's own draft does not count as one, so WithoutDraftSyncs still honours its
// syncs.
bool IsDraft(std::string_view name) {
    return name.ends_with(".tmp") && !name.starts_with(SaveFiles::CommitRecord);
}

/// One way that the files' unsynced data may be left: all of it kept, all lost, or half of one file's append kept.
struct DataCut {
    std::string How;
    std::map<int, std::string> Contents;  ///< Where a file is not as the operations left it.
};

class CutMaker {
public:
    CutMaker(const std::vector<FolderOperation>& operations, const PowerCutOptions& options)
        : _operations(operations), _options(options), _dice(options.Seed) {}

    PowerCutModel Make() {
        // Pass 0 stands and is durable from cut 0, so PassesAllowed has an answer from the start.
        // The three lists grow together and share their index.
        _model.Passes = {{}};
        _model.StandsFrom = {0};
        _model.DurableFrom = {0};
        _model.Operations = static_cast<int>(_operations.size());
        bool isPassOpen = false;
        for (int cut = 1; cut <= _model.Operations; ++cut) {
            const FolderOperation& operation = _operations[cut - 1];
            if (operation.What == Kind::Rename && operation.NewName == SaveFiles::CommitRecord) {
                // The pass before has not unlinked its record, so its files are taken as they are
                // now, before Take applies this rename.
                if (isPassOpen)
                    _model.Passes.back() = LiveSaveFiles();
                _model.Passes.emplace_back();
                _model.StandsFrom.push_back(cut);
                // INT_MAX means not durable yet. The next SyncFolder lowers it to its own cut;
                // passes that were already durable hold a smaller number, which min keeps.
                _model.DurableFrom.push_back(INT_MAX);
                isPassOpen = true;
            }
            Take(cut - 1);
            if (operation.What == Kind::SyncFolder) {
                for (int& durable : _model.DurableFrom)
                    durable = std::min(durable, cut);
            }
            if (isPassOpen && operation.What == Kind::Unlink && operation.Name == SaveFiles::CommitRecord) {
                _model.Passes.back() = LiveSaveFiles();
                isPassOpen = false;
            }
            // A cut is the number of operations taken. The last one is modelled whatever the
            // stride: 10 operations with a stride of 4 give the cuts 4, 8 and 10. Stride must not
            // be 0.
            if (cut % _options.Stride == 0 || cut == _model.Operations)
                AddCut(cut);
        }
        if (isPassOpen)
            _model.Passes.back() = LiveSaveFiles();
        return std::move(_model);
    }

private:
    void Take(std::size_t index) {
        const FolderOperation& operation = _operations[index];
        switch (operation.What) {
        case Kind::Create:
        case Kind::Rename:
        case Kind::Unlink:
            Rename(_liveNames, operation);
            _unsyncedNames.push_back(index);
            break;
        case Kind::Write: {
            std::string& contents = _live[operation.File];
            // A write past the end fills the gap with zeros: 5 bytes at offset 12 of a 10-byte
            // file make it 17 long, with bytes 10 and 11 zero.
            if (contents.size() < operation.Offset + operation.Bytes.size())
                contents.resize(operation.Offset + operation.Bytes.size());
            contents.replace(operation.Offset, operation.Bytes.size(), operation.Bytes);
            break;
        }
        case Kind::Truncate: _live[operation.File].resize(operation.Offset); break;
        case Kind::Sync:
            if (!(_options.WithoutDraftSyncs && IsDraft(operation.Name)))
                _synced[operation.File] = _live[operation.File];
            break;
        case Kind::SyncFolder:
            _syncedNames = _liveNames;
            _unsyncedNames.clear();
            break;
        }
    }

    // Serves both the live names and those that AddCut rebuilds. The operation carries its file
    // number, so a Rename whose Create was lost still puts the file under its new name, and
    // erasing an absent name does nothing.
    static void Rename(std::map<std::string, int>& names, const FolderOperation& operation) {
        if (operation.What != Kind::Create)
            names.erase(operation.Name);
        if (operation.What != Kind::Unlink)
            names[operation.What == Kind::Rename ? operation.NewName : operation.Name] = operation.File;
    }

    SavedState LiveSaveFiles() const {
        SavedState state;
        for (const auto& [name, file] : _liveNames) {
            if (IsSaveFile(name))
                state[name] = _live.at(file);
        }
        return state;
    }

    // The cut with all data kept is there even when everything is synced. One cut loses the
    // unsynced data of all pass files at once, while each half append changes a single file: with
    // 100 bytes synced and 160 live, it keeps 130.
    std::vector<DataCut> DataCuts() const {
        std::vector<DataCut> cuts{{.How = "all data kept"}};
        DataCut lost{.How = "the unsynced data lost"};
        // Deleted files stay in _live, because a cut may undo their unlink.
        for (const auto& [file, contents] : _live) {
            const auto synced = _synced.find(file);
            const std::string& kept = synced == _synced.end() ? Nothing : synced->second;
            if (contents == kept || !IsPassFile(NameOf(file)))
                continue;
            lost.Contents[file] = kept;
            if (contents.size() > kept.size() && contents.starts_with(kept)) {
                cuts.push_back(
                    {.How = fmt::format("half of the unsynced append to {} kept", NameOf(file)),
                     .Contents = {{file, contents.substr(0, kept.size() + (contents.size() - kept.size()) / 2)}}});
            }
        }
        if (!lost.Contents.empty())
            cuts.push_back(std::move(lost));
        return cuts;
    }

    std::string NameOf(int file) const {
        for (const auto& [name, named] : _liveNames) {
            if (named == file)
                return name;
        }
        for (std::size_t i = _operations.size(); i-- > 0;) {
            if (_operations[i].File == file)
                return _operations[i].Name;
        }
        return "a deleted file";
    }

    /// Which of the changes to names since the folder's last sync each disk may keep.
    std::vector<std::pair<std::vector<bool>, std::string>> NameCuts(Disk disk) {
        const std::size_t count = _unsyncedNames.size();
        const auto told = [&](std::size_t i) { return "'" + _operations[_unsyncedNames[i]].Describe() + "'"; };
        std::vector<std::pair<std::vector<bool>, std::string>> cuts;
        if (disk == Disk::InOrder) {
            // Three changes give four masks: none, the first, the first two, all. Without changes,
            // the one empty mask still gives AddCut a folder to build.
            for (std::size_t kept = 0; kept <= count; ++kept) {
                std::vector<bool> mask(count, false);
                std::fill_n(mask.begin(), kept, true);
                cuts.emplace_back(
                    std::move(mask),
                    kept == count ? fmt::format("the {} changes to names since the folder's last sync kept", count)
                    : kept == 0   ? fmt::format("the {} changes to names since the folder's last sync undone", count)
                                  : fmt::format("the changes to names kept up to {} of {}", told(kept - 1), count));
            }
            return cuts;
        }
        // A single change can only be kept or lost, and the in-order masks hold both.
        if (count < 2)
            return cuts;
        for (std::size_t dropped = 0; dropped < count; ++dropped) {
            std::vector<bool> mask(count, true);
            mask[dropped] = false;
            cuts.emplace_back(
                std::move(mask),
                fmt::format("of the {} changes to names since the folder's last sync, {} lost", count, told(dropped)));
        }
        // For two changes the masks of both disks already cover all four subsets, so random ones
        // start at three. The draws come in a fixed order, which lets a seed repeat them.
        for (int subset = 0; subset < _options.RandomSubsets && count > 2; ++subset) {
            std::vector<bool> mask(count);
            std::vector<std::string> kept;
            for (std::size_t i = 0; i < count; ++i) {
                mask[i] = _dice.Value() < 0.5f;
                if (mask[i])
                    kept.push_back(told(i));
            }
            cuts.emplace_back(std::move(mask),
                              fmt::format("of the {} changes to names since the folder's last sync, "
                                          "only these kept: {}",
                                          count, kept.empty() ? "none" : fmt::format("{}", fmt::join(kept, ", "))));
        }
        return cuts;
    }

    void AddCut(int cut) {
        const std::vector<DataCut> dataCuts = DataCuts();
        for (const Disk disk : {Disk::InOrder, Disk::Reordering}) {
            if (!_options.Disks[static_cast<int>(disk)])
                continue;
            // With three unsynced changes, two data cuts and the default options, the in-order
            // disk gives 4 * 2 cuts and the reordering one (3 + 4) * 2. Kept changes are replayed
            // in their first order on both disks; reordering shows only in which ones are missing.
            for (const auto& [mask, namesHow] : NameCuts(disk)) {
                std::map<std::string, int> names = _syncedNames;
                for (std::size_t i = 0; i < mask.size(); ++i) {
                    if (mask[i])
                        Rename(names, _operations[_unsyncedNames[i]]);
                }
                for (const DataCut& data : dataCuts) {
                    SavedState files;
                    for (const auto& [name, file] : names) {
                        if (!IsPassFile(name))
                            continue;
                        const auto changed = data.Contents.find(file);
                        files[name] = changed != data.Contents.end() ? changed->second : _live[file];
                    }
                    // The size is read before the push, so a new folder maps to the index it is
                    // about to get. For a known folder only the cut is added.
                    const auto [found, isNew] = _known.try_emplace(std::move(files), _model.States.size());
                    if (isNew)
                        _model.States.push_back({.Files = found->first});
                    _model.States[found->second].Cuts.push_back(
                        {.Kind = disk,
                         .Cut = cut,
                         .How = fmt::format("'{}', {}, {}", _operations[cut - 1].Describe(), namesHow, data.How)});
                }
            }
        }
    }

    static inline const std::string Nothing;

    // Held by reference, so the caller's operations must outlive this object.
    const std::vector<FolderOperation>& _operations;
    PowerCutOptions _options;
    RandomSource _dice;
    PowerCutModel _model;
    std::map<std::string, int> _liveNames;
    std::map<std::string, int> _syncedNames;
    std::map<int, std::string> _live;
    std::map<int, std::string> _synced;
    // Indices into _operations of the changes to names since the last SyncFolder, oldest first.
    std::vector<std::size_t> _unsyncedNames;
    std::map<SavedState, std::size_t> _known;
};

}  // namespace

// Neither list falls from one pass to the next, so the last match is the newest. If pass 1 stands
// from cut 9 and is durable from 11, and pass 2 from 20 and 22, then cut 10 gives {0, 1}, cut 21
// {1, 2} and cut 22 {2, 2}.
std::pair<int, int> PowerCutModel::PassesAllowed(int cut) const {
    int oldest = 0;
    int newest = 0;
    for (int pass = 0; pass < static_cast<int>(Passes.size()); ++pass) {
        if (DurableFrom[pass] <= cut)
            oldest = pass;
        if (StandsFrom[pass] <= cut)
            newest = pass;
    }
    return {oldest, newest};
}

PowerCutModel ModelPowerCuts(const std::vector<FolderOperation>& operations, const PowerCutOptions& options) {
    return CutMaker(operations, options).Make();
}

}  // namespace throng
