/*
 * Runs a list of effects against one clock. Begin sets the clock to zero and starts what has no
 * delay; Advance moves it on and starts what has come due since the last frame. An empty clock
 * marks the player as idle, and the turn counter lets an Ending and a running StartDue notice that
 * their play is over.
 */
#include "Engine/Animation/FeedbackPlayer.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Graphics/ParticleSystem.h"

namespace Tandwick {
namespace {

/// Calls `action` with each effect as its own type.
template <class Effects, class Action>
void ForEach(Effects& effects, Action action) {
    for (auto& effect : effects) {
        std::visit(action, effect);
    }
}

}  // namespace

REGISTER_COMPONENT(FeedbackPlayer);

void FeedbackPlayer::Stop() {
    ++m_turn;
    m_time.reset();
    ForEach(m_effects, [](auto& effect) { effect.Stop(); });
}

bool FeedbackPlayer::IsPlaying() const {
    return m_time.has_value();
}

float FeedbackPlayer::TotalDuration() const {
    float total = 0;
    ForEach(m_effects, [&](const auto& effect) { total = std::max(total, effect.delay + effect.Duration()); });
    return total;
}

void FeedbackPlayer::SetHapticsActive(bool active) {
    for (Feedback::Haptic* haptic : EffectsOf<Feedback::Haptic>()) {
        haptic->active = active;
    }
}

void FeedbackPlayer::Validate() const {
    ForEach(m_effects, [&](const auto& effect) { effect.Validate(Object()); });
}

void FeedbackPlayer::OnEnable() {
    AnimationPlayer::OnEnable();
    if (m_playOnEnable) {
        Play();
    }
}

void FeedbackPlayer::OnDisable() {
    AnimationPlayer::OnDisable();
    m_time.reset();
    ForEach(m_effects, [](auto& effect) { effect.Abandon(); });
}

void FeedbackPlayer::Advance(float seconds) {
    if (!m_time) {
        Rest();
        return;
    }
    ForEach(m_effects, [&](auto& effect) { effect.Advance(seconds); });
    // The clock may have been emptied while the effects advanced. StartDue gets the old time while
    // the clock holds the new one: going from 0.2 to 0.3 starts the delays above 0.2 and up to
    // 0.3.
    if (m_time) {
        StartDue(std::exchange(*m_time, *m_time + seconds));
    }
    // An empty optional compares less than any number, so a stopped player returns here too.
    if (m_time < TotalDuration()) {
        return;
    }
    bool isUnderWay = false;
    ForEach(m_effects, [&](const auto& effect) { isUnderWay |= effect.IsUnderWay(); });
    if (!isUnderWay) {
        m_time.reset();
    }
}

Ending FeedbackPlayer::Begin(bool reversed) {
    if (!IsActiveAndEnabled()) {
        return {};
    }
    const unsigned turn = ++m_turn;
    m_isReversed = reversed;
    m_time = 0.0f;
    Wake();
    // Any `from` below zero lets the effects with a start of 0 through.
    StartDue(-1);
    return Ending([self = Ref(*this), turn] { return !self || self->m_turn != turn || !self->IsPlaying(); });
}

void FeedbackPlayer::StartDue(float from) {
    // Played backwards, the effect with the last delay starts first.
    float lastDelay = 0;
    if (m_isReversed) {
        ForEach(m_effects, [&](const auto& effect) { lastDelay = std::max(lastDelay, effect.delay); });
    }
    const unsigned turn = m_turn;
    const float now = *m_time;
    ForEach(m_effects, [&](auto& effect) {
        // With delays of 0, 0.2 and 0.5, the reversed starts are 0.5, 0.3 and 0.
        const float start = m_isReversed ? lastDelay - effect.delay : effect.delay;
        // Starting one effect may stop or replay the player, so this is tested anew for each.
        // OnDisable empties the clock without a new turn, hence both tests.
        if (effect.active && from < start && start <= now && turn == m_turn && m_time) {
            LogExceptions("a feedback effect", [&] { effect.Start(*this, m_isReversed); });
        }
    });
}

}  // namespace Tandwick
