/*
 * Wraps a text in the format stored for a rank; Validate requires the list to run up to Diamond,
 * so that Apply finds its entry.
 */
#include "Game/Scenes/Menu/EventResult/RankStyles.h"

#include "Engine/Data/DataCheck.h"
#include "Engine/Text/CompositeFormat.h"

namespace Tandwick {

REGISTER_ASSET(RankStyles);

std::string RankStyles::Apply(EventRankTypeId rank, const std::string& text) const {
    return CompositeFormat(m_formats.at(RankIndex(rank)), text);
}

void RankStyles::Validate() const {
    if (m_formats.size() != RankIndex(EventRankTypeId::Diamond) + 1) {
        throw DataError("There must be one format for each rank");
    }
}

}  // namespace Tandwick
