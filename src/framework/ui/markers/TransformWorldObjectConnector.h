#pragma once

#include "framework/ui/markers/WorldObjectConnectorUiController.h"

namespace throng {

/// Makes its object a target for markers.
class WorldObjectConnectorTransformTarget : public Component, public IWorldObjectConnectorTarget {
public:
    Vector3 WorldObjectPosition() const override { return Object().Position(); }
};

class TransformWorldObjectConnector : public WorldObjectConnectorBase<WorldObjectConnectorTransformTarget> {};

class TransformWorldObjectConnectorUiElement
    : public WorldObjectConnectorUiElementBase<WorldObjectConnectorTransformTarget> {};

class TransformWorldObjectConnectorUiController
    : public WorldObjectConnectorUiControllerBase<WorldObjectConnectorTransformTarget,
                                                  TransformWorldObjectConnectorUiElement> {};

}  // namespace throng
