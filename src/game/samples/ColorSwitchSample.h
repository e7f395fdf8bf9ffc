#pragma once

#include "framework/ui/screens/ScreenBase.h"

namespace throng {

class Image;

/// The screen of Samples/ColorSwitch. Nothing in a run uses the colour that is drawn, so a swatch shows it.
class ColorSwitchSampleScreen : public ScreenBase {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Ref<Image> _swatch;
};

/// Opens Samples/ColorSwitch.
class ColorSwitchSampleStarter : public Component {
private:
    void Start() override;
};

}  // namespace throng
