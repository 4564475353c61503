/*
 * Streams a sound file to an OpenAL source through a few buffers that go round. Each Update has
 * Refill take back the played buffers and queue them again with samples from ReadBuffer, which
 * joins runs read by ReadRun. m_cursor is the frame where reading goes on, and m_idleBuffers holds
 * the buffers that are not queued. Update has to be called regularly, or the source runs dry.
 */
#include "Engine/Audio/Voice.h"

#include <AL/al.h>
#include <fmt/format.h>
#include <sndfile.hh>

#include <algorithm>
#include <stdexcept>

namespace Tandwick {
namespace {

// Below this speed Update pauses the source, so a pitch of zero never reaches OpenAL.
constexpr float kSlowestSpeed = 0.02f;

ALint SourceValue(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

}  // namespace

Voice::Voice(const std::filesystem::path& file, Route route, double startSeconds)
    : m_route(route), m_file(std::make_unique<SndfileHandle>(file.string())) {
    if (m_file->error() != SF_ERR_NO_ERROR || m_file->frames() == 0) {
        throw std::runtime_error(fmt::format("Cannot play {}: {}", file.string(), m_file->strError()));
    }
    m_cursor = std::clamp<std::int64_t>(std::llround(startSeconds * m_file->samplerate()), 0, m_file->frames());
    alGenSources(1, &m_source);
    alGenBuffers(kBufferCount, m_buffers.data());
    m_idleBuffers.assign(m_buffers.begin(), m_buffers.end());
    // When the device has run out of sources, this sound goes unheard.
    m_ended = !alIsSource(m_source);
}

Voice::~Voice() {
    alDeleteSources(1, &m_source);
    alDeleteBuffers(kBufferCount, m_buffers.data());
}

void Voice::Update(float gain, float speed) {
    if (m_ended) {
        return;
    }
    Refill();
    // When every buffer is still idle after a refill, nothing is queued and the file has no more
    // to give.
    m_ended = m_idleBuffers.size() == kBufferCount;
    alSourcef(m_source, AL_GAIN, gain);
    alSourcef(m_source, AL_PITCH, std::max(speed, kSlowestSpeed));
    // Read after Refill, since its rewind puts a source that ran dry back to AL_INITIAL, from
    // where it is played again.
    const ALint state = SourceValue(m_source, AL_SOURCE_STATE);
    if (speed < kSlowestSpeed) {
        alSourcePause(m_source);
    } else if (state == AL_INITIAL || state == AL_PAUSED) {
        alSourcePlay(m_source);
    }
}

void Voice::Refill() {
    // A source that ran dry counts every buffer as played, even those queued later, until it is rewound.
    const bool ranDry = SourceValue(m_source, AL_SOURCE_STATE) == AL_STOPPED;
    for (ALint played = SourceValue(m_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(m_source, 1, &m_idleBuffers.emplace_back());
    }
    // The rewind has to follow the unqueueing: on a rewound source no buffer counts as played, so
    // none could be taken back.
    if (ranDry) {
        alSourceRewind(m_source);
    }
    while (!m_idleBuffers.empty()) {
        const std::vector<std::int16_t> samples = ReadBuffer();
        if (samples.empty()) {
            return;
        }
        alBufferData(m_idleBuffers.back(), m_file->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     samples.data(), static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), m_file->samplerate());
        alSourceQueueBuffers(m_source, 1, &m_idleBuffers.back());
        m_idleBuffers.pop_back();
    }
}

std::vector<std::int16_t> Voice::ReadBuffer() {
    std::vector<std::int16_t> samples;
    // One buffer may span several rounds of a short loop: a file of 5000 frames fills 11025 as
    // 5000, 5000 and 1025. Without a loop the last buffer comes out shorter, or empty.
    for (std::int64_t wanted = kBufferFrames; wanted > 0;) {
        const std::int64_t left = m_route.backwards ? m_cursor : m_file->frames() - m_cursor;
        if (left > 0) {
            ReadRun(std::min(wanted, left), samples);
            wanted -= left;
        } else if (m_route.loop) {
            // The cursor jumps to the opposite end: from the last frame to 0 going forwards, from
            // 0 to the last going backwards.
            m_cursor = m_file->frames() - m_cursor;
        } else {
            break;
        }
    }
    return samples;
}

void Voice::ReadRun(std::int64_t frames, std::vector<std::int16_t>& samples) {
    // Backwards, the run before the cursor is read and then turned round: from 30000, a run of
    // 11025 starts at 18975, which is the next cursor.
    const std::int64_t first = m_route.backwards ? m_cursor - frames : m_cursor;
    m_cursor = m_route.backwards ? first : first + frames;
    if (m_file->seek(0, SEEK_CUR) != first) {
        m_file->seek(first, SEEK_SET);
    }
    const std::size_t start = samples.size();
    samples.resize(start + static_cast<std::size_t>(frames * m_file->channels()));
    m_file->readf(&samples[start], frames);
    if (m_route.backwards) {
        // This swaps left and right as well, which nobody will hold against a record spun backwards.
        std::reverse(samples.begin() + static_cast<std::ptrdiff_t>(start), samples.end());
    }
}

}  // namespace Tandwick
