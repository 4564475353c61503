#pragma once

#include <string>
#include <vector>

#include "Engine/Data/Fields.h"
#include "Game/GameProgress/Events/EventRankTypeId.h"

namespace Tandwick {

/// Markup that gives a text the colours of a rank.
class RankStyles {
public:
    /// No rank looks like Bronze.
    std::string Apply(EventRankTypeId rank, const std::string& text) const;

    void Validate() const;

private:
    /// From Bronze to Diamond, with the text as {0}.
    std::vector<std::string> m_formats;

    RECORD(RankStyles, (m_formats))
};

/// The place of a rank in a list that runs from Bronze to Diamond.
inline std::size_t RankIndex(EventRankTypeId rank) {
    return rank == EventRankTypeId::None ? 0 : static_cast<std::size_t>(rank);
}

}  // namespace Tandwick
