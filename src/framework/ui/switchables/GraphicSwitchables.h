#pragma once

#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"

#include <string>

namespace throng {

class CanvasGroup;
class Image;
class Sprite;
class TextUniversal;

/// Dims a canvas group, which goes on taking touches.
class SwitchableUiCanvasGroupElement : public SwitchableUiElementBase {
public:
    void Describe(Fields& fields) override;

private:
    void SetActivity(bool isActive) override;

    Ref<CanvasGroup> _canvasGroup;
    float _enabledAlpha = 1;
    float _disabledAlpha = 0.5f;
};

/// Changes an image's colour, its sprite or both.
class SwitchableUiImageElement : public SwitchableUiElementBase {
public:
    enum class SwitchType { None = 0, Color = 1, Sprite = 2 };
    friend constexpr bool IsFlags(SwitchType) { return true; }

    void Describe(Fields& fields) override;

    SwitchType Type() const { return _type; }
    Ref<Image> GetImage() const;
    /// They show from the next switch.
    void SetupCustomSprites(Ref<Sprite> enableSprite, Ref<Sprite> disableSprite);

private:
    void SetActivity(bool isActive) override;

    Ref<Image> _image;
    SwitchType _type = SwitchType::None;
    Color _enableColor{1, 1, 1, 1};
    Color _disableColor{1, 1, 1, 1};
    Ref<Sprite> _enableSprite;
    Ref<Sprite> _disableSprite;
};

/// Changes a text's colour or words, or strikes it through while off.
class SwitchableUiTextElement : public SwitchableUiElementBase {
public:
    enum class SwitchType { None = 0, Color = 1, Text = 2, StrikeThrough = 4 };
    friend constexpr bool IsFlags(SwitchType) { return true; }

    void Describe(Fields& fields) override;

    SwitchType Type() const { return _type; }
    bool HasText() const;

private:
    void SetActivity(bool isActive) override;

    Ref<TextUniversal> _textUniversal;
    SwitchType _type = SwitchType::None;
    Color _enableColor{1, 1, 1, 1};
    Color _disableColor{1, 1, 1, 1};
    std::string _enableText;
    std::string _disableText;
};

}  // namespace throng
