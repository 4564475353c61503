#pragma once

#include <filesystem>
#include <optional>

#include "Solution.h"

namespace Tandwick {

struct HintLevelRecord;

/// The source of a level. Beside its hint it keeps the touches that the hint was recorded from, in a comment line
/// that starts with "// Solution:", so that it can be recorded again after a change.
struct LevelFile {
    static constexpr std::string_view kMotifsLabel = "// Motifs: ";

    std::filesystem::path path;
    std::string text;

    /// By the name that the game knows it by, such as "Dec26" or "Debug/Ropes", or by a path that ends in ".json".
    /// Like the next, it needs a stage.
    static LevelFile Read(const std::string& name);
    static std::optional<LevelFile> TryRead(const std::string& name);
    /// An empty one, which is written among the game's levels.
    static LevelFile Create(const std::string& name);
    /// The levels that names stand for: "Dec*" is all that start so, and no names at all are every level but
    /// the debug levels without a hint.
    static std::vector<std::string> Select(const std::vector<std::string>& names);

    /// The name that the game knows it by, such as "Dec26" or "Debug/Ropes"; for a file elsewhere, its stem.
    std::string Name() const;
    /// Empty when it has none.
    Solution GetSolution() const;
    /// What a composed level was made of, from its "// Motifs:" line.
    std::string GetMotifs() const;
    /// Records the hint, the touches and the level's name, which its metadata gives to analytics.
    void SetSolution(const Solution& solution, const HintLevelRecord& hint);
    void Write() const;
};

}  // namespace Tandwick
