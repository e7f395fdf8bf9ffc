/*
 * Turns a progress value into an image's fill amount or into a formatted percentage, on a
 * component that is looked up when progress is applied.
 */
#include "framework/ui/elements/ProgressUiElements.h"

#include "engine/base/Text.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/data/Fields.h"
#include "framework/core/math/MathUtils.h"
#include "framework/ui/OwnComponent.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

void ImageProgressUiElement::Describe(Fields& fields) {
    ProgressUiElementBase::Describe(fields);
    fields("progressImage", _progressImage);
}

void ImageProgressUiElement::ApplyProgress(float progress) {
    OrOwn(_progressImage, *this)->SetFillAmount(progress);
}

void TextProgressUiElement::Describe(Fields& fields) {
    ProgressUiElementBase::Describe(fields);
    fields("progressText", _progressText);
    fields("textFormat", _textFormat);
}

void TextProgressUiElement::ApplyProgress(float progress) {
    // A progress of 0.256 becomes 25.6 and is rounded to 26, which the default format shows as
    // 26%. Nothing is clamped here, so 1.5 would read 150%.
    OrOwnAdded(_progressText, *this)->SetText(FormatText(_textFormat, MathUtils::RoundToInt(progress * 100)));
}

}  // namespace throng
