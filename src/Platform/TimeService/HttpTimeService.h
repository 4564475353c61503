#pragma once

#include <string>

#include "Platform/TimeService/ITimeService.h"

namespace Tandwick {

/// Asks a server for the time: GET <server>/time?version=<the game's version>.
class HttpTimeService final : public ITimeService {
public:
    /// `server` is a scheme and host, such as "https://time.example.org".
    explicit HttpTimeService(std::string server);

    Task<Http::Response> RequestTime() override;

private:
    std::string m_url;
};

}  // namespace Tandwick
