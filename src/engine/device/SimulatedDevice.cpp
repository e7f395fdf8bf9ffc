/*
 * Plays the outside world from values set by hand: a request is answered at once from the page
 * table, but its reply is held until the next BeginFrame, which first advances the clock.
 */
#include "engine/device/SimulatedDevice.h"

#include <utility>

namespace throng {

void SimulatedDevice::HttpGet(const std::string& url, Action<const HttpReply&> onReply, HttpLimits limits) {
    RequestedUrls.push_back(url);
    const auto page = WebPages.find(url);
    HttpReply reply;
    if (!HasNetwork || page == WebPages.end())
        reply.Error = "the host cannot be reached";
    else if (page->second.Body.size() > limits.Bytes)
        reply.Error = "the reply is too large";
    else
        reply = page->second;
    _replies.emplace_back(std::move(onReply), std::move(reply));
}

void SimulatedDevice::BeginFrame(float realSeconds) {
    Device::BeginFrame(realSeconds);

    // What the clock's unit cannot hold is carried over, so that short frames add up without
    // drift.
    _secondsNotOnClock += realSeconds;
    const TimeSpan passed = FromSeconds(_secondsNotOnClock);
    Clock += passed;
    _secondsNotOnClock -= ToSeconds(passed);

    // The list is emptied first: a request made during delivery waits for the next frame.
    for (const auto& [onReply, reply] : std::exchange(_replies, {}))
        Deliver(onReply, reply);
}

bool SimulatedDevice::OpenInBrowser(const std::string& url) {
    OpenedLinks.push_back(url);
    return true;
}

}  // namespace throng
