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

constexpr std::string_view kDefaultTrace = "default";

/// Equips any look, whether or not it is unlocked, and forgets which new looks the player has seen.
class LockedSkinsDebugMenu final : public ADebugMenu {
    struct Slot {
        std::string_view title;
        SkinSlotType type;
    };

    static constexpr std::array kSlots{
        Slot{"Glumph", SkinSlotType::GlumphOutfit}, Slot{"Pillow/seat", SkinSlotType::GlumphSeat},
        Slot{"Candy", SkinSlotType::Candy},         Slot{"Accessory", SkinSlotType::GlumphAccessory},
        Slot{"Rope", SkinSlotType::Rope},           Slot{"Hook", SkinSlotType::Hook},
    };

    std::string Name() const override { return "Skins"; }

    /// The accessors hold the month's stars of the moment they were made.
    void OnShown() override { m_cachedAccessors.clear(); }

    void Construct(IContainer& page) override {
        // The months after the configured ones repeat their looks, so these are all there are.
        m_allPacks = Services::Get<LevelPackRegistry>().GetUniqueLevelPacks();
        std::vector<int> packIndices(m_allPacks.size());
        std::iota(packIndices.begin(), packIndices.end(), 0);
        page.ShowForEach(
                packIndices, [this](IContainer& block, int index) { ConstructMonth(block, index); }, true)
            .ShowEverything(false)
            .CustomNaming(
                [this](int index) { return m_allPacks[index].levelPack().seasonalVisuals->nameForAnalytics; });
        page.Separator();
        page.Label("Trace skins:");
        for (const std::string& id : Services::Get<TraceSkinsConfig>().GetIds()) {
            ConstructTraceSkinCheckbox(page, id);
        }
        page.Button("Lock all trace skins").OnClick(LockAllTraces);
        page.Button("Unlock all trace skins").OnClick(UnlockAllTraces);
        page.Separator();
        ConstructStarSkins(page);
    }

    void ConstructMonth(IContainer& block, int packIndex) {
        for (const Slot& slot : kSlots) {
            block
                .CheckBox(std::string(slot.title),
                          [this, packIndex, slot] { return GetAccessor(packIndex).Get(slot.type).isEquipped(); })
                .OnValueChanged([this, packIndex, slot](bool equipped) {
                    const LockedSkinAccessor skin = GetAccessor(packIndex).Get(slot.type);
                    if (equipped != skin.isEquipped()) {
                        skin.Toggle();
                    }
                });
        }
    }

    const LockedSkinsAccessor& GetAccessor(int packIndex) {
        auto found = m_cachedAccessors.find(packIndex);
        if (found == m_cachedAccessors.end()) {
            const LockedSkinsAccessor skins(m_allPacks[packIndex], Services::Get<PlayerProgress>().GetProgress(),
                                            Services::Get<LevelPackRegistry>(),
                                            Services::Get<ProtectedTime>().UtcNow());
            found = m_cachedAccessors.emplace(packIndex, skins).first;
        }
        return found->second;
    }

    static void ConstructTraceSkinCheckbox(IContainer& page, const std::string& id) {
        page.CheckBox(id, [id] { return Services::Get<ITracesService>().GetCurrentTraceId() == id; })
            .OnValueChanged([id](bool equipped) {
                Services::Get<ITracesService>().SetCurrentTraceId(equipped ? id : kDefaultTrace);
            });
    }

    static void LockAllTraces() {
        PlayerProgress& player = Services::Get<PlayerProgress>();
        GameProgress& progress = player.GetProgress();
        progress.unlockedTraceSkins.clear();
        progress.traceSkinId = kDefaultTrace;
        player.CommitProgress();
        EventBus::Post(OnSomeSkinsChanged{});
    }

    static void UnlockAllTraces() {
        PlayerProgress& player = Services::Get<PlayerProgress>();
        GameProgress& progress = player.GetProgress();
        for (const std::string& id : Services::Get<TraceSkinsConfig>().GetIds()) {
            AddUnique(progress.unlockedTraceSkins, id);
        }
        player.CommitProgress();
        EventBus::Post(OnSomeSkinsChanged{});
    }

    static void ConstructStarSkins(IContainer& page) {
        PlayerProgress& player = Services::Get<PlayerProgress>();
        const auto& rewards = Services::Get<WinStreakRewards>();
        page.Label("Star skins:");
        for (const int id : rewards.GetValidStarSkinIds()) {
            const WinStreakRewards::StarEntry* entry = rewards.GetStarSkin(id);
            ConstructStarSkinCheckbox(page, id,
                                      entry ? fmt::format("#{} - {} streak", id, entry->streakValue) : "default");
        }
        page.Separator();
        page.LabelValue("Star skins total", rewards.starSkinsCount());
        page.LabelValue("Star skins unlocked", [&player] {
            return GetUnlockedStarSkinsCount(player.GetProgress(), Services::Get<WinStreakRewards>(),
                                             Services::Get<LevelPackRegistry>(),
                                             Services::Get<ProtectedTime>().UtcNow());
        });
        page.LabelValue("Star skins viewed", [] { return StarBadges().GetStarSkinsSeenCount(); });
        page.LabelValue("Items seen amount:", [] { return ItemBadges().TryGetItemsSeenAmount().value_or(0); });
        page.Button("Mark star skins as seen").OnClick([] { StarBadges().OnStarSkinsScreenShown(); });
        page.Button("Reset star skins views").OnClick([] { StarBadges().DebugReset(); });
        page.Button("Reset item unlocked views").OnClick([] { ItemBadges().DebugReset(); });
    }

    /// Committed at once.
    static void ConstructStarSkinCheckbox(IContainer& page, int id, std::string title) {
        PlayerProgress& player = Services::Get<PlayerProgress>();
        page.CheckBox(std::move(title), [id, &player] { return player.GetProgress().starSkinId == id; })
            .OnValueChanged([id, &player](bool equipped) {
                GameProgress& progress = player.GetProgress();
                const int wanted = equipped ? id : 0;
                if (wanted == progress.starSkinId) {
                    return;
                }
                progress.starSkinId = wanted;
                EventBus::Post(OnSomeSkinsChanged{});
                player.CommitProgress();
            });
    }

    static NewStarUnlockedBadgeData& StarBadges() {
        return Services::Get<IStorage>().GetRef<NewStarUnlockedBadgeData>();
    }
    static NewItemUnlockedBadgeLogic& ItemBadges() {
        return Services::Get<IStorage>().GetRef<NewItemUnlockedBadgeLogic>();
    }

    std::vector<LevelPackDescription> m_allPacks;
    std::map<int, LockedSkinsAccessor> m_cachedAccessors;
};

REGISTER_DEBUG_MENU(LockedSkinsDebugMenu);

}  // namespace
}  // namespace Tandwick
