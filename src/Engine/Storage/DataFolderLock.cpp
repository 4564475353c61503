/*
 * Holds an exclusive lock on the data folder itself, through a descriptor kept open for the
 * object's lifetime.
 */
#include "Engine/Storage/DataFolderLock.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace Tandwick {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK) == 0) {
        // Close-on-exec keeps a program started from this one from inheriting the descriptor, and
        // with it the lock.
        m_file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (m_file < 0) {
        // A folder that could not be created is never opened, so its own error is reported;
        // otherwise errno tells why access or open failed.
        const std::string reason = error ? error.message() : std::generic_category().message(errno);
        throw std::runtime_error(fmt::format("Cannot write to the data folder {}: {}", folder.string(), reason));
    }
    // The system lifts the lock when the process ends, however it ends.
    if (flock(m_file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        close(m_file);
        throw std::runtime_error(fmt::format("Another copy of the game is using the data folder {}", folder.string()));
    }
}

DataFolderLock::~DataFolderLock() {
    close(m_file);
}

}  // namespace Tandwick
