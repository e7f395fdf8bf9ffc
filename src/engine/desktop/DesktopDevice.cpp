/*
 * Answers what the engine asks of a device with SDL, the system's clock and network links, and an
 * HttpClient. FitScreenTo sets the screen that ToLogical reads, so it has to run first and again
 * whenever the window's size changes. Web replies come only through BeginFrame, which polls the
 * client once a frame.
 */
#include "engine/desktop/DesktopDevice.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <ctime>

namespace throng {

namespace {

// Width over height.
constexpr float WidestScreen = 3.0f / 4;
constexpr float NarrowestScreen = 9.0f / 21;

// What SDL allocates must go back through SDL_free. A null result is fine, as unique_ptr then
// skips the deleter.
template <class T>
std::unique_ptr<T, decltype(&SDL_free)> OwnSdlMemory(T* memory) {
    return {memory, &SDL_free};
}

bool LeadsOutside(const ifaddrs& link) {
    // getifaddrs also lists links without an address, whose ifa_addr is null.
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

std::filesystem::path DesktopDevice::DefaultSaveFolder(const std::string& application) {
    const auto folder = OwnSdlMemory(SDL_GetPrefPath("", application.c_str()));
    if (!folder)
        throw std::runtime_error(fmt::format("there is no folder for saved games: {}", SDL_GetError()));
    return folder.get();
}

void DesktopDevice::FitScreenTo(Vector2Int windowPixels) {
    const Vector2 window = windowPixels;
    // A 1920x1080 window is too wide: 1080 * 3/4 gives an area of 810x1080, with its origin at
    // (555, 0). A 450x1200 one is too tall: 450 / (9/21) gives 450x1050, at (0, 75).
    const Vector2Int area{std::min(windowPixels.x, RoundToInt(window.y * WidestScreen)),
                          std::min(windowPixels.y, RoundToInt(window.x / NarrowestScreen))};
    _screen = ScreenInfo::ForPixels(area);
    _screen.PixelOrigin = (windowPixels - area) / 2;
}

Vector2 DesktopDevice::ToLogical(Vector2 windowPixel) const {
    // A place beside the screen gives a value below zero or beyond Size; nothing is clamped.
    return (windowPixel - Vector2(_screen.PixelOrigin)) * _screen.Size / Vector2(_screen.PixelSize);
}

std::string DesktopDevice::Language() const {
    const auto locales = OwnSdlMemory(SDL_GetPreferredLocales());
    const std::string_view code = locales && locales->language ? locales->language : "";
    // A longer code, such as "fil", falls back to English, as does having no locale at all.
    return code.size() == 2 ? ToLower(code) : "en";
}

int DesktopDevice::MemoryMegabytes() const {
    return SDL_GetSystemRAM();
}

bool DesktopDevice::IsOnline() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> links(first, &freeifaddrs);
    for (const ifaddrs* link = links.get(); link; link = link->ifa_next) {
        if (LeadsOutside(*link))
            return true;
    }
    return false;
}

DateTime DesktopDevice::LocalNow() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is the seconds east of UTC, summer time included: 7200 at UTC+2.
    return UtcNow() + std::chrono::seconds(local.tm_gmtoff);
}

DateTime DesktopDevice::UtcNow() const {
    return DateTime(std::chrono::floor<TimeSpan>(std::chrono::system_clock::now().time_since_epoch()));
}

void DesktopDevice::HttpGet(const std::string& url, Action<const HttpReply&> onReply, HttpLimits limits) {
    _http.Get(url, std::move(onReply), limits);
}

void DesktopDevice::BeginFrame(float realSeconds) {
    Device::BeginFrame(realSeconds);
    // Poll has given its list away by now, so a reply's action may call HttpGet without disturbing
    // this loop.
    for (const auto& [onReply, reply] : _http.Poll())
        Deliver(onReply, reply);
}

bool DesktopDevice::OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    Log::Warning("Cannot open '{}': {}", url, SDL_GetError());
    return false;
}

}  // namespace throng
