/*
 * Drives a state machine of clips: each turn moves the playhead from halt to halt, poses, calls
 * events and takes transitions until the turn's seconds are spent. A cosmetic animator may skip
 * turns instead and replay them later from the seconds it is owed. Whatever changes its course
 * therefore calls CatchUp first, so that the missed phases play out under the old conditions. It
 * then calls Unsettle if a transition might now apply, because m_noTransitionBefore holds the
 * result of the last search and lets later turns skip it.
 */
#include "Engine/Animation/Animator.h"

#include <charconv>
#include <ranges>

namespace Tandwick {
namespace {

using Term = Animator::Condition::Term;
using Comparison = Animator::Condition::Comparison;

// Tried in this order, each over the whole text. "Rank<=2" matches "<" and leaves "=2", which is
// not a number and fails.
constexpr std::pair<std::string_view, Comparison> kComparisons[] = {
    {"==", Comparison::Equal}, {"!=", Comparison::NotEqual}, {"<", Comparison::Less}, {">", Comparison::Greater}};

Term ParseTerm(std::string_view text, const JsonReader& json) {
    for (const auto& [sign, comparison] : kComparisons) {
        if (const size_t at = text.find(sign); at != text.npos) {
            Term term{std::string(text.substr(0, at)), comparison};
            const auto [end, error] = std::from_chars(text.begin() + at + sign.size(), text.end(), term.operand);
            // The number must reach the end of the text, so "Rank>2x" fails too.
            if (error != std::errc() || end != text.end()) {
                json.Fail("a parameter is compared with a number, by ==, !=, < or >");
            }
            return term;
        }
    }
    // The operand stays 0 here: "IsOn" means IsOn != 0, by the defaults of Term, and "!IsOn" means
    // IsOn == 0.
    return text.starts_with('!') ? Term{std::string(text.substr(1)), Comparison::Equal} : Term{std::string(text)};
}

}  // namespace

REGISTER_COMPONENT(Animator);

void Animator::Parameter::ReadJson(const JsonReader& json) {
    value = json.IsBool() ? static_cast<float>(json.Bool()) : json.As<float>();
}

void Animator::Condition::ReadJson(const JsonReader& json) {
    auto text = json.As<std::string>();
    // Spaces go before the split, so "IsOn, Rank > 2" yields the terms "IsOn" and "Rank>2", with
    // no blanks left in the names that are looked up.
    std::erase(text, ' ');
    terms.clear();
    for (const auto term : std::views::split(text, ',')) {
        terms.push_back(ParseTerm({term.begin(), term.end()}, json));
    }
}

bool Term::HoldsFor(float value) const {
    switch (comparison) {
        case Comparison::Equal:
            return value == operand;
        case Comparison::NotEqual:
            return value != operand;
        case Comparison::Less:
            return value < operand;
        case Comparison::Greater:
            return value > operand;
    }
    return false;
}

void Animator::SetSpeed(float speed) {
    CatchUp();
    m_speed = speed;
}

void Animator::SetFloat(std::string_view name, float value) {
    CatchUp();
    const auto parameter = m_parameters.find(name);
    if (parameter == m_parameters.end()) {
        throw DataError(fmt::format("The animator of {} has no parameter \"{}\"", Object().Name(), name));
    }
    // Setting the same value again keeps the last search valid, so a caller may do it every frame
    // without causing a new one.
    if (std::exchange(parameter->second.value, value) != value) {
        Unsettle();
    }
}

float Animator::GetFloat(std::string_view name) const {
    if (const std::optional<float> value = FindValue(name)) {
        return *value;
    }
    throw DataError(fmt::format("The animator of {} has no parameter \"{}\"", Object().Name(), name));
}

std::optional<float> Animator::FindValue(std::string_view name) const {
    if (const auto parameter = m_parameters.find(name); parameter != m_parameters.end()) {
        return parameter->second.value;
    }
    if (!IsTrigger(name)) {
        return std::nullopt;
    }
    // A trigger reads as 1 while set and 0 otherwise, so terms treat it like a flag. A parameter
    // of the same name would hide it.
    return std::ranges::find(m_setTriggers, name) != m_setTriggers.end() ? 1 : 0;
}

void Animator::SetTrigger(std::string name) {
    CatchUp();
    if (!IsTrigger(name)) {
        throw DataError(fmt::format("The animator of {} has no trigger \"{}\"", Object().Name(), name));
    }
    // Removing it first keeps a trigger in the list at most once, however often it is set. This
    // has to come before the name is moved away.
    ResetTrigger(name);
    m_setTriggers.push_back(std::move(name));
    Unsettle();
}

void Animator::ResetTrigger(std::string_view name) {
    CatchUp();
    // The name is not checked, because TakeDueTransitions passes the names of ordinary parameters
    // as well, and those are never in this list.
    if (std::erase(m_setTriggers, name) > 0) {
        Unsettle();
    }
}

// The lookups are made for their exceptions alone: a wrong state or parameter name throws here and
// not in the middle of play.
void Animator::Validate() const {
    ClipOf(m_start);
    for (const Asset<Clip>& clip : m_states.Get() | std::views::values) {
        if (clip) {
            Pose::Check(clip, Object());
        }
    }
    for (const Transition& transition : m_transitions.Get()) {
        ClipOf(transition.to);
        ClipOf(transition.from.empty() ? m_start : transition.from);
        for (const Term& term : transition.when.terms) {
            GetFloat(term.parameter);
        }
    }
    if (!m_phaseParameter.empty()) {
        GetFloat(m_phaseParameter);
    }
}

void Animator::OnEnable() {
    AnimationPlayer::OnEnable();
    // The state is empty only before the first start or after a deactivation. Disabling and
    // enabling just the component keeps the state and its playhead.
    if (m_state.empty()) {
        Play(m_start);
    }
}

void Animator::OnDisable() {
    // Has to come before the base's OnDisable, which drops whatever seconds are still owed.
    CatchUp();
    AnimationPlayer::OnDisable();
}

void Animator::OnActiveChanged(bool active) {
    CatchUp();
    if (!active) {
        m_state.clear();
        m_head.reset();
        m_setTriggers.clear();
        Unsettle();
    }
}

void Animator::Advance(float seconds) {
    seconds *= m_speed;
    TakeTransitions();
    // If a stride halts after 0.2 of 0.5 seconds, transitions are taken at that point and the
    // other 0.3 go to whichever state plays next. Events can run other code, so each round checks
    // again that the animator is enabled.
    for (bool mayGoOn = true; mayGoOn && IsActiveAndEnabled();) {
        const bool isNew = std::exchange(m_isStateNew, false);
        if (isNew && m_head && !m_phaseParameter.empty() && m_head->Bound().clip->Wrap() != WrapMode::Once) {
            // With a phase of 0.25, a looping clip of 2 seconds begins at 0.5 seconds. The
            // parameter is read at the state's first stride, not on entering it.
            m_head->Seek(Repeat(GetFloat(m_phaseParameter), 1) * m_head->Bound().clip->Length());
        }
        const Playhead::Stride stride = m_head ? m_head->Advance(seconds) : Playhead::Stride{.seconds = seconds};
        seconds -= stride.seconds;
        Show(stride.seconds);
        // Transitions are looked at after the events, so a trigger set by an event can take effect
        // within the same turn.
        stride.CallEvents();
        TakeTransitions();
        // States of no length could lead to each other for ever without using any time.
        mayGoOn = stride.IsHalt() && seconds > 0 && !(isNew && m_isStateNew && stride.seconds == 0);
    }
    if (MayRest()) {
        // PlayOwed uses this copy, so the missed phases keep their speed even if m_speed has
        // changed by the time they are played.
        m_owedSpeed = m_speed;
        RestOwed();
    }
}

bool Animator::MayRest() const {
    // Its pose waits for a picture, its clip calls nothing more, and no transition applies until a parameter, a
    // trigger, the state or a field changes, each of which first plays what it missed.
    const bool callsMore = m_head && !m_head->IsFinished() && !m_head->Bound().clip->Events().empty();
    // Unsettle leaves minus infinity here, so an animator whose conditions have changed cannot
    // rest until a search has again found no transition.
    return WaitsForPicture() && !callsMore && !m_isStateNew && m_noTransitionBefore == kNoTransition &&
           IsActiveAndEnabled();
}

void Animator::PlayOwed() {
    PayOwed([this](std::span<const float> owed) {
        // What is destroyed takes no further step and is never drawn.
        if (IsDestroyed()) {
            return;
        }
        // Each phase as Advance would have played it, with no event to call and no transition to take on the way:
        // strides up to the halts, each shown as a pose that waits for a picture.
        m_isPoseBehind = m_isPoseBehind || !owed.empty();
        // If a halt falls in the second of three owed phases, GlideEach takes the first, the inner
        // loop strides through the second, and GlideEach goes on with the third.
        for (size_t next = 0; next < owed.size();) {
            if (!m_head) {
                m_unshownSeconds += owed[next++] * m_owedSpeed;
                continue;
            }
            // Most phases end before the next halt; the first that does not strides as Advance would.
            next += m_head->GlideEach(owed.subspan(next), m_owedSpeed, m_unshownSeconds);
            if (next == owed.size()) {
                break;
            }
            float seconds = owed[next++] * m_owedSpeed;
            for (bool mayGoOn = true; mayGoOn;) {
                const Playhead::Stride stride = m_head->Advance(seconds);
                seconds -= stride.seconds;
                m_unshownSeconds += stride.seconds;
                mayGoOn = stride.IsHalt() && seconds > 0;
            }
        }
    });
}

void Animator::Enter(std::string state, float fadeSeconds) {
    CatchUp();
    // Looked up before anything changes, so an unknown name throws and leaves the present state
    // playing.
    const Asset<Clip>& clip = ClipOf(state);
    if (m_head) {
        m_pose.BeginFade(m_head->Bound(), fadeSeconds);
        m_head.reset();
    }
    if (clip) {
        const Pose::Linking linking = WaitsForPicture() ? Pose::Linking::WhenSampled : Pose::Linking::Now;
        m_head.emplace(m_pose.Bind(clip, Object(), linking), clip->Wrap());
        m_pose.BeginFade(m_head->Bound(), fadeSeconds);
    }
    m_state = std::move(state);
    m_isStateNew = true;
    Unsettle();
    Show(0);
}

void Animator::TakeDueTransitions() {
    // The number of states bounds the steps, so empty states that lead to each other in a circle
    // cannot hold up the turn.
    for (size_t taken = 0; taken < m_states.Get().size() && IsActiveAndEnabled(); ++taken) {
        if (PlayedShare() < m_noTransitionBefore) {
            return;
        }
        const std::vector<Transition>& transitions = m_transitions.Get();
        const auto transition = std::ranges::find_if(transitions, std::bind_front(&Animator::Applies, this));
        if (transition == transitions.end()) {
            m_noTransitionBefore = NextTransitionTime();
            return;
        }
        // Triggers are used up before the new state is entered, so one trigger does not also carry
        // the animator out of that state.
        for (const Term& term : transition->when.terms) {
            ResetTrigger(term.parameter);
        }
        Enter(transition->to, transition->fade);
        // A state with a clip gets to play it before it is left; only empty ones are passed straight through.
        if (m_head) {
            return;
        }
    }
}

bool Animator::StartsHere(const Transition& transition) const {
    const auto isTrigger = [&](const Term& term) { return IsTrigger(term.parameter); };
    // A plain flag stays true and would restart the same state again and again, whereas a trigger
    // is spent when its transition is taken. A transition that names its own state as the origin
    // is not held back by this.
    return transition.from.empty() ? transition.to != m_state || std::ranges::any_of(transition.when.terms, isTrigger)
                                   : transition.from == m_state;
}

bool Animator::Applies(const Transition& transition) const {
    const auto holds = [&](const Term& term) { return term.HoldsFor(GetFloat(term.parameter)); };
    return StartsHere(transition) && PlayedShare() >= ExitTimeOf(transition) &&
           std::ranges::all_of(transition.when.terms, holds);
}

float Animator::NextTransitionTime() const {
    float next = std::numeric_limits<float>::infinity();
    for (const Transition& transition : m_transitions.Get()) {
        if (!StartsHere(transition)) {
            continue;
        }
        bool holds = true;
        for (const Term& term : transition.when.terms) {
            const std::optional<float> value = FindValue(term.parameter);
            if (!value) {
                return -std::numeric_limits<float>::infinity();
            }
            // The loop goes on after a term that fails, so that an unknown name in a later term is
            // still noticed.
            holds = holds && term.HoldsFor(*value);
        }
        if (holds) {
            // If one transition applies from 1 and another, whose terms hold, from 0.5, the result
            // is 0.5. Those whose terms fail are left out, since only a change that calls Unsettle
            // can make them hold.
            next = std::min(next, ExitTimeOf(transition));
        }
    }
    return next;
}

bool Animator::IsTrigger(std::string_view name) const {
    const std::vector<std::string>& triggers = m_triggers.Get();
    return std::ranges::find(triggers, name) != triggers.end();
}

const Asset<Clip>& Animator::ClipOf(const std::string& state) const {
    const auto& states = m_states.Get();
    const auto found = states.find(state);
    if (found == states.end()) {
        throw DataError(fmt::format("The animator of {} has no state \"{}\"", Object().Name(), state));
    }
    return found->second;
}

void Animator::OnFieldsChanged() {
    CatchUp();
    Unsettle();
}

void Animator::OnPrepareDraw() {
    // Comes first because the missed phases add to m_unshownSeconds and mark the pose as behind.
    CatchUp();
    if (std::exchange(m_isPoseBehind, false)) {
        ApplyPose(std::exchange(m_unshownSeconds, 0.0f));
    }
}

bool Animator::WaitsForPicture() const {
    return cosmetic && !Runtime::Settings().drawsEveryFrame;
}

void Animator::Show(float elapsed) {
    if (WaitsForPicture()) {
        m_isPoseBehind = true;
        // Strides of 0.1 and 0.2 seconds before a picture become a single pose with 0.3 elapsed.
        // The playhead has moved already, so only its latest time is sampled.
        m_unshownSeconds += elapsed;
        return;
    }
    ApplyPose(elapsed);
}

void Animator::ApplyPose(float elapsed) {
    if (m_head) {
        m_pose.Sample(m_head->Bound(), m_head->Time());
    }
    // Runs in a state without a clip too, where nothing new is sampled.
    m_pose.Apply(elapsed);
}

}  // namespace Tandwick
