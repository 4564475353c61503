#pragma once

#include "Modules/Localization/TextWriter.h"

namespace Tandwick {

/// The base of texts that are worked out from a value, and again whenever the language changes.
class LocalizedComponentBase : public TextWriter {
public:
    void Refresh();

protected:
    void OnEnable() override;

    virtual std::string Render() const = 0;

    COMPONENT(LocalizedComponentBase, TextWriter, (), (Refresh))
};

}  // namespace Tandwick
