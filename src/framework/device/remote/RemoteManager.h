#pragma once

#include "framework/core/singletons/Singleton.h"

#include <map>
#include <vector>

namespace throng {

struct HttpReply;

/// Fetches texts from the web, each address at most once in a run.
class RemoteManager : public Singleton<RemoteManager> {
public:
    using Callback = Action<const std::string&>;

    /// The text is empty if the fetch fails. An answer that is known already, as it is with no network or no address,
    /// comes inside the call.
    void GetRemoteInfo(const std::string& uri, Callback callback);

private:
    void OnReply(const std::string& uri, const HttpReply& reply);

    std::map<std::string, std::string> _downloadedUris;
    std::map<std::string, std::vector<Callback>> _requestUris;
};

}  // namespace throng
