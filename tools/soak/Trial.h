#pragma once

#include "engine/base/RandomSource.h"

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace throng {

/// One seed of a soak run. It has a process and a folder to itself, and fails by throwing, crashing or hanging.
class Trial {
public:
    Trial(std::uint64_t seed, std::filesystem::path folder);

    std::uint64_t Seed() const { return _seed; }
    RandomSource& Dice() { return _dice; }
    bool Chance(float probability) { return _dice.Value() < probability; }
    template <class Items>
    const auto& Pick(const Items& items) {
        return items[_dice.Range(0, static_cast<int>(std::size(items)))];
    }

    std::filesystem::path PathOf(std::string_view name) const { return _folder / name; }

    /// Adds to the run's totals.
    void Count(std::string_view what, int amount = 1) const;
    /// Printed if the trial fails, however it fails.
    void Note(std::string_view text) const;

    std::map<std::string, int> Counts() const;
    std::string Notes() const;

private:
    std::uint64_t _seed;
    std::filesystem::path _folder;
    RandomSource _dice;
};

template <class... Args>
void Expect(bool condition, fmt::format_string<Args...> complaint, Args&&... arguments) {
    if (!condition)
        throw std::runtime_error(fmt::format(complaint, std::forward<Args>(arguments)...));
}

struct TrialOptions {
    std::uint64_t FirstSeed = 1;
    int Count = 1;
    int Jobs = 1;
    int ProcessorSeconds = 300;  ///< A trial that needs more has hung.
    int Megabytes = 2000;
};

/// Prints each failure and then the totals. Returns whether every trial passed.
bool RunTrials(const TrialOptions& options, const std::function<void(Trial&)>& run);

}  // namespace throng
