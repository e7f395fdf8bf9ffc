/*
 * Loads one table of texts at creation and answers lookups from it. OnCreate looks for the table
 * of the device's language, then the English one, parses it into a dictionary and raises
 * LocalizationUpdated so that labels can refresh. The first manager created is held in engine
 * state for others to find.
 */
#include "framework/ui/localization/LocalizationManager.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/data/Fields.h"
#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "engine/scene/TextAsset.h"

#include <algorithm>

namespace throng {

namespace Localization {

namespace {

constexpr std::string_view English = "en";

struct FirstManager {
    Ref<LocalizationManager> Manager;
};

}  // namespace

void LocalizationData::Describe(Fields& fields) {
    fields("language", Language);
    fields("commonAsset", CommonAsset);
}

void LocalizationDataContainer::Describe(Fields& fields) {
    fields("localizations", Localizations);
}

Ref<LocalizationManager> LocalizationManager::I() {
    return EngineState<FirstManager>().Manager;
}

void LocalizationManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("dataContainer", _dataContainer);
}

std::string LocalizationManager::GetString(std::string_view localizationKey, CaseType caseType) const {
    const auto entry = _commonLocalization.find(localizationKey);
    // Without an entry the key serves as the text, and an undefined case value gets the same
    // answer.
    if (entry == _commonLocalization.end() || caseType < CaseType::Original || caseType > CaseType::Lower)
        return std::string(localizationKey);
    // Unescaping comes before the change of case, since upper case would turn \n into \N, which
    // TryUnescape rejects. A text with a malformed escape is used as written.
    return ChangeCase(TryUnescape(entry->second).value_or(entry->second), caseType);
}

LocalizationManager::Dictionary LocalizationManager::SplitTsvToDictionary(std::string_view text) {
    Dictionary dictionary;
    // A line ending of \r\n becomes two breaks; the blank line between them has no tab and is
    // dropped below.
    const std::string lines = ReplaceAll(text, "\r", "\n");
    for (const std::string_view line : Split(lines, '\n')) {
        if (const std::vector<std::string_view> cells = Split(line, '\t'); cells.size() == 2)
            dictionary[std::string(cells[0])] = cells[1];
    }
    return dictionary;
}

void LocalizationManager::OnCreate() {
    if (!I())
        EngineState<FirstManager>().Manager = this;

    Ref<TextAsset> table = FindTable(CurrentDevice().Language());
    if (!table)
        table = FindTable(English);
    if (table)
        _commonLocalization = GetLocalizationDictionary(table->Text);
    else
        Log::Error("{} has no English table", Object().Path());
    LocalizationUpdated.Raise();
}

Ref<TextAsset> LocalizationManager::FindTable(std::string_view language) const {
    const auto found = std::ranges::find(_dataContainer.Localizations, language, &LocalizationData::Language);
    // An entry without an asset gives null just as a missing entry does, so both lead to the
    // English table.
    return found != _dataContainer.Localizations.end() ? found->CommonAsset : nullptr;
}

}  // namespace Localization

}  // namespace throng
