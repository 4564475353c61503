/*
 * Fills the table of learnt distances, one row for each type asked for and one column for each
 * class.
 */
#include "Engine/Scene/ComponentCast.h"

namespace Tandwick {

std::uint32_t ComponentCasts::NewQueryIndex() {
    s_offsets.emplace_back();
    return static_cast<std::uint32_t>(s_offsets.size() - 1);
}

std::int32_t ComponentCasts::LearnOffset(std::uint32_t query, std::uint32_t classIndex, Learner learn,
                                         EngineObject& object) {
    std::vector<std::int32_t>& row = s_offsets[query];
    if (classIndex >= row.size()) {
        // Columns skipped over stay unlearnt until their own first lookup.
        row.resize(classIndex + 1, kUnlearnt);
    }
    row[classIndex] = learn(object);
    return row[classIndex];
}

}  // namespace Tandwick
