#pragma once

#include "engine/data/Fields.h"

#include <fmt/format.h>

namespace throng {

/// For a field that says how many things to make or how often to repeat something, where a slip of the finger would
/// hang the game or use up its memory.
inline void DescribeCount(Fields& fields, std::string_view key, int& count, int most = 10'000) {
    fields(key, count);
    if (count > most || count < -most)
        fields.Require(false, fmt::format("'{}' is {}, but the limit is {}", key, count, count > 0 ? most : -most),
                       key);
}

}  // namespace throng
