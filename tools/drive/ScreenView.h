#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Ui/EventSystem.h"

/// What a player would see on the screen now.
namespace Tandwick::ScreenView {

/// Whether some visible text contains this one.
bool ShowsText(std::string_view text);
/// Whether some active sprite, image or skeleton slot shows a sprite whose asset name contains this one.
bool ShowsSprite(std::string_view name);
/// The visible texts that do not fit their boxes, even shrunk, or that break a line inside a word.
std::vector<std::string> OverflowingTexts();
/// The visible texts that come so close to a switch or a slider beside them that they seem to touch it.
std::vector<std::string> TextsTouchingControls();

/// What a tap could reach whose path ends with these names, in this order, with any others between them.
std::optional<Tappable> FindTappable(std::string_view names);
/// What a tap could reach that is labelled with exactly this text.
std::optional<Tappable> FindTappableLabelled(std::string_view text);

/// One line of JSON: the scene, the popup, the visible texts, and what can be tapped.
std::string Dump();

}  // namespace Tandwick::ScreenView
