/*
 * Opens the link of its UrlConfig on a click; _url must be set before the first one.
 */
#include "framework/ui/buttons/OpenUrlButton.h"

#include "engine/data/Fields.h"
#include "framework/device/links/UrlConfig.h"

namespace throng {

void OpenUrlButton::Describe(Fields& fields) {
    ButtonBase::Describe(fields);
    fields("url", _url);
}

void OpenUrlButton::Click() {
    ButtonBase::Click();
    _url->OpenLink();
}

}  // namespace throng
