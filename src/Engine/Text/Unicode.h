#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The Unicode rules that text needs. Every std::string in the engine is UTF-8.
namespace Tandwick::Unicode {

/// Damaged sequences become the replacement character.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

/// Whether the character is a letter, a digit or an accent.
bool IsWordCharacter(char32_t character);
/// Whether the character takes room but may hang beyond the end of a line; a no-break space does not.
bool IsBlank(char32_t character);
/// Whether the character only steers its neighbours, like a line break or a joiner, and needs no glyph.
bool IsInvisible(char32_t character);

/// For each character, whether a new line may start with it under the rules of the language. A number keeps the word
/// that follows it, such as its unit, on its line; Japanese keeps its compounds whole, and Russian and Polish keep a
/// word of one letter with the word after it.
std::vector<bool> FindLineBreaks(std::u32string_view text, const std::string& languageTag);
/// For each character, whether a line that starts with it leaves every word of the language whole, and leaves no word
/// that the language binds to the next at the end of the line before. True wherever a letter does not meet a letter
/// and nothing binds them, and everywhere in Chinese, which breaks between any two characters.
std::vector<bool> FindWordBreaks(std::u32string_view text, const std::string& languageTag);

}  // namespace Tandwick::Unicode
