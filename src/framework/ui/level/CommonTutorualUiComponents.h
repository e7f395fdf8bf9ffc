#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/screens/IScreenComponent.h"

#include <string>
#include <vector>

namespace throng {

/// Holds a hint for each kind of tutorial.
class CommonTutorualUiComponentBase : public Component, public IScreenComponent {
public:
    struct LevelTutorialInfo {
        std::string Type;
        Ref<SceneObject> Tutorial;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    /// Shows the hints of that type, and no others.
    void ApplyTutorial(std::string_view type);

private:
    std::vector<LevelTutorialInfo> _levelTutorialInfos;
};

/// Shows the hint that the current level asks for.
class CommonLevelTutorualUiComponent : public CommonTutorualUiComponentBase {
public:
    void Show() override;
};

}  // namespace throng
