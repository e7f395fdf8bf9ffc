/*
 * Declares a screen component that turns fuel levels, reported by event, into the fill of an
 * image.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/screens/IScreenComponent.h"

namespace throng {

class CannonFlighterFuelController;
class Image;

/// The fuel bar of the flight screen.
class CannonFlighterFuelUiController : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;
    void Hide() override;

private:
    void ShowLevel(float level);

    Ref<Image> _fuelProggressImage;
    // Null until Initialize finds a flier; until then Show and Hide do nothing.
    Ref<CannonFlighterFuelController> _fuel;
};

}  // namespace throng
