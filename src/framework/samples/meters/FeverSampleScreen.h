#pragma once

#include "framework/retention/fever/FeverModeInfo.h"
#include "framework/ui/screens/ScreenBase.h"

namespace throng {

class Button;

/// Owns a fever meter that a button fills.
class FeverSampleScreen : public ScreenBase {
public:
    void Describe(Fields& fields) override;
    void Create() override;
    void Initialize(const ShowInfoPtr& data) override;

private:
    void Update() override;

    Ref<FeverModeSettings> _settings;
    Ref<Button> _fillButton;
    std::unique_ptr<FeverModeInfo> _meter;
};

}  // namespace throng
