/*
 * Turns markup into characters and styled runs in one pass. At an opening bracket the parser first
 * tries a tag, which changes the stacks of open styles or adds characters; if that fails, the
 * bracket and what follows become letters. A new run copies its style from the tops of the stacks,
 * so a tag affects what comes after it and not the runs already made.
 */
#include "Engine/Text/RichText.h"

#include <charconv>

#include "Engine/Text/Unicode.h"

namespace Tandwick {
namespace {

constexpr char32_t kPictureCharacter = U'\uFFFC';
constexpr float kMaxSize = 2000.0f;

/// The value of `name=value` or `name="value"` in a tag; empty when it has none.
std::string_view Attribute(std::string_view tag, const std::string& name) {
    const std::size_t at = tag.find(name + '=');
    if (at == std::string_view::npos) {
        return {};
    }
    const std::string_view rest = tag.substr(at + name.size() + 1);
    return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find(' '));
}

std::optional<float> ParseSize(std::string_view text, float fontSize) {
    float size = 0.0f;
    // Text that is no number leaves the size at 0, which the range check below turns into no
    // value. With a font size of 50, 80% gives 40.
    std::from_chars(text.data(), text.data() + text.size(), size);
    if (text.ends_with('%')) {
        size *= fontSize / 100.0f;
    }
    return size > 0.0f && size <= kMaxSize ? std::optional(size) : std::nullopt;
}

/// Also takes the short form, "#fff".
std::optional<Color> ParseColor(std::string_view text) {
    // A hash and three digits: #fa0 is doubled to #ffaa00.
    if (text.size() == 4) {
        return Color::Parse(std::string{text[0], text[1], text[1], text[2], text[2], text[3], text[3]});
    }
    return Color::Parse(text);
}

std::optional<std::string> NonEmpty(std::string_view text) {
    return text.empty() ? std::nullopt : std::optional(std::string(text));
}

/// The open tags of one kind. Each kind nests on its own, which is why closing tags may come in any order.
template <typename Value>
class OpenTags {
public:
    // Without a value nothing is opened and the result is false, which makes the parser show the
    // tag as text.
    bool Open(std::optional<Value> value) {
        if (value) {
            m_values.push_back(*value);
        }
        return value.has_value();
    }

    // A closing tag with nothing open still counts as a tag and disappears from the text.
    bool Close() {
        if (!m_values.empty()) {
            m_values.pop_back();
        }
        return true;
    }

    std::optional<Value> Innermost() const { return m_values.empty() ? std::nullopt : std::optional(m_values.back()); }

private:
    std::vector<Value> m_values;
};

class Parser {
public:
    explicit Parser(float fontSize) : m_fontSize(fontSize) {}

    RichText Parse(std::string_view markup) && {
        while (!markup.empty()) {
            // A second opening bracket before the closing one means that the first starts no tag:
            // in "<2 <b>" the first three characters become letters.
            const std::size_t close = markup.starts_with('<') ? markup.find_first_of("<>", 1) : std::string_view::npos;
            if (close != std::string_view::npos && markup[close] == '>' && ApplyTag(markup.substr(1, close - 1))) {
                markup.remove_prefix(close + 1);
                continue;
            }
            // The search starts at 1 to pass over a bracket that was no tag, so at least one
            // character is taken and the loop moves on.
            const std::string_view letters = markup.substr(0, markup.find('<', 1));
            AddLetters(Unicode::Decode(letters));
            markup.remove_prefix(letters.size());
        }
        return std::move(m_text);
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (tag == "br" || tag == "lt") {
            AddLetters(tag == "br" ? U"\n" : U"<");
            return true;
        }
        const bool closes = tag.starts_with('/');
        // As a number, closes is 1 or 0 and skips the slash: both /size and size=80% give size.
        const std::string name(tag.substr(closes, tag.find_first_of("= ") - closes));
        const std::string_view value = Attribute(tag, name);
        if (tag == "b" || tag == "/b") {
            return closes ? m_bold.Close() : m_bold.Open(true);
        }
        if (name == "size") {
            return closes ? m_sizes.Close() : m_sizes.Open(ParseSize(value, m_fontSize));
        }
        if (name == "color") {
            return closes ? m_colors.Close() : m_colors.Open(ParseColor(value));
        }
        if (name == "material") {
            return closes ? m_materials.Close() : m_materials.Open(NonEmpty(value));
        }
        return name == "sprite" && AddPicture(value.empty() ? Attribute(tag, "name") : value, Attribute(tag, "color"));
    }

    void AddLetters(std::u32string_view letters) {
        AddRun(letters, {.bold = m_bold.Innermost().has_value(),
                         .size = m_sizes.Innermost().value_or(m_fontSize),
                         .color = m_colors.Innermost(),
                         .material = m_materials.Innermost().value_or("")});
    }

    bool AddPicture(std::string_view name, std::string_view color) {
        if (!name.empty()) {
            // A picture takes the size that is open but not the bold, color or material. Its tint
            // comes from its own tag alone.
            AddRun({&kPictureCharacter, 1}, {.size = m_sizes.Innermost().value_or(m_fontSize),
                                             .color = ParseColor(color),
                                             .sprite = std::string(name)});
        }
        return !name.empty();
    }

    void AddRun(std::u32string_view characters, RichText::Style style) {
        const std::size_t begin = m_text.characters.size();
        m_text.characters += characters;
        m_text.runs.push_back({begin, m_text.characters.size(), std::move(style)});
    }

    float m_fontSize;
    RichText m_text;
    OpenTags<bool> m_bold;
    OpenTags<float> m_sizes;
    OpenTags<Color> m_colors;
    OpenTags<std::string> m_materials;
};

}  // namespace

RichText RichText::Parse(std::string_view markup, float fontSize) {
    return Parser(fontSize).Parse(markup);
}

RichText RichText::Plain(std::string_view text, float fontSize) {
    // Empty text still gets one run here, from 0 to 0, while Parse makes none for empty markup.
    RichText plain{.characters = Unicode::Decode(text)};
    plain.runs.push_back({0, plain.characters.size(), {.size = fontSize}});
    return plain;
}

std::string RichText::Escape(std::string_view text) {
    std::string escaped;
    // Tags start at an opening bracket, so that is the one character to replace: a<b becomes
    // a<lt>b, which Parse turns back into a<b.
    for (const char character : text) {
        escaped += character == '<' ? "<lt>" : std::string_view(&character, 1);
    }
    return escaped;
}

std::string RichText::ToPlainText() const {
    std::u32string letters = characters;
    std::erase(letters, kPictureCharacter);
    return Unicode::Encode(letters);
}

}  // namespace Tandwick
