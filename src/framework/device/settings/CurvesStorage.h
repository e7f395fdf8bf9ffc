#pragma once

#include "framework/core/singletons/ScriptableSingleton.h"

namespace throng {

/// Curves that any animation may share.
class CurvesStorage : public ScriptableSingleton<CurvesStorage> {
public:
    Curve PingPong;

    void Describe(Fields& fields) override { fields("pingPong", PingPong); }
};

}  // namespace throng
