#pragma once

namespace Tandwick {
class LiveEventsManager;
}

/// The services through which a player measures up to others: the leagues, the boards, the friends on them, and the
/// results of the live events and the leagues.
namespace Tandwick::CompetitionServices {

/// The live events come first, as the boards are made from them.
void Register(LiveEventsManager& events);

}  // namespace Tandwick::CompetitionServices
