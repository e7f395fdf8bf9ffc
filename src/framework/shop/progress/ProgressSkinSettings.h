#pragma once

#include "engine/scene/Asset.h"

#include <string>
#include <vector>

namespace throng {

/// How a skin's progress bar grows, and what its videos are called.
class ProgressSkinSettings : public Asset {
public:
    int ProgressForAdd = 20;  ///< Percent for each win or video.
    std::string ProgressTextFormat = "{0}%";
    std::string AddProgressAdPlacement = "add_skin_progress_screen";
    std::string AddSkinAdPlacement = "add_skin_screen";

    void Describe(Fields& fields) override;
};

/// The settings that hold until the player has seen more than a number of new-skin screens.
struct CurrentSkinScreenSettings {
    int NumberScreenSkinSettings = 0;
    Ref<ProgressSkinSettings> SkinSettings;

    void Describe(Fields& fields);
};

/// A bar's settings by ascending threshold. The choice among them is kept until it is forgotten.
class ProgressSkinSettingsChoice {
public:
    std::vector<CurrentSkinScreenSettings> Entries;

    /// Null when there are no entries.
    const CurrentSkinScreenSettings* Current() const;
    /// The defaults when there are none.
    const ProgressSkinSettings& Settings() const;
    void Forget() { _index.reset(); }

private:
    mutable std::optional<std::size_t> _index;
};

}  // namespace throng
