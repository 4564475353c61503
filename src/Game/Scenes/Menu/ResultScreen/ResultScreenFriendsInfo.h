#pragma once

#include "Engine/Data/Asset.h"
#include "Engine/Text/TextMaterial.h"
#include "Game/Scenes/Menu/ResultScreen/ResultStandingWidget.h"
#include "Game/Services/ServiceStatus.h"

namespace Tandwick {

class LocalizedTextWithArguments;

/// The row of the score card with the player's place among friends on today's level, or a note that there is
/// nobody to compare with yet.
class ResultScreenFriendsInfo final : public ResultStandingWidget {
public:
    ServiceStatus status = ServiceStatus::None;

    /// Fetches the friends' scores unless they are at hand. A failure leaves the status at Error.
    Task<> Initialize();

    void Load(const LevelDescription& level) override;
    bool IsReady() override { return status == ServiceStatus::Synced; }
    bool SomeErrorHappened() override { return status == ServiceStatus::Error; }

private:
    Task<> ShowPlace();
    void ShowNoFriends();
    std::string FormatPlace(int place) const;

    Ref<SceneObject> m_noFriendsRoot;
    Ref<SceneObject> m_placeAmongFriendsRoot;
    Ref<LocalizedTextWithArguments> m_placeAmongFriendsText;
    Asset<TextMaterial> m_outlineMaterial;
    int m_textSize = 56;

    COMPONENT(ResultScreenFriendsInfo, ResultStandingWidget,
              (m_noFriendsRoot, m_placeAmongFriendsRoot, m_placeAmongFriendsText, m_outlineMaterial, m_textSize))
};

}  // namespace Tandwick
