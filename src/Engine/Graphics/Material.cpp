/*
 * Compares materials for batching and reads them and their shader parameters from data.
 */
#include "Engine/Graphics/Material.h"

#include <fmt/format.h>

namespace Tandwick {

REGISTER_ASSET(Material);

void Material::SetVector(std::string_view name, Vec4 value) {
    m_parameters.values.insert_or_assign(std::string(name), value);
}

// Without a shader the parameters have no effect, so a difference in them does not split a batch.
// Colour, texture and its placement are not compared either.
bool Material::BatchesWith(const Material& other) const {
    return blend == other.blend && lit == other.lit && shader == other.shader &&
           (shader.empty() || m_parameters.values == other.m_parameters.values);
}

void Material::ReadJson(const JsonReader& json) {
    if (json.IsNull()) {
        *this = {};
    } else if (json.IsString()) {
        if (json.As<std::string>().empty()) {
            json.Fail("a material is the name of a file or a set of fields, not an empty name");
        }
        *this = *json.As<Asset<Material>>();
    } else {
        ReadFields(json, FieldsOf(*this), kRecordName);
        // A shader that the data names must exist as a file, which is checked here through
        // DataCheck rather than when it is first drawn with.
        if (const auto named = json.Find("shader")) {
            DataCheck::Expect(*named,
                              [](std::string_view name) { Resources::Require(fmt::format("shaders/{}.glsl", name)); });
        }
    }
}

Vec4 Material::Parameters::Get(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? Vec4(0) : found->second;
}

void Material::Parameters::ReadJson(const JsonReader& json) {
    for (const auto& [name, value] : json.Members()) {
        // Zeroed even if the name was set before, so that a lone number such as 0.5 gives (0.5, 0,
        // 0, 0) with nothing left over from an earlier vector. Names not in the data keep their
        // values.
        Vec4& parameter = values[std::string(name)] = Vec4(0);
        if (value.IsString()) {
            const auto color = value.As<Color>();
            parameter = {color.r, color.g, color.b, color.a};
        } else if (value.IsNumber()) {
            parameter.x = value.As<float>();
        } else {
            const auto numbers = value.As<std::array<float, 4>>();
            parameter = {numbers[0], numbers[1], numbers[2], numbers[3]};
        }
    }
}

}  // namespace Tandwick
