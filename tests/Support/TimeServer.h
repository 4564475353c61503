#pragma once

#include <httplib.h>

#include <fmt/format.h>

#include <mutex>
#include <string>
#include <thread>

#include "Engine/Core/Application.h"

namespace Tandwick {

/// A time service on the loopback interface, answering GET /time with whatever it was last told to. Put it before
/// the test's runtime among the bases, so that `m_url` is ready for the runtime's settings.
class TimeServer {
protected:
    TimeServer() {
        m_server.Get("/time", [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(m_mutex);
            response.status = request.get_param_value("version") == Application::Version() ? m_status : 400;
            response.body = m_body;
        });
        m_url = fmt::format("http://127.0.0.1:{}/", m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        setenv("no_proxy", "127.0.0.1", 1);
    }

    ~TimeServer() { m_server.stop(); }

    void Answer(int status, std::string body) {
        const std::scoped_lock lock(m_mutex);
        m_status = status;
        m_body = std::move(body);
    }

    std::string m_url;

private:
    httplib::Server m_server;
    std::mutex m_mutex;
    int m_status = 0;
    std::string m_body;
    std::jthread m_thread;
};

}  // namespace Tandwick
