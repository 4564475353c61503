#pragma once

#include <string>
#include <vector>

#include "Game/Debug/ScrollListSamples/SampleScreens.h"

namespace Tandwick {

class Image;
class Text;

/// A row of the sample leaderboard.
class LeaderboardItem final : public Component {
public:
    struct ItemData {
        std::string playerName;
        int playerPoints = 0;
        bool isSmall = false;
    };

    void SetInfo(int position, const ItemData& data);
    /// Writes the distance in place of the name, to check it by eye.
    void UpdateDistance(float distance);
    void SetFocus(bool isFocus);

private:
    Ref<Text> m_positionField;
    Ref<Text> m_nameField;
    Ref<Text> m_pointsField;
    Ref<Image> m_background;

    COMPONENT(LeaderboardItem, Component, (m_positionField, m_nameField, m_pointsField, m_background),
              (UpdateDistance, SetFocus))
};

/// A long vertical list with rows of two heights.
class LeaderboardScene final : public AControlScreen {
private:
    void OnCreate() override;
    Items CreateItems() override;
    Items CreateExtraItems(int count, bool inserted) override;

    Template<LeaderboardItem> m_rowTemplate;
    Template<LeaderboardItem> m_smallRowTemplate;
    std::vector<LeaderboardItem::ItemData> m_dataset;

    COMPONENT(LeaderboardScene, AControlScreen, (m_rowTemplate, m_smallRowTemplate))
};

}  // namespace Tandwick
