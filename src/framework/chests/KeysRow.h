#pragma once

#include "framework/core/scene/ElementsCreator.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"

namespace throng {

class CurrencyAnimationControllerBase;

/// A row of key icons, the first few of which are lit.
class KeysRow : public ElementsCreator<SwitchableUiElementBase> {
public:
    void Describe(Fields& fields) override;

    /// Animated, the last lit key bounces.
    void SetKeysCount(int count, bool withAnimation);

private:
    Ref<CurrencyAnimationControllerBase> _animationController;
};

}  // namespace throng
