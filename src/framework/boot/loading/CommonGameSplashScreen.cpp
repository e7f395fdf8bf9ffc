/*
 * Runs the splash from showing to hiding without outside help, and reports both ends through the
 * callbacks in its show info.
 */
#include "framework/boot/loading/CommonGameSplashScreen.h"

namespace throng::GameLoading {

void CommonGameSplashScreen::Initialize(const ShowInfoPtr& data) {
    ScreenBase::Initialize(data);
    _showInfo = std::dynamic_pointer_cast<CommonGameSplashScreenShowInfo>(data);
}

void CommonGameSplashScreen::Show() {
    if (IsActive())
        return;
    ScreenBase::Show();
    // Without a show sequence to end, the splash would stay for good.
    if (!IsShowCalledBack())
        InvokeShowCallback();
}

// ShowCallback runs before the hiding starts, so what it sets going is under way before
// SplashCallback can come.
void CommonGameSplashScreen::InvokeShowCallback() {
    ScreenBase::InvokeShowCallback();
    if (_showInfo)
        _showInfo->ShowCallback();
    HideScreen(ScreenBaseHideInfo{});
}

void CommonGameSplashScreen::InvokeHideCallback() {
    ScreenBase::InvokeHideCallback();
    if (_showInfo)
        _showInfo->SplashCallback();
}

}  // namespace throng::GameLoading
