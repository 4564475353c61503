#pragma once

#include <vector>

#include "Engine/Graphics/Mesh.h"

namespace Tandwick {

class DrawList;
class Texture;
struct ShapedText;
struct TextLayout;
struct TextMaterial;

/// The triangles of a laid-out text: all shadows, then all outlines, then the letters, then the pictures.
class TextMesh {
public:
    TextMesh() = default;
    /// `color` and `material` hold wherever the text's tags name no other.
    TextMesh(const ShapedText& text, const TextLayout& layout, Color color, const TextMaterial& material);

    void Draw(DrawList& list) const;

private:
    class Builder;

    struct Part {
        const Texture* texture = nullptr;
        bool isPicture = false;
        Mesh mesh;
    };

    std::vector<Part> m_parts;
};

}  // namespace Tandwick
