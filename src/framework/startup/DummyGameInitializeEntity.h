#pragma once

#include "framework/startup/GameInitializeEntityBase.h"

namespace throng {

namespace GameLoading {

/// A step that only lets time pass.
class DummyGameInitializeEntity : public GameInitializeEntityBase {
public:
    void Describe(Fields& fields) override;

private:
    Task<> Load() override;

    int _dummyDelay = -1;  ///< Real milliseconds.
};

}  // namespace GameLoading

}  // namespace throng
