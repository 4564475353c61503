/*
 * Builds the whole line in memory first, since its length decides whether the log must roll over,
 * then opens the file just for this write.
 */
#include "Platform/JsonLinesFile.h"

#include <fstream>

#include "Engine/Calendar/DateTime.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace Tandwick {

JsonLinesFile::JsonLinesFile(std::string_view name, std::uintmax_t maxSize)
    : m_path(Application::DataFolder() / name), m_maxSize(maxSize) {}

void JsonLinesFile::Append(const std::function<void(JsonWriter&)>& writeMembers) {
    JsonWriter json(JsonStyle::Authored);
    json.BeginObject();
    json.Write("time", DateTime::UtcNow());
    writeMembers(json);
    json.EndObject();
    const std::string line = json.TakeText() + '\n';

    std::error_code error;
    // A log that does not exist yet sets the error and skips the rename. With a limit of 1000, a
    // file of 950 bytes rolls over for a line of 51 but not of 50.
    if (const auto size = std::filesystem::file_size(m_path, error); !error && size + line.size() > m_maxSize) {
        std::filesystem::rename(m_path, m_path.string() + ".1", error);
    }
    std::ofstream file(m_path, std::ios::app);
    // The exchange runs only after a failed write, so the first failure warns and later ones stay
    // silent.
    if (!(file << line << std::flush) && !std::exchange(m_hasWarned, true)) {
        Log::Warning("Could not write to {}", m_path.string());
    }
}

}  // namespace Tandwick
