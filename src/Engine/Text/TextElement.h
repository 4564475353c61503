#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Text/TextFormat.h"
#include "Engine/Text/TextMaterial.h"

namespace Tandwick {

class DrawList;
struct TextLayout;

/// What a Text on a canvas and a WorldText have in common. Its fields can be changed freely: glyphs are made
/// when they are next needed.
class TextElement {
public:
    /// A text that the player can see.
    struct Visible {
        Ref<SceneObject> object;
        std::string text;
        bool overflows = false;
        /// Whether a line of it starts inside a word, by the word rules of the language.
        bool splitsWord = false;
        /// Around its lines as drawn, in screen pixels.
        Rect screenBounds;
    };

    /// Those of all scenes in hierarchy order, without their tags. For tests and the driver.
    static std::vector<Visible> FindVisible();

    void SetText(std::string value) { text = std::move(value); }

    /// The room it takes at its full font size, wrapped to `width` unless that is zero.
    Vec2 PreferredSize(float width = 0.0f) const;
    /// Where its glyphs are, in the object's own space.
    const TextLayout& Layout() const;

    /// With its tags, which RichText lists.
    std::string text;
    TextFormat format;
    Asset<TextMaterial> textMaterial;

protected:
    TextElement();
    virtual ~TextElement();

    /// What the text is fitted to, in the object's own space.
    virtual Rect Box() const = 0;
    /// Whether it is drawn with any opacity.
    virtual bool IsShown() const = 0;

    void DrawText(DrawList& list, Color color) const;

private:
    struct Cache;

    Cache& ShapedCache() const;

    std::unique_ptr<Cache> m_cache;
};

/// Makes a component into a text element, with the fields that all of them have.
template <class Base>
class TextComponent : public Base, public TextElement {
public:
    template <class Self = TextComponent>
    static void ListFields(std::type_identity_t<Self>& self, FieldList& list) {
        Base::ListFields(self, list);
        AddField(list, "text", self.text);
        AddField(list, "textMaterial", self.textMaterial);
        TextFormat::ListFields(self.format, list);
    }
};

}  // namespace Tandwick
