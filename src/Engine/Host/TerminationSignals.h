#pragma once

namespace Tandwick {

/// Turns the signals that ask a process to end (SIGINT, SIGTERM, SIGHUP when its terminal closes, SIGQUIT) into a
/// request that the frame loop takes up, so that the game is paused and saves before it ends. A second one, while it
/// saves, ends the process at once, unless it came within a moment of the first: then it is the same request sent
/// twice. One exists at a time; it puts back the handlers it found when it goes.
class TerminationSignals {
public:
    TerminationSignals();
    ~TerminationSignals();

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    /// The first signal received, or 0.
    static int Received();
};

}  // namespace Tandwick
