#pragma once

namespace throng {

/// Something whose data MainDataSaver loads and saves. The implementing class must be Tracked.
class IDataSaver {
public:
    virtual ~IDataSaver() = default;

    /// Whether the periodic pass may skip this saver while its change flag is clear.
    virtual bool ShouldSaveOnlyDataChange() const { return false; }
    bool IsSaveDataChanged() const { return _isSaveDataChanged; }
    void SetSaveDataChanged(bool isChanged) { _isSaveDataChanged = isChanged; }

    /// Stages the data through Stash.
    virtual void SaveData() = 0;
    virtual void LoadData() = 0;

private:
    bool _isSaveDataChanged = false;
};

}  // namespace throng
