/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it on destruction.
 */
#include "Engine/Data/TemporaryFolder.h"

#include <cstdlib>
#include <string>

namespace Tandwick {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tandwick-XXXXXX";
    // Replaces the six X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
    }
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace Tandwick
