/*
 * Replays draw lists as OpenGL ES calls into a texture or the window. A pass runs from Begin or
 * BeginWindow through Clear and Draw to End, which resolves a multisampled picture into its
 * target. The constructor sets up one vertex array with its two buffers and leaves them bound;
 * Draw refills them and walks the batches in order, relying on those bindings. Colours are
 * premultiplied by alpha while drawing, and Read turns them back into straight alpha with the top
 * row first.
 */
#include "Engine/Graphics/Device/Device.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <cstddef>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Lighting.h"
#include "Engine/Graphics/Material.h"

namespace Tandwick {
namespace {

using PackedVertex = DrawList::PackedVertex;
using StencilAction = DrawList::StencilAction;

int Limit(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// Bytes are normalised, so that 255 reaches the shader as 1.0, while floats pass unchanged. With a
// buffer bound, GL takes the pointer as a byte offset into it.
void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(PackedVertex),
                          reinterpret_cast<const void*>(offset));
}

// Expects premultiplied source colours. Normal gives source + destination * (1 - alpha), Additive
// source + destination, and Multiply source * destination + destination * (1 - alpha), so a fully
// transparent source leaves the destination as it was. Alpha is combined alike in each mode.
void ApplyBlend(BlendMode mode) {
    glBlendFuncSeparate(mode == BlendMode::Multiply ? GL_DST_COLOR : GL_ONE,
                        mode == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// The stencil counts how many masks cover a pixel. A mask batch paints no colour, but raises or
// lowers the count where it equals `level`: raising at level 1 turns 1 into 2, and content at
// level 2 then appears only where both masks overlap. Content at level 0 is unmasked and needs no
// test.
void ApplyStencil(int level, StencilAction action) {
    const bool paints = action == StencilAction::Keep;
    glColorMask(paints, paints, paints, paints);
    if (paints && level == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, level, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : action == StencilAction::Raise ? GL_INCR : GL_DECR);
}

ShaderProgram::Variant VariantFor(const DrawList::State& state, const Lighting& lighting) {
    const Material* material = state.paint.material;
    const bool isMask = state.stencilAction != StencilAction::Keep;
    const bool isLit = !isMask && material && material->lit && !lighting.ChangesNothing();
    // Unlit batches and masks report no spots, so a change in the number of lights does not ask
    // for another program for them.
    return {material ? material->shader : "", isMask, isLit, isLit ? static_cast<int>(lighting.spots.size()) : 0};
}

// Divides by alpha, rounding to the nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
// Alpha 0 is skipped as it cannot divide, and 255 as it would change nothing. The cap matters
// because additive blending can leave a channel larger than its alpha.
void Unpremultiply(std::vector<std::uint8_t>& pixels) {
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        const int alpha = pixels[pixel + 3];
        for (std::size_t channel = pixel; channel < pixel + 3 && alpha % 255 != 0; ++channel) {
            pixels[channel] = static_cast<std::uint8_t>(std::min(255, (pixels[channel] * 255 + alpha / 2) / alpha));
        }
    }
}

}  // namespace

Device::Device() : m_white(1, 1, {}) {
    m_white.Write(0, 0, 1, 1, std::array<std::uint8_t, 4>{255, 255, 255, 255});
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    m_isSoftware = renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
    GLint stencilBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                          &stencilBits);
    m_windowHasStencil = glGetError() == GL_NO_ERROR && stencilBits >= 8;

    glGenFramebuffers(1, &m_drawFramebuffer);
    glGenFramebuffers(1, &m_copyFramebuffer);
    glGenRenderbuffers(1, &m_stencil);
    glGenRenderbuffers(1, &m_multisampledColor);
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);

    // The vertex array records the index buffer and the attribute layout, and each attribute
    // captures the vertex buffer bound at that moment. Both buffers must therefore be bound before
    // the attributes are described.
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(PackedVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(PackedVertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
    DescribeAttribute(3, 4, GL_FLOAT, offsetof(PackedVertex, data));
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
}

// The buffers go with the context.
Device::~Device() = default;

void Device::Begin(const Texture& target, int samples) {
    const Vec2i size(target.Width(), target.Height());
    if (std::max(size.x, size.y) > Limit(GL_MAX_RENDERBUFFER_SIZE)) {
        throw std::runtime_error(fmt::format("The device cannot draw {} x {} pixels", size.x, size.y));
    }
    // Only the address is kept, so the texture must live until End.
    m_target = &target;
    // The sample count is held between 1 and the device's limit: 0 gives 1, and 8 gives 4 where
    // the limit is 4.
    ResizeBuffers(size, std::max(1, std::min(samples, Limit(GL_MAX_SAMPLES))));
    if (m_samples == 1) {
        AttachColor(m_drawFramebuffer, target);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, m_drawFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_multisampledColor);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
    glViewport(0, 0, size.x, size.y);
    glClear(GL_STENCIL_BUFFER_BIT);
    // The multisampled buffer is shared by successive targets and may still hold another's
    // picture. With one sample, drawing goes straight into the texture, which keeps what it had.
    if (m_samples > 1) {
        Clear(Color::Clear());
    }
}

void Device::BeginWindow(Vec2i size) {
    // Tells End that there is nothing to resolve, even if m_samples is still above 1 from an
    // earlier target.
    m_target = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void Device::Clear(Color color) {
    // Premultiplied, to match what the blend modes expect.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::Draw(const DrawList& list, const Lighting& lighting, float time) {
    Upload(list);
    glEnable(GL_SCISSOR_TEST);
    std::size_t firstIndex = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        LogExceptions("Drawing", [&] {
            Program(VariantFor(batch.state, lighting))
                .Use(list.WorldToClip(), time, batch.state.paint.material, lighting);
            Apply(batch.state);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(firstIndex * sizeof(Mesh::Index)));
        });
        // Outside the lambda, so that the offset moves on even when a batch throws, for instance
        // because its shader does not compile. Batches of 6, 12 and 3 indices start at 0, 6 and
        // 18.
        firstIndex += batch.indices.size();
    }
    // glClear obeys the scissor and the colour mask. Left as the last batch set them, they could
    // confine a later Clear to a small rectangle or stop it from writing colour.
    glDisable(GL_SCISSOR_TEST);
    ApplyStencil(0, StencilAction::Keep);
}

void Device::End() {
    if (m_target && m_samples > 1) {
        // AttachColor binds its framebuffer for both reading and drawing, so reading is redirected
        // only afterwards. Both rectangles are the same because OpenGL ES cannot scale or flip
        // while it resolves samples.
        AttachColor(m_copyFramebuffer, *m_target);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_drawFramebuffer);
        glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    m_target = nullptr;
}

void Device::Finish() {
    glFinish();
}

Bitmap Device::Read(const Texture& source) {
    AttachColor(m_copyFramebuffer, source);
    Bitmap bitmap(source.Width(), source.Height());
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    const auto row = [&](int y) { return bitmap.pixels.data() + static_cast<std::size_t>(y) * bitmap.width * 4; };
    // GL delivers the bottom row first. Of five rows, 0 swaps with 4 and 1 with 3, and the middle
    // one stays.
    for (int y = 0; y < bitmap.height / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
    }
    Unpremultiply(bitmap.pixels);
    return bitmap;
}

void Device::CopyToWindow(const Texture& source, Vec2i windowSize) {
    AttachColor(m_copyFramebuffer, source);
    // Must follow AttachColor, which has just bound the copy framebuffer for drawing as well.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const bool isScaled = windowSize != Vec2i(source.Width(), source.Height());
    glBlitFramebuffer(0, 0, source.Width(), source.Height(), 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT,
                      isScaled ? GL_LINEAR : GL_NEAREST);
}

const ShaderProgram& Device::Program(const ShaderProgram::Variant& variant) {
    // If the constructor throws, the empty entry stays in the map, and the next request for this
    // variant tries again.
    std::unique_ptr<ShaderProgram>& program = m_programs[variant];
    if (!program) {
        program = std::make_unique<ShaderProgram>(variant);
    }
    return *program;
}

void Device::AttachColor(unsigned framebuffer, const Texture& texture) {
    const GLuint name = m_textures.Bind(texture);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
}

// Storage is reallocated only when the size or sample count changes. Colour and stencil need the
// same number of samples for a complete framebuffer. Without multisampling the colour buffer is
// unused and shrinks to nothing.
void Device::ResizeBuffers(Vec2i size, int samples) {
    if (size == m_size && samples == m_samples) {
        return;
    }
    m_size = size;
    m_samples = samples;
    const bool isMultisampled = samples > 1;
    glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, isMultisampled ? samples : 0, GL_STENCIL_INDEX8, size.x, size.y);
    const Vec2i colorSize = isMultisampled ? size : Vec2i(0);
    glBindRenderbuffer(GL_RENDERBUFFER, m_multisampledColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, isMultisampled ? samples : 0, GL_RGBA8, colorSize.x, colorSize.y);
}

void Device::Upload(const DrawList& list) {
    std::vector<Mesh::Index>& indices = m_uploadIndices;
    indices.clear();
    // The order must be the one in which Draw walks the batches, since it finds each batch's
    // indices by adding up the counts before it.
    for (const DrawList::Batch& batch : list.Batches()) {
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    }
    glBufferData(GL_ARRAY_BUFFER, std::span(list.Vertices()).size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void Device::Apply(const DrawList::State& state) {
    // A batch without a texture gets the white pixel, so it does not sample whatever the batch
    // before it had bound.
    m_textures.Bind(state.paint.texture ? *state.paint.texture : m_white);
    ApplyBlend(state.paint.material ? state.paint.material->blend : BlendMode::Normal);
    ApplyStencil(state.stencilLevel, state.stencilAction);
    const Vec2i corner = state.scissor.min;
    const Vec2i size = state.scissor.Size();
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace Tandwick
