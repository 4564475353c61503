/*
 * Draws one rectangle, or nothing when both texture and material are missing.
 */
#include "Engine/Ui/RawImage.h"

namespace Tandwick {

REGISTER_COMPONENT(RawImage);

void RawImage::FillMesh(Mesh& mesh) {
    if (texture || material) {
        mesh.AddRect(LocalRect(), uv, color);
    }
}

}  // namespace Tandwick
