/*
 * Shows the text of a localization key on a label and rewrites it when the manager announces an
 * update. UpdateLocalization does the work, called on enabling, on the event and from AddValues;
 * the event is listened to between OnEnable and OnDisable.
 */
#include "framework/ui/localization/LocalizedText.h"

#include "engine/base/Text.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/data/Fields.h"
#include "framework/ui/OwnComponent.h"
#include "framework/ui/localization/LocalizationManager.h"

namespace throng {

namespace Localization {

void LocalizedText::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("text", _text);
    fields("localizationKey", _localizationKey);
    fields("caseType", _caseType);
}

void LocalizedText::UpdateLocalization() {
    const Ref<LocalizationManager> manager = LocalizationManager::I();
    // Without a manager the key itself is shown, and values are still put into it.
    const std::string text = manager ? manager->GetString(_localizationKey, _caseType) : _localizationKey;
    // Until AddValues is called no formatting takes place, so braces in the text show as they are.
    OrOwn(_text, *this)->SetText(_values ? TryFormatTextWith(text, *_values).value_or(text) : text);
}

void LocalizedText::AddValues(std::vector<std::string> values) {
    // Replaces earlier values, and keeps the new ones so that later refreshes format with them
    // again.
    _values = std::move(values);
    UpdateLocalization();
}

void LocalizedText::OnEnable() {
    // Not at creation, as a manager in the same scene may be created after this.
    UpdateLocalization();
    if (const Ref<LocalizationManager> manager = LocalizationManager::I())
        manager->LocalizationUpdated += Bind(this, &LocalizedText::UpdateLocalization);
}

void LocalizedText::OnDisable() {
    if (const Ref<LocalizationManager> manager = LocalizationManager::I())
        manager->LocalizationUpdated -= Bind(this, &LocalizedText::UpdateLocalization);
}

}  // namespace Localization

}  // namespace throng
