#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Text/Font.h"

/// The fonts of all texts: the default font of TextSettings and, for what that lacks, its fallbacks in order.
/// A font is opened when first needed and stays open.
namespace Tandwick::Fonts {

/// Throws when no font at all is installed.
const Font& DefaultFont();
/// The first font that has the whole alphabet of the language. It sets everything that it can.
const Font& LanguageFont();
/// The font to set a word in: the language's, else the first that has all its characters. Null when none has.
const Font* FindCovering(std::u32string_view word);

/// The tag of the language that texts are in, which also decides where lines may break.
const std::string& LanguageTag();
void SetLanguage(const std::string& languageTag);

/// The families of the fallback fonts.
const std::vector<std::string>& Fallbacks();
/// Moves a fallback font to another place in the list. A family that is not listed changes nothing.
void MoveFallback(std::string_view family, std::size_t position);

/// Grows with every change of language or order; a text rebuilds its glyphs when it sees a new number.
int Revision();

}  // namespace Tandwick::Fonts
