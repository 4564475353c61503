#pragma once

#include <chrono>
#include <string>

#include "Engine/Tasks/Task.h"

namespace Tandwick::Http {

/// How a request ended.
struct Response {
    bool succeeded() const { return error.empty(); }

    /// The HTTP status, or 0 when no server answered.
    long status = 0;
    std::string body;
    /// Why the request failed: no connection, a bad certificate, a time-out, or any status but 200.
    std::string error;
};

/// Fetches a small document over HTTP or HTTPS without blocking the frame. Certificates are verified, and redirections
/// are not followed.
Task<Response> Get(std::string url, std::chrono::milliseconds timeout);

}  // namespace Tandwick::Http
