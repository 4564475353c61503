/*
 * Fills a scroll list with 300 made-up players, ranked by points. The dataset is built once in
 * OnCreate, and CreateItems makes new rows from it at each showing, so the ranking stays the same
 * when the list is closed and reopened.
 */
#include "Game/Debug/ScrollListSamples/LeaderboardSample.h"

#include <algorithm>

#include "Engine/Core/Random.h"
#include "Engine/Text/Text.h"
#include "Engine/Ui/Image.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaderboardItem);
REGISTER_COMPONENT(LeaderboardScene);

namespace {

constexpr int kPlayerCount = 300;

}  // namespace

void LeaderboardItem::SetInfo(int position, const ItemData& data) {
    m_positionField->text = std::to_string(position);
    m_nameField->text = data.playerName;
    m_pointsField->text = std::to_string(data.playerPoints);
}

void LeaderboardItem::UpdateDistance(float distance) {
    m_nameField->text = fmt::format("{:.2f}", distance);
}

void LeaderboardItem::SetFocus(bool isFocus) {
    m_background->color = isFocus ? Color{1, 0, 0, 1} : Color::White();
}

void LeaderboardScene::OnCreate() {
    for (int index = 0; index < kPlayerCount; ++index) {
        m_dataset.push_back({fmt::format("Player_{}", index), Random::Range(10, 10000, RandomStream::Cosmetic),
                             Random::Value(RandomStream::Cosmetic) > 0.5f});
    }
    // Highest points come first, and players with equal points keep the order of their numbers.
    std::ranges::stable_sort(m_dataset, std::greater(), &LeaderboardItem::ItemData::playerPoints);
}

AControlScreen::Items LeaderboardScene::CreateItems() {
    Items items;
    for (int position = 0; const LeaderboardItem::ItemData& entry : m_dataset) {
        // Positions follow the sorted order and start at 0, so the leader's row reads 0. The flag
        // drawn for each player picks the row's height.
        Create(entry.isSmall ? m_smallRowTemplate : m_rowTemplate, items).SetInfo(position++, entry);
    }
    return items;
}

AControlScreen::Items LeaderboardScene::CreateExtraItems(int, bool) {
    Log::Error("Extra items are not supported by the leaderboard sample.");
    // The keys for extra items end up here, and the empty result leaves the layouter nothing to
    // add.
    return {};
}

}  // namespace Tandwick
