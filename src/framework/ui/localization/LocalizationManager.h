#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "framework/ui/localization/TextTransforms.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace throng {

class TextAsset;

namespace Localization {

/// One language's table: lines of a key, a tab and a text.
struct LocalizationData {
    std::string Language;  ///< Its two-letter code.
    Ref<TextAsset> CommonAsset;

    void Describe(Fields& fields);
};

/// The tables of all languages. English serves those that have none.
struct LocalizationDataContainer {
    std::vector<LocalizationData> Localizations;

    void Describe(Fields& fields);
};

/// Answers with the texts of the device's language, which is read once, at creation.
class LocalizationManager : public Component {
public:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    Event<> LocalizationUpdated;

    /// The first one created, or null.
    static Ref<LocalizationManager> I();

    void Describe(Fields& fields) override;

    /// A key that has no text comes back as it is.
    std::string GetString(std::string_view localizationKey, CaseType caseType = CaseType::Original) const;

    static Dictionary GetLocalizationDictionary(std::string_view text) { return SplitTsvToDictionary(text); }
    /// Skips each line that is not exactly two fields. Of equal keys, the last counts.
    static Dictionary SplitTsvToDictionary(std::string_view text);

private:
    void OnCreate() override;
    Ref<TextAsset> FindTable(std::string_view language) const;

    LocalizationDataContainer _dataContainer;
    Dictionary _commonLocalization;
};

}  // namespace Localization

}  // namespace throng
