#pragma once

#include "engine/device/Device.h"

#include <memory>
#include <string>
#include <vector>

namespace throng {

/// HTTP GET that never blocks: the transfers advance only when they are polled.
class HttpClient {
public:
    struct Finished {
        Action<const HttpReply&> OnReply;
        HttpReply Reply;
    };

    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    /// Drops the transfers under way, unanswered.
    ~HttpClient();

    void Get(const std::string& url, Action<const HttpReply&> onReply, HttpLimits limits);
    /// Advances the transfers and hands over those that have ended, well or badly.
    std::vector<Finished> Poll();

private:
    class Transfer;

    void* _multi;
    std::vector<std::unique_ptr<Transfer>> _transfers;
    std::vector<Finished> _finished;
};

}  // namespace throng
