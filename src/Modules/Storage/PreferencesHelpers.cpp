/*
 * Stores 64-bit integers as decimal strings and dates as Unix seconds through them, so that text
 * which does not parse reads as the caller's fallback.
 */
#include "Modules/Storage/PreferencesHelpers.h"

#include "Engine/Storage/Preferences.h"
#include "Modules/Utility/Parse.h"

namespace Tandwick::PreferencesHelpers {

void SetLong(std::string_view key, std::int64_t value) {
    Preferences::SetString(key, std::to_string(value));
}

std::int64_t GetLong(std::string_view key, std::int64_t fallback) {
    return TryParseLong(Preferences::GetString(key)).value_or(fallback);
}

void SetDate(std::string_view key, DateTime date) {
    SetLong(key, date.ToUnixSeconds());
}

DateTime GetDate(std::string_view key, DateTime fallback) {
    // Text that does not parse gives -1 here, and so joins the negative times on the way to the
    // fallback.
    const std::int64_t seconds = GetLong(key, -1);
    return seconds < 0 ? fallback : DateTime::TryFromUnixSeconds(seconds).value_or(fallback);
}

}  // namespace Tandwick::PreferencesHelpers
