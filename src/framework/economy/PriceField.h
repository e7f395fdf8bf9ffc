#pragma once

#include "engine/data/Fields.h"

#include <fmt/format.h>

namespace throng {

/// For a price that is worked out from fields, told at the field that takes it below 0.
template <class T>
void RequirePrice(Fields& fields, std::string_view key, T amount, std::string_view what = {}) {
    if (amount < 0) {
        fields.Require(false,
                       fmt::format("{} {}, but a price or an amount of a currency cannot be below 0: give 0 or more",
                                   what.empty() ? fmt::format("'{}' is", key) : std::string(what), amount),
                       key);
    }
}

/// For a field that holds a price or an amount of a currency: below 0, buying would pay the player and a reward would
/// take from them.
template <class T>
void DescribePrice(Fields& fields, std::string_view key, T& amount) {
    fields(key, amount);
    RequirePrice(fields, key, amount);
}

}  // namespace throng
