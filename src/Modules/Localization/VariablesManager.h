#pragma once

#include <map>
#include <string>

#include "Engine/Core/Signal.h"

namespace Tandwick {

/// A value that translations show in place of its marker, "%name%". Until it is set, the value is the bare name.
class Variable {
public:
    explicit Variable(const std::string& bareName) : m_name("%" + bareName + "%"), m_value(bareName) {}

    /// The marker.
    const std::string& name() const { return m_name; }
    const std::string& value() const { return m_value; }
    void SetValue(const std::string& value);

    Signal<> onChange;

private:
    std::string m_name;
    std::string m_value;
};

/// The variables that all translations share.
class VariablesManager {
public:
    /// Makes the variable on first request; it then lives as long as the manager.
    Variable& Get(const std::string& bareName);

private:
    std::map<std::string, Variable> m_variables;
};

}  // namespace Tandwick
