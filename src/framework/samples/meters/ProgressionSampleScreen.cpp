/*
 * Lets buttons change an experience value that the screen's progress display follows. Create
 * builds the controller from the settings and must run before Initialize, which passes it on in
 * the show info.
 */
#include "framework/samples/meters/ProgressionSampleScreen.h"

#include "engine/canvas/widgets/Button.h"
#include "framework/retention/progression/CommonProgressionUiController.h"

namespace throng {

namespace {

struct ProgressionShowInfo : ScreenBaseShowInfo, IProgressionScreenShowInfo {};

}  // namespace

void ProgressionSampleScreen::Change::Describe(Fields& fields) {
    fields("button", Button);
    fields("experience", Experience);
}

void ProgressionSampleScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("settings", _settings);
    fields("changes", _changes);
}

void ProgressionSampleScreen::Create() {
    ScreenBase::Create();
    _progression = std::make_unique<CommonProgressionController>(CommonProgressionInitInfo{.Settings = _settings});
    for (const Change& change : _changes) {
        // The gain is copied into the handler. With 30 points and a gain of -10, a tap sets 20;
        // limits on the value are left to the controller.
        change.Button->OnClick += Bind(this, [this, gain = change.Experience] {
            _progression->SetCurrentValue(_progression->CurrentValue() + gain);
        });
    }
}

void ProgressionSampleScreen::Initialize(const ShowInfoPtr&) {
    const auto info = std::make_shared<ProgressionShowInfo>();
    // Lent as a plain pointer, while the screen stays the owner.
    info->ProgressionController = _progression.get();
    ScreenBase::Initialize(info);
}

}  // namespace throng
