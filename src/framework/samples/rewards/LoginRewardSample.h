#pragma once

#include "framework/ui/buttons/ButtonBase.h"

namespace throng {

/// Starts the login reward.
class SampleLoginRewardButton : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void Click() override;

private:
    bool _isOncePerDay = true;
};

}  // namespace throng
