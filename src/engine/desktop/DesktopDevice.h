#pragma once

#include "engine/desktop/HttpClient.h"
#include "engine/device/Device.h"

namespace throng {

/// A Linux desktop in the role of a phone.
class DesktopDevice : public Device {
public:
    using Device::Device;

    /// The application's folder below the user's XDG data folder. Throws when there is none.
    static std::filesystem::path DefaultSaveFolder(const std::string& application);

    /// Makes the screen the largest area of a phone's or tablet's shape that fits in the middle of the window.
    void FitScreenTo(Vector2Int windowPixels);
    /// Turns a place in the window, in pixels from its bottom left corner, into logical pixels.
    Vector2 ToLogical(Vector2 windowPixel) const;

    ScreenInfo Screen() const override { return _screen; }
    std::string Language() const override;
    int MemoryMegabytes() const override;
    bool IsOnline() const override;
    DateTime LocalNow() const override;
    DateTime UtcNow() const override;
    void HttpGet(const std::string& url, Action<const HttpReply&> onReply, HttpLimits limits = {}) override;
    void BeginFrame(float realSeconds) override;

private:
    bool OpenInBrowser(const std::string& url) override;

    ScreenInfo _screen;
    HttpClient _http;
};

}  // namespace throng
