#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Data/Fields.h"

namespace Tandwick {

/// A variable of the translations as an asset, so that data can name it. The asset's name is the variable's.
class LocalizationVariable {
public:
    static std::shared_ptr<LocalizationVariable> LoadAsset(std::string_view name);

    const std::string& value() const { return m_value ? *m_value : m_name; }
    void SetValue(const std::string& value);

private:
    std::string m_name;
    std::optional<std::string> m_value;

    RECORD(LocalizationVariable, (m_value))
};

}  // namespace Tandwick
