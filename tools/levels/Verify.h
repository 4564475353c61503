#pragma once

namespace Tandwick {

class Stage;
struct LevelFile;

/// Throws, saying why, unless the level's hint replays to a win with every star and no complaint, and its touches win
/// when they are made live at low, common and high frame rates. A day's level must keep the daily rules too, and
/// a day's, a practice or a lesson level must forgive touches that are a little early or late, wait for the page
/// that the intro draws, and forgive a first touch made a second late. A level that a live event plays must win
/// with the quests' fruit beside its stars.
void VerifyLevel(Stage& stage, const LevelFile& file);

}  // namespace Tandwick
