/*
 * Plays the score card as one timed sequence: the backdrop darkens, the points appear row by row,
 * and then come the rows of the ResultStandingWidgets found under this object. LoadStanding starts
 * those widgets, and the sequence later asks them whether they are ready or have failed.
 * ShowSequence awaits ShowPoints and then ShowStanding, which emits onShown before it waits for a
 * slow standing. Show and Hide both keep their task in m_sequence, and m_isAnimating tells callers
 * when to leave the card alone.
 */
#include "Game/Scenes/Menu/ResultScreen/ResultScreenScoreInfo.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Text/Text.h"
#include "Engine/Ui/Image.h"
#include "Game/MoreLocalization/TimeSpanLocalization.h"
#include "Game/Scenes/Menu/ResultScreen/ResultScreenController.h"
#include "Game/Scenes/Menu/ResultScreen/ResultStandingWidget.h"
#include "Modules/Localization/Localization.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"

namespace Tandwick {

REGISTER_COMPONENT(ResultScreenScoreInfo);

namespace {

constexpr float kBackdropAlpha = 0.85f;
constexpr float kBackdropInSeconds = 1.0f;
constexpr float kFirstRowDelay = 0.5f;
constexpr float kBackdropOutSeconds = 0.5f;
constexpr float kHiddenDelay = 0.6f;

constexpr float kPollSeconds = 1.0f;
// With one poll a second, a standing that neither comes nor fails is given up after about seven
// seconds.
constexpr int kMaxPolls = 7;
/// A source may fail at first and succeed when it retries.
constexpr int kFirstPollThatFails = 3;

}  // namespace

void ResultScreenScoreInfo::OnCreate() {
    CollapseElements();
}

void ResultScreenScoreInfo::LoadStanding(const LevelDescription& level) {
    for (const Ref<ResultStandingWidget>& widget : StandingWidgets()) {
        widget->Load(level);
    }
}

void ResultScreenScoreInfo::Show() {
    // Without a score no sequence starts, so onShown is not emitted either.
    if (m_controller && !m_controller->todayLevelCurrentScore().isEmpty()) {
        // ScaleIn grows an element from whatever scale it has, so everything must be back at zero
        // before a repeated showing.
        CollapseElements();
        m_sequence = Run(ShowSequence());
    }
}

void ResultScreenScoreInfo::Hide() {
    // A fade-in that is still running would work against the fade to zero in HideSequence.
    Tweens::Kill(m_background);
    m_sequence = Run(HideSequence());
}

Task<> ResultScreenScoreInfo::ShowSequence() {
    // Stays set until ShowStanding returns, polling included, so it can outlast onShown by several
    // seconds.
    m_isAnimating = true;
    co_await Seconds(m_pauseInitial);
    Tweens::Fade(m_background, kBackdropAlpha, kBackdropInSeconds);
    // Shorter than the backdrop's fade, so the first row appears while the page is still
    // darkening.
    co_await Seconds(kFirstRowDelay);
    co_await ShowPoints(m_controller->todayLevelCurrentScore());
    co_await ShowStanding();
    m_isAnimating = false;
}

// The score is taken by value because the task suspends between rows, and a reference could
// outlive what it refers to.
Task<> ResultScreenScoreInfo::ShowPoints(LevelScoreRecord score) {
    m_timeValue->text = TimeSpanLocalization::ToLocalizedSecondsWithPostfix(score.completionTime);
    ScaleIn(m_timeValue->Object());
    ShowRow(m_time, score.scoreTime(), *m_rowEffect);
    co_await Seconds(m_pauseBetweenElements);

    m_starsValue->text = fmt::format("{}/10", score.starsCollected);
    ScaleIn(m_starsValue->Object());
    ShowRow(m_stars, score.scoreStars(), *m_rowEffect);
    co_await Seconds(m_pauseBetweenElements);

    ShowCrownValue(score);
    ScaleIn(*m_scoreDetailsTooltipButton);
    ShowRow(m_crown, score.scoreAttempts(), *m_rowEffect);
    co_await Seconds(m_pauseBetweenElementsLong);

    m_separator1->SetLocalScale(1.0f);
    ShowRow(m_currentScore, score.finalScore(), *m_scoreEffect);
    co_await Seconds(m_pauseBetweenElementsLong);

    m_separator2->SetLocalScale(1.0f);
    // The stored best may be lower than this try, and the row must not show less than the current
    // score: 80 now against a stored 70 gives 80.
    ShowRow(m_bestScore, std::max(score.finalScore(), m_controller->todayLevelBestScore().finalScore()),
            *m_scoreEffect);
    co_await Seconds(m_pauseBetweenElementsLong);
}

void ResultScreenScoreInfo::ShowCrownValue(const LevelScoreRecord& score) {
    if (!score.crownEarned) {
        ScaleIn(*m_crownValueZero);
        return;
    }
    // Three attempts put a 3 into the text; a single one switches to the singular text, which is
    // given no number.
    if (score.attempts > 1) {
        m_crownValueAttempts->UpdateArguments(score.attempts);
    } else {
        m_crownValueAttempts->UpdateIdentifierAndArguments("RESULT_TRY_SINGULAR");
    }
    ScaleIn(m_crownValueAttempts->Object());
}

Task<> ResultScreenScoreInfo::ShowStanding() {
    // Failure outranks readiness: one failed widget brings up the no-connection sign, even if the
    // others are ready.
    const bool hasFailed = HasStandingFailed();
    const bool isLoading = !hasFailed && !IsStandingReady();
    if (hasFailed || isLoading) {
        ScaleIn(hasFailed ? *m_noConnection : *m_loadingCandy);
    } else {
        co_await ShowStandingRows();
    }
    co_await Seconds(m_pauseBetweenElementsLong);
    // Emitted before the polling, so that listeners need not wait for the network once the points
    // can be read.
    onShown.Emit();
    if (!isLoading) {
        co_return;
    }

    const bool hasCome = co_await PollStanding();
    ScaleOut(*m_loadingCandy);
    // Lets the candy shrink away before the rows or the no-connection sign take over.
    co_await Seconds(m_elementAppearTime);
    if (hasCome) {
        co_await ShowStandingRows();
    } else {
        ScaleIn(*m_noConnection);
    }
}

// Readiness is tested before failure in each round, so a standing that has come wins. Failures
// count from the third poll: a source that keeps failing ends the wait after about three seconds,
// and one that recovers by then is still shown.
Task<bool> ResultScreenScoreInfo::PollStanding() {
    for (int poll = 1; poll <= kMaxPolls; ++poll) {
        co_await Seconds(kPollSeconds);
        if (IsStandingReady()) {
            co_return true;
        }
        if (poll >= kFirstPollThatFails && HasStandingFailed()) {
            break;
        }
    }
    co_return false;
}

Task<> ResultScreenScoreInfo::ShowStandingRows() {
    const auto show = [this](SceneObject& row, FeedbackPlayer& effect) {
        for (const Ref<ResultStandingWidget>& widget : row.GetAllInChildren<ResultStandingWidget>()) {
            // Refreshed just before its row grows, so that the row never appears with its old
            // contents.
            widget->UpdateView();
        }
        effect.Play();
        ScaleIn(row);
    };
    show(*m_dailyResult, *m_scoreEffect);
    co_await Seconds(m_pauseBetweenElementsLong);
    show(*m_leaguesResult, *m_scoreEffect);
    co_await Seconds(m_pauseBetweenElementsLong);
    show(*m_friendsResult, *m_friendsEffect);
}

Task<> ResultScreenScoreInfo::HideSequence() {
    m_isAnimating = true;
    for (const Ref<SceneObject>& element : m_elementsToShow) {
        ScaleOut(*element);
    }
    // With the default of 0.2 seconds, the backdrop starts to clear 0.1 seconds in, while the
    // elements are still shrinking.
    co_await Seconds(m_elementAppearTime / 2);
    Tweens::Fade(m_background, 0.0f, kBackdropOutSeconds);
    // Slightly longer than the backdrop's fade, so onHidden comes when the card is completely
    // gone. Its listeners still see isAnimating as true.
    co_await Seconds(kHiddenDelay);
    onHidden.Emit();
    m_isAnimating = false;
}

std::vector<Ref<ResultStandingWidget>> ResultScreenScoreInfo::StandingWidgets() const {
    return Object().GetAllInChildren<ResultStandingWidget>();
}

// With no widgets at all this is true and HasStandingFailed is false, so an empty card counts as
// ready.
bool ResultScreenScoreInfo::IsStandingReady() const {
    return std::ranges::all_of(StandingWidgets(), [](const auto& widget) { return widget->IsReady(); });
}

bool ResultScreenScoreInfo::HasStandingFailed() const {
    return std::ranges::any_of(StandingWidgets(), [](const auto& widget) { return widget->SomeErrorHappened(); });
}

void ResultScreenScoreInfo::ShowRow(const Row& row, int points, FeedbackPlayer& effect) {
    effect.Play();
    row.score->text = std::to_string(points);
    ScaleIn(*row.title);
    ScaleIn(row.score->Object());
}

void ResultScreenScoreInfo::ScaleIn(SceneObject& element) const {
    Tweens::Scale(element, 1.0f, m_elementAppearTime).SetEase(Ease::OutBack);
}

void ResultScreenScoreInfo::ScaleOut(SceneObject& element) const {
    // Stops a ScaleIn that is still running, which would pull the element back towards full size.
    Tweens::Kill(element);
    Tweens::Scale(element, 0.0f, m_elementAppearTime).SetEase(Ease::InBack);
}

// Sets the hidden state at once, without tweens. Running tweens are killed first, or they would
// overwrite the zeros in the next frames.
void ResultScreenScoreInfo::CollapseElements() {
    for (const Ref<SceneObject>& element : m_elementsToShow) {
        Tweens::Kill(element);
        element->SetLocalScale(0.0f);
    }
    Tweens::Kill(m_background);
    m_background->SetAlpha(0.0f);
}

}  // namespace Tandwick
