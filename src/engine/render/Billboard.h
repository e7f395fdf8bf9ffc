#pragma once

#include "engine/scene/Component.h"

namespace throng {

/// Keeps its object turned as the main camera is, so that sprites and texts on it face the screen.
class Billboard : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    bool _staysUpright = false;
};

}  // namespace throng
