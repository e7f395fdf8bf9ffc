#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/localization/TextTransforms.h"

#include <optional>
#include <string>
#include <vector>

namespace throng {

class Text;

namespace Localization {

/// Keeps a label showing the text of a key.
class LocalizedText : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateLocalization();
    /// What to put in place of "{0}", "{1}"... A text that they do not fit stays as it is.
    void AddValues(std::vector<std::string> values);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Text> _text;
    std::string _localizationKey;
    CaseType _caseType = CaseType::Original;
    std::optional<std::vector<std::string>> _values;
};

}  // namespace Localization

}  // namespace throng
