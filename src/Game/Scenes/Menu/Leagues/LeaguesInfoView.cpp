/*
 * Drives the page's elements from scale 0 to 1 in a staggered sequence and guards its hide button.
 * The caller is expected to make the elements invisible and disable the button first, then play
 * the sequence, whose end enables it.
 */
#include "Game/Scenes/Menu/Leagues/LeaguesInfoView.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Ui/Controls/Control.h"
#include "Game/Scenes/Menu/Leagues/LeaderboardMenuHeaderLeagues.h"
#include "Game/Services/Leagues/ILeaguesService.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaguesInfoView);

void LeaguesInfoView::OnStart() {
    const LeagueInfo& league = Services::Get<ILeaguesService>().CurrentLeagueInfo();
    m_promotionDescription->UpdateArguments(PromotedPercent(league.PromotedPlayerPercent));
}

void LeaguesInfoView::SetElementsInvisible() {
    for (const Ref<SceneObject>& element : m_elements) {
        element->SetLocalScale(0.0f);
    }
}

void LeaguesInfoView::SetHideButtonEnabled(bool enabled) {
    m_hideButton->interactable = enabled;
}

void LeaguesInfoView::PlayElementsAnimation() {
    m_elementsAnimation.Kill();
    Tween sequence = Tweens::Sequence(*this);
    // Start times grow by the delay, not by the length of a pop: with a delay and a duration of
    // 0.3, three elements start at 0, 0.3 and 0.6 and the button works at 0.9.
    float at = 0.0f;
    for (const Ref<SceneObject>& element : m_elements) {
        sequence.Insert(at, Tweens::Scale(element, 1.0f, m_elementAppearTime).SetEase(Ease::OutBack));
        at += m_delayBetweenElements;
    }
    m_elementsAnimation = sequence.OnComplete([this] { SetHideButtonEnabled(true); });
}

void LeaguesInfoView::Hide() {
    // Only the first call after ResetHiding emits; repeated presses during the disappearance do
    // nothing.
    if (std::exchange(m_hiding, true)) {
        return;
    }
    m_elementsAnimation.Kill();
    onHideClick.Emit();
}

}  // namespace Tandwick
