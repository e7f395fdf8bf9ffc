/*
 * Declares a screen that pairs each button with an amount of experience.
 */
#pragma once

#include "framework/retention/progression/CommonProgressionController.h"
#include "framework/ui/screens/ScreenBase.h"

namespace throng {

class Button;

/// Owns a player's experience, which buttons raise and lower.
class ProgressionSampleScreen : public ScreenBase {
public:
    void Describe(Fields& fields) override;
    void Create() override;
    void Initialize(const ShowInfoPtr& data) override;

private:
    struct Change {
        // Qualified, because the member has the same name as its class.
        Ref<throng::Button> Button;
        // Below zero for a button that takes experience away.
        float Experience = 0;

        void Describe(Fields& fields);
    };

    Ref<CommonProgressionSettings> _settings;
    std::vector<Change> _changes;
    // Empty until Create, which needs the settings to be loaded.
    std::unique_ptr<CommonProgressionController> _progression;
};

}  // namespace throng
