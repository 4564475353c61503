#pragma once

#include <map>
#include <memory>
#include <optional>

#include "Engine/Graphics/Device/ShaderProgram.h"
#include "Engine/Graphics/Device/TextureCache.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Texture.h"

namespace Tandwick {

/// Turns draw lists into OpenGL calls. It lives as long as its window's context.
class Device {
public:
    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    /// True when the processor does the drawing.
    bool IsSoftware() const { return m_isSoftware; }
    /// Whether the window has the stencil that masks need, so that drawing can go straight into it.
    bool WindowHasStencil() const { return m_windowHasStencil; }
    TextureCache& Textures() { return m_textures; }

    /// Between Begin and End, Clear and Draw go into `target`. With several samples it starts out empty.
    void Begin(const Texture& target, int samples);
    /// The same for the window's own pixels, a sample each.
    void BeginWindow(Vec2i size);
    void Clear(Color color);
    void Draw(const DrawList& list, const Lighting& lighting, float time);
    void End();
    /// Waits until everything asked of the device is done.
    void Finish();

    /// With straight alpha.
    Bitmap Read(const Texture& source);
    void CopyToWindow(const Texture& source, Vec2i windowSize);

    /// Throws when the shader does not compile.
    const ShaderProgram& Program(const ShaderProgram::Variant& variant);

private:
    void AttachColor(unsigned framebuffer, const Texture& texture);
    void ResizeBuffers(Vec2i size, int samples);
    void Upload(const DrawList& list);
    void Apply(const DrawList::State& state);

    TextureCache m_textures;
    std::map<ShaderProgram::Variant, std::unique_ptr<ShaderProgram>> m_programs;
    Texture m_white;
    bool m_isSoftware = false;
    bool m_windowHasStencil = false;

    unsigned m_vertexArray = 0;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    unsigned m_drawFramebuffer = 0;
    unsigned m_copyFramebuffer = 0;
    unsigned m_stencil = 0;
    unsigned m_multisampledColor = 0;
    /// The batches' indices end to end, kept so that uploading them allocates nothing.
    std::vector<Mesh::Index> m_uploadIndices;
    Vec2i m_size{0};
    int m_samples = 1;
    const Texture* m_target = nullptr;
};

}  // namespace Tandwick
