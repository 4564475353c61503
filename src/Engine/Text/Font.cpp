/*
 * Finds installed fonts through fontconfig, and shapes text and draws glyph contours through
 * HarfBuzz. Both ways of opening build a request, let FindInstalled pick a face and wrap it in a
 * Face, which keeps the fontconfig pattern beside the HarfBuzz font. HarfBuzz works at 4096 units
 * per em, and Shape and Outline divide by the same number to give ems. Outlines pass through a
 * Pen, which cuts curves into straight edges.
 */
#include "Engine/Text/Font.h"

#include <fontconfig/fontconfig.h>
#include <hb.h>

#include <algorithm>

#include "Engine/Text/Unicode.h"

namespace Tandwick {
namespace {

// The release function is part of the type, so a handle stores no pointer to it. A unique_ptr
// skips it for null.
template <auto Destroy>
struct Deleter {
    void operator()(auto* handle) const { Destroy(handle); }
};

template <typename Handle, auto Destroy>
using Owned = std::unique_ptr<Handle, Deleter<Destroy>>;

using Pattern = Owned<FcPattern, FcPatternDestroy>;

/// Shaping works in integers; this many make an em.
constexpr int kUnitsPerEm = 4096;
constexpr float kFlattenedEdgeEms = 0.02f;
constexpr int kMaxEdgesPerCurve = 12;

// The result points into the text and must not outlive it.
const FcChar8* ToFontconfig(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// Fontconfig keeps ownership of the value it hands out, so it is copied. A missing property gives
// an empty text.
std::string StringOf(const Pattern& pattern, const char* property) {
    FcChar8* value = nullptr;
    const bool found = FcPatternGetString(pattern.get(), property, 0, &value) == FcResultMatch;
    return found ? reinterpret_cast<const char*>(value) : "";
}

// A missing property gives 0.
int IntegerOf(const FcPattern* pattern, const char* property) {
    int value = 0;
    FcPatternGetInteger(pattern, property, 0, &value);
    return value;
}

/// Of the installed upright outline fonts that fit the request, the one nearest to bold.
Pattern FindInstalled(const Pattern& request) {
    // These are added to the caller's own request, which is therefore changed by the search.
    FcPatternAddInteger(request.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(request.get(), FC_OUTLINE, FcTrue);
    // A found pattern carries only the properties listed here. Weight serves the choice below, and
    // Face and CoversLanguage read the others, so a new property must be added here before it can
    // be read.
    const Owned<FcObjectSet, FcObjectSetDestroy> properties(
        FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, FC_WEIGHT, FC_LANG, nullptr));
    // Listing returns only fonts that fit, where fontconfig's matching would offer a substitute.
    // That is how a missing family comes out as null.
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(nullptr, request.get(), properties.get()));
    if (!found || found->nfont == 0) {
        return nullptr;
    }
    const auto distanceFromBold = [](const FcPattern* font) {
        return std::abs(IntegerOf(font, FC_WEIGHT) - FC_WEIGHT_BOLD);
    };
    // The set frees its fonts on return, so the chosen one is copied. Bold is 200: of the weights
    // 80, 180 and 210 the last wins, being 10 away. On a tie the first stays.
    return Pattern(
        FcPatternDuplicate(*std::ranges::min_element(found->fonts, found->fonts + found->nfont, {}, distanceFromBold)));
}

/// Collects a contour as straight edges while the font draws it.
struct Pen {
    std::vector<Font::Edge> edges;
    Vec2 position{};

    static Vec2 Point(float x, float y) { return Vec2(x, y) / static_cast<float>(kUnitsPerEm); }

    // Moves the pen as well, so that the next edge starts where this one ended.
    void LineTo(Vec2 to) {
        edges.push_back({position, to});
        position = to;
    }

    void CurveTo(Vec2 first, Vec2 second, Vec2 to) {
        const Vec2 from = position;
        // The path through the control points is never shorter than the curve, so this errs
        // towards more steps.
        const float reach = glm::distance(from, first) + glm::distance(first, second) + glm::distance(second, to);
        // A reach of 0.11 em gives 5 steps, while 0.5 em would give 25 and is held to 12.
        const int steps = std::clamp(static_cast<int>(reach / kFlattenedEdgeEms), 2, kMaxEdgesPerCurve);
        for (int step = 1; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const float s = 1.0f - t;
            // The cubic Bézier formula, with the two middle terms sharing the factor 3st.
            LineTo(s * s * s * from + 3.0f * s * t * (s * first + t * second) + t * t * t * to);
        }
        // The last edge ends on the exact point instead of a computed one, so rounding leaves no
        // gap before the next piece.
        LineTo(to);
    }
};

/// Quadratic curves arrive as cubic ones, and the closing edge as a line.
Owned<hb_draw_funcs_t, hb_draw_funcs_destroy> MakePenCallbacks() {
    // The lambdas capture nothing, so they convert to the plain function pointers that HarfBuzz
    // takes. The pen is the pointer that Outline passes along with the glyph. A move starts a new
    // contour and adds no edge.
    const auto move = [](hb_draw_funcs_t*, void* pen, hb_draw_state_t*, float x, float y, void*) {
        static_cast<Pen*>(pen)->position = Pen::Point(x, y);
    };
    const auto line = [](hb_draw_funcs_t*, void* pen, hb_draw_state_t*, float x, float y, void*) {
        static_cast<Pen*>(pen)->LineTo(Pen::Point(x, y));
    };
    const auto curve = [](hb_draw_funcs_t*, void* pen, hb_draw_state_t*, float x1, float y1, float x2, float y2,
                          float x, float y, void*) {
        static_cast<Pen*>(pen)->CurveTo(Pen::Point(x1, y1), Pen::Point(x2, y2), Pen::Point(x, y));
    };
    Owned<hb_draw_funcs_t, hb_draw_funcs_destroy> callbacks(hb_draw_funcs_create());
    hb_draw_funcs_set_move_to_func(callbacks.get(), move, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(callbacks.get(), line, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(callbacks.get(), curve, nullptr, nullptr);
    return callbacks;
}

}  // namespace

/// The font file is mapped, not read, so opening even a large one costs next to nothing.
struct Font::Face {
    Face(Pattern installed, float relativeScale)
        : pattern(std::move(installed)), family(StringOf(pattern, FC_FAMILY)), scale(relativeScale) {
        // HarfBuzz counts references: the font holds the face and the face holds the file, so both
        // handles here may be released when the constructor ends.
        const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(StringOf(pattern, FC_FILE).c_str()));
        // One file can hold several faces; the index tells which of them was found.
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), IntegerOf(pattern.get(), FC_INDEX)));
        font.reset(hb_font_create(face.get()));
        // Makes advances, offsets and contours come out in 1/4096 em, as Pen and Shape expect.
        hb_font_set_scale(font.get(), kUnitsPerEm, kUnitsPerEm);
    }

    // Must stay declared before the family, whose initialiser reads it.
    Pattern pattern;
    std::string family;
    float scale;
    Owned<hb_font_t, hb_font_destroy> font;
};

Font::Font(std::unique_ptr<Face> face) : m_face(std::move(face)) {}

// Defined here because Face is incomplete in the header.
Font::~Font() = default;

std::unique_ptr<Font> Font::Open(const std::string& family, float scale) {
    const Pattern request(FcPatternCreate());
    FcPatternAddString(request.get(), FC_FAMILY, ToFontconfig(family));
    Pattern installed = FindInstalled(request);
    return std::unique_ptr<Font>(installed ? new Font(std::make_unique<Face>(std::move(installed), scale)) : nullptr);
}

// The request names just a character, so a font of any family may come back. No setting applies to
// it, hence the scale of 1.
std::unique_ptr<Font> Font::OpenForCharacter(char32_t character) {
    const Owned<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
    FcCharSetAddChar(characters.get(), character);
    const Pattern request(FcPatternCreate());
    FcPatternAddCharSet(request.get(), FC_CHARSET, characters.get());
    Pattern installed = FindInstalled(request);
    return std::unique_ptr<Font>(installed ? new Font(std::make_unique<Face>(std::move(installed), 1.0f)) : nullptr);
}

const std::string& Font::Family() const {
    return m_face->family;
}

float Font::Scale() const {
    return m_face->scale;
}

bool Font::Covers(std::u32string_view text) const {
    return std::ranges::all_of(text, [this](char32_t character) {
        hb_codepoint_t glyph = 0;
        // Asks for each character by itself, without shaping. Invisible characters need no glyph,
        // and an empty text counts as covered.
        return hb_font_get_nominal_glyph(m_face->font.get(), character, &glyph) || Unicode::IsInvisible(character);
    });
}

bool Font::CoversLanguage(const std::string& languageTag) const {
    // Belongs to the pattern, so it is not freed here.
    FcLangSet* languages = nullptr;
    // A font listed for the same language in another territory also passes, such as "pt" for
    // "pt-BR".
    return FcPatternGetLangSet(m_face->pattern.get(), FC_LANG, 0, &languages) == FcResultMatch &&
           FcLangSetHasLang(languages, ToFontconfig(languageTag)) != FcLangDifferentLang;
}

std::vector<Font::Glyph> Font::Shape(std::u32string_view text, const std::string& languageTag) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const int length = static_cast<int>(text.size());
    // With UTF-32 input HarfBuzz numbers clusters by character, which is what the glyph's
    // character index relies on.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), length, 0, length);
    // Set before the guess below, which fills in only what is still unset and would otherwise take
    // the language from the process's locale.
    hb_buffer_set_language(buffer.get(), hb_language_from_string(languageTag.c_str(), -1));
    // Takes script and direction from the text, going by the first character that has a script, so
    // a text is best passed one script at a time.
    hb_buffer_guess_segment_properties(buffer.get());
    // Without ligatures, letter spacing stays even and a caret can stand between any two letters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(m_face->font.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    constexpr float kEmsPerUnit = 1.0f / kUnitsPerEm;
    std::vector<Glyph> glyphs;
    glyphs.reserve(count);
    // HarfBuzz gives glyphs from left to right even for right-to-left scripts; there the character
    // index falls along the list. An advance of 2048 units becomes 0.5 em.
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({.id = infos[i].codepoint,
                          .character = infos[i].cluster,
                          .advance = static_cast<float>(positions[i].x_advance) * kEmsPerUnit,
                          .offset = Vec2(positions[i].x_offset, positions[i].y_offset) * kEmsPerUnit});
    }
    return glyphs;
}

std::vector<Font::Edge> Font::Outline(GlyphId glyph) const {
    // Made on the first call and shared by all fonts, as the callbacks hold no state of their own.
    static const auto callbacks = MakePenCallbacks();
    Pen pen;
    hb_font_get_glyph_shape(m_face->font.get(), glyph, callbacks.get(), &pen);
    // A member of a local is not moved by itself, so without the move the edges would be copied.
    return std::move(pen.edges);
}

}  // namespace Tandwick
