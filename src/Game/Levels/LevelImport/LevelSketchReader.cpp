/*
 * Reads a level sketch from JSON into an ImportedLevel. Each visible layer's objects are sorted by
 * kind into the level's lists, and their members are matched by name with the fields of the new
 * record. What finds no use is not an error: it is noted in the level's ignored and non-default
 * collections, so that a caller can report it.
 */
#include "Game/Levels/LevelImport/LevelSketchReader.h"

#include <functional>
#include <map>

#include "Engine/Data/Codec.h"
#include "Engine/Data/Files.h"

namespace Tandwick {
namespace {

/// Settings of the editor that change nothing in a level while they hold these values.
const std::map<std::string_view, double, std::less<>> kEditorSettings = {
    {"opacity", 1.0}, {"scale", 1.0}, {"flipped", 0.0}, {"tint", 0.0}};
/// Notes of the editor that never change a level.
constexpr std::string_view kEditorNotes[] = {"label", "locked", "comment"};
// The nodes that Read makes use of. A new top node must be added here too, or it is reported as
// ignored although it is read.
constexpr std::string_view kTopNodes[] = {"map", "layers"};

// Writes straight into the level it was given and keeps only a reference, so the level must
// outlive the reader.
class SketchReader {
public:
    explicit SketchReader(ImportedLevel& level) : m_level(level) {}

    void Read(const JsonReader& root) {
        for (const auto& [key, value] : root.Members()) {
            if (std::ranges::find(kTopNodes, key) == std::end(kTopNodes)) {
                m_level.ignoredNodes.emplace(key);
            }
        }
        const JsonReader map = root.At("map");
        m_level.mapSize = {map.At("width").As<float>(), map.At("height").As<float>()};
        for (const JsonReader& layer : root.At("layers").Items()) {
            ReadLayer(layer);
        }
    }

private:
    void ReadLayer(const JsonReader& layer) {
        // A layer without this member counts as visible. A hidden one is noted by name and its
        // objects are not looked at, so nothing within it is reported either.
        const auto visible = layer.Find("visible");
        if (visible && !visible->Bool()) {
            m_level.ignoredLayers.emplace(layer.At("name").String());
            return;
        }
        for (const JsonReader& object : layer.At("objects").Items()) {
            ReadObject(object);
        }
    }

    // Kinds are matched exactly, including case. A new kind needs a branch here and a FieldsOf for
    // its record.
    void ReadObject(const JsonReader& object) {
        const std::string kind(object.At("kind").String());
        if (kind == "candy") {
            ReadInto(m_level.candies, kind, object);
        } else if (kind == "hook") {
            ReadInto(m_level.hooks, kind, object);
        } else if (kind == "suctionCap") {
            ReadInto(m_level.suctionCaps, kind, object);
        } else if (kind == "ropeGun") {
            ReadInto(m_level.ropeGuns, kind, object);
        } else if (kind == "glumph") {
            ReadInto(m_level.glumphs, kind, object);
        } else if (kind == "star") {
            ReadInto(m_level.stars, kind, object);
        } else if (kind == "bubble") {
            ReadInto(m_level.bubbles, kind, object);
        } else if (kind == "spike") {
            ReadInto(m_level.spikes, kind, object);
        } else if (kind == "pump") {
            ReadInto(m_level.pumps, kind, object);
        } else if (kind == "steamPipe") {
            ReadInto(m_level.steamPipes, kind, object);
        } else if (kind == "teleport") {
            ReadInto(m_level.teleports, kind, object);
        } else if (kind == "bouncer") {
            ReadInto(m_level.bouncers, kind, object);
        } else if (kind == "rocket") {
            ReadInto(m_level.rockets, kind, object);
        } else if (kind == "snail") {
            ReadInto(m_level.snails, kind, object);
        } else if (kind == "roboHand") {
            ReadInto(m_level.roboHands, kind, object);
        } else if (kind == "bambooChute") {
            ReadInto(m_level.bambooChutes, kind, object);
        } else if (kind == "lantern") {
            ReadInto(m_level.lanterns, kind, object);
        } else if (kind == "rotatedCircle") {
            // A level holds one body of water. The first object fills it, and any later one falls
            // through to the last branch, where it is noted under a name of its own to tell it
            // from an unknown kind.
            ReadInto(m_level.rotatedCircles, kind, object);
        } else if (kind == "water" && !m_level.water) {
            ReadFieldsOf(m_level.water.emplace(), kind, object);
        } else {
            m_level.ignoredObjects.insert(kind == "water" ? "water (a second one)" : kind);
        }
    }

    template <class Record>
    void ReadInto(std::vector<Record>& list, const std::string& kind, const JsonReader& object) {
        ReadFieldsOf(list.emplace_back(), kind, object);
    }

    // Goes through the object's members and not the record's fields, so a field that the sketch
    // leaves out keeps the value the record started with. Reading writes through the field list
    // into the record, which must stay where it is meanwhile.
    template <class Record>
    void ReadFieldsOf(Record& record, const std::string& kind, const JsonReader& object) {
        const FieldList fields = FieldsOf(record);
        for (const auto& [key, value] : object.Members()) {
            const auto field = std::ranges::find(fields, key, &Field::name);
            if (field != fields.end()) {
                field->type->read(value, field->value);
            } else if (key != "kind") {
                NoteUnused(kind, key, value);
            }
        }
    }

    // Sorts a member that no field took. A "label" is dropped, an "opacity" of 1 is dropped as
    // well, an "opacity" of 0.5 on a hook is noted as "hook.opacity" among the non-default
    // attributes, and a name in neither table goes to the ignored ones.
    void NoteUnused(const std::string& kind, std::string_view key, const JsonReader& value) {
        const std::string name = fmt::format("{}.{}", kind, key);
        const auto setting = kEditorSettings.find(key);
        if (setting == kEditorSettings.end()) {
            if (std::ranges::find(kEditorNotes, key) == std::end(kEditorNotes)) {
                m_level.ignoredAttributes.insert(name);
            }
            return;
        }
        // Booleans count as 1 and 0, so that "flipped" may be written as false or as 0. The exact
        // comparison is sound, as the values in the table are whole numbers.
        const double number = value.IsBool() ? (value.Bool() ? 1.0 : 0.0) : value.Number();
        if (number != setting->second) {
            m_level.nonDefaultAttributes.insert(name);
        }
    }

    ImportedLevel& m_level;
};

}  // namespace

// The path is kept in the level because the import later builds the level's name from its folder
// and file name. It is not opened here.
ImportedLevel ReadLevelSketch(std::string_view text, const std::string& filePath) {
    const JsonDocument document(text, JsonStyle::Authored, filePath);
    ImportedLevel level;
    level.filePath = filePath;
    SketchReader(level).Read(document.Root());
    return level;
}

ImportedLevel ReadLevelSketch(const std::filesystem::path& file) {
    return ReadLevelSketch(ReadFile(file), file.string());
}

}  // namespace Tandwick
