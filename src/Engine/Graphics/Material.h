#pragma once

#include <boost/describe/enum.hpp>
#include <map>
#include <string>
#include <string_view>

#include "Engine/Data/Asset.h"
#include "Engine/Graphics/Sprite.h"

namespace Tandwick {

BOOST_DEFINE_ENUM_CLASS(BlendMode, Normal, Additive, Multiply)

/// How triangles are shaded. A material is a value, so whoever holds one may change it; those that differ only in
/// colour and texture placement still share a draw call.
/// In data: its fields, or the name of a file of them ("Rope/Twine" is data/materials/Rope/Twine.json).
class Material {
public:
    static constexpr std::string_view kAssetFolder = "materials";

    /// "Rope" is data/shaders/Rope.glsl. Without a shader a pixel is the texture times the vertex colour.
    std::string shader;
    BlendMode blend = BlendMode::Normal;
    /// Whether lights fall on it.
    bool lit = false;
    Color color;
    /// For triangles that bring no texture of their own, such as lines and meshes.
    Asset<Sprite> texture;
    Vec2 textureScale{1};
    Vec2 textureOffset{0};

    // Parameters are the shader's uniforms, by name. One that was never set is zero.
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetVector(std::string_view name, Vec4 value);
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const { return m_parameters.Get(name); }

    bool BatchesWith(const Material& other) const;

    void ReadJson(const JsonReader& json);
    /// A material refers to no scene object, so a clone of its holder has nothing in it to relink.
    void Relink(const CloneMap&) {}

private:
    /// In data: numbers, vectors and colours by name, added to those it has.
    struct Parameters {
        std::map<std::string, Vec4, std::less<>> values;

        Vec4 Get(std::string_view name) const;
        void ReadJson(const JsonReader& json);
    };

    Parameters m_parameters;

    RECORD(Material, (shader, blend, lit, color, texture, textureScale, textureOffset, m_parameters))
};

}  // namespace Tandwick
