/*
 * Runs one HTTP request inside a coroutine that polls it once per frame until it ends. The
 * Transfer lives as long as the coroutine needs it, and owns the request, the driver that moves it
 * on and the body that curl writes into. Its response is to be taken once, after Poll has returned
 * true.
 */
#include "Engine/Net/Http.h"

#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

#include "Engine/Tasks/Wait.h"

namespace Tandwick::Http {
namespace {

constexpr std::size_t kMaxBodySize = 1 << 20;
constexpr long kStatusOk = 200;

/// One request, which moves on only when it is polled.
class Transfer {
public:
    Transfer(const std::string& url, std::chrono::milliseconds timeout) {
        CURL* request = m_request.get();
        curl_easy_setopt(request, CURLOPT_URL, url.c_str());
        curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(request, CURLOPT_DEFAULT_PROTOCOL, "https");
        curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        // Makes a status of 400 or above end in a curl error; the other statuses but 200 are
        // caught in TakeResponse.
        curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
        // Giving up must not wait for a name look-up that hangs.
        curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, &Transfer::Append);
        curl_easy_setopt(request, CURLOPT_WRITEDATA, &m_body);
        curl_multi_add_handle(m_driver.get(), request);
    }

    // Curl holds a pointer to m_body, so the object must stay where it was built.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The request must leave the driver before either is cleaned up; this also drops a request
    // that is still under way.
    ~Transfer() { curl_multi_remove_handle(m_driver.get(), m_request.get()); }

    /// Does what can be done without waiting; true once the request has ended.
    bool Poll() {
        int running = 0;
        // A failing driver counts as an end too, or Get could go on polling forever.
        return curl_multi_perform(m_driver.get(), &running) != CURLM_OK || running == 0;
    }

    Response TakeResponse() {
        Response response{.body = std::move(m_body)};
        curl_easy_getinfo(m_request.get(), CURLINFO_RESPONSE_CODE, &response.status);
        int unread = 0;
        const CURLMsg* ending = curl_multi_info_read(m_driver.get(), &unread);
        if (const CURLcode result = ending ? ending->data.result : CURLE_FAILED_INIT; result != CURLE_OK) {
            response.error = curl_easy_strerror(result);
        } else if (response.status != kStatusOk) {
            // A redirection or a reply without content carries no document, whatever its body says.
            response.error = fmt::format("The server answered with status {}", response.status);
        }
        return response;
    }

private:
    static std::size_t Append(char* data, std::size_t, std::size_t size, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Fails the whole request rather than cutting the body short: 1,048,000 bytes held and
        // 1,000 more would pass the limit of 1,048,576.
        if (body.size() + size > kMaxBodySize) {
            return CURL_WRITEFUNC_ERROR;
        }
        body.append(data, size);
        return size;
    }

    std::unique_ptr<CURL, void (*)(CURL*)> m_request{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> m_driver{curl_multi_init(), curl_multi_cleanup};
    std::string m_body;
};

}  // namespace

Task<Response> Get(std::string url, std::chrono::milliseconds timeout) {
    Transfer transfer(url, timeout);
    do {
        co_await NextFrame();
    } while (!transfer.Poll());
    co_return transfer.TakeResponse();
}

}  // namespace Tandwick::Http
