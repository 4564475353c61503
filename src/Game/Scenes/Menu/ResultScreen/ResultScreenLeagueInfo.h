#pragma once

#include "Engine/Data/Asset.h"
#include "Engine/Text/TextMaterial.h"
#include "Game/Scenes/Menu/ResultScreen/ResultStandingWidget.h"
#include "Modules/Localization/TextId.h"

namespace Tandwick {

class Image;
class LocalizedTextWithArguments;

/// The row of the score card with the weekly league's badge and the share of the league that the player is ahead of.
class ResultScreenLeagueInfo final : public ResultStandingWidget {
public:
    /// Syncs this week's board, retrying a few times; it ends quietly when the row is destroyed.
    Task<> Initialize();

    void Load(const LevelDescription& level) override;
    bool IsReady() override;
    bool SomeErrorHappened() override;
    void UpdateView() override;

    /// The percentage in bold, at its own size and outline, with the sign where the language puts it.
    static std::string FormatPercentageText(int percentage, int textSize, std::string_view outlineMaterial);

private:
    void OnEnable() override;
    void UpdateMessage();

    TextId m_messageIdentifier;
    Ref<Image> m_leagueImage;
    Ref<LocalizedTextWithArguments> m_message;
    Asset<TextMaterial> m_percentageOutlineMaterial;
    int m_percentageTextSize = 56;

    TextId m_leagueNameIdentifier;
    int m_percentage = 0;
    bool m_viewInitialized = false;

    COMPONENT(ResultScreenLeagueInfo, ResultStandingWidget,
              (m_messageIdentifier, m_leagueImage, m_message, m_percentageOutlineMaterial, m_percentageTextSize))
};

}  // namespace Tandwick
