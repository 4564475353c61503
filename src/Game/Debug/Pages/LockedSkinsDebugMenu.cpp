/*
 * Builds the debug page that equips looks from any month, trace skins and star skins, and resets
 * the counters behind the "new" badges. Construct first stores the player, the pack registry and
 * the unique packs in fields, because the sections built after it and their callbacks read them.
 * The month checkboxes work through accessors cached per pack, the trace checkboxes through the
 * traces service, and the star checkboxes write to the player's progress directly. The callbacks
 * look up the progress when they run, so the boxes follow its current state.
 */
#include "Game/Debug/PageParts.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/GameProgress/SkinEvents.h"
#include "Game/GameProgress/WinStreakRewards.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/LevelSeasonalVisuals.h"
#include "Game/Skins/Badges/SeenCounts.h"
#include "Game/Skins/LockedSkinsAccessor.h"
#include "Game/Skins/Traces/ITracesService.h"
#include "Game/Skins/Traces/TraceSkinsConfig.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/Storage/IStorage.h"
#include "Modules/Utility/Sequences.h"

namespace Tandwick {
namespace {

// The trace that is equipped when a trace's box is unticked or when all traces are locked.
constexpr std::string_view kDefaultTrace = "default";

/// Equips any look, whether or not it is unlocked, and forgets which new looks the player has seen.
class LockedSkinsDebugMenu final : public ADebugMenu {
    struct Slot {
        std::string_view title;
        SkinSlotType type;
    };

    // The order here is the order of the checkboxes in each month's block.
    static constexpr std::array kSlots{
        Slot{"Glumph", SkinSlotType::GlumphOutfit}, Slot{"Pillow/seat", SkinSlotType::GlumphSeat},
        Slot{"Candy", SkinSlotType::Candy},         Slot{"Accessory", SkinSlotType::GlumphAccessory},
        Slot{"Rope", SkinSlotType::Rope},           Slot{"Hook", SkinSlotType::Hook},
    };

    std::string Name() const override { return "Skins"; }

    /// The accessors hold the month's stars of the moment they were made.
    void OnShown() override { m_cachedAccessors.clear(); }

    void Construct(IContainer& page) override {
        m_player = &Services::Get<PlayerProgress>();
        m_registry = &Services::Get<LevelPackRegistry>();
        // The months after the configured ones repeat their looks, so these are all there are.
        m_allPacks = m_registry->GetUniqueLevelPacks();
        // Each month is handled by its position in m_allPacks: three packs give 0, 1 and 2. The
        // same numbers are the keys of m_cachedAccessors, so reordering the packs without clearing
        // that cache would pair a month with another month's accessor.
        std::vector<int> packIndices(m_allPacks.size());
        std::iota(packIndices.begin(), packIndices.end(), 0);
        page.ShowForEach(
                packIndices, [this](IContainer& block, int index) { ConstructMonth(block, index); }, true)
            .ShowEverything(false)
            .CustomNaming(
                [this](int index) { return m_allPacks[index].levelPack().seasonalVisuals->nameForAnalytics; });
        page.Separator();
        ConstructTraceSkins(page);
        page.Separator();
        ConstructStarSkins(page);
    }

    void ConstructMonth(IContainer& block, int packIndex) {
        for (const Slot& slot : kSlots) {
            // The index and the slot are captured by value, because the callbacks run after this
            // loop has ended.
            block
                .CheckBox(std::string(slot.title),
                          [this, packIndex, slot] { return GetAccessor(packIndex).Get(slot.type).isEquipped(); })
                .OnValueChanged([this, packIndex, slot](bool equipped) {
                    const LockedSkinAccessor skin = GetAccessor(packIndex).Get(slot.type);
                    // Toggle takes no target state, so the wanted state is compared with the
                    // current one first. Without the check, a change to "equipped" for a look that
                    // is already worn would still call Toggle.
                    if (equipped != skin.isEquipped()) {
                        skin.Toggle();
                    }
                });
        }
    }

    // Makes the accessor on the first request for a month and returns the cached one until OnShown
    // clears the cache. The reference points into a std::map, so adding other months leaves it
    // valid, but clearing the map does not; use it at once and don't store it.
    const LockedSkinsAccessor& GetAccessor(int packIndex) {
        auto found = m_cachedAccessors.find(packIndex);
        if (found == m_cachedAccessors.end()) {
            const LockedSkinsAccessor skins(m_allPacks[packIndex], m_player->GetProgress(), *m_registry,
                                            Services::Get<ProtectedTime>().UtcNow());
            found = m_cachedAccessors.emplace(packIndex, skins).first;
        }
        return found->second;
    }

    void ConstructTraceSkins(IContainer& page) {
        const auto& config = Services::Get<TraceSkinsConfig>();
        auto& traces = Services::Get<ITracesService>();
        page.Label("Trace skins:");
        for (const std::string& id : config.GetIds()) {
            // The id is copied into both callbacks, while the service is captured by reference and
            // has to outlive the page.
            page.CheckBox(id, [id, &traces] { return traces.GetCurrentTraceId() == id; })
                .OnValueChanged(
                    [id, &traces](bool equipped) { traces.SetCurrentTraceId(equipped ? id : kDefaultTrace); });
        }
        page.Button("Lock all trace skins").OnClick([this] {
            GameProgress& progress = m_player->GetProgress();
            progress.unlockedTraceSkins.clear();
            // The equipped trace is reset along with the list, so the player does not go on
            // wearing a trace that has just been locked.
            progress.traceSkinId = kDefaultTrace;
            CommitSkins();
        });
        page.Button("Unlock all trace skins").OnClick([this, &config] {
            GameProgress& progress = m_player->GetProgress();
            // Adds to the traces already unlocked instead of replacing them, and leaves the
            // equipped one as it is.
            for (const std::string& id : config.GetIds()) {
                AddUnique(progress.unlockedTraceSkins, id);
            }
            CommitSkins();
        });
    }

    // Shared by the two trace buttons, which edit the progress record directly. Listeners to the
    // event run after the progress has been committed.
    void CommitSkins() const {
        m_player->CommitProgress();
        EventBus::Post(OnSomeSkinsChanged{});
    }

    void ConstructStarSkins(IContainer& page) {
        // The callbacks below capture these references. They bind to the objects themselves and
        // not to the locals, so they may run after this method has returned.
        PlayerProgress& player = *m_player;
        const LevelPackRegistry& registry = *m_registry;
        const auto& rewards = Services::Get<WinStreakRewards>();
        // The storage replaces its records when it is reset, so they are found afresh at each use.
        auto& storage = Services::Get<IStorage>();
        page.Label("Star skins:");
        for (const int id : rewards.GetValidStarSkinIds()) {
            const WinStreakRewards::StarEntry* entry = rewards.GetStarSkin(id);
            // An id without an entry is titled "default". Otherwise id 3 with a streak value of 10
            // reads "#3 - 10 streak".
            ConstructStarSkinCheckbox(page, player, id,
                                      entry ? fmt::format("#{} - {} streak", id, entry->streakValue) : "default");
        }
        page.Separator();
        page.LabelValue("Star skins total", rewards.starSkinsCount());
        // The count is worked out from the clock's time at each update, since it depends on the
        // date as well as on the progress.
        ClockLabel(page, "Star skins unlocked", [&player, &rewards, &registry](const ProtectedTime& clock) {
            return GeneralText(GetUnlockedStarSkinsCount(player.GetProgress(), rewards, registry, clock.UtcNow()));
        });
        page.LabelValue("Star skins viewed",
                        [&storage] { return storage.GetRef<NewStarUnlockedBadgeData>().GetStarSkinsSeenCount(); });
        page.LabelValue("Items seen amount:", [&storage] {
            return storage.GetRef<NewItemUnlockedBadgeLogic>().TryGetItemsSeenAmount().value_or(0);
        });
        page.Button("Mark star skins as seen").OnClick([&storage] {
            storage.GetRef<NewStarUnlockedBadgeData>().OnStarSkinsScreenShown();
        });
        page.Button("Reset star skins views").OnClick([&storage] {
            storage.GetRef<NewStarUnlockedBadgeData>().DebugReset();
        });
        page.Button("Reset item unlocked views").OnClick([&storage] {
            storage.GetRef<NewItemUnlockedBadgeLogic>().DebugReset();
        });
    }

    /// Committed at once.
    static void ConstructStarSkinCheckbox(IContainer& page, PlayerProgress& player, int id, std::string title) {
        page.CheckBox(std::move(title), [id, &player] { return player.GetProgress().starSkinId == id; })
            .OnValueChanged([id, &player](bool equipped) {
                GameProgress& progress = player.GetProgress();
                // Unticking falls back to skin 0. With skin 3 worn, unticking its box gives 0 and
                // is stored; unticking the box of skin 0 while it is worn gives 0 again, so
                // nothing is posted or committed.
                const int wanted = equipped ? id : 0;
                if (wanted == progress.starSkinId) {
                    return;
                }
                progress.starSkinId = wanted;
                EventBus::Post(OnSomeSkinsChanged{});
                player.CommitProgress();
            });
    }

    // Null until Construct runs, as is m_registry.
    PlayerProgress* m_player = nullptr;
    const LevelPackRegistry* m_registry = nullptr;
    std::vector<LevelPackDescription> m_allPacks;
    // Keyed by position in m_allPacks.
    std::map<int, LockedSkinsAccessor> m_cachedAccessors;
};

REGISTER_DEBUG_MENU(LockedSkinsDebugMenu);

}  // namespace
}  // namespace Tandwick
