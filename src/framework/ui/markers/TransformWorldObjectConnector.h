#pragma once

#include "framework/ui/markers/WorldObjectConnectorUiController.h"

namespace throng {

/// Makes its object a target for markers.
class WorldObjectConnectorTransformTarget : public Component, public IWorldObjectConnectorTarget {
public:
    Vector3 WorldObjectPosition() const override { return Object().Position(); }
};

/// Lists scene objects as targets.
class TransformWorldObjectConnector : public WorldObjectConnectorBase<WorldObjectConnectorTransformTarget> {};

/// The marker of a scene object.
class TransformWorldObjectConnectorUiElement
    : public WorldObjectConnectorUiElementBase<WorldObjectConnectorTransformTarget> {};

/// Keeps a marker for each listed scene object.
class TransformWorldObjectConnectorUiController
    : public WorldObjectConnectorUiControllerBase<WorldObjectConnectorTransformTarget,
                                                  TransformWorldObjectConnectorUiElement> {};

}  // namespace throng
