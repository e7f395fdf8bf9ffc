/*
 * Runs GET requests on libcurl's multi interface, without threads of its own. Get starts a
 * Transfer, Poll advances them all on the caller's thread, and each one that ends becomes a
 * Finished that pairs its action with its reply. The client never calls the action itself; that is
 * left to whoever polls.
 */
#include "engine/desktop/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

namespace throng {

/// One request, attached to the client's set of transfers for as long as it lives.
class HttpClient::Transfer {
public:
    Transfer(CURLM* multi, Action<const HttpReply&> onReply, HttpLimits limits)
        : _multi(multi), _onReply(std::move(onReply)), _limits(limits) {}
    // Start gives curl the address of this object for Receive, so it must neither be copied nor
    // move.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // A handle has to leave the multi before it is cleaned up. For one that was never added,
        // as when Get refuses the address, the removal does nothing.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
    }

    bool Start(const std::string& url) {
        constexpr long mostRedirects = 5;
        curl_easy_setopt(_easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, mostRedirects);
        // Curl takes 0 as no time limit, so a tiny limit such as 0.0001 s is raised to 1 ms.
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, long{std::max(1, ToInt(_limits.Seconds * 1000))});
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up on a stuck name lookup would wait for it and freeze the frame.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        return curl_multi_add_handle(_multi, _easy) == CURLM_OK;
    }

    bool Owns(const CURL* easy) const { return easy == _easy; }

    // Call it once, as it moves the body out. Only a failed transfer sets Error: a 404 is a reply
    // like others, with its status and body.
    Finished Finish(CURLcode result) {
        if (result != CURLE_OK)
            return {_onReply, {.Error = _isTooLarge ? "the reply is too large" : curl_easy_strerror(result)}};
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        return {_onReply, {.Status = static_cast<int>(status), .Body = std::move(_body)}};
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        // A body of exactly the limit passes: with a limit of 1000 and 900 held, 100 more bytes
        // fit and 101 do not.
        self._isTooLarge = self._body.size() + count > self._limits.Bytes;
        if (self._isTooLarge)
            return 0;
        self._body.append(bytes, count);
        return count;
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    Action<const HttpReply&> _onReply;
    HttpLimits _limits;
    std::string _body;
    bool _isTooLarge = false;
};

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // The transfers detach from _multi as they die, so they must go before it does.
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void HttpClient::Get(const std::string& url, Action<const HttpReply&> onReply, HttpLimits limits) {
    auto transfer = std::make_unique<Transfer>(_multi, std::move(onReply), limits);
    // A request that cannot start is answered by the next Poll too, so the action never runs
    // inside Get.
    if (!IsWebAddress(url))
        _finished.push_back(transfer->Finish(CURLE_URL_MALFORMAT));
    else if (!transfer->Start(url))
        _finished.push_back(transfer->Finish(CURLE_FAILED_INIT));
    else
        _transfers.push_back(std::move(transfer));
}

std::vector<HttpClient::Finished> HttpClient::Poll() {
    int unused = 0;
    if (!_transfers.empty())
        curl_multi_perform(_multi, &unused);
    while (const CURLMsg* ended = curl_multi_info_read(_multi, &unused)) {
        const auto transfer =
            std::ranges::find_if(_transfers, [&](const auto& each) { return each->Owns(ended->easy_handle); });
        // The result is read before the erase, which frees the handle and with it the message.
        _finished.push_back((*transfer)->Finish(ended->data.result));
        _transfers.erase(transfer);
    }
    return std::exchange(_finished, {});
}

}  // namespace throng
