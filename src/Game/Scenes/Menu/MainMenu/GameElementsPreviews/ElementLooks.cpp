/*
 * Each setter turns a gameplay property into one visible child and switches its alternatives off,
 * so it can be called again at any time to change the look.
 */
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/ElementLooks.h"

namespace Tandwick {

REGISTER_COMPONENT(BouncerPreview);
REGISTER_COMPONENT(CandyPartPreview);
REGISTER_COMPONENT(HookPreview);
REGISTER_COMPONENT(SpikesPreview);
REGISTER_COMPONENT(TeleportPreview);

namespace {

constexpr float kWidestSmallBouncer = 4.0f;
constexpr int kGreenGroup = 1;

}  // namespace

void BouncerPreview::SetType(float surfaceWidth, bool oneWay) {
    // The limit itself is still small: a width of 4.0 gives the small look, 4.1 the big one.
    const bool isBig = surfaceWidth > kWidestSmallBouncer;
    m_visualBig->SetActive(isBig && !oneWay);
    m_visualSmall->SetActive(!isBig && !oneWay);
    m_visualBigOneWay->SetActive(isBig && oneWay);
    m_visualSmallOneWay->SetActive(!isBig && oneWay);
}

void CandyPartPreview::Init(bool isLeft) {
    m_left->SetActive(isLeft);
    m_right->SetActive(!isLeft);
}

void HookPreview::SetRopeAttached(bool value) {
    m_visualWithRope->SetActive(value);
    m_visualWithoutRope->SetActive(!value);
}

void SpikesPreview::SetSpikesType(SpikesType type) {
    for (size_t i = 0; i < m_visuals.size(); ++i) {
        // Types past the end are held at the last look: with three visuals, type 5 becomes index
        // 2. An empty list never enters the loop, so the subtraction cannot wrap.
        m_visuals[i]->SetActive(i == std::min(static_cast<size_t>(type), m_visuals.size() - 1));
    }
}

void TeleportPreview::SetGroupId(int id) {
    m_visualGreen->SetActive(id == kGreenGroup);
    m_visualRed->SetActive(id != kGreenGroup);
}

}  // namespace Tandwick
