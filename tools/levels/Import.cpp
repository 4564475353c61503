/*
 * Builds a level from a sketch in the running stage, turns its objects into text and loads that
 * text as a trial before anything on disk changes. The sketch is read and checked first, then
 * filled in under an inactive holder, written out as text and loaded. Only then is an earlier file
 * moved away and the new one stored. What the log says meanwhile ends up in the summary, or in the
 * error if the level cannot be built.
 */
#include "Import.h"

#include <fmt/ranges.h>

#include "Engine/Data/Files.h"
#include "Engine/Scene/ObjectWriter.h"
#include "Game/Levels/LevelImport/LevelImport.h"
#include "Game/Levels/LevelImport/LevelSketchReader.h"
#include "Game/Levels/LevelInfo.h"
#include "LevelFile.h"
#include "Stage.h"

namespace Tandwick {
namespace {

constexpr std::string_view kLevelTemplate = "Gameplay/Level";

// Each set that is not empty gives one line, begun with its line break, so the result can follow
// straight after a summary and is empty when there is nothing to tell.
std::string DescribeNotes(const ImportedLevel& level) {
    std::string notes;
    const auto note = [&](std::string_view what, const std::set<std::string>& names) {
        if (!names.empty()) {
            notes += fmt::format("\n  {}: {}", what, fmt::join(names, ", "));
        }
    };
    note("ignored nodes", level.ignoredNodes);
    note("ignored layers", level.ignoredLayers);
    note("ignored objects", level.ignoredObjects);
    note("ignored attributes", level.ignoredAttributes);
    note("attributes that the game does not have", level.nonDefaultAttributes);
    return notes;
}

/// Moves an earlier import out of the way.
void Archive(const LevelFile& file, const std::string& name) {
    if (!std::filesystem::exists(file.path)) {
        return;
    }
    // Create only works out a path here. The rename needs its folder to exist, and replaces a file
    // of that name already archived.
    const LevelFile archived =
        LevelFile::Create(fmt::format("{}/{}", LevelImport::LevelTemplatesArchiveDirectory, name));
    std::filesystem::create_directories(archived.path.parent_path());
    std::filesystem::rename(file.path, archived.path);
}

/// The warnings and errors that the import logs, such as an unknown size that it took the smallest for.
class ImportLog {
public:
    ImportLog() {
        // The callback keeps this object's address, so the log must stay where it was made.
        m_logging = Log::OnWrite().Connect([this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Info) {
                m_lines += fmt::format("\n  {}: {}", level == LogLevel::Warning ? "warning" : "error", line);
            }
        });
    }

    const std::string& Lines() const { return m_lines; }

private:
    std::string m_lines;
    Subscription m_logging;
};

}  // namespace

std::string ImportSketch(Stage& stage, const std::filesystem::path& sketch, bool onlyCheck) {
    const ImportedLevel imported = ReadLevelSketch(sketch);
    if (const std::vector<std::string> errors = imported.Errors(); !errors.empty()) {
        throw DataError(fmt::format("{}: {}", sketch.string(), fmt::join(errors, "; ")));
    }
    // Asleep, the level's elements keep what their templates and the import gave them, and no more.
    SceneObject& holder = SceneObject::Create("Sleeping");
    holder.SetActive(false);
    LevelInfo& level = Template<LevelInfo>(std::string(kLevelTemplate)).Instantiate(holder);
    LevelImport& import = holder.Add<LevelImport>();
    ImportLog log;
    try {
        import.CreateLevel(imported, false);
    } catch (const std::exception& problem) {
        // Takes the half-built level out of the scene. The logged lines go into the error, since
        // they may tell what led to it.
        holder.Destroy();
        throw std::runtime_error(fmt::format("{}{}", problem.what(), log.Lines()));
    }
    level.size = imported.mapSize * import.ProcessDistance(1.0f);
    level.AdjustContentOffsets(LevelImport::ElementsBounds(level));
    const std::string name = level.metadata.usedLevels.back();
    // The root was instantiated here, so its template is known; the import knows those of the
    // others.
    const std::string text = WriteObjects(level.Object(), [&](const SceneObject& object) {
        return &object == &level.Object() ? std::string(kLevelTemplate) : import.TemplateOf(object);
    });

    // It must load as any level does before it goes among them.
    const std::string levelName = fmt::format("{}/{}", LevelImport::LevelTemplatesDirectory, name);
    stage.Load(text, levelName);
    const std::size_t elements = level.objectsContainer->ChildCount();
    holder.Destroy();
    stage.RunFrame(0.0f);
    if (onlyCheck) {
        return fmt::format("{}: {} elements{}{}", levelName, elements, DescribeNotes(imported), log.Lines());
    }
    LevelFile file = LevelFile::Create(levelName);
    // Has to come before the write, or it would move the new file instead of the old one.
    Archive(file, name);
    file.text = fmt::format("// Imported from the sketch {}. Record its hint before it joins the calendar.\n{}\n",
                            sketch.filename().string(), text);
    std::filesystem::create_directories(file.path.parent_path());
    file.Write();
    return fmt::format("{}: {} elements, in {}{}{}", levelName, elements, file.path.string(), DescribeNotes(imported),
                       log.Lines());
}

}  // namespace Tandwick
