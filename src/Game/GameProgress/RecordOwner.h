#pragma once

#include <string>

namespace Tandwick {

/// Whose stored record a door to the player's data hands out: the player's while one is logged in, the last one's
/// after a logout, and nobody's before the first login, when the door hands out a record that is never stored.
class RecordOwner {
public:
    /// Give it the current player's id, empty while nobody is logged in, at each hand-out.
    const std::string& Follow(const std::string& playerId) {
        if (!playerId.empty()) {
            m_lastOwner = playerId;
        }
        return m_lastOwner;
    }

private:
    // An id and not a record, because the storage may replace the records.
    std::string m_lastOwner;
};

}  // namespace Tandwick
