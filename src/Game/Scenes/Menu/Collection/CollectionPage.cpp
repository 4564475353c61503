/*
 * Dresses a page from one set of visuals. It gives each skin applier below the page an id, hands
 * the visuals and the skins accessor to each slot, and last tints the two lists of graphics.
 */
#include "Game/Scenes/Menu/Collection/CollectionPage.h"

#include "Engine/Ui/Graphic.h"
#include "Game/Scenes/Menu/Collection/CollectionSlotWithAccessor.h"
#include "Game/Skins/Appliers/GlumphSkinAppliers.h"

namespace Tandwick {
namespace {

void Recolor(const std::vector<Ref<Graphic>>& graphics, Color color) {
    for (const Ref<Graphic>& graphic : graphics) {
        graphic->color = color;
    }
}

}  // namespace

void CollectionPage::ShowSkins(const LevelSeasonalVisuals* visuals, const LockedSkinsAccessor& skins) {
    for (const Ref<SkinApplier>& applier : Object().GetAllInChildren<SkinApplier>(true)) {
        // The outfit has a skin id of its own, while the other appliers share the id of the whole
        // set.
        const bool isOutfit = dynamic_cast<GlumphSkinApplier*>(applier.Get()) != nullptr;
        applier->ApplySkinById(!visuals ? "" : isOutfit ? visuals->glumphSkin.value : visuals->visualsId);
    }
    for (const auto& slot : Object().GetAllInChildren<CollectionSlotWithAccessor>(true)) {
        slot->Init(visuals, skins);
    }
    // Without visuals the graphics keep the colours they already have.
    if (visuals) {
        Recolor(m_graphicsToRecolor, visuals->collectionMenuColor);
        Recolor(m_panelsToRecolor, visuals->calendarPreviewPanelColor);
    }
}

}  // namespace Tandwick
