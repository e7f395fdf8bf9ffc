/*
 * Runs a fever meter for as long as its screen exists. Create builds the meter, so it must come
 * before Initialize, which lends it to the screen's parts, and before Update, which advances it by
 * the frame time.
 */
#include "framework/samples/meters/FeverSampleScreen.h"

#include "engine/canvas/widgets/Button.h"
#include "engine/scene/Time.h"
#include "framework/retention/fever/FeverModeUiElement.h"

namespace throng {

namespace {

struct FeverShowInfo : ScreenBaseShowInfo, IFeverModeScreenInfo {};

}  // namespace

void FeverSampleScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("settings", _settings);
    fields("fillButton", _fillButton);
}

void FeverSampleScreen::Create() {
    ScreenBase::Create();
    _meter = std::make_unique<FeverModeInfo>(_settings);
    _meter->Initialize();
    // Bound to the meter itself, so a tap does not pass through the screen.
    _fillButton->OnClick += Bind(_meter.get(), &FeverModeInfo::AddDefaultValue);
}

void FeverSampleScreen::Initialize(const ShowInfoPtr&) {
    const auto info = std::make_shared<FeverShowInfo>();
    // A plain pointer: the screen keeps ownership, and the meter must outlive whatever reads this
    // info.
    info->FeverModeInfo = _meter.get();
    ScreenBase::Initialize(info);
}

void FeverSampleScreen::Update() {
    _meter->Update(Time::Delta());
}

}  // namespace throng
