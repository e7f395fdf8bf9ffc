#pragma once

#include "framework/ui/screens/ScreenBase.h"

namespace throng {

namespace GameLoading {

struct CommonGameSplashScreenShowInfo : ScreenBaseShowInfo {
    Action<> ShowCallback;    ///< The splash has shown.
    Action<> SplashCallback;  ///< It has hidden again.
};

/// A screen that hides itself as soon as its show sequence has played.
class CommonGameSplashScreen : public ScreenBase {
public:
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;
    void InvokeHideCallback() override;

protected:
    void InvokeShowCallback() override;

private:
    std::shared_ptr<CommonGameSplashScreenShowInfo> _showInfo;
};

}  // namespace GameLoading

}  // namespace throng
