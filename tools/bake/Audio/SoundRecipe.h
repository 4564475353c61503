#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Audio/Contour.h"

namespace Tandwick {

enum class Wave { Sine, Triangle, Square, Saw, Noise, Crackle, Pluck, Bell, Wood, Fm, Voice };

/// A steady wobble of pitch (depth in semitones) or of amplitude (depth from 0 to 1).
struct Wobble {
    double rate = 0.0;
    double depth = 0.0;
};

/// One voice of a sound. docs/content.md describes the fields; times are in seconds and frequencies in Hz.
struct SoundLayer {
    Wave wave = Wave::Sine;
    Contour pitch{{440.0}};
    /// The keys struck on each step. A layer with notes takes its pitch from them.
    std::vector<std::vector<int>> notes;
    Contour bend{{0.0}};
    double step = 0.1;

    double at = 0.0;
    /// Zero in a loop's layer that sounds all the way round.
    double length = 0.0;
    double attack = 0.002;
    /// Empty for a strike that dies away.
    Contour envelope;
    float gain = 1.0f;

    Contour lowpass;
    Contour highpass;
    Contour bandpass;
    double q = 0.8;
    Wobble vibrato;
    Wobble tremolo;
    double fmRatio = 2.0;
    double fmDepth = 2.0;
    /// The two resonances that make a voice's vowels.
    Contour firstFormant{{800.0}};
    Contour secondFormant{{1250.0}};

    int repeat = 1;
    double every = 0.1;
    double rise = 0.0;
    float fade = 1.0f;
    double scatter = 0.0;
};

/// Everything that the synthesiser needs to make one sound.
struct SoundRecipe {
    std::vector<SoundLayer> layers;
    /// In dB from the loudness that all sounds share.
    float level = 0.0f;
    double transpose = 0.0;
    /// The length of a seamless loop; zero for a sound that plays once.
    double loop = 0.0;
    double echoDelay = 0.0;
    float echoFeedback = 0.0f;
    float room = 0.0f;
    bool stereo = false;
};

/// Reads a file of named recipes. Throws, naming the sound and the field, on anything that it does not understand.
std::map<std::string, SoundRecipe> ParseSoundRecipes(std::string_view json);

}  // namespace Tandwick
