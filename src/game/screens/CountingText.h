#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/ui/screens/IScreenComponent.h"

#include <string>

namespace throng {

class AudioSystemUnit;

/// Makes the text on its object count up from 0, ticking as it goes.
class CountingText : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;

    void CountTo(int target);
    void Hide() override { _count.Kill(); }

private:
    void Write(int number);

    std::string _format = "{0}";
    float _delay = 0;  ///< Real seconds, like the duration.
    float _duration = 1;
    int _steps = 14;
    Ref<AudioSystemUnit> _stepSound;

    Tween _count;
};

}  // namespace throng
