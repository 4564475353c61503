#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"

namespace Tandwick {

/// A text with its tags taken out and turned into styled runs.
///
///     <b>  <size=49>  <size=80%>  <color=#fff>  <material="InkOutline">     each closed by </name>, in any order
///     <sprite name="TextIconStar" color=#AA2F5B>  <sprite=0>  <br>  <lt>
///
/// Anything else between angle brackets is shown as it stands.
struct RichText {
    /// What the tags say about a run. Whatever they leave open is up to the text element.
    struct Style {
        bool bold = false;
        float size = 0.0f;
        std::optional<Color> color;
        std::string material;
        /// The name or number of the picture that the run shows in place of letters, tinted by `color`.
        std::string sprite;
    };

    struct Run {
        std::size_t begin = 0;
        std::size_t end = 0;
        Style style;
    };

    static RichText Parse(std::string_view markup, float fontSize);
    /// The text as one run, with tags left as they are.
    static RichText Plain(std::string_view text, float fontSize);
    /// Makes a text from outside, such as a player's handle, safe to put into markup.
    static std::string Escape(std::string_view text);

    /// What a reader sees, without the pictures.
    std::string ToPlainText() const;

    std::u32string characters;
    std::vector<Run> runs;
};

}  // namespace Tandwick
