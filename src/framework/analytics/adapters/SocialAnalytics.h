#pragma once

#include "framework/analytics/IAnalyticsImplementation.h"

namespace throng {

/// What the game needs of the social network's SDK.
class SocialSdk : public Asset {
public:
    virtual bool IsInitialized() const = 0;
    /// Calls back whether or not it succeeded.
    virtual void Initialize(Action<> onComplete) = 0;
    virtual void ActivateApp() = 0;
};

/// Makes the social network's adapter.
class SocialAnalyticsSettings : public AnalyticsSettingsBase {
public:
    void Describe(Fields& fields) override;

private:
    std::unique_ptr<IAnalyticsImplementation> NewImplementation() const override;

    Ref<SocialSdk> _sdk;
};

/// Starts the social network's service and tells it that the game was opened.
class SocialAnalytics final : public IAnalyticsImplementation {
public:
    explicit SocialAnalytics(Ref<SocialSdk> sdk) : _sdk(sdk) {}

    AnalyticsType Type() const override { return AnalyticsType::Social; }
    void Initialize() override;

private:
    void ReportActivation();

    Ref<SocialSdk> _sdk;
};

}  // namespace throng
