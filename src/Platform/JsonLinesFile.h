#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "Engine/Data/Codec.h"

namespace Tandwick {

/// A log in the data folder with one JSON object on each line. When it is full it becomes "<name>.1", in place of the
/// one before, so the two never hold more than twice the limit.
class JsonLinesFile {
public:
    static constexpr std::uintmax_t kDefaultMaxSize = 1 << 20;

    explicit JsonLinesFile(std::string_view name, std::uintmax_t maxSize = kDefaultMaxSize);

    /// Adds a line that starts with the time. A log that cannot be written must not stop the game: it warns once.
    void Append(const std::function<void(JsonWriter&)>& writeMembers);

private:
    std::filesystem::path m_path;
    std::uintmax_t m_maxSize;
    bool m_hasWarned = false;
};

}  // namespace Tandwick
