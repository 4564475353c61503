#pragma once

#include "Audio/Contour.h"
#include "Audio/Recording.h"

namespace Tandwick {

enum class FilterKind { Lowpass, Highpass, Bandpass };

/// A two-pole filter whose cutoff, in Hz, may move. With `cyclic` the samples are taken for one turn of a loop.
void Filter(Samples& samples, FilterKind kind, const Contour& cutoff, double q, bool cyclic);

/// Adds repeats `delay` seconds apart, each `feedback` times as loud as the one before.
void AddEcho(Samples& samples, double delay, float feedback);

/// Adds the reverberation of a room, from a hint (near 0) to a hall (1). Each `side` gets a room of its own shape.
void AddRoom(Samples& samples, float amount, std::size_t side);

}  // namespace Tandwick
