#pragma once

#include "framework/ui/buttons/ButtonBase.h"

namespace throng {

class UrlConfig;

/// A button that opens a web page.
class OpenUrlButton : public ButtonBase {
public:
    void Describe(Fields& fields) override;

    void Click() override;

private:
    Ref<UrlConfig> _url;
};

}  // namespace throng
