#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class SndfileHandle;

namespace Tandwick {

/// One sounding of a file on the open device. It streams from the disk, forwards or backwards, so no clip is ever
/// held in memory whole. A device must be open for as long as it lives.
class Voice {
public:
    /// What cannot change while it sounds.
    struct Route {
        bool loop = false;
        bool backwards = false;

        bool operator==(const Route&) const = default;
    };

    /// Throws when the file cannot be read.
    Voice(const std::filesystem::path& file, Route route, double startSeconds);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    const Route& GetRoute() const { return m_route; }

    /// Keeps the device supplied and tells it how to play. A speed of zero holds the voice where it is.
    void Update(float gain, float speed);
    bool HasEnded() const { return m_ended; }

private:
    /// A quarter of a second each: enough to play through the longest hitch.
    static constexpr std::size_t kBufferCount = 6;
    static constexpr std::int64_t kBufferFrames = 11025;

    void Refill();
    std::vector<std::int16_t> ReadBuffer();
    void ReadRun(std::int64_t frames, std::vector<std::int16_t>& samples);

    Route m_route;
    std::unique_ptr<SndfileHandle> m_file;
    std::int64_t m_cursor = 0;
    unsigned m_source = 0;
    std::array<unsigned, kBufferCount> m_buffers{};
    std::vector<unsigned> m_idleBuffers;
    bool m_ended = false;
};

}  // namespace Tandwick
