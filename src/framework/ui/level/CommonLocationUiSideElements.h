#pragma once

#include "engine/scene/Component.h"

namespace throng {

class CommonLocationInfo;
class Image;
class LevelNumberUiElementBase;
class RectTransform;

/// What stands at an end of the row of level marks.
class CommonLocationUiSideElement : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Initialize(const CommonLocationInfo& /*location*/) {}
    Ref<RectTransform> GetRect() const;

private:
    Ref<RectTransform> _rect;
};

/// Shows the location's picture.
class CommonLocationImageUiElement : public CommonLocationUiSideElement {
public:
    void Describe(Fields& fields) override;

    void Initialize(const CommonLocationInfo& location) override;

private:
    Ref<Image> _locationImage;
};

/// Shows a level's number in place of a picture.
class CommonLocationUiSideLevelNumber : public CommonLocationUiSideElement {
public:
    void Describe(Fields& fields) override;

    void Initialize(const CommonLocationInfo& location) override;

private:
    Ref<LevelNumberUiElementBase> _uiLevelNumber;
};

}  // namespace throng
