#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class FeedbackPlayer;
class Image;
class LevelDescription;
class LocalizedTextWithArguments;
class ResultScreenController;
class ResultStandingWidget;
class Text;
struct LevelScoreRecord;

/// The card that adds up today's score row by row, and then says where that puts the player.
class ResultScreenScoreInfo final : public Component {
public:
    /// The score can be read. The standing may still be loading.
    Signal<> onShown;
    Signal<> onHidden;

    bool isAnimating() const { return m_isAnimating; }

    void LoadStanding(const LevelDescription& level);
    /// Does nothing for a try without a score.
    void Show();
    void Hide();

private:
    /// A line of the card: its caption and its points.
    struct Row {
        Ref<SceneObject> title;
        Ref<Text> score;

        RECORD(Row, (title, score))
    };

    void OnCreate() override;

    Task<> ShowSequence();
    Task<> ShowPoints(LevelScoreRecord score);
    void ShowCrownValue(const LevelScoreRecord& score);
    Task<> ShowStanding();
    /// Says whether the standing came.
    Task<bool> PollStanding();
    Task<> ShowStandingRows();
    Task<> HideSequence();

    std::vector<Ref<ResultStandingWidget>> StandingWidgets() const;
    bool IsStandingReady() const;
    bool HasStandingFailed() const;

    void ShowRow(const Row& row, int points, FeedbackPlayer& effect);
    void ScaleIn(SceneObject& element) const;
    void ScaleOut(SceneObject& element) const;
    void CollapseElements();

    Ref<ResultScreenController> m_controller;
    Ref<Image> m_background;
    float m_elementAppearTime = 0.2f;
    float m_pauseInitial = 1.0f;
    float m_pauseBetweenElements = 0.1f;
    float m_pauseBetweenElementsLong = 0.3f;
    /// Everything that appears in its turn.
    std::vector<Ref<SceneObject>> m_elementsToShow;

    Row m_time;
    Ref<Text> m_timeValue;
    Row m_stars;
    Ref<Text> m_starsValue;
    Row m_crown;
    Ref<SceneObject> m_crownValueZero;
    Ref<LocalizedTextWithArguments> m_crownValueAttempts;
    Ref<SceneObject> m_scoreDetailsTooltipButton;
    Ref<SceneObject> m_separator1;
    Row m_currentScore;
    Row m_bestScore;
    Ref<SceneObject> m_separator2;

    /// Each holds a ResultStandingWidget.
    Ref<SceneObject> m_dailyResult;
    Ref<SceneObject> m_leaguesResult;
    Ref<SceneObject> m_friendsResult;
    Ref<SceneObject> m_loadingCandy;
    Ref<SceneObject> m_noConnection;

    Ref<FeedbackPlayer> m_rowEffect;
    Ref<FeedbackPlayer> m_scoreEffect;
    Ref<FeedbackPlayer> m_friendsEffect;

    TaskHandle m_sequence;
    bool m_isAnimating = false;

    COMPONENT(ResultScreenScoreInfo, Component,
              (m_controller, m_background, m_elementAppearTime, m_pauseInitial, m_pauseBetweenElements,
               m_pauseBetweenElementsLong, m_elementsToShow, m_time, m_timeValue, m_stars, m_starsValue, m_crown,
               m_crownValueZero, m_crownValueAttempts, m_scoreDetailsTooltipButton, m_separator1, m_currentScore,
               m_bestScore, m_separator2, m_dailyResult, m_leaguesResult, m_friendsResult, m_loadingCandy,
               m_noConnection, m_rowEffect, m_scoreEffect, m_friendsEffect))
};

}  // namespace Tandwick
