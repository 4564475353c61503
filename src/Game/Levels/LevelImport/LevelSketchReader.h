#pragma once

#include <filesystem>

#include "Game/Levels/LevelImport/ImportedLevel.h"

namespace Tandwick {

/// Reads a level that the old sketch editor saved: JSON with comments, of this shape.
///
///     { "map": { "width": 1000, "height": 1800 },
///       "layers": [{ "name": "Level", "objects": [
///         { "kind": "hook", "position": [500, 210], "length": 230 },
///         { "kind": "candy", "position": [500, 440] } ] }] }
///
/// An object's "kind" is the singular of a list of ImportedLevel ("hook", "suctionCap", "rotatedCircle", "water"),
/// and its other keys are the fields of that list's record. What the game cannot use is noted in the level and
/// left out: other keys at the top, hidden layers, objects of unknown kinds, unknown keys, and the editor's own
/// settings when they are not at their defaults. Throws a DataError, naming the file, for text that is no sketch.
ImportedLevel ReadLevelSketch(const std::filesystem::path& file);

/// The same for a sketch's text; `filePath` only names it.
ImportedLevel ReadLevelSketch(std::string_view text, const std::string& filePath);

}  // namespace Tandwick
