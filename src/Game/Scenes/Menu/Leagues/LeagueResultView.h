#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Modules/Localization/TextId.h"

namespace Tandwick {

class FeedbackPlayer;
class Image;
class LocalizedText;
class LocalizedTextWithArguments;
class Skeleton;

enum class LeagueResultViewState {
    Promoted,
    RemainedInCurrentLeague,
    NotEnoughPlayers,
    InLastLeague,
    InLastLeagueInTopRange
};
BOOST_DESCRIBE_ENUM(LeagueResultViewState, Promoted, RemainedInCurrentLeague, NotEnoughPlayers, InLastLeague,
                    InLastLeagueInTopRange)

/// What the season-end screen tells.
struct LeagueResultViewData {
    LeagueResultViewState state = LeagueResultViewState::RemainedInCurrentLeague;
    /// Of the player's league once the season was applied.
    TextId leagueNameIdentifier;
    int leagueLevel = 1;
    int position = 0;
    int totalPlayers = 0;
    /// Only for NotEnoughPlayers.
    int playersForPromotion = 0;
    std::function<void()> buttonCallback;
};

/// The texts of one state.
struct LeagueResultViewStateLocalization {
    LeagueResultViewState state = LeagueResultViewState::Promoted;
    TextId titleKey;
    TextId bodyKey;
    TextId additionalKey;

    RECORD(LeagueResultViewStateLocalization, (state, titleKey, bodyKey, additionalKey))
};

/// The texts of every state.
struct LeagueResultViewLocalization {
    std::vector<LeagueResultViewStateLocalization> entries;

    const LeagueResultViewStateLocalization* GetLocalizationByState(LeagueResultViewState state) const;

    RECORD(LeagueResultViewLocalization, (entries))
};

/// How a finished season went, in the league's colours: Glumph in the league's outfit, its confetti, and the texts.
class LeagueResultView final : public Component {
public:
    /// The sound and motion of one state.
    struct LeagueResultEffect {
        LeagueResultViewState state = LeagueResultViewState::Promoted;
        Ref<FeedbackPlayer> feedback;

        RECORD(LeagueResultEffect, (state, feedback))
    };

    void SetLoadingState();
    void UpdateView(LeagueResultViewData data);
    void OnContinuePressed();

    /// The rank as a share of the board, from 1 to 100: ceil((position - 1) / total * 100).
    static int Percentile(int position, int totalPlayers);
    /// Replaces the style tags of a translation with the league's text material.
    static std::string ApplyLeagueStyle(const std::string& translation, const std::string& style);

    void Validate() const override;

private:
    void OnCreate() override;
    std::string PositionText() const;

    Ref<Skeleton> m_skeleton;
    std::vector<std::string> m_skins;
    Ref<Image> m_leagueIcon;
    std::vector<Ref<SceneObject>> m_particles;
    Ref<LocalizedText> m_title;
    Ref<LocalizedTextWithArguments> m_body;
    Ref<LocalizedTextWithArguments> m_additional;
    Ref<SceneObject> m_additionalContainer;
    Ref<SceneObject> m_loader;
    Ref<SceneObject> m_viewContainer;
    LeagueResultViewLocalization m_localization;
    std::vector<LeagueResultEffect> m_stateEffects;
    std::vector<std::string> m_leagueStyles;

    LeagueResultViewData m_data;

    COMPONENT(LeagueResultView, Component,
              (m_skeleton, m_skins, m_leagueIcon, m_particles, m_title, m_body, m_additional, m_additionalContainer,
               m_loader, m_viewContainer, m_localization, m_stateEffects, m_leagueStyles),
              (OnContinuePressed))
};

}  // namespace Tandwick
