#pragma once

#include "framework/ui/screens/PopupBase.h"

namespace throng {

// A screen is found by its class, so each template of Samples/Screens has one.

/// The sample's first screen.
class SampleHomeScreen : public ScreenBase {};

/// The sample's screen with scroll views.
class SampleListScreen : public ScreenBase {};

/// The sample's popup.
class SamplePopup : public PopupBase {};

/// Opens the sample, with the frame counter on.
class SampleScreensStarter : public Component {
private:
    void Start() override;
};

}  // namespace throng
