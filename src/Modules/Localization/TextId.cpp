/*
 * Reads and writes a text identifier as a plain JSON string, and hands the data check a test that
 * the text catalog contains it.
 */
#include "Modules/Localization/TextId.h"

#include <fmt/format.h>

#include "Engine/Data/DataCheck.h"
#include "Modules/Localization/TextCatalog.h"

namespace Tandwick {

void TextId::ReadJson(const JsonReader& json) {
    json.Read(m_identifier);
    DataCheck::Expect(json, [](std::string_view identifier) {
        if (!Runtime::Get<TextCatalog>().texts().contains(identifier)) {
            throw DataError(fmt::format("there is no text {} in data/localization", identifier));
        }
    });
}

void TextId::WriteJson(JsonWriter& json) const {
    json.String(m_identifier);
}

}  // namespace Tandwick
