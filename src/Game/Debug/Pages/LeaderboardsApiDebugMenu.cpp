/*
 * Switches the game between API types while it runs, by replacing the registered leaderboard and
 * social services with newly produced ones. Each type has its own block on the page, visible while
 * that type is selected.
 */
#include "Game/API/ApiFactory.h"
#include "Game/Debug/LocalApi/LocalApiDataStorage.h"
#include "Game/Debug/LocalApi/LocalApiDebugMenuSection.h"
#include "Game/Debug/PageParts.h"

namespace Tandwick {
namespace {

/// Chooses between the platform's services and the local mock, which needs --local-api.
class LeaderboardsApiDebugMenu final : public ADebugMenu {
    std::string Name() const override { return "API"; }

    void Construct(IContainer& page) override {
        page.Dropdown(ApiFactory::GetSelectedApiType, std::vector{ApiType::Local, ApiType::Orvane})
            .OnValueChanged(SetApiByType);
        AddSection(page, ApiType::Local, [this](IContainer& block) { m_localSection.Construct(block); });
        AddSection(page, ApiType::Orvane, [](IContainer& block) { block.Label("Orvane API is enabled"); });
    }

    static void AddSection(IContainer& page, ApiType type, const IContainer::Constructor& construct) {
        // `type` is copied because the condition is asked later. `construct` is held by reference,
        // so the block must be built before AddSection returns.
        page.ShowIf([type] { return ApiFactory::GetSelectedApiType() == type; },
                    [&](IContainer& block) { block.WithBackground(construct); });
    }

    static void SetApiByType(ApiType type) {
        // The type is set first, because the factory calls below take no argument and go by the
        // selection.
        ApiFactory::SetSelectedApiType(type);
        Services::Set<ILeaderboardsApi>(ApiFactory::ProduceLeaderboardsApi());
        Services::Set<ISocialApi>(ApiFactory::ProduceSocialApi());
        LocalApiDataStorage::InvalidateCache();
    }

    LocalApiDebugMenuSection m_localSection;
};

REGISTER_DEBUG_MENU(LeaderboardsApiDebugMenu);

}  // namespace
}  // namespace Tandwick
