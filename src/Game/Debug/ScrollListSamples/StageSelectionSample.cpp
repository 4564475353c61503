/*
 * Deals a random row of stage cards once, when the screen is created, and builds its list from
 * that row. The row must be filled before items are created from it, since they index into it.
 */
#include "Game/Debug/ScrollListSamples/StageSelectionSample.h"

#include "Engine/Core/Random.h"

namespace Tandwick {

REGISTER_COMPONENT(StageItem);
REGISTER_COMPONENT(StageSelectionScreen);

namespace {

constexpr int kStageCount = 10;
constexpr int kOpeningStage = 5;

}  // namespace

void StageSelectionScreen::OnCreate() {
    for (int index = 0; index < kStageCount; ++index) {
        m_stages.push_back(
            m_stageTemplates.at(Random::Range(0, static_cast<int>(m_stageTemplates.size()), RandomStream::Cosmetic)));
    }
}

void StageSelectionScreen::Show() {
    AControlScreen::Show();
    Layouter().ScrollToItemIndex(kOpeningStage, 0, Ease::OutQuad);
}

AControlScreen::Items StageSelectionScreen::CreateItems() {
    return CreateExtraItems(kStageCount, false);
}

AControlScreen::Items StageSelectionScreen::CreateExtraItems(int count, bool) {
    // A single extra card is a random stage of the row; larger batches start at its first stage
    // and wrap, so an index of 10 gives stage 0 again.
    const int first = count == 1 ? Random::Range(0, kStageCount, RandomStream::Cosmetic) : 0;
    Items items;
    for (int index = 0; index < count; ++index) {
        Create(m_stages[(first + index) % kStageCount], items);
    }
    return items;
}

}  // namespace Tandwick
