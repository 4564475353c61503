/*
 * Assembles, links and runs the GLSL programs that materials draw with. The constructor puts a
 * body that defines Shade() between a common head and a common main(), links it with the one
 * vertex shader, and then records the uniforms that the body adds. Use() makes the program current
 * and sends the matrix, the time, the lights and those extra uniforms, looked up by name in the
 * material. A GL context has to be current from construction to destruction.
 */
#include "Engine/Graphics/Device/ShaderProgram.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "Engine/Data/Files.h"
#include "Engine/Data/Resources.h"
#include "Engine/Graphics/Lighting.h"
#include "Engine/Graphics/Material.h"

namespace Tandwick {
namespace {

// #version has to open the source, hence no line break after the parenthesis. Colours are
// multiplied by their alpha here, so that premultiplied values are interpolated and reach Shade().
constexpr std::string_view kVertexShader = R"(#version 300 es
uniform mat4 uWorldToClip;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aData;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
out vec4 vData;

void main() {
    vWorld = aPosition;
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vData = aData;
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
}
)";

constexpr std::string_view kFragmentHead = R"(
precision highp float;
uniform highp sampler2D uTexture;
uniform float uTime;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
in vec4 vData;
out vec4 oColor;

// The bias prefers the larger of two mipmap levels, which keeps ink outlines crisp.
vec4 Sample(vec2 uv) {
    return texture(uTexture, uv, -0.35);
}
#line 1
)";

constexpr std::string_view kPlainShader = "vec4 Shade() { return Sample(vUv) * vColor; }";

constexpr std::string_view kFragmentTail = R"(
#if LIT
uniform vec3 uAmbient;
#if SPOT_COUNT > 0
uniform vec4 uSpots[3 * SPOT_COUNT];  // position and range, direction and outer cosine, colour and inner cosine
#endif

vec3 Illumination() {
    vec3 light = uAmbient;
#if SPOT_COUNT > 0
    for (int i = 0; i < 3 * SPOT_COUNT; i += 3) {
        vec3 ray = vWorld - uSpots[i].xyz;
        float squared = max(dot(ray, ray), 1e-4);
        float reach = squared / (uSpots[i].w * uSpots[i].w);
        float fade = clamp(1.0 - reach * reach, 0.0, 1.0);
        float cone = smoothstep(uSpots[i + 1].w, uSpots[i + 2].w, dot(ray, uSpots[i + 1].xyz) * inversesqrt(squared));
        light += uSpots[i + 2].rgb * (cone * fade * fade / squared);
    }
#endif
    return min(light, 1.0);
}
#endif

void main() {
    oColor = Shade();
#if MASK
    if (oColor.a < 0.5) {
        discard;
    }
#elif LIT
    oColor.rgb *= Illumination();
#endif
}
)";

// {:d} writes the flags as 0 or 1, which #if can evaluate. A spotCount of 2 makes uSpots six
// vectors long. The GLSL is passed as arguments, so its braces are not taken for placeholders.
std::string FragmentSource(const ShaderProgram::Variant& variant) {
    const std::string shade = variant.shader.empty()
                                  ? std::string(kPlainShader)
                                  : ReadFile(Resources::Require(fmt::format("shaders/{}.glsl", variant.shader)));
    return fmt::format("#version 300 es\n#define MASK {:d}\n#define LIT {:d}\n#define SPOT_COUNT {}\n{}{}{}",
                       variant.isMask, variant.isLit, variant.spotCount, kFragmentHead, shade, kFragmentTail);
}

/// Returns the compiler's complaints, or nothing.
std::string Attach(GLuint program, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // This only marks the shader, which GL keeps for as long as it is attached to the program.
    glDeleteShader(shader);
    return log.data();
}

}  // namespace

ShaderProgram::ShaderProgram(const Variant& variant) : m_isLit(variant.isLit) {
    const std::string fragmentSource = FragmentSource(variant);
    m_program = glCreateProgram();
    const std::string log =
        Attach(m_program, GL_VERTEX_SHADER, kVertexShader) + Attach(m_program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(m_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    // Failed compilations end up here too, since a broken shader does not link. No destructor runs
    // when a constructor throws, so the program is deleted by hand.
    if (!linked) {
        glDeleteProgram(m_program);
        throw std::runtime_error(fmt::format("shaders/{}.glsl does not compile: {}", variant.shader,
                                             log.empty() ? "it must define vec4 Shade()" : log));
    }
    FindParameters();
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(m_program);
}

// The material may be null only if the shader has no parameters of its own, as nothing else reads
// it.
void ShaderProgram::Use(const Mat4& worldToClip, float time, const Material* material, const Lighting& lighting) const {
    glUseProgram(m_program);
    glUniformMatrix4fv(Locate("uWorldToClip"), 1, GL_FALSE, glm::value_ptr(worldToClip));
    glUniform1f(Locate("uTime"), time);
    if (m_isLit) {
        SetLighting(lighting);
    }
    for (const Parameter& parameter : m_parameters) {
        const Vec4 value = material->GetVector(parameter.name);
        // The type decides how many of the four components are sent: a vec2 takes x and y.
        // Whatever is not a float, vec2 or vec3 goes out as a vec4.
        const auto set = parameter.type == GL_FLOAT        ? glUniform1fv
                         : parameter.type == GL_FLOAT_VEC2 ? glUniform2fv
                         : parameter.type == GL_FLOAT_VEC3 ? glUniform3fv
                                                           : glUniform4fv;
        set(parameter.location, 1, glm::value_ptr(value));
    }
}

// Has to follow a successful link, which settles the active uniforms. GL lists an array by its
// first element, hence uSpots[0].
void ShaderProgram::FindParameters() {
    constexpr std::array<std::string_view, 5> kBuiltIn = {"uWorldToClip", "uTexture", "uTime", "uAmbient", "uSpots[0]"};
    GLint count = 0;
    glGetProgramiv(m_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_program, index, name.size(), nullptr, &size, &type, name.data());
        if (std::ranges::find(kBuiltIn, name.data()) == kBuiltIn.end()) {
            m_parameters.push_back({name.data(), Locate(name.data()), type});
        }
    }
}

// Packs three vectors per spot, in the order in which Illumination() steps through them. GL
// ignores location -1, so a variant without these uniforms needs no special case.
void ShaderProgram::SetLighting(const Lighting& lighting) const {
    glUniform3fv(Locate("uAmbient"), 1, glm::value_ptr(lighting.ambient));
    std::vector<Vec4> spots;
    for (const Lighting::Spot& spot : lighting.spots) {
        spots.emplace_back(spot.position, spot.range);
        spots.emplace_back(spot.direction, spot.outerCosine);
        spots.emplace_back(spot.color, spot.innerCosine);
    }
    if (!spots.empty()) {
        glUniform4fv(Locate("uSpots"), static_cast<GLsizei>(spots.size()), glm::value_ptr(spots.front()));
    }
}

int ShaderProgram::Locate(const char* uniform) const {
    return glGetUniformLocation(m_program, uniform);
}

}  // namespace Tandwick
