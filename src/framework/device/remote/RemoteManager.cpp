/*
 * Answers from stored texts where it can, and otherwise gathers the callbacks for an address
 * behind a single request.
 */
#include "framework/device/remote/RemoteManager.h"

#include "engine/device/Device.h"
#include "engine/scene/Guard.h"

namespace throng {

void RemoteManager::GetRemoteInfo(const std::string& uri, Callback callback) {
    if (const auto known = _downloadedUris.find(uri); known != _downloadedUris.end()) {
        callback(known->second);
        return;
    }
    if (uri.empty() || !CurrentDevice().IsOnline()) {
        // This answer is not stored, so a later call can still fetch once the network is back.
        callback("");
        return;
    }

    std::vector<Callback>& waiting = _requestUris[uri];
    waiting.push_back(std::move(callback));
    // Only the first to wait sends the request; a second caller makes the size 2 and just waits.
    if (waiting.size() == 1)
        CurrentDevice().HttpGet(uri, Bind(this, [this, uri](const HttpReply& reply) { OnReply(uri, reply); }));
}

void RemoteManager::OnReply(const std::string& uri, const HttpReply& reply) {
    // A failed fetch is stored too, as an empty text, so it is not tried again.
    const std::string& text = _downloadedUris[uri] = reply.IsSuccess() ? reply.Body : "";
    // Taken out of the map before the callbacks run, so a callback that calls GetRemoteInfo cannot
    // change the list being walked.
    const auto waiting = _requestUris.extract(uri);
    for (const Callback& callback : waiting.mapped())
        RunGuarded("answering a remote request", [&] { callback(text); });
}

}  // namespace throng
