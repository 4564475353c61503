/*
 * Puts the candy skin saved under candySkinName on a candy's picture or on its shards. A sprite
 * that the skin lacks is replaced by the default for the same part.
 */
#include "Game/Skins/Appliers/CandySkinAppliers.h"

#include "Game/GameProgress/GameProgress.h"

namespace Tandwick {

REGISTER_COMPONENT(CandySkinApplier);
REGISTER_COMPONENT(CandyShardsSkinApplier);

void CandySkinApplier::ApplySkin(const CandySprites& skin) {
    // A linked Candy decides the part; the explicit type counts only without one.
    switch (m_candy ? m_candy->type() : m_explicitCandyType) {
        case CandyType::Whole:
            return ShowSkinSprite(m_picture, skin.whole ? skin.whole : m_defaultSpriteWhole);
        case CandyType::LeftPiece:
            return ShowSkinSprite(m_picture, skin.left ? skin.left : m_defaultSpriteLeft);
        case CandyType::RightPiece:
            return ShowSkinSprite(m_picture, skin.right ? skin.right : m_defaultSpriteRight);
    }
}

const std::string& CandySkinApplier::GetSaveStateReference(const GameProgress& progress) const {
    return progress.candySkinName;
}

void CandyShardsSkinApplier::ApplySkin(const CandySprites& skin) {
    // The check also keeps the modulo from dividing by zero. With 3 pieces, index 5 takes piece 2.
    if (!skin.pieces.empty()) {
        ShowSkinSprite(Object(), skin.pieces[m_index % skin.pieces.size()]);
    }
}

const std::string& CandyShardsSkinApplier::GetSaveStateReference(const GameProgress& progress) const {
    return progress.candySkinName;
}

}  // namespace Tandwick
