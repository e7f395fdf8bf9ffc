/*
 * Ties Click to the button's OnClick event for as long as the screen is shown. Show uses
 * AddUnique, so showing twice in a row does not make one press call Click twice.
 */
#include "framework/ui/buttons/ButtonBase.h"

#include "engine/canvas/widgets/Button.h"
#include "engine/data/Fields.h"
#include "framework/ui/OwnComponent.h"

namespace throng {

void ButtonBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("button", _button);
}

void ButtonBase::Show() {
    GetButton()->OnClick.AddUnique(Bind(this, &ButtonBase::Click));
}

void ButtonBase::Hide() {
    GetButton()->OnClick -= Bind(this, &ButtonBase::Click);
}

Ref<Button> ButtonBase::GetButton() const {
    return OrOwn(_button, *this);
}

}  // namespace throng
