#pragma once

#include <limits>
#include <map>

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Animation/Playhead.h"
#include "Engine/Animation/SharedValue.h"

namespace Tandwick {

/// A state machine of clips, steered by named parameters. It begins again in its start state whenever its object
/// wakes; parameters keep their values. Naming a parameter or a state that it does not have throws.
class Animator final : public AnimationPlayer {
public:
    /// A flag or a number; a flag is 0 or 1.
    struct Parameter {
        float value = 0;

        void ReadJson(const JsonReader& json);
    };

    /// Terms that must all hold, written "OnBounced, !IsOn, Rank > 2". The comparisons are ==, !=, < and >.
    struct Condition {
        enum class Comparison { Equal, NotEqual, Less, Greater };

        struct Term {
            std::string parameter;
            Comparison comparison = Comparison::NotEqual;
            float operand = 0;

            bool HoldsFor(float value) const;
        };

        std::vector<Term> terms;

        void ReadJson(const JsonReader& json);
    };

    /// The first that applies is taken.
    struct Transition {
        /// Empty for any state. Only a trigger then leads from a state back into itself.
        std::string from;
        std::string to;
        Condition when;
        /// The share of the clip that must have played: all of it, when there is no condition.
        std::optional<float> exitTime;
        /// Seconds of cross-fade.
        float fade = 0;

        RECORD(Transition, (from, to, when, exitTime, fade))
    };

    /// What it poses is only seen: nothing that plays reads it. In a runtime that does not draw every frame it then
    /// keeps its time and raises its events, but poses only before a picture is drawn, and rests out of the animation
    /// phase while its clip has no events and no transition can apply.
    bool cosmetic = false;

    float Speed() const { return m_speed; }
    void SetSpeed(float speed);

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    float GetFloat(std::string_view name) const;
    /// It stays set until a transition uses it, or the object is deactivated.
    void SetTrigger(std::string name);
    void ResetTrigger(std::string_view name);

    /// Goes to a state without a transition.
    void Play(std::string state) { Enter(std::move(state), 0); }
    const std::string& CurrentState() const { return m_state; }
    /// How much of the state's clip has played, loops included; 1 in a state without a clip.
    float NormalizedTime() {
        CatchUp();
        return PlayedShare();
    }

    void Validate() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnActiveChanged(bool active) override;
    void Advance(float seconds) override;
    void OnPrepareDraw() override;
    void OnFieldsChanged() override;

    float PlayedShare() const { return m_head ? m_head->NormalizedTime() : 1; }
    /// Whether nothing that plays can read what it does from now on until something changes that it depends on.
    bool MayRest() const;
    /// Plays the phases that it missed while it rested, as it would have played them in its turns.
    void CatchUp() {
        if (IsOwed()) {
            PlayOwed();
        }
    }
    void PlayOwed();
    void Enter(std::string state, float fadeSeconds);
    /// The clip's share of no transition, which no clip comes to.
    static constexpr float kNoTransition = std::numeric_limits<float>::infinity();
    void TakeTransitions() {
        // A clip's normalized time is finite, so it never comes to the time of a transition that cannot apply.
        if (m_noTransitionBefore != kNoTransition) {
            TakeDueTransitions();
        }
    }
    void TakeDueTransitions();
    bool Applies(const Transition& transition) const;
    /// Whether it leads out of the present state, whatever its terms say.
    bool StartsHere(const Transition& transition) const;
    /// The share of the clip that must have played before it applies.
    static float ExitTimeOf(const Transition& transition) {
        return transition.exitTime.value_or(transition.when.terms.empty() ? 1 : 0);
    }
    /// The least share of the clip at which a transition applies while the state, the parameters and the triggers stay
    /// as they are; minus infinity when one of its terms names nothing, so that looking again reports it.
    float NextTransitionTime() const;
    /// Has the transitions looked at again, as what they depend on has changed.
    void Unsettle() { m_noTransitionBefore = -std::numeric_limits<float>::infinity(); }
    /// A parameter's value, 0 or 1 for a trigger, or nothing for a name that it does not have.
    std::optional<float> FindValue(std::string_view name) const;
    bool IsTrigger(std::string_view name) const;
    const Asset<Clip>& ClipOf(const std::string& state) const;
    /// Whether it is cosmetic in a runtime that does not draw every frame, so that it poses only before a picture.
    bool WaitsForPicture() const;
    /// Poses now, or if it waits for a picture, before the next one.
    void Show(float elapsed);
    void ApplyPose(float elapsed);

    float m_speed = 1;
    std::map<std::string, Parameter, std::less<>> m_parameters;
    /// The triggers, the states and the transitions are shared by the copies of an animator, which only read them.
    SharedValue<std::vector<std::string>> m_triggers;
    /// A state may have no clip.
    SharedValue<std::map<std::string, Asset<Clip>>> m_states;
    std::string m_start = "Idle";
    SharedValue<std::vector<Transition>> m_transitions;
    /// A parameter that gives the share of its length at which each looping clip begins, to set copies out of step.
    std::string m_phaseParameter;

    Pose m_pose{Pose::Unkeyed::ReturnsToRest};
    /// Whether a cosmetic pose waits for a picture, and the seconds that it has played since it was last shown.
    bool m_isPoseBehind = false;
    float m_unshownSeconds = 0;
    std::string m_state;
    std::optional<Playhead> m_head;
    bool m_isStateNew = false;
    std::vector<std::string> m_setTriggers;
    /// No transition applies until the clip has played this share of its length, unless something that they depend on
    /// changes first.
    float m_noTransitionBefore = -std::numeric_limits<float>::infinity();
    /// The speed at which it went to rest.
    float m_owedSpeed = 1;

    COMPONENT(Animator, AnimationPlayer,
              (m_speed, cosmetic, m_parameters, m_triggers, m_states, m_start, m_transitions, m_phaseParameter),
              (SetTrigger, Play))
};

}  // namespace Tandwick
