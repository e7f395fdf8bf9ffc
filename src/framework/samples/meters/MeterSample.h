#pragma once

#include "engine/data/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace throng {

/// Opens a sample that is all on one screen.
class MeterSample : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    ClassRef _screen;
};

}  // namespace throng
