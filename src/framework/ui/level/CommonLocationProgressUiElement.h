#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace throng {

class Animator;
class CommonLevelInfo;
class Image;
class Sprite;

/// One level's mark in the row that shows the way through a location.
class CommonLocationProgressUiElementBase : public Component {
public:
    enum class ProgressType { Current, Completed, Disabled };

    virtual void Initialize(const CommonLevelInfo& /*levelInfo*/, int /*index*/) {}
};

/// A mark with one look for its level's type and another for whether the player has reached it.
class CommonLocationProgressUiElement : public CommonLocationProgressUiElementBase {
public:
    struct ElementLevelInfo {
        std::string LevelType;
        Ref<Sprite> LevelImageSprite;
        float AdditionalHeight = 0;

        void Describe(Fields& fields);
    };

    struct ElementProgressInfo {
        CommonLocationProgressUiElementBase::ProgressType ProgressType{};
        Color ImageColor;
        Ref<Sprite> Image;  ///< With none, the mark keeps its sprite.
        std::vector<Ref<SceneObject>> EnabledObjects;
        float AdditionalHeight = 0;
        float AncoredHeightOffset = 0;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    void Initialize(const CommonLevelInfo& levelInfo, int index) override;

private:
    void ShowProgressLook(const ElementProgressInfo& look);

    std::vector<ElementLevelInfo> _elementLevelInfos;
    std::vector<ElementProgressInfo> _elementProgressInfos;
    Ref<SceneObject> _levelImageRoot;
    Ref<Image> _levelImage;
    Ref<Image> _mainImage;
    Ref<Animator> _mainImageAnimator;  ///< Runs for the current level only.
};

}  // namespace throng
