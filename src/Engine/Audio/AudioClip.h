#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace Tandwick {

/// A baked sound ("Ui/Click") or piece of music ("Music/WinterMenu"). Its samples stay on the disk until played.
class AudioClip {
public:
    static std::shared_ptr<AudioClip> LoadAsset(std::string_view name);

    /// Throws a DataError unless the file holds mono or stereo audio.
    explicit AudioClip(std::filesystem::path file);

    const std::filesystem::path& File() const { return m_file; }
    /// In seconds.
    float Length() const { return m_length; }

private:
    std::filesystem::path m_file;
    float m_length = 0.0f;
};

}  // namespace Tandwick
