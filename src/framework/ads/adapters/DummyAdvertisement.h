/*
 * Meets the whole adapter interface without an SDK. The readiness queries answer false and the
 * load calls do nothing, yet a show that is requested anyway reports success, so a flow that waits
 * for the result goes on.
 */
#pragma once

#include "framework/ads/AdvertisementSettings.h"

namespace throng {

/// The adapter for a game with no ad SDK: it is ready in the next frame and never has an ad.
class DummyAdvertisement : public AdvertisementImplemantationBase {
public:
    bool IsVideoReady() const override { return false; }
    bool IsInterstitialReady() const override { return false; }
    bool IsBannerReady() const override { return false; }
    bool IsRewardedVideoClicked() const override { return false; }
    bool IsInterstitialClicked() const override { return false; }
    bool IsBannerClicked() const override { return false; }
    // A fixed height, given even though IsBannerReady is false.
    float BannerHeight() const override { return 255; }
    Gdpr::GdprStatus GetGdprStatus() const override { return Gdpr::GdprStatus::ShowPopup; }

    void Initialize(const AdvertisementSettingsBase& settings, Action<> callback) override;
    void BannerInitialize() override {}
    void ShowVideo(Action<bool> callback) override;
    // Answers before it returns, so the caller must be ready for its callback to run inside this
    // call.
    void ShowInterstitial(Action<bool> callback) override { callback(true); }
    void ShowBanner() override {}
    void HideBanner() override {}
    void LoadVideo() override {}
    void LoadInterstitial() override {}
    void LoadBanner() override {}
    void OnApplicationPause(bool) override {}
};

// Choosing these settings selects the dummy adapter; they add no fields of their own.
class DummyAdvertisementSettings : public AdvertisementSettingsBase {
private:
    std::unique_ptr<AdvertisementImplemantationBase> NewImplementation() const override {
        return std::make_unique<DummyAdvertisement>();
    }
};

}  // namespace throng
