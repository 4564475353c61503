// What a hand-placed hint can wait for. Only levels name these, so they need no header.

#include "Engine/Core/Application.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameplayElements/Attractor/ObjectsAttractor.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bubble/Bubble.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/CandyPiece.h"
#include "Game/Scenes/Gameplay/GameplayElements/Magnet/Magnet.h"
#include "Game/Scenes/Gameplay/GameplayElements/Pump/Pump.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/GameplayElements/RopeGun/RopeGun.h"
#include "Game/Scenes/Gameplay/GameplayElements/SuctionCup/SuctionCup.h"
#include "Game/Scenes/Gameplay/Hints/HandPlaced/GameplayHint.h"
#include "Game/Scenes/Gameplay/Hints/HandPlaced/HintCondition.h"

namespace Tandwick {

BOOST_DEFINE_ENUM_CLASS(CandyConditionType, CandyInsideArea, CandyOutsideArea)
BOOST_DEFINE_ENUM_CLASS(BubbleConditionType, CandyInside, Popped)
BOOST_DEFINE_ENUM_CLASS(SwitchConditionType, Activated, Deactivated)

/// So many seconds of play have passed since it was first asked.
class HintConditionTimer final : public HintCondition {
    // The step is added before the comparison, so a time of 0 is up at the first asking. With
    // m_time at 1 and steps of 0.25, it comes true at the fourth. A hiding timer counts from when
    // its hint is shown, since it is not asked before that.
    bool CheckCondition(float deltaTime) override { return (m_timer += deltaTime) >= m_time; }

    float m_time = 0.0f;
    float m_timer = 0.0f;

    COMPONENT(HintConditionTimer, HintCondition, (m_time))
};

/// The candy is within a circle of level space, or is not, as when it is gone.
class HintConditionCandy final : public HintCondition {
    void OnStart() override {
        if (Application::IsAuthoring() && Application::IsDebugBuild()) {
            OutlineArea();
        }
    }

    bool CheckCondition(float) override {
        // An empty candy reference counts as outside, so CandyOutsideArea comes true and
        // CandyInsideArea does not. The edge is outside too: with m_distance at 2, a candy exactly
        // 2 away is not inside, and with 0 no candy ever is.
        const bool isInside = m_candy && Distance(m_candy->materialPoint().position, m_position) < m_distance;
        return isInside == (m_condition == CandyConditionType::CandyInsideArea);
    }

    void OutlineArea() const {
        constexpr int kDegreesPerSide = 10;
        // The outline hangs on the level's object because m_position is in level space. Under the
        // hint's own object, the hint's offset would shift the circle.
        auto& line = SceneObject::Create("Area", Object().GetInParents<LevelInfo>()->Object()).Add<LineRenderer>();
        line.SetColor(m_condition == CandyConditionType::CandyInsideArea ? Color(0, 1, 0) : Color(1, 0, 0));
        line.width = 0.06f;
        // The points run from 0 to 350 degrees, 36 in all, and the loop draws the side from the
        // last back to the first.
        line.loop = true;
        for (int degrees = 0; degrees < 360; degrees += kDegreesPerSide) {
            line.points.emplace_back(m_position + Direction(static_cast<float>(degrees)) * m_distance, -0.1f);
        }
    }

    Ref<Candy> m_candy;
    CandyConditionType m_condition = CandyConditionType::CandyInsideArea;
    Vec2 m_position{};
    float m_distance = 0.0f;

    COMPONENT(HintConditionCandy, HintCondition, (m_candy, m_condition, m_position, m_distance))
};

/// The halves that it has seen have become one candy.
class HintConditionCandyPiecesCombined final : public HintCondition {
    // Having seen pieces is remembered, or a level that starts with a whole candy would meet the
    // condition at once. Pieces that vanish without leaving a candy do not count either.
    bool CheckCondition(float) override {
        const bool piecesExist = ObjectTracker::Exists<CandyPiece>();
        m_candyPiecesExisted |= piecesExist;
        return m_candyPiecesExisted && !piecesExist && ObjectTracker::Exists<Candy>();
    }

    bool m_candyPiecesExisted = false;

    COMPONENT(HintConditionCandyPiecesCombined, HintCondition, ())
};

class HintConditionRopeWasCut final : public HintCondition {
    // An empty reference counts as cut, so with no rope set this comes true the first time it is
    // asked.
    bool CheckCondition(float) override { return !m_rope || m_rope->IsCut(); }

    Ref<Rope> m_rope;

    COMPONENT(HintConditionRopeWasCut, HintCondition, (m_rope))
};

/// The gun has shot.
class HintConditionRopeGun final : public HintCondition {
    bool CheckCondition(float) override { return m_gun && m_gun->IsActivated(); }

    Ref<RopeGun> m_gun;

    COMPONENT(HintConditionRopeGun, HintCondition, (m_gun))
};

class HintConditionBubble final : public HintCondition {
    // Popped means that the reference is empty, so it also holds at once when no bubble was set.
    // CandyInside needs the bubble to be there and activated.
    bool CheckCondition(float) override {
        return m_condition == BubbleConditionType::Popped ? !m_bubble : m_bubble && m_bubble->IsActivated();
    }

    Ref<Bubble> m_bubble;
    BubbleConditionType m_condition = BubbleConditionType::CandyInside;

    COMPONENT(HintConditionBubble, HintCondition, (m_bubble, m_condition))
};

/// The cup is no longer as it was at the start, stuck or loose.
class HintConditionSuctionCup final : public HintCondition {
    // The comparison is with the state at the start, not with the state when the hint was shown.
    // If a stuck cup comes loose before a hiding condition is first asked, the hint is hidden at
    // that first asking. A cup that is back in its first state by then does not count.
    void OnStart() override { m_isSticky = m_cup && m_cup->IsSticky(); }
    bool CheckCondition(float) override { return m_cup && m_cup->IsSticky() != m_isSticky; }

    Ref<SuctionCup> m_cup;
    bool m_isSticky = false;

    COMPONENT(HintConditionSuctionCup, HintCondition, (m_cup))
};

/// The pump has puffed.
class HintConditionPump final : public HintCondition {
    void OnStart() override {
        if (m_pump) {
            // The flag is never cleared, so a puff before the hint is shown counts for a hiding
            // condition too.
            Keep(m_pump->onActivated.Connect([this](Vec2) { m_pumpActivated = true; }));
        }
    }

    bool CheckCondition(float) override { return m_pumpActivated; }

    Ref<Pump> m_pump;
    bool m_pumpActivated = false;

    COMPONENT(HintConditionPump, HintCondition, (m_pump))
};

/// An element has been switched on, or off, at some time since the start.
class HintConditionSwitch : public HintCondition {
protected:
    // Called from OnStart by the kinds below. It works for an element whose two signals have the
    // same type, since one reference stands for either. An empty element is not watched, and the
    // condition then never comes true.
    template <class Element>
    void Watch(Ref<Element> element) {
        if (element) {
            // Just the chosen signal is heard. Switching the element back does not clear
            // m_hasSwitched.
            auto& signal =
                m_conditionType == SwitchConditionType::Activated ? element->onActivated : element->onDeactivated;
            Keep(signal.Connect([this] { m_hasSwitched = true; }));
        }
    }

private:
    bool CheckCondition(float) final { return m_hasSwitched; }

    SwitchConditionType m_conditionType = SwitchConditionType::Activated;
    bool m_hasSwitched = false;

    COMPONENT(HintConditionSwitch, HintCondition, (m_conditionType))
};

class HintConditionMagnet final : public HintConditionSwitch {
    void OnStart() override { Watch(m_magnet); }

    Ref<Magnet> m_magnet;

    COMPONENT(HintConditionMagnet, HintConditionSwitch, (m_magnet))
};

class HintConditionAttractor final : public HintConditionSwitch {
    // The level names no attractor, so one is looked up, once. An attractor that appears after the
    // start is not watched.
    void OnStart() override { Watch(ObjectTracker::GetAny<ObjectsAttractor>()); }

    COMPONENT(HintConditionAttractor, HintConditionSwitch, ())
};

// HintConditionSwitch is not registered, as it is a base that watches nothing by itself and would
// never come true.
REGISTER_COMPONENT(HintConditionPump);
REGISTER_COMPONENT(HintConditionMagnet);
REGISTER_COMPONENT(HintConditionAttractor);
REGISTER_COMPONENT(HintConditionBubble);
REGISTER_COMPONENT(HintConditionSuctionCup);
REGISTER_COMPONENT(HintConditionTimer);
REGISTER_COMPONENT(HintConditionCandy);
REGISTER_COMPONENT(HintConditionCandyPiecesCombined);
REGISTER_COMPONENT(HintConditionRopeWasCut);
REGISTER_COMPONENT(HintConditionRopeGun);

}  // namespace Tandwick
