// The command that switches the game's language, or starts a pseudo-language such as LONGEST.

#include "Driver.h"
#include "Engine/Data/EnumNames.h"
#include "Modules/Localization/Localization.h"

namespace Tandwick {
namespace {

void SwitchLanguage(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    driver.Launch();
    if (const std::optional<DebugMode> mode = ParseEnum<DebugMode>(name)) {
        Localization::StartDebugMode(*mode);
    } else {
        const auto language = std::ranges::find(Localization::languages(), name, &Language::id);
        if (language == Localization::languages().end()) {
            throw CommandError("expected the tag of a language, such as ru or pt-BR");
        }
        Localization::SetLanguage(language->name);
    }
    driver.RunFrame();
}

const Command kCommand{"language", SwitchLanguage};

}  // namespace
}  // namespace Tandwick
