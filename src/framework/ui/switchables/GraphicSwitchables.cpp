/*
 * Shows an on/off state on a canvas group, an image or a text by picking one of two stored values.
 * The image and text kinds read _type as a set of flags, so one switch can change several
 * properties and leaves the others as they are. The state that reaches SetActivity already has the
 * base's inversion applied.
 */
#include "framework/ui/switchables/GraphicSwitchables.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/data/Fields.h"
#include "engine/render/Texture.h"
#include "framework/ui/OwnComponent.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

void SwitchableUiCanvasGroupElement::Describe(Fields& fields) {
    SwitchableUiElementBase::Describe(fields);
    fields("canvasGroup", _canvasGroup);
    fields("enabledAlpha", _enabledAlpha);
    fields("disabledAlpha", _disabledAlpha);
}

void SwitchableUiCanvasGroupElement::SetActivity(bool isActive) {
    // With the default values, on gives an alpha of 1 and off gives 0.5.
    OrOwnAdded(_canvasGroup, *this)->SetAlpha(isActive ? _enabledAlpha : _disabledAlpha);
}

void SwitchableUiImageElement::Describe(Fields& fields) {
    SwitchableUiElementBase::Describe(fields);
    fields("image", _image);
    fields("type", _type);
    fields("enableColor", _enableColor);
    fields("disableColor", _disableColor);
    fields("enableSprite", _enableSprite);
    fields("disableSprite", _disableSprite);
}

Ref<Image> SwitchableUiImageElement::GetImage() const {
    return OrOwn(_image, *this);
}

// The sprites matter only if _type has the Sprite flag, which a caller can check through Type().
void SwitchableUiImageElement::SetupCustomSprites(Ref<Sprite> enableSprite, Ref<Sprite> disableSprite) {
    _enableSprite = enableSprite;
    _disableSprite = disableSprite;
}

void SwitchableUiImageElement::SetActivity(bool isActive) {
    // The flags are tested one by one and not as alternatives: a _type of 3 sets both colour and
    // sprite, and None sets neither.
    if (HasAny(_type, SwitchType::Color))
        GetImage()->SetColor(isActive ? _enableColor : _disableColor);
    if (HasAny(_type, SwitchType::Sprite))
        GetImage()->SetSprite(isActive ? _enableSprite : _disableSprite);
}

void SwitchableUiTextElement::Describe(Fields& fields) {
    SwitchableUiElementBase::Describe(fields);
    fields("textUniversal", _textUniversal);
    fields("type", _type);
    fields("enableColor", _enableColor);
    fields("disableColor", _disableColor);
    fields("enableText", _enableText);
    fields("disableText", _disableText);
}

bool SwitchableUiTextElement::HasText() const {
    // Uses OrOwn where SetActivity uses OrOwnAdded, so that asking does not add a text to the
    // object.
    return bool(OrOwn(_textUniversal, *this));
}

void SwitchableUiTextElement::SetActivity(bool isActive) {
    const Ref<TextUniversal> text = OrOwnAdded(_textUniversal, *this);
    if (HasAny(_type, SwitchType::Color))
        text->SetColor(isActive ? _enableColor : _disableColor);
    // The words are replaced at each switch, so words set on the text from elsewhere last only
    // until the next one.
    if (HasAny(_type, SwitchType::Text))
        text->SetText(isActive ? _enableText : _disableText);
    // The line runs against the state and needs no stored values. With a _type of 5, Color and
    // StrikeThrough, turning off sets _disableColor and strikes the words out, but does not
    // replace them.
    if (HasAny(_type, SwitchType::StrikeThrough))
        text->SetStrikeThrough(!isActive);
}

}  // namespace throng
