/*
 * Runs the data check and reports each problem as a failure of its own, without stopping at the
 * first.
 */
#include "Engine/Data/DataCheck.h"
#include "Support/EngineTest.h"

namespace Tandwick {

using DataTest = EngineTest;

TEST_F(DataTest, EveryFileLoadsAndEveryNameInItLeadsSomewhere) {
    for (const std::string& problem : DataCheck::Run()) {
        ADD_FAILURE() << problem;
    }
}

}  // namespace Tandwick
