#pragma once

#include "engine/scene/Asset.h"
#include "framework/analytics/AnalyticsAdRevenueInfo.h"

namespace throng {

/// One bit for each kind of adapter.
enum class AnalyticsType {
    None = 0,
    Editor = 1,
    EventService = 2,
    ReservedService = 4,
    Attribution = 8,
    Social = 16,
    CustomEvents = EventService | Attribution,
    All = -1,
};

constexpr bool IsFlags(AnalyticsType) {
    return true;
}

/// An event's parameters, in order: `{{"level_number", 3}, {"result", "win"}}`.
using AnalyticsParameters = std::vector<DataNode::Entry>;

class AnalyticsSettingsBase;

/// The adapter of one service. It overrides what its service takes, and so ignores the rest.
class IAnalyticsImplementation : public Tracked {
public:
    Ref<AnalyticsSettingsBase> Settings;  ///< The asset that made it.

    virtual AnalyticsType Type() const = 0;
    virtual void Initialize() {}
    virtual void SendEvent(const std::string& /*eventName*/) {}
    virtual void SendEvent(const std::string& /*eventName*/, const AnalyticsParameters&) {}
    /// Sends what the service has buffered.
    virtual void ForceSendAll() {}
    virtual void SendAdRevenue(const AnalyticsAdRevenueInfo&) {}

protected:
    /// Logs an error and gives null when the adapter was made by another kind of asset.
    template <class T>
    Ref<T> SettingsAs() const {
        const Ref<T> settings = Settings.As<T>();
        if (!settings)
            LogWrongSettings(TypeName<T>());
        return settings;
    }

private:
    void LogWrongSettings(std::string_view expectedType) const;
};

/// The asset that makes, and then keeps, one adapter.
class AnalyticsSettingsBase : public Asset {
public:
    IAnalyticsImplementation& Implementation();

private:
    virtual std::unique_ptr<IAnalyticsImplementation> NewImplementation() const = 0;

    std::unique_ptr<IAnalyticsImplementation> _implementation;
};

}  // namespace throng
