#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace throng {

class RectTransform;

/// The kinds of line that a skin's button shows below its picture.
enum class TextPanelTypes {
    Info = 0,
    Action = 1,
    PriceMainCurrency = 2,
    PricePremiumCurrency = 3,
    PriceAds = 4,
    FacebookFollow = 6,
    InstagramFollow = 7,
    TwitterFollow = 8,
};

/// The part of a skin's button that tells its price, its name or how it is unlocked.
class ShopButtonInfoPanelBase : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Initialize() {}
    virtual void SetTextPanel(TextPanelTypes /*type*/, std::string_view /*text*/) {}
    virtual void SwitchSelection(bool /*isSelected*/) {}

    Ref<RectTransform> GetRectTransform() const;

private:
    Ref<RectTransform> _rectTransform;
};

}  // namespace throng
