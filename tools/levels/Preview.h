#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Tandwick {

class Stage;
struct PreviewGenerationParameters;

/// Lays a level onto a card as the main menu would, with the parameters that `adjust` changes, and stores the
/// miniature: a template under data/templates/LevelPreviews, which the level's file then names. With a picture it
/// also draws the card there. Returns a summary.
std::string StorePreview(Stage& stage, const std::string& level,
                         const std::function<void(PreviewGenerationParameters&)>& adjust,
                         const std::filesystem::path& picture);

}  // namespace Tandwick
