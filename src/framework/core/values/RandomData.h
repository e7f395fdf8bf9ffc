#pragma once

#include "engine/data/Fields.h"
#include "engine/scene/Random.h"

#include <vector>

namespace throng {

/// The base of an entry in a RandomData.
struct RandomDataInfo {
    float Chance = 0;

    void Describe(Fields& fields) { fields("chance", Chance); }
};

/// A table from which entries are drawn by weight.
template <std::derived_from<RandomDataInfo> T>
class RandomData {
public:
    void Describe(Fields& fields) {
        fields("summ", _summ);
        fields("infos", _infos);
    }

    /// Null when the draw falls beyond the last entry.
    const T* RandomInfo() const {
        const float draw = _summ * Random().Value();
        float reached = 0;
        for (const T& info : _infos) {
            reached += info.Chance;
            if (draw <= reached)
                return &info;
        }
        return nullptr;
    }

private:
    float _summ = 0;  ///< What the chances are out of. More than their total leaves room for drawing nothing.
    std::vector<T> _infos;
};

}  // namespace throng
