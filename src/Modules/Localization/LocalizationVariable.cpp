/*
 * Loads a variable from its JSON asset and passes its values on to the translations.
 */
#include "Modules/Localization/LocalizationVariable.h"

#include "Engine/Data/DataCheck.h"
#include "Modules/Localization/Localization.h"

namespace Tandwick {

REGISTER_ASSET(LocalizationVariable);

std::shared_ptr<LocalizationVariable> LocalizationVariable::LoadAsset(std::string_view name) {
    const JsonDocument document(
        Resources::Require(Resources::JsonPath(Resources::FolderOf<LocalizationVariable>(), name)));
    auto variable = std::make_shared<LocalizationVariable>(document.Root().As<LocalizationVariable>());
    // The name comes from the last part of the asset path: "Player/Nickname" fills "%Nickname%".
    variable->m_name = std::filesystem::path(name).filename();
    return variable;
}

void LocalizationVariable::SetValue(const std::string& value) {
    // Stored only after this call, so m_value keeps the old value if it throws.
    Localization::SetVariable(m_name, value);
    m_value = value;
}

}  // namespace Tandwick
