#pragma once

#include "engine/base/Log.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace throng {

/// Keeps the warnings and errors that are logged while it lives.
class Complaints {
public:
    Complaints();

    const std::vector<std::string>& Errors() const { return _errors; }
    bool Mention(std::string_view text) const;
    /// Throws for any error that holds none of these texts.
    void ExpectNoErrors(std::initializer_list<std::string_view> excused = {}) const;

private:
    void Keep(LogLevel level, std::string_view message);

    std::vector<std::string> _warnings;
    std::vector<std::string> _errors;
    LogListener _listener;
};

}  // namespace throng
