#pragma once

#include "engine/base/Action.h"
#include "engine/base/DateTime.h"
#include "engine/base/Geometry.h"
#include "engine/device/Haptics.h"
#include "engine/device/Preferences.h"
#include "engine/device/SaveFiles.h"
#include "engine/device/SaveFolderLock.h"
#include "engine/device/TouchScreen.h"

#include <filesystem>
#include <string>

namespace throng {

/// The area that the game draws in. All but the Pixel fields are in logical pixels, from the bottom left corner.
struct ScreenInfo {
    /// Steering is tuned in logical pixels, so the width is the same whatever the window's size.
    static constexpr float LogicalWidth = 1080;

    Vector2Int PixelSize{540, 960};
    Vector2Int PixelOrigin{0, 0};  ///< Where the area starts in a window that is too wide or too tall for it.
    Vector2 Size{LogicalWidth, 1920};
    Rect SafeArea{{0, 0}, {LogicalWidth, 1920}};
    float Dpi = 400;

    /// A screen of that many real pixels, all of it safe.
    static ScreenInfo ForPixels(Vector2Int pixelSize);

    float Aspect() const { return Size.x / Size.y; }
};

/// How often the game wants its frames. Whoever runs the frame loop obeys it.
struct FramePacing {
    int TargetFrameRate = 60;  ///< 0 or less is no cap. Vertical sync, where it works, takes its place.
    int VSyncCount = 0;        ///< Refreshes of the display for each frame; 0 is off.
};

struct HttpReply {
    int Status = 0;  ///< 0 when no whole answer came.
    std::string Body;
    std::string Error;

    bool IsSuccess() const { return Status >= 200 && Status < 300; }
};

struct HttpLimits {
    float Seconds = 10;
    std::size_t Bytes = 1 << 20;
};

enum class Reachability { None, CarrierData, LocalNetwork };

/// Whether the text is an http or https address.
bool IsWebAddress(std::string_view url);

/// What a phone offers to the game. The engine is given one; reach it with CurrentDevice().
class Device {
public:
    /// Holds the save folder for its life, and throws a SaveFolderInUse when another process holds it.
    explicit Device(std::filesystem::path saveFolder);
    virtual ~Device() = default;

    TouchScreen& Touch() { return _touch; }
    Haptics& GetHaptics() { return _haptics; }
    SaveFiles& Saves() { return _saves; }
    Preferences& GetPreferences() { return _preferences; }
    FramePacing& Pacing() { return _pacing; }

    /// Whether the game was started with --debug, which brings out the developers' tools.
    bool IsDebug() const { return _isDebug; }
    void SetDebug(bool isDebug) { _isDebug = isDebug; }

    virtual ScreenInfo Screen() const = 0;
    /// A lower-case two-letter code: "en".
    virtual std::string Language() const = 0;
    virtual int MemoryMegabytes() const = 0;
    virtual bool IsOnline() const = 0;
    /// A desktop cannot tell a carrier's network from a local one.
    virtual Reachability GetReachability() const {
        return IsOnline() ? Reachability::LocalNetwork : Reachability::None;
    }
    virtual DateTime LocalNow() const = 0;
    virtual DateTime UtcNow() const = 0;

    /// Opens an http or https address in the browser; anything else is logged and refused.
    bool OpenLink(const std::string& url);
    /// Answers exactly once, at the start of a later frame.
    virtual void HttpGet(const std::string& url, Action<const HttpReply&> onReply, HttpLimits limits = {}) = 0;

    /// Called by the engine before anything else in a frame: takes in touches and delivers replies.
    virtual void BeginFrame(float realSeconds);

protected:
    /// Logs a handler that throws, so that the other replies of the frame still arrive.
    static void Deliver(const Action<const HttpReply&>& onReply, const HttpReply& reply);

private:
    virtual bool OpenInBrowser(const std::string& url) = 0;

    TouchScreen _touch;
    SaveFolderLock _saveFolderLock;  ///< Taken before anything in the folder is read.
    SaveFiles _saves;
    Preferences _preferences;
    Haptics _haptics{_preferences};
    FramePacing _pacing;
    bool _isDebug = false;
};

}  // namespace throng
