/*
 * Takes a text through shaping, layout and mesh, and redoes a stage when something it was made
 * from has changed. The fields are public and send no notice, so each use compares them with the
 * copies in the cache. ShapedCache comes first, Layout calls it, and DrawText calls Layout; a
 * stage that is redone drops the one after it. The const methods change the cache, which is shared
 * by measuring and drawing.
 */
#include "Engine/Text/TextElement.h"

#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/Fonts.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/TextMesh.h"
#include "Engine/Text/Unicode.h"
#include "Engine/Ui/ScreenSpace.h"

namespace Tandwick {

/// Each stage of the work, kept with what it was made from.
struct TextElement::Cache {
    std::string text;
    int fontsRevision = -1;
    ShapedText shaped;
    Vec2 unwrappedSize;

    float wrapWidth = 0.0f;
    Vec2 wrappedSize;

    Rect box;
    std::optional<TextLayout> layout;

    Color color;
    Asset<TextMaterial> material;
    std::optional<TextMesh> mesh;
};

TextElement::TextElement() : m_cache(std::make_unique<Cache>()) {}

TextElement::~TextElement() = default;

namespace {

bool SplitsWord(const ShapedText& shaped, const TextLayout& layout) {
    const std::vector<bool> wordBreaks = Unicode::FindWordBreaks(shaped.text.characters, Fonts::LanguageTag());
    for (std::size_t i = 1; i < layout.glyphs.size(); ++i) {
        const TextLayout::PlacedGlyph& previous = layout.glyphs[i - 1];
        const TextLayout::PlacedGlyph& glyph = layout.glyphs[i];
        // A new line shows as a change of height between neighbours. One that follows a line end
        // in the text is intended and splits nothing.
        const bool startsLine = glyph.position.y != previous.position.y && !previous.glyph.endsLine;
        if (startsLine && glyph.glyph.character < wordBreaks.size() && !wordBreaks[glyph.glyph.character]) {
            return true;
        }
    }
    return false;
}

Rect ScreenBoundsOf(const SceneObject& object, const Rect& local) {
    // The transform can swap the corners, as when the object is mirrored, so minimum and maximum
    // are sorted out again.
    const Vec2 a = LocalToScreen(object, local.min);
    const Vec2 b = LocalToScreen(object, local.max);
    return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

std::vector<TextElement::Visible> TextElement::FindVisible() {
    std::vector<Visible> found;
    for (const Ref<TextElement>& element : SceneManager::Get().FindAll<TextElement>()) {
        if (element->text.empty() || !element->IsShown()) {
            continue;
        }
        SceneObject& object = element.As<Component>()->Object();
        const ShapedText& shaped = element->ShapedCache().shaped;
        const TextLayout& layout = element->Layout();
        found.push_back({object, shaped.text.ToPlainText(), layout.overflows, SplitsWord(shaped, layout),
                         ScreenBoundsOf(object, layout.bounds)});
    }
    return found;
}

Vec2 TextElement::PreferredSize(float width) const {
    Cache& cache = ShapedCache();
    // A width that holds the unwrapped text needs no second measurement.
    if (width <= 0.0f || width >= cache.unwrappedSize.x) {
        return cache.unwrappedSize;
    }
    // The last width is remembered, so asking again for the same one costs nothing. Zero stands
    // for none yet, which no width that gets here can equal.
    if (width != cache.wrapWidth) {
        cache.wrapWidth = width;
        cache.wrappedSize = TextLayout::Measure(cache.shaped, width);
    }
    return cache.wrappedSize;
}

const TextLayout& TextElement::Layout() const {
    Cache& cache = ShapedCache();
    if (const Rect box = Box(); !cache.layout || box != cache.box) {
        cache.box = box;
        cache.layout.emplace(cache.shaped, box);
        // The mesh was built from the old layout. New shaping clears the layout, so it leads here
        // too and the mesh never outlives its glyphs.
        cache.mesh.reset();
    }
    return *cache.layout;
}

void TextElement::DrawText(DrawList& list, Color color) const {
    const Color outerTint = list.Tint();
    if (color.a * outerTint.a <= 0.0f) {
        return;
    }
    // Has to come before the mesh is checked, as it brings the shaped text up to date and drops a
    // stale mesh.
    const TextLayout& layout = Layout();
    Cache& cache = *m_cache;
    // The mesh is built without the color's alpha, which goes into the tint instead, so a fade
    // does not rebuild it. An outer alpha of 0.5 and a color alpha of 0.5 draw at 0.25.
    const Color opaque = color.WithAlpha(1.0f);
    if (!cache.mesh || opaque != cache.color || textMaterial != cache.material) {
        cache.color = opaque;
        cache.material = textMaterial;
        cache.mesh.emplace(cache.shaped, layout, opaque, textMaterial ? *textMaterial : TextMaterial{});
    }
    list.SetTint(outerTint.WithAlpha(outerTint.a * color.a));
    cache.mesh->Draw(list);
    // The list is shared with whatever is drawn next, so its tint is put back.
    list.SetTint(outerTint);
}

TextElement::Cache& TextElement::ShapedCache() const {
    Cache& cache = *m_cache;
    if (cache.fontsRevision != Fonts::Revision() || cache.text != text || cache.shaped.format != format) {
        cache.shaped = ShapedText(text, format);
        cache.text = text;
        cache.fontsRevision = Fonts::Revision();
        cache.unwrappedSize = TextLayout::Measure(cache.shaped);
        // The wrapped size belonged to the old glyphs; zero makes the next wrapped request measure
        // again.
        cache.wrapWidth = 0.0f;
        cache.layout.reset();
    }
    return cache;
}

}  // namespace Tandwick
