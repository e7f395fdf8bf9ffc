/*
 * Attaches a click handler at start that passes the request to RateManager; the handler is bound
 * to this component but uses none of its state.
 */
#include "framework/samples/rate/RateExample.h"

#include "engine/canvas/widgets/Button.h"
#include "framework/services/rate/RateManager.h"
#include "framework/ui/OwnComponent.h"

namespace throng::Rate::Example {

void RateExampleControllerUi::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("button", _button);
}

void RateExampleControllerUi::Start() {
    OrOwn(_button, *this)->OnClick += Bind(this, [] { RateManager::Instance().TryRateApp(true); });
}

}  // namespace throng::Rate::Example
