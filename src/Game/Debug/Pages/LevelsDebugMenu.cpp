/*
 * Collects pack titles and level template names from the main registry and, if registered, from
 * the debug packs, and makes a button for each named level. The page copies the names, so its
 * buttons don't depend on the registries' lists later. A click loads the template by name and
 * hands it to the game scene as a custom level.
 */
#include "Engine/Core/Log.h"
#include "Game/Debug/PageParts.h"
#include "Game/Levels/LevelLoader.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Modules/Scenes/Scenes.h"

namespace Tandwick {
namespace {

/// Starts any level template of any pack, the test packs included, straight in the game scene.
class LevelsDebugMenu final : public ADebugMenu {
    struct PackInfo {
        std::string title;
        std::vector<std::string> levelNames;

        bool operator==(const PackInfo&) const = default;
    };

    std::string Name() const override { return "Levels"; }

    void Construct(IContainer& page) override {
        const auto* registry = Services::TryGet<LevelPackRegistry>();
        // Without the registry the page stays empty, debug packs included.
        if (!registry) {
            Log::Error("Level pack registry was not found!");
            return;
        }
        // An empty practice pack is left out; otherwise it comes first.
        if (!registry->levelPackPractice.levelTemplateNames.empty()) {
            m_packs.push_back({registry->levelPackPractice.packName, registry->levelPackPractice.levelTemplateNames});
        }
        for (const LevelPack& pack : registry->levelPacks) {
            m_packs.push_back({pack.packName, pack.levelTemplateNames});
        }
        if (const auto* debugPacks = Services::TryGet<DebugLevelPacks>()) {
            for (const LevelPack& pack : debugPacks->debugRegistry->levelPacks) {
                // The suffix tells a debug pack from a regular one of the same name.
                m_packs.push_back({pack.packName + " [D]", pack.levelTemplateNames});
            }
        }
        page.ShowForEach(m_packs, ConstructPack, true).CustomNaming([](const PackInfo& pack) { return pack.title; });
    }

    static void ConstructPack(IContainer& block, const PackInfo& pack) {
        for (std::size_t i = 0; i < pack.levelNames.size(); ++i) {
            const std::string& name = pack.levelNames[i];
            // A nameless level is logged and skipped, but numbers follow the position in the pack:
            // "A", "" and "C" give "#1: A" and "#3: C".
            if (name.empty()) {
                Log::Error("There's a missing level link inside a '{}' pack. Please fix this.", pack.title);
                continue;
            }
            block.Button(fmt::format("#{}: {}", i + 1, name)).OnClick([name] { Start(name); }).HideMenuOnClick();
        }
    }

    static void Start(const std::string& name) {
        // The template is loaded synchronously before the switch, so the scene receives it ready.
        Scenes::SwitchTo<GameSceneController>(
            {.analyticsLevelLaunchedFrom = "Debug", .customLevelTemplate = Services::Get<LevelLoader>().LoadSync(name)},
            "GameSceneNotepadEmpty");
    }

    std::vector<PackInfo> m_packs;
};

REGISTER_DEBUG_MENU(LevelsDebugMenu);

}  // namespace
}  // namespace Tandwick
