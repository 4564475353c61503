#include "Engine/Text/TextElement.h"

#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/Fonts.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/TextMesh.h"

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

std::vector<TextElement::Visible> TextElement::FindVisible() {
    std::vector<Visible> found;
    for (const Ref<TextElement>& element : SceneManager::Get().FindAll<TextElement>()) {
        if (!element->text.empty() && element->IsShown()) {
            found.push_back({element.As<Component>()->Object(), element->ShapedCache().shaped.text.ToPlainText(),
                             element->Layout().overflows});
        }
    }
    return found;
}

Vec2 TextElement::PreferredSize(float width) const {
    Cache& cache = ShapedCache();
    if (width <= 0.0f || width >= cache.unwrappedSize.x) {
        return cache.unwrappedSize;
    }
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
        cache.mesh.reset();
    }
    return *cache.layout;
}

void TextElement::DrawText(DrawList& list, Color color) const {
    const Color outerTint = list.Tint();
    if (color.a * outerTint.a <= 0.0f) {
        return;
    }
    const TextLayout& layout = Layout();
    Cache& cache = *m_cache;
    const Color opaque = color.WithAlpha(1.0f);
    if (!cache.mesh || opaque != cache.color || textMaterial != cache.material) {
        cache.color = opaque;
        cache.material = textMaterial;
        cache.mesh.emplace(cache.shaped, layout, opaque, textMaterial ? *textMaterial : TextMaterial{});
    }
    list.SetTint(outerTint.WithAlpha(outerTint.a * color.a));
    cache.mesh->Draw(list);
    list.SetTint(outerTint);
}

TextElement::Cache& TextElement::ShapedCache() const {
    Cache& cache = *m_cache;
    if (cache.fontsRevision != Fonts::Revision() || cache.text != text || cache.shaped.format != format) {
        cache.shaped = ShapedText(text, format);
        cache.text = text;
        cache.fontsRevision = Fonts::Revision();
        cache.unwrappedSize = TextLayout::Measure(cache.shaped);
        cache.wrapWidth = 0.0f;
        cache.layout.reset();
    }
    return cache;
}

}  // namespace Tandwick
