#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Tandwick {

/// Puts the device in a time zone for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(int hoursAheadOfUtc) {
        if (const char* previous = std::getenv("TZ")) {
            m_previous = previous;
        }
        // The variable counts hours westwards.
        setenv("TZ", ("ZONE" + std::to_string(-hoursAheadOfUtc)).c_str(), 1);
        tzset();
    }

    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

    ~TimeZone() {
        m_previous ? setenv("TZ", m_previous->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_previous;
};

}  // namespace Tandwick
