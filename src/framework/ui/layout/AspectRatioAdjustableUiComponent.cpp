/*
 * Applies one set of changes at creation, picked by comparing the screen's aspect ratio with the
 * configured ones. Settings are tried in list order and the first fit wins, so where two
 * tolerances overlap the order decides. When none fits, nothing is changed.
 */
#include "framework/ui/layout/AspectRatioAdjustableUiComponent.h"

#include "engine/data/Fields.h"
#include "framework/core/math/MathUtils.h"
#include "framework/core/scene/ScreenUtils.h"

#include <algorithm>

namespace throng {

void ScaleAspectRatioAdjustableImpl::Describe(Fields& fields) {
    fields("transform", _transform);
    fields("scale", _scale);
}

void AspectRatioSettings::Describe(Fields& fields) {
    fields("accuracy", Accuracy);
    fields("aspectRatio", AspectRatio);
    fields("implementations", Implementations);
}

void AspectRatioAdjustableUiComponent::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("settings", _settings);
}

void AspectRatioAdjustableUiComponent::OnCreate() {
    const auto fitting = std::ranges::find_if(_settings, [](const AspectRatioSettings& settings) {
        // With the default accuracy of 0.1, a setting of 2.1 fits a screen of 2.16 but not one of
        // 2.3.
        return MathUtils::IsEquals(settings.AspectRatio, ScreenUtils::AspectRatio(), settings.Accuracy);
    });
    if (fitting == _settings.end())
        return;
    for (const auto& implementation : fitting->Implementations)
        implementation->Apply();
}

}  // namespace throng
