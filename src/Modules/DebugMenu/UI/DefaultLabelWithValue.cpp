/*
 * Writes the two texts of a key and value label.
 */
#include "Modules/DebugMenu/UI/DefaultLabelWithValue.h"

#include "Engine/Text/Text.h"

namespace Tandwick {

REGISTER_COMPONENT(DefaultLabelWithValue);

void DefaultLabelWithValue::ShowKey(std::string key) {
    // Both "Speed" and "Speed:" show as "Speed:", and an empty key as ":".
    m_keyText->text = key.ends_with(':') ? key : key + ':';
}

void DefaultLabelWithValue::ShowValue(std::string value) {
    m_valueText->text = std::move(value);
}

}  // namespace Tandwick
