#pragma once

#include <compare>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace Tandwick {

class Material;
struct Lighting;

/// One variant of a material's shader, compiled.
class ShaderProgram {
public:
    struct Variant {
        /// Empty for the plain shader.
        std::string shader;
        /// Drops the pixels that are more transparent than opaque.
        bool isMask = false;
        bool isLit = false;
        int spotCount = 0;

        auto operator<=>(const Variant&) const = default;
    };

    /// Throws with the compiler's message.
    explicit ShaderProgram(const Variant& variant);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void Use(const Mat4& worldToClip, float time, const Material* material, const Lighting& lighting) const;

private:
    struct Parameter {
        std::string name;
        int location;
        unsigned type;
    };

    void FindParameters();
    void SetLighting(const Lighting& lighting) const;
    int Locate(const char* uniform) const;

    unsigned m_program = 0;
    bool m_isLit = false;
    std::vector<Parameter> m_parameters;
};

}  // namespace Tandwick
