#pragma once

#include "engine/data/Fields.h"
#include "engine/scene/Asset.h"

#include <string>
#include <vector>

namespace throng {

/// The texts that the game screen flashes during a run.
class GameScreenInfoTextSettings : public Asset {
public:
    std::vector<std::string> Texts;
    float Duration = 0;  ///< Seconds.

    void Describe(Fields& fields) override {
        fields("texts", Texts);
        fields("duration", Duration);
    }
};

}  // namespace throng
