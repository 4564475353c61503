/*
 * Lists the practice levels and the calendar's packs, and shows for a chosen pack which levels
 * have a playable hint. ListPacks fills the packs without loading a template; choosing a pack runs
 * UpdatePackInfo, which loads its templates and sets the slots' flags. The widgets read those
 * flags through references, so a refresh reaches them without rebuilding the page. A level's
 * button starts it as a new level, while the test buttons start the first level with a known hint.
 */
#include "Game/Debug/PageParts.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"

namespace Tandwick {
namespace {

/// Lists every level with whether it has a recorded hint, starts any of them, and replays the hints in a row.
class HintsRecordingDebugMenu final : public ADebugMenu {
    struct Slot {
        LevelDescription level;
        // Set when the template could not be loaded. The flags stay false until UpdatePackInfo has
        // run for the pack, so an unchecked slot reads as "[-]".
        bool isMissing = false;
        bool hint = false;
        /// The hint holds the candy's whole path.
        bool debug = false;
    };

    struct PackInfo {
        std::string title;
        std::vector<Slot> levels;
    };

    static constexpr std::size_t kLevelsInRow = 3;

    std::string Name() const override { return "Hints Recording"; }

    void Construct(IContainer& page) override {
        ListPacks(Services::Get<LevelPackRegistry>());
        // The pointers are taken after ListPacks has ended, because its push_back calls can move
        // the packs.
        std::vector<PackInfo*> packs;
        for (PackInfo& pack : m_packs) {
            packs.push_back(&pack);
        }
        page.ShowForEach(
                packs, [](IContainer& block, PackInfo* pack) { ConstructPack(block, *pack); }, true)
            .CustomNaming([](PackInfo* pack) { return pack->title; })
            .OnValueChanged([this](PackInfo* pack) { UpdatePackInfo(*(m_currentPackInfo = pack)); });
    }

    void OnShown() override {
        // Checks the chosen pack again on each showing, so its flags don't stay as they were when
        // it was picked. Before a first choice there is nothing to refresh.
        if (m_currentPackInfo) {
            UpdatePackInfo(*m_currentPackInfo);
        }
    }

    void ListPacks(const LevelPackRegistry& registry) {
        m_packs.push_back({"Practice"});
        for (int i = 0; i < std::ssize(registry.levelPackPractice.levelTemplateNames); ++i) {
            // Practice levels are described by their index in the registry, whereas the monthly
            // packs below hand out ready descriptions.
            m_packs.back().levels.push_back({LevelDescription(registry, i)});
        }
        for (const LevelPackDescription& month : registry.GetUniqueLevelPacks()) {
            m_packs.push_back({month.packDate().ToString("MMMM-yyyy")});
            for (const LevelDescription& level : month.GetLevels()) {
                m_packs.back().levels.push_back({level});
            }
        }
    }

    static void ConstructPack(IContainer& block, const PackInfo& pack) {
        block.LabelValue("Levels", pack.levels.size());
        block.LabelValue("Hints", [&pack] { return std::ranges::count(pack.levels, true, &Slot::hint); });
        // Seven levels give rows starting at 0, 3 and 6. The last row holds one level and two
        // blank buttons, which keep the columns aligned.
        for (std::size_t first = 0; first < pack.levels.size(); first += kLevelsInRow) {
            // `first` is captured by reference, so the row has to be filled before the loop moves
            // on.
            block.Horizontal([&](IContainer& row) {
                for (std::size_t i = first; i < first + kLevelsInRow; ++i) {
                    i < pack.levels.size() ? ConstructLevel(row, pack.levels[i], i + 1) : void(row.Button(""));
                }
            });
        }
        block.Separator();
        block.Button("Test All").OnClick([&pack] { TestAll(pack, 1.0f); }).HideMenuOnClick();
        block.Button("Test All Fast").OnClick([&pack] { TestAll(pack, 10.0f); }).HideMenuOnClick();
    }

    static void ConstructLevel(IContainer& row, const Slot& slot, std::size_t number) {
        // A function rather than a fixed text, so that the title follows the flags. The fourth
        // level reads "[+][d] 4" with a full path, "[+] 4" without one, and "-" when its template
        // is missing.
        const auto title = [&slot, number] {
            return slot.isMissing ? "-"
                                  : fmt::format("{}{} {}", slot.hint ? "[+]" : "[-]", slot.debug ? "[d]" : "", number);
        };
        row.Button(title).HideMenuOnClick().OnClick([&slot] {
            if (!slot.isMissing) {
                StartLevel(slot.level, LevelStartReason::NewLevel);
            }
        });
    }

    static void UpdatePackInfo(PackInfo& pack) {
        for (Slot& slot : pack.levels) {
            // Loads synchronously, which is why one pack is checked at a time.
            const Template<LevelInfo> level = slot.level.levelTemplateSync();
            slot.isMissing = !level;
            slot.hint = level && level->hint.IsPlayable();
            // `slot.hint` is true only if the template was loaded, so testing it first guards the
            // dereference.
            slot.debug = slot.hint && !level->hint.allCandyPositions.empty();
        }
    }

    static void TestAll(const PackInfo& pack, float speed) {
        // Relies on the flags from UpdatePackInfo. If no slot has a hint, neither the time scale
        // nor the scene changes.
        if (const auto first = std::ranges::find(pack.levels, true, &Slot::hint); first != pack.levels.end()) {
            Time::SetScale(speed);
            StartLevel(first->level, LevelStartReason::DebugTestAllHints);
        }
    }

    static void StartLevel(const LevelDescription& level, LevelStartReason reason) {
        Scenes::SwitchTo<GameSceneController>(
            {.analyticsLevelLaunchedFrom = "Debug", .level = level, .startReason = reason});
    }

    /// Never resized once the page is built, because its widgets point into it.
    std::vector<PackInfo> m_packs;
    PackInfo* m_currentPackInfo = nullptr;
};

REGISTER_DEBUG_MENU(HintsRecordingDebugMenu);

}  // namespace
}  // namespace Tandwick
