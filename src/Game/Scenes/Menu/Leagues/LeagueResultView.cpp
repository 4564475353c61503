/*
 * Shows how a league season ended for the player: title, body text, icon, skin, confetti and an
 * effect for the outcome. The view starts hidden, SetLoadingState shows the loader, and UpdateView
 * takes the result, fills everything in and swaps the loader for the view. The state in the data
 * picks the texts and decides whether the player's standing reads as a percentile or a plain
 * position. Validate checks beforehand that the texts, skins and confetti cover what UpdateView
 * looks up.
 */
#include "Game/Scenes/Menu/Leagues/LeagueResultView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Data/DataCheck.h"
#include "Engine/Data/EnumNames.h"
#include "Engine/Ui/Image.h"
#include "Game/MoreLocalization/LocalizedCulture.h"
#include "Game/Services/Leagues/LeaguesConfig.h"
#include "Modules/Localization/Localization.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"

namespace Tandwick {

REGISTER_COMPONENT(LeagueResultView);

namespace {

constexpr std::string_view kNoBreakSpace = "\u00a0";

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on after the inserted text, so a replacement that contains the searched text
    // is not replaced again. The searched text must not be empty, or the loop would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

bool ShowsPercentile(LeagueResultViewState state) {
    return state == LeagueResultViewState::Promoted || state == LeagueResultViewState::RemainedInCurrentLeague ||
           state == LeagueResultViewState::InLastLeague;
}

template <class List>
auto* AtLeague(List& list, int leagueLevel) {
    // Levels count from 1; a level outside the list gives null, and callers then leave that part
    // out.
    const int index = leagueLevel - 1;
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

}  // namespace

const LeagueResultViewStateLocalization* LeagueResultViewLocalization::GetLocalizationByState(
    LeagueResultViewState state) const {
    const auto found = std::ranges::find(entries, state, &LeagueResultViewStateLocalization::state);
    // The pointer leads into entries, so it holds only as long as that list is unchanged.
    return found == entries.end() ? nullptr : &*found;
}

int LeagueResultView::Percentile(int position, int totalPlayers) {
    // Counts the share of players ahead, rounded up and kept within 1 to 100. Of 200 players,
    // place 1 gives 0 and is raised to 1, place 50 gives 24.5 and so 25, and place 200 gives 100.
    // The lower bound of one player avoids a division by zero.
    const float share = static_cast<float>(position - 1) / static_cast<float>(std::max(totalPlayers, 1));
    return std::clamp(static_cast<int>(std::ceil(share * 100.0f)), 1, 100);
}

std::string LeagueResultView::ApplyLeagueStyle(const std::string& translation, const std::string& style) {
    std::string styled = translation;
    ReplaceAll(styled, "<style1>", fmt::format("<material=\"{}\">", style));
    ReplaceAll(styled, "</style1>", "</material>");
    return styled;
}

void LeagueResultView::Validate() const {
    for (const LeagueResultViewState state :
         {LeagueResultViewState::Promoted, LeagueResultViewState::RemainedInCurrentLeague,
          LeagueResultViewState::NotEnoughPlayers, LeagueResultViewState::InLastLeague,
          LeagueResultViewState::InLastLeagueInTopRange}) {
        if (!m_localization.GetLocalizationByState(state)) {
            throw DataError(fmt::format("There are no texts for {}", EnumName(state)));
        }
    }
    const auto leagues = static_cast<size_t>(LeaguesConfig::instance().GetLeaguesCount());
    // Both lists are indexed by league level, so their sizes must match the number of leagues.
    if (m_skins.size() != leagues || m_particles.size() != leagues) {
        throw DataError(fmt::format("There must be a skin and confetti for each of the {} leagues", leagues));
    }
}

void LeagueResultView::OnCreate() {
    m_additionalContainer->SetActive(false);
    m_viewContainer->SetActive(false);
}

void LeagueResultView::SetLoadingState() {
    m_loader->SetActive(true);
}

void LeagueResultView::OnContinuePressed() {
    if (m_data.buttonCallback) {
        m_data.buttonCallback();
    }
}

std::string LeagueResultView::PositionText() const {
    if (ShowsPercentile(m_data.state)) {
        return LocalizedCulture::info().Number(Percentile(m_data.position, m_data.totalPlayers));
    }
    // The remaining states, with too few players or in the last league's top range, show the exact
    // place.
    return std::to_string(m_data.position);
}

void LeagueResultView::UpdateView(LeagueResultViewData data) {
    m_data = std::move(data);
    if (const std::string* skin = AtLeague(m_skins, m_data.leagueLevel)) {
        m_skeleton->SetSkin(*skin);
    }
    m_skeleton->Object().SetActive(true);
    m_leagueIcon->sprite = LeaguesConfig::instance().GetLeagueIcon(m_data.leagueLevel);
    // All confetti goes off first, so a second update with another league does not leave two sets
    // on.
    for (const Ref<SceneObject>& particles : m_particles) {
        particles->SetActive(false);
    }
    if (const Ref<SceneObject>* particles = AtLeague(m_particles, m_data.leagueLevel)) {
        (*particles)->SetActive(true);
    }

    const LeagueResultViewStateLocalization* texts = m_localization.GetLocalizationByState(m_data.state);
    if (!texts) {
        throw std::runtime_error(fmt::format("No texts for the league result {}", EnumName(m_data.state)));
    }
    m_title->SetIdentifier(texts->titleKey);
    if (m_data.state == LeagueResultViewState::NotEnoughPlayers) {
        m_additionalContainer->SetActive(true);
        m_additional->UpdateIdentifierAndArguments(texts->additionalKey, m_data.playersForPromotion);
    }
    std::string leagueName = Localization::GetTranslation(m_data.leagueNameIdentifier);
    // No-break spaces keep a league name of several words on one line.
    ReplaceAll(leagueName, " ", kNoBreakSpace);
    if (!m_leagueStyles.empty()) {
        // Unlike skins and confetti, a level beyond the styles takes the nearest one: level 5 with
        // three styles uses the third.
        const int styleIndex = std::clamp(m_data.leagueLevel - 1, 0, static_cast<int>(m_leagueStyles.size()) - 1);
        // Set before the body text is updated, so that this text is already styled. The style is
        // copied into the function, which may outlive this call.
        m_body->SetTranslationPostProcessor(
            [style = m_leagueStyles[styleIndex]](const std::string& text) { return ApplyLeagueStyle(text, style); });
    }
    m_body->UpdateIdentifierAndArguments(texts->bodyKey, PositionText(), leagueName);

    const auto effect = std::ranges::find(m_stateEffects, m_data.state, &LeagueResultEffect::state);
    // An outcome without an effect simply plays none.
    if (effect != m_stateEffects.end() && effect->feedback) {
        effect->feedback->Play();
    }
    // The view appears only once everything in it is filled, and the loader goes last.
    m_viewContainer->SetActive(true);
    m_loader->SetActive(false);
}

}  // namespace Tandwick
