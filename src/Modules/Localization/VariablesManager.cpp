/*
 * Stores variables by bare name and signals only real changes of value.
 */
#include "Modules/Localization/VariablesManager.h"

namespace Tandwick {

void Variable::SetValue(const std::string& value) {
    if (value != m_value) {
        m_value = value;
        onChange.Emit();
    }
}

Variable& VariablesManager::Get(const std::string& bareName) {
    // Map nodes stay put, so translations can keep pointers to them.
    return m_variables.try_emplace(bareName, bareName).first->second;
}

}  // namespace Tandwick
