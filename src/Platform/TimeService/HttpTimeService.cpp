/*
 * Builds the request address once, in the constructor, and sends it anew for each request.
 */
#include "Platform/TimeService/HttpTimeService.h"

#include <fmt/format.h>

#include "Engine/Core/Application.h"

namespace Tandwick {
namespace {

constexpr std::chrono::seconds kTimeout(30);
constexpr std::string_view kPath = "/time";

}  // namespace

HttpTimeService::HttpTimeService(std::string server) {
    // "host//" is cut to "host". With nothing but slashes, npos + 1 wraps to 0 and the whole
    // string is erased.
    server.erase(server.find_last_not_of('/') + 1);
    if (!server.ends_with(kPath)) {
        server += kPath;
    }
    m_url = fmt::format("{}?version={}", server, Application::Version());
}

Task<Http::Response> HttpTimeService::RequestTime() {
    return Http::Get(m_url, kTimeout);
}

}  // namespace Tandwick
