#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

namespace Tandwick {

struct Sprite;

enum class BlendMode { Normal, Additive, Multiply };

/// How triangles are shaded: "Rope/Twine" is data/materials/Rope/Twine.json. Fields hold one as Asset<Material>.
/// A material is a value: copy it to change it. Copies that differ only in colour and texture placement still batch.
class Material {
public:
    /// "Rope" is data/shaders/Rope.glsl. Without a shader a pixel is the texture times the vertex colour.
    std::string shader;
    BlendMode blend = BlendMode::Normal;
    /// Whether lights and the ambient light fall on it.
    bool lit = false;
    Color color{1, 1, 1, 1};
    /// For triangles that bring no texture of their own, such as lines and meshes.
    std::shared_ptr<const Sprite> texture;
    Vec2 textureScale{1};
    Vec2 textureOffset{0};

    /// Throws when there is no such material.
    static std::shared_ptr<const Material> Load(std::string_view name);

    // Parameters are the shader's uniforms, by name. One that was never set is zero.
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color value);
    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;

    bool BatchesWith(const Material& other) const;

private:
    std::map<std::string, Vec4, std::less<>> m_parameters;
};

}  // namespace Tandwick
