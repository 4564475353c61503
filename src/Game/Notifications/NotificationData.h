/*
 * Looks up a reminder's title and message by their ids. Both getters go through one helper, so
 * arguments are treated alike in either text.
 */
#pragma once

#include <string>

#include "Modules/Localization/Localization.h"

namespace Tandwick {

/// The texts of one reminder.
struct NotificationData {
    std::string titleId;
    std::string messageId;

    template <class... Arguments>
    std::string GetTranslatedTitle(const Arguments&... arguments) const {
        return Translate(titleId, arguments...);
    }

    template <class... Arguments>
    std::string GetTranslatedMessage(const Arguments&... arguments) const {
        return Translate(messageId, arguments...);
    }

private:
    template <class... Arguments>
    static std::string Translate(const std::string& id, const Arguments&... arguments) {
        // Decided at compile time: a text without arguments is fetched as it stands, while a
        // streak length, say, goes through Format.
        if constexpr (sizeof...(arguments) == 0) {
            return Localization::GetTranslation(id);
        } else {
            return Localization::Format(id, arguments...);
        }
    }
};

}  // namespace Tandwick
