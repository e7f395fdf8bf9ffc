#pragma once

#include "engine/device/Device.h"

#include <map>
#include <vector>

namespace throng {

/// A device whose clock is the sum of the frames and whose outside world is set by hand, for runs that must repeat.
class SimulatedDevice : public Device {
public:
    using Device::Device;

    ScreenInfo Display;
    std::string LanguageCode = "en";
    int Memory = 4096;
    bool HasNetwork = true;
    DateTime Clock = MakeDateTime(2030, 6, 15, 12);  ///< Local time, and UTC too.
    std::map<std::string, HttpReply> WebPages;       ///< Any other address fails.
    std::vector<std::string> RequestedUrls;
    std::vector<std::string> OpenedLinks;

    ScreenInfo Screen() const override { return Display; }
    std::string Language() const override { return LanguageCode; }
    int MemoryMegabytes() const override { return Memory; }
    bool IsOnline() const override { return HasNetwork; }
    DateTime LocalNow() const override { return Clock; }
    DateTime UtcNow() const override { return Clock; }
    void HttpGet(const std::string& url, Action<const HttpReply&> onReply, HttpLimits limits = {}) override;
    void BeginFrame(float realSeconds) override;

private:
    bool OpenInBrowser(const std::string& url) override;

    std::vector<std::pair<Action<const HttpReply&>, HttpReply>> _replies;
    double _secondsNotOnClock = 0;
};

}  // namespace throng
