#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace throng {

/// Writes the frame rate into the text on its object, slowly enough to be read.
class FpsText : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    std::string _format = "{0} FPS";
    float _interval = 0.25f;  ///< In real seconds.
    float _timeLeft = 0;
};

}  // namespace throng
