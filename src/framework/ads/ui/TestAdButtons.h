/*
 * Gives two ad buttons a shared, editable placement; they differ only in the format that Click
 * requests.
 */
#pragma once

#include "framework/ui/buttons/ButtonBase.h"

#include <string>

namespace throng {

/// A button for trying ads by hand.
class TestAdButtonBase : public ButtonBase {
public:
    void Describe(Fields& fields) override;

protected:
    const std::string& Placement() const { return _placement; }

private:
    // Applies unless the described "placement" field supplies another.
    std::string _placement = "debug_test";
};

class TestAdRewardedButton : public TestAdButtonBase {
public:
    void Click() override;
};

class TestAdInterstitialButton : public TestAdButtonBase {
public:
    void Click() override;
};

}  // namespace throng
