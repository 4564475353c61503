#pragma once

namespace Tandwick {

class Draft;
struct Plan;

/// Seats Glumph at the end of the play, and lays the stars where every play that is nearly on time passes. Lamps
/// and spikes go where the plan asks for them.
void Finish(Draft& draft, const Plan& plan);

}  // namespace Tandwick
