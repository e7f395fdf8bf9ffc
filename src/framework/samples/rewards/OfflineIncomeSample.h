#pragma once

#include "framework/samples/rewards/RewardSample.h"

namespace throng {

/// Starts the offline income. A first run counts as a return, so that there is something to see.
class OfflineIncomeSample : public RewardSample {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Start() override;

    int _firstMinutesAway = 0;  ///< 0 leaves a first run as it is.
};

}  // namespace throng
