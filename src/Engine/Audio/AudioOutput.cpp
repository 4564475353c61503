#include "Engine/Audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

namespace Tandwick::AudioOutput {
namespace {

constexpr ALCint kLoopbackRate = 44100;
constexpr std::size_t kLoopbackChannels = 2;

enum class DeviceKind { None, Speaker, Loopback };

class Output final : public System {
public:
    ~Output() override { Close(); }

    bool Open(DeviceKind kind) {
        Close();
        m_kind = kind;
        if (kind == DeviceKind::Speaker) {
            const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
            Adopt(alcOpenDevice(nullptr), attributes);
        } else if (kind == DeviceKind::Loopback) {
            const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY,
                                         kLoopbackRate,
                                         0};
            Adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
        }
        return m_context != nullptr;
    }

    bool Reset(bool deviceWasLost) {
        const bool opened = Open(m_kind);
        onConfigurationChanged.Emit(deviceWasLost);
        return opened;
    }

    std::vector<float> Listen(float seconds) const {
        if (m_kind != DeviceKind::Loopback || !m_context) {
            throw std::logic_error("The loopback device is not open");
        }
        const auto frames = static_cast<ALCsizei>(std::lround(seconds * kLoopbackRate));
        std::vector<float> samples(frames * kLoopbackChannels);
        alcRenderSamplesSOFT(m_device, samples.data(), frames);
        return samples;
    }

    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Effects) {
            System::OnPhase(phase);
            return;
        }
        if (m_context && !IsConnected()) {
            Reset(true);
        }
        Sound(Application::IsPaused());
        std::erase_if(playbacks, [](const auto& playback) {
            if (playback->HasDiedAway()) {
                playback->DropVoice();
                return true;
            }
            playback->Advance(Time::UnscaledDelta());
            return false;
        });
    }

    std::vector<std::shared_ptr<Playback>> playbacks;
    Signal<bool> onConfigurationChanged;

private:
    void Adopt(ALCdevice* device, const ALCint* attributes) {
        m_device = device;
        m_context = device ? alcCreateContext(device, attributes) : nullptr;
        if (!m_context) {
            Log::Warning("There is no audio device, so the game will be silent.");
            return;
        }
        alcMakeContextCurrent(m_context);
    }

    void Close() {
        for (const auto& playback : playbacks) {
            playback->DropVoice();
        }
        if (m_context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(std::exchange(m_context, nullptr));
        }
        if (m_device) {
            alcCloseDevice(std::exchange(m_device, nullptr));
        }
    }

    bool IsConnected() const {
        ALCint connected = ALC_TRUE;
        alcGetIntegerv(m_device, ALC_CONNECTED, 1, &connected);
        return connected == ALC_TRUE;
    }

    void Sound(bool held) {
        if (!m_context) {
            return;
        }
        for (const auto& playback : playbacks) {
            try {
                playback->Sound(held);
            } catch (const std::exception& exception) {
                Log::Exception(exception, "AudioOutput");
                playback->Stop();
            }
        }
    }

    DeviceKind m_kind = DeviceKind::None;
    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    Subscription m_onPauseChanged = Application::OnPauseChanged().Connect([this](bool paused) { Sound(paused); });
};

}  // namespace

bool Open() {
    return Runtime::Get<Output>().Open(DeviceKind::Speaker);
}

bool OpenLoopback() {
    return Runtime::Get<Output>().Open(DeviceKind::Loopback);
}

std::vector<float> Listen(float seconds) {
    return Runtime::Get<Output>().Listen(seconds);
}

bool Reset() {
    return Runtime::Get<Output>().Reset(false);
}

Signal<bool>& OnConfigurationChanged() {
    return Runtime::Get<Output>().onConfigurationChanged;
}

std::shared_ptr<Playback> Play(std::shared_ptr<const AudioClip> clip, const PlaybackSettings& settings, float startTime,
                               float delay) {
    return Runtime::Get<Output>().playbacks.emplace_back(
        std::make_shared<Playback>(std::move(clip), settings, startTime, delay));
}

}  // namespace Tandwick::AudioOutput
