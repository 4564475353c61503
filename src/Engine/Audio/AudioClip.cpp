#include "Engine/Audio/AudioClip.h"

#include <sndfile.hh>

#include "Engine/Data/Resources.h"

namespace Tandwick {
namespace {

constexpr std::string_view kMusicPrefix = "Music/";

/// The baker gives each source file a folder, named after it with dots for slashes.
std::string BakedFolder(std::string_view source) {
    std::string folder(source);
    std::ranges::replace(folder, '/', '.');
    return folder;
}

std::string BakedPath(std::string_view name) {
    if (name.starts_with(kMusicPrefix)) {
        return fmt::format("music/{}/loop.ogg", BakedFolder(name.substr(kMusicPrefix.size())));
    }
    const std::size_t slash = name.rfind('/');
    return fmt::format("sound/{}/{}.wav", BakedFolder(name.substr(0, slash)), name.substr(slash + 1));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadAsset(std::string_view name) {
    const std::optional<std::filesystem::path> file = Resources::Find(BakedPath(name));
    if (!file) {
        throw DataError(fmt::format("There is no sound or music \"{}\"", name));
    }
    return std::make_shared<AudioClip>(*file);
}

AudioClip::AudioClip(std::filesystem::path file) : m_file(std::move(file)) {
    const SndfileHandle audio(m_file.string());
    if (audio.error() != SF_ERR_NO_ERROR || audio.frames() == 0 || audio.channels() > 2) {
        throw DataError(fmt::format("{} holds no mono or stereo audio", m_file.string()));
    }
    m_length = static_cast<float>(audio.frames()) / static_cast<float>(audio.samplerate());
}

}  // namespace Tandwick
