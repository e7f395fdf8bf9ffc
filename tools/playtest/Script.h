#pragma once

#include "engine/data/DataNode.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace throng {

class Session;

/// A playtest written down, one step a line; docs/playtest.md lists the steps.
class Script {
public:
    /// Throws a DataError for a file that cannot be read or a line that makes no sense.
    explicit Script(const std::filesystem::path& file);

    /// The command-line options of a first line such as "# --scene Samples/Canvas"; empty with no such line.
    const std::string& Options() const { return _options; }
    /// Stops at the first step that fails, with a DataError that names its line.
    void Play(Session& session) const;

private:
    struct Step {
        DataOrigin Origin;
        std::function<void(Session&)> Run;
    };

    std::string _options;
    std::vector<Step> _steps;
};

}  // namespace throng
