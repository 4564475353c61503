/*
 * Reads JSON text of named sounds into recipes for the synthesiser. Each object is matched against
 * a table from field name to a small function, which checks the value and stores it in the struct
 * being filled; a field left out keeps its default or the value copied from an earlier recipe.
 * Recipes are read in the order of the text, so one can build only on those above it. Errors are
 * exceptions, and each level they pass puts its name in front.
 */
#include "Audio/SoundRecipe.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include <functional>
#include <ranges>
#include <stdexcept>

#include "Audio/Notes.h"

namespace Tandwick {
namespace {

namespace json = boost::json;

constexpr double kLongest = 60.0;
// Zero is out of reach for a written "length". Only a layer that leaves the field out has length
// 0, which means all the way round the loop.
constexpr double kShortest = 0.001;
constexpr double kHighestPitch = 20000.0;
// In semitones, so five octaves either way.
constexpr double kWidestInterval = 60.0;

using Readers = std::map<std::string_view, std::function<void(const json::value&)>>;

// Goes by the fields of the object and not by the table, so a missing field is no error here.
// Nested calls build up a path: a bad "q" in the sound "creak" is reported as "creak: layers: q:
// expected a number...".
void ReadFields(const json::value& object, const Readers& readers) {
    if (!object.is_object()) {
        throw std::runtime_error("expected an object");
    }
    for (const auto& field : object.get_object()) {
        const std::string name = field.key();
        try {
            const auto reader = readers.find(name);
            if (reader == readers.end()) {
                throw std::runtime_error("unknown field");
            }
            reader->second(field.value());
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
        }
    }
}

// Accepts whole and fractional JSON numbers alike, with both bounds allowed.
double Number(const json::value& value, double min, double max) {
    if (!value.is_number() || value.to_number<double>() < min || value.to_number<double>() > max) {
        throw std::runtime_error(fmt::format("expected a number from {} to {}", min, max));
    }
    return value.to_number<double>();
}

std::string Text(const json::value& value) {
    if (!value.is_string()) {
        throw std::runtime_error("expected a text");
    }
    return std::string(value.get_string());
}

/// The elements of an array, or the value by itself.
json::array Elements(const json::value& value) {
    // Lets 440 stand for [440], and a single layer for a list of one. The parentheses matter: with
    // braces, the 1 would become an element next to the value. An empty list is refused, so a
    // contour that is written has at least one point.
    json::array elements = value.is_array() ? value.get_array() : json::array(1, value);
    if (elements.empty()) {
        throw std::runtime_error("the list is empty");
    }
    return elements;
}

// The returned function keeps a reference to the field, so the struct has to outlive the table.
// The cast cuts fractions off for an int: a "repeat" of 2.7 becomes 2.
template <typename T>
auto NumberInto(T& field, double min, double max) {
    return [&field, min, max](const json::value& value) { field = static_cast<T>(Number(value, min, max)); };
}

// The first number has to be above zero, while the second may be 0, which turns a vibrato or
// tremolo off. The second type is a parameter because the echo's feedback is a float and the other
// fields are doubles.
template <typename Second>
auto PairInto(double& first, double maxFirst, Second& second, double maxSecond) {
    return [&first, maxFirst, &second, maxSecond](const json::value& value) {
        if (!value.is_array() || value.get_array().size() != 2) {
            throw std::runtime_error("expected two numbers");
        }
        first = Number(value.at(0), kShortest, maxFirst);
        second = static_cast<Second>(Number(value.at(1), 0.0, maxSecond));
    };
}

auto ContourInto(Contour& field, double min, double max) {
    return [&field, min, max](const json::value& value) {
        // The field may hold a default point, such as the 0 of "bend", which would otherwise stay
        // in front of the points that were written.
        field.points.clear();
        for (const json::value& point : Elements(value)) {
            field.points.push_back(Number(point, min, max));
        }
    };
}

auto FrequenciesInto(Contour& field) {
    return [&field](const json::value& value) {
        field.points.clear();
        for (const json::value& point : Elements(value)) {
            // Note names and numbers in Hz may be mixed in one list. The lower bound of 1 keeps
            // written frequencies above zero, which matters because the pitch later glides
            // geometrically, by ratios.
            field.points.push_back(point.is_string() ? FrequencyOf(ParseNote(Text(point)))
                                                     : Number(point, 1.0, kHighestPitch));
        }
    };
}

Wave ReadWave(const json::value& value) {
    static const std::map<std::string, Wave> kWaves{
        {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"square", Wave::Square},
        {"saw", Wave::Saw},     {"noise", Wave::Noise},       {"crackle", Wave::Crackle},
        {"pluck", Wave::Pluck}, {"bell", Wave::Bell},         {"wood", Wave::Wood},
        {"fm", Wave::Fm},       {"voice", Wave::Voice}};
    // Text throws first if the value is no string, so the message below is only for an unknown
    // name.
    const auto wave = kWaves.find(Text(value));
    if (wave == kWaves.end()) {
        throw std::runtime_error(fmt::format("expected one of {}", fmt::join(std::views::keys(kWaves), ", ")));
    }
    return wave->second;
}

std::vector<std::vector<int>> ReadNotes(const json::value& value) {
    std::vector<std::vector<int>> steps;
    for (const std::string& step : Split(Text(value), ' ')) {
        // A rest still adds its empty step, because the synthesiser moves on in time once per
        // step. "C4+E4 . G4" gives three steps with two, no and one key.
        std::vector<int>& keys = steps.emplace_back();
        if (step != ".") {
            std::ranges::transform(Split(step, '+'), std::back_inserter(keys), ParseNote);
        }
    }
    return steps;
}

void ReadVowels(const json::value& value, SoundLayer& layer) {
    // The letters are listed here and again in the check below. One that is only in the check
    // would make at() throw, and one that is only here would be refused.
    static const std::map<char, std::pair<double, double>> kFormants{{'a', {850, 1300}}, {'e', {560, 2100}},
                                                                     {'i', {340, 2700}}, {'o', {520, 900}},
                                                                     {'u', {360, 750}},  {'m', {250, 330}}};
    const std::string vowels = Text(value);
    if (vowels.empty() || vowels.find_first_not_of("aeioum") != std::string::npos) {
        throw std::runtime_error("expected letters out of a, e, i, o, u and m");
    }
    // Both contours lose their defaults and get one point per letter, so they move from vowel to
    // vowel together. "aou" gives 850, 520, 360 for the first and 1300, 900, 750 for the second.
    layer.firstFormant.points.clear();
    layer.secondFormant.points.clear();
    for (const char vowel : vowels) {
        layer.firstFormant.points.push_back(kFormants.at(vowel).first);
        layer.secondFormant.points.push_back(kFormants.at(vowel).second);
    }
}

SoundLayer ReadLayer(const json::value& object) {
    // Starts from the defaults and not from a layer of the recipe named by "like". The functions
    // in the table below refer to this object, and both live until the return.
    SoundLayer layer;
    ReadFields(object, {{"wave", [&](const json::value& value) { layer.wave = ReadWave(value); }},
                        {"pitch", FrequenciesInto(layer.pitch)},
                        {"notes", [&](const json::value& value) { layer.notes = ReadNotes(value); }},
                        {"bend", ContourInto(layer.bend, -kWidestInterval, kWidestInterval)},
                        {"step", NumberInto(layer.step, kShortest, kLongest)},
                        {"at", NumberInto(layer.at, 0.0, kLongest)},
                        {"length", NumberInto(layer.length, kShortest, kLongest)},
                        {"attack", NumberInto(layer.attack, 0.0, kLongest)},
                        {"envelope", ContourInto(layer.envelope, 0.0, 1.0)},
                        {"gain", NumberInto(layer.gain, 0.0, 10.0)},
                        {"lowpass", FrequenciesInto(layer.lowpass)},
                        {"highpass", FrequenciesInto(layer.highpass)},
                        {"bandpass", FrequenciesInto(layer.bandpass)},
                        {"q", NumberInto(layer.q, 0.1, 100.0)},
                        {"vibrato", PairInto(layer.vibrato.rate, 1000.0, layer.vibrato.depth, kWidestInterval)},
                        {"tremolo", PairInto(layer.tremolo.rate, 1000.0, layer.tremolo.depth, 1.0)},
                        {"fm", PairInto(layer.fmRatio, 32.0, layer.fmDepth, 32.0)},
                        {"vowels", [&](const json::value& value) { ReadVowels(value, layer); }},
                        {"repeat", NumberInto(layer.repeat, 1.0, 2000.0)},
                        {"every", NumberInto(layer.every, kShortest, kLongest)},
                        {"rise", NumberInto(layer.rise, -kWidestInterval, kWidestInterval)},
                        {"fade", NumberInto(layer.fade, 0.0, 4.0)},
                        {"scatter", NumberInto(layer.scatter, 0.0, 1.0)}});
    return layer;
}

std::vector<SoundLayer> ReadLayers(const json::value& value) {
    // The finished list replaces the recipe's layers as a whole. A recipe that is "like" another
    // therefore keeps all of the copied layers or, by writing "layers", none of them.
    std::vector<SoundLayer> layers;
    std::ranges::transform(Elements(value), std::back_inserter(layers), ReadLayer);
    return layers;
}

/// A recipe that is "like" an earlier one starts as a copy of it.
SoundRecipe StartingPoint(const json::value& object, const std::map<std::string, SoundRecipe>& earlier) {
    // A value that is no object passes through here with an empty recipe, and ReadFields then
    // reports it.
    const json::value* like = object.is_object() ? object.get_object().if_contains("like") : nullptr;
    if (!like) {
        return {};
    }
    const auto original = earlier.find(Text(*like));
    if (original == earlier.end()) {
        throw std::runtime_error(fmt::format("like: no sound \"{}\" comes earlier in this file", Text(*like)));
    }
    return original->second;
}

SoundRecipe ReadRecipe(const json::value& object, const std::map<std::string, SoundRecipe>& earlier) {
    SoundRecipe recipe = StartingPoint(object, earlier);
    // StartingPoint has already dealt with "like"; the entry only stops ReadFields from calling it
    // unknown. The copy has to be made first, so that the fields written here override it wherever
    // "like" stands in the object.
    ReadFields(object, {{"like", [](const json::value&) {}},
                        {"layers", [&](const json::value& value) { recipe.layers = ReadLayers(value); }},
                        {"level", NumberInto(recipe.level, -40.0, 6.0)},
                        {"transpose", NumberInto(recipe.transpose, -kWidestInterval, kWidestInterval)},
                        {"loop", NumberInto(recipe.loop, 0.05, kLongest)},
                        {"echo", PairInto(recipe.echoDelay, 2.0, recipe.echoFeedback, 0.9)},
                        {"room", NumberInto(recipe.room, 0.0, 1.0)},
                        {"stereo", [&](const json::value& value) { recipe.stereo = value.as_bool(); }}});
    // Checked after all fields are in, since the layers may come from the copy and the loop may be
    // written after them.
    if (recipe.layers.empty()) {
        throw std::runtime_error("it has no layers");
    }
    // A length of 0 is replaced by that of the loop. Without a loop the note would last 0 seconds,
    // and the synthesiser divides by its length. The exact comparison works because 0 is the
    // untouched default and not a computed value.
    if (recipe.loop == 0.0 && std::ranges::count(recipe.layers, 0.0, &SoundLayer::length) > 0) {
        throw std::runtime_error("layers: only in a loop may a layer go without a length");
    }
    return recipe;
}

json::object ParseObject(std::string_view text) {
    json::parser parser({}, {.allow_comments = true, .allow_trailing_commas = true});
    json::error_code error;
    const std::size_t parsed = parser.write(text.data(), text.size(), error);
    if (error) {
        // The parser tells how many characters it took before the error. The line breaks among
        // them are the lines already finished, hence the 1 added.
        const auto line = std::ranges::count(text.substr(0, parsed), '\n') + 1;
        throw std::runtime_error(fmt::format("line {}: {}", line, error.message()));
    }
    // Throws if the text is valid JSON but its outermost value is no object.
    return parser.release().as_object();
}

}  // namespace

std::map<std::string, SoundRecipe> ParseSoundRecipes(std::string_view text) {
    std::map<std::string, SoundRecipe> recipes;
    for (const auto& entry : ParseObject(text)) {
        const std::string name = entry.key();
        try {
            // The map being filled also serves as the list of earlier sounds. The recipe is read
            // before it is inserted, so a sound cannot be "like" itself or one further down.
            recipes.emplace(name, ReadRecipe(entry.value(), recipes));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
        }
    }
    return recipes;
}

}  // namespace Tandwick
