/*
 * Joins the save folder's lock, the save files and the preferences for a platform's subclass,
 * which supplies the screen, the clock and the browser. Construction hands the save files a check
 * on the lock, which they make before each pass. Each frame goes to the touch screen, then to the
 * preferences' retry.
 */
#include "engine/device/Device.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <algorithm>

namespace throng {

ScreenInfo ScreenInfo::ForPixels(Vector2Int pixelSize) {
    // A side of 0 or less counts as 1, so the division below has no zero under it.
    const Vector2Int pixels = glm::max(pixelSize, 1);
    // 540 by 1200 pixels give 1080 by 2400 logical ones.
    const Vector2 size{LogicalWidth, LogicalWidth * static_cast<float>(pixels.y) / static_cast<float>(pixels.x)};
    return {.PixelSize = pixels, .Size = size, .SafeArea = {{0, 0}, size}};
}

bool IsWebAddress(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd + 3 == url.size())
        return false;
    const std::string scheme = ToLower(url.substr(0, schemeEnd));
    // Taken as unsigned, since the bytes of UTF-8 text above 0x7f could be negative as plain char
    // and pass for control characters.
    const auto isControl = [](unsigned char character) { return character < ' ' || character == 0x7f; };
    return (scheme == "http" || scheme == "https") && std::ranges::none_of(url, isControl);
}

Device::Device(std::filesystem::path saveFolder)
    : _saveFolderLock(saveFolder), _saves(saveFolder), _preferences(_saves) {
    if (_saveFolderLock.IsHeld())
        _saves.IsFolderHeld = [this, saveFolder = std::move(saveFolder)] { return _saveFolderLock.Names(saveFolder); };
}

bool Device::OpenLink(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Refused to open '{}': it is not an http or https address", url);
        return false;
    }
    return OpenInBrowser(url);
}

void Device::Deliver(const Action<const HttpReply&>& onReply, const HttpReply& reply) {
    try {
        onReply(reply);
    } catch (const std::exception& error) {
        Log::Error("In the handler of a web reply: {}", error.what());
    }
}

void Device::BeginFrame(float realSeconds) {
    _touch.BeginFrame();
    _preferences.RetryRefusedWrites(realSeconds);
}

}  // namespace throng
