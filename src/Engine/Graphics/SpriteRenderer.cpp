/*
 * Builds the sprite's mesh anew on each draw, unflipped and with the pivot at the origin, then
 * mirrors the vertices. LocalBounds mirrors the same rectangle, so the two agree.
 */
#include "Engine/Graphics/SpriteRenderer.h"

#include "Engine/Graphics/DrawList.h"

namespace Tandwick {

REGISTER_COMPONENT(SpriteRenderer);

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) {
        return {};
    }
    const Rect bounds = UnflippedBounds();
    // Mirroring the centre alone keeps the size positive: flipX takes a centre of 1, 0.5 to -1,
    // 0.5.
    return Rect::FromCenter(bounds.Center() * Flip(), bounds.Size());
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite || color.a <= 0) {
        return;
    }
    m_mesh.Clear();
    switch (drawMode) {
        case SpriteDrawMode::Simple:
            m_mesh.AddRect(UnflippedBounds(), sprite->uv, color);
            break;
        case SpriteDrawMode::Sliced:
            m_mesh.AddSliced(*sprite, UnflippedBounds(), 1 / sprite->pixelsPerUnit, color);
            break;
        case SpriteDrawMode::Tiled:
            m_mesh.AddTiled(*sprite, UnflippedBounds(), 1 / sprite->pixelsPerUnit, color);
            break;
    }
    // Texture coordinates stay as they are, so the picture turns over with its vertices.
    for (Vertex& vertex : m_mesh.vertices) {
        vertex.position *= Vec3(Flip(), 1);
    }
    list.Add(m_mesh, {sprite->texture.get(), &material});
}

// Simple takes its size from the sprite; the other modes use the `size` field.
Rect SpriteRenderer::UnflippedBounds() const {
    return drawMode == SpriteDrawMode::Simple ? sprite->Bounds() : Rect::FromCorner(-sprite->pivot * size, size);
}

}  // namespace Tandwick
