#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Calendar/DateTime.h"

/// Long numbers and dates in the preferences, kept as decimal text.
namespace Tandwick::PreferencesHelpers {

void SetLong(std::string_view key, std::int64_t value);
std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0);

/// Keeps whole Unix seconds. A date before 1970 reads back as the fallback.
void SetDate(std::string_view key, DateTime date);
DateTime GetDate(std::string_view key, DateTime fallback = DateTime::UnixEpoch());

}  // namespace Tandwick::PreferencesHelpers
