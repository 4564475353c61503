#include "Game/Debug/PageParts.h"
#include "Modules/Localization/Localization.h"

namespace Tandwick {
namespace {

/// Switches the language, or to one of the made-up ones that show up faults in the texts.
class LocalizationDebugMenu final : public ADebugMenu {
    std::string Name() const override { return "Localization"; }

    void Construct(IContainer& page) override {
        page.Label("Language:");
        // Picks only: a made-up language is not among the options, and must not be replaced by the first of them.
        page.Dropdown([] { return Localization::language(); }, Localization::languages())
            .CustomNaming([](const Language& language) { return language.name; })
            .OnPicked([](const Language& language) { Localization::SetLanguage(language.name); });
        page.Separator();
        page.Label("Start Debug Mode:");
        page.WithBackground(ConstructDebugModeButtons);
        page.Button("Stop Debug Mode").OnClick(Localization::StopDebugMode);
    }

    static void ConstructDebugModeButtons(IContainer& block) {
        constexpr std::pair<DebugMode, const char*> kModes[] = {{DebugMode::IDENTIFIERS, "Identifiers"},
                                                                {DebugMode::SOURCES, "Sources"},
                                                                {DebugMode::EMPTY, "Empty"},
                                                                {DebugMode::LONGEST, "Longest"}};
        for (const auto& [mode, title] : kModes) {
            block.Button(title).OnClick([mode = mode] { Localization::StartDebugMode(mode); });
        }
    }
};

REGISTER_DEBUG_MENU(LocalizationDebugMenu);

}  // namespace
}  // namespace Tandwick
