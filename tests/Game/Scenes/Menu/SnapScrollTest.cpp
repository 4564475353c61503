/*
 * Builds a horizontal row of cards, swipes it with a simulated finger or sends it to a card, and
 * checks where it comes to rest and which cards are active. The fixture adds the cards, lays them
 * out once and jumps to the middle one, so tests begin from the same resting row.
 */
#include "Engine/Scene/RectTransform.h"
#include "Game/Scenes/Menu/Carousel/SnapScroll.h"
#include "Support/Fingers.h"

namespace Tandwick {
namespace {

/// A row of nine cards, 600 wide with 40 between them, resting on the middle one.
class SnapScrollTest : public WithFingers<> {
protected:
    static constexpr int kCards = 9;
    static constexpr int kMiddle = 4;

    SnapScrollTest() {
        SceneObject& canvas = Spawn(R"({"Canvas": {}, "rect": {"size": [1080, 2340]}, "children": [{
            "name": "Row", "rect": {"anchor": "stretch-x", "size": [0, 1000]}, "TouchArea": {},
            "ScrollView": {"content": "Cards", "horizontal": true, "vertical": false, "decelerationRate": 0.02},
            "SnapScroll": {"scrollRect": ".", "spacing": 40, "minimumSwipeSpeed": 120},
            "children": [{"name": "Viewport", "rect": "stretch", "children": [{"name": "Cards", "rect": "left"}]}]
        }]})");
        m_scroll = canvas.FindInChildren("Row")->Get<SnapScroll>();
        for (int card = 0; card < kCards; ++card) {
            m_scroll->AddPanel(Spawn(R"({"rect": {"size": [600, 800]}})"), false);
        }
        // The layout runs after the last card is added and before the jump, which needs the cards'
        // final places.
        m_scroll->DoLayout();
        m_scroll->JumpToElement(kMiddle, true);
        RunFrame();
    }

    std::vector<int> ActiveCards() const {
        std::vector<int> active;
        const SceneObject& cards = *m_scroll->Object().FindInChildren("Cards");
        for (int card = 0; card < kCards; ++card) {
            if (cards.Child(card).IsActive()) {
                active.push_back(card);
            }
        }
        return active;
    }

    // Half of the 1080 by 2340 canvas, so swipes begin on the centred card.
    static constexpr Vec2 kMiddleOfScreen{540, 1170};

    Ref<SnapScroll> m_scroll;
};

// The row settles on the card nearest the centre, unless a flick carried that card off the centre the way it went.
TEST_F(SnapScrollTest, AFlickGoesOnToTheNextCardOnlyInTheWayThatTheNearestHasMoved) {
    struct Case {
        const char* swipe;
        std::vector<float> fingerXs;
        int restsOn;
    };
    // Cards lie 640 apart, so card 4 stays nearest until the row has moved 320. The quick flicks
    // move it 120 and go on to a neighbour, while the slow drag moves it 1.5 and falls back. In
    // the last case the finger goes 290 left and 60 back: the card is still 230 left of the centre
    // but the flick points right, so it returns.
    const std::vector<Case> cases = {
        {"a quick flick to the left", {540, 500, 460, 420}, kMiddle + 1},
        {"a quick flick to the right", {540, 580, 620, 660}, kMiddle - 1},
        {"a slow drag to the left", {540, 539.5f, 539, 538.5f}, kMiddle},
        {"left, then a flick back", {540, 400, 300, 250, 280, 310}, kMiddle},
    };
    for (const Case& each : cases) {
        // Each swipe starts from the middle card again, or the result of one case would shift the
        // next.
        m_scroll->JumpToElement(kMiddle, true);
        RunFrame();
        Down({each.fingerXs.front(), kMiddleOfScreen.y});
        for (const float x : each.fingerXs) {
            Move({x, kMiddleOfScreen.y});
        }
        Up({each.fingerXs.back(), kMiddleOfScreen.y});
        RunSeconds(2);
        EXPECT_EQ(m_scroll->GetSelectedPanelId(), each.restsOn) << each.swipe;
        EXPECT_NEAR(m_scroll->GetDisplacementFromCenter(each.restsOn), 0, 0.01f) << each.swipe;
        EXPECT_TRUE(m_scroll->IsStayingStill()) << each.swipe;
    }
}

TEST_F(SnapScrollTest, OnlyTheFiveCardsAroundTheCentreAreActiveAsTheRowMoves) {
    EXPECT_EQ(ActiveCards(), (std::vector<int>{2, 3, 4, 5, 6}));
    m_scroll->GoToPanel(kCards - 1);
    bool gotThere = false;
    // The limit is checked on each frame of the way, because cards left on while new ones come in
    // would not show in the final state.
    for (int frame = 0; frame < 60 && !gotThere; ++frame) {
        RunFrame();
        EXPECT_LE(ActiveCards().size(), 5u);
        gotThere = m_scroll->GetNearestPanel() == kCards - 1;
    }
    RunSeconds(1);
    // Two cards on either side of the centre are active; at the last card there are none to the
    // right, which leaves three.
    EXPECT_EQ(ActiveCards(), (std::vector<int>{6, 7, 8}));
}

}  // namespace
}  // namespace Tandwick
