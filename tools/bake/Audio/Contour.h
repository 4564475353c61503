#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace Tandwick {

/// A value that glides through evenly spaced points as a note goes from its start (0) to its end (1).
struct Contour {
    std::vector<double> points;

    bool empty() const { return points.empty(); }

    /// For amplitudes.
    double Linear(double position) const {
        const auto [from, to, share] = Segment(position);
        return from + (to - from) * share;
    }

    /// For frequencies: equal intervals take equal times.
    double Geometric(double position) const {
        const auto [from, to, share] = Segment(position);
        return from == to ? from : from * std::pow(to / from, share);
    }

private:
    struct Span {
        double from;
        double to;
        double share;
    };

    Span Segment(double position) const {
        const std::size_t last = points.size() - 1;
        const double scaled = position * static_cast<double>(last);
        const std::size_t index = std::min(static_cast<std::size_t>(scaled), last);
        return {points[index], points[std::min(index + 1, last)], scaled - static_cast<double>(index)};
    }
};

}  // namespace Tandwick
