/*
 * Turns a level into a miniature for the main menu and makes the level's file name it. The stage
 * loads the level's text, a hidden card lays it out, and the result is written as a template
 * before the level's metadata is edited. That edit splices the raw text instead of writing out a
 * parsed tree, so the rest of the text stays as it was.
 */
#include "Preview.h"

#include <stdexcept>

#include "Engine/Data/Files.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ScreenSpace.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/LevelPreviewGenerator.h"
#include "LevelFile.h"
#include "Stage.h"

namespace Tandwick {
namespace {

/// A card of the main menu, whose notepad area is its part below the date.
constexpr Vec2 kCardSize{760, 1200};
constexpr std::string_view kMiniatureTemplate = "MainMenu/Miniature";
constexpr std::string_view kPreviewFolder = "LevelPreviews";
constexpr std::string_view kPreviewKey = "\"levelPreviewTemplate\"";

/// Where the value of `key` starts, among the members of the object that opens at `object`; npos when it has none.
/// Strings and comments are skipped, so that only the object's own members are found.
std::size_t FindMember(const std::string& text, std::size_t object, std::string_view key) {
    // Depth is 1 directly inside the object and at least 2 in whatever it holds. Seeking b in {
    // "a": { "b": 1 }, "b": 2 } passes over the first b at depth 2 and finds the 2.
    int depth = 0;
    for (std::size_t at = object; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '/' && text.compare(at, 2, "//") == 0) {
            at = text.find('\n', at);
        } else if (c == '"') {
            const std::size_t end = text.find('"', at + 1);
            if (depth == 1 && std::string_view(text).substr(at + 1, end - at - 1) == key) {
                return text.find_first_not_of(" \t\n:", end + 1);
            }
            at = end;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return std::string::npos;
        }
        // A comment or string that nothing closes leaves npos here, which the loop's increment
        // would wrap to 0, starting the scan over from the beginning of the text.
        if (at == std::string::npos) {
            break;
        }
    }
    return std::string::npos;
}

/// Puts a member first in the object that opens at `object`.
void InsertMember(std::string& text, std::size_t object, const std::string& member) {
    // A comma is due only when another member follows: {} becomes { member }, and {"a": 1} becomes
    // { member,"a": 1}.
    const bool isEmpty = text[text.find_first_not_of(" \t\n", object + 1)] == '}';
    text.insert(object + 1, fmt::format(" {}{}", member, isEmpty ? " " : ","));
}

/// Names the miniature in the level's metadata, in place of one it named before.
void NamePreview(LevelFile& file, const std::string& previewName) {
    std::string& text = file.text;
    std::size_t root = 0;
    while (text.compare(root = text.find_first_not_of(" \t\n", root), 2, "//") == 0) {
        root = text.find('\n', root);
    }
    const std::string value = fmt::format("\"{}\"", previewName);
    // The first level of nesting found missing is inserted together with all below it. Each branch
    // makes one edit and returns, so no offset is used after the text has shifted.
    const std::size_t info = FindMember(text, root, "LevelInfo");
    if (info == std::string::npos) {
        return InsertMember(text, root,
                            fmt::format("\"LevelInfo\": {{ \"metadata\": {{ {}: {} }} }}", kPreviewKey, value));
    }
    const std::size_t metadata = FindMember(text, info, "metadata");
    if (metadata == std::string::npos) {
        return InsertMember(text, info, fmt::format("\"metadata\": {{ {}: {} }}", kPreviewKey, value));
    }
    // FindMember compares what stands between the quotes, so the key sheds its own pair.
    const std::size_t old = FindMember(text, metadata, kPreviewKey.substr(1, kPreviewKey.size() - 2));
    if (old == std::string::npos) {
        return InsertMember(text, metadata, fmt::format("{}: {}", kPreviewKey, value));
    }
    text.replace(old, text.find('"', old + 1) + 1 - old, value);
}

/// The card alone, cut out of the screen.
Bitmap PictureOf(const SceneObject& card) {
    const Bitmap screen = Graphics::Capture();
    const Rect rect = ScreenRectOf(card);
    // Both corners are kept on the screen, and `to` is kept from falling below `from`, so the size
    // can't be negative. On a screen 1024 wide, edges at -3.4 and 756.6 become 0 and 757.
    const Vec2i from = glm::clamp(Vec2i(glm::round(rect.min)), Vec2i(0), Vec2i(screen.width, screen.height));
    const Vec2i to = glm::clamp(Vec2i(glm::round(rect.max)), from, Vec2i(screen.width, screen.height));
    Bitmap picture(to.x - from.x, to.y - from.y);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            picture.SetPixel(x, y, screen.GetPixel(from.x + x, from.y + y));
        }
    }
    return picture;
}

// The card stays inactive unless StorePreview needs a picture of it. The generator is added last,
// to a card that already has its size, page and miniature elements.
LevelPreviewGenerator& MakeCard() {
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();
    canvas.RequireRect();
    SceneObject& card = SceneObject::Create("Card", canvas);
    card.SetActive(false);
    card.RequireRect().SetSize(kCardSize);
    card.Add<Image>().sprite = Asset<Sprite>("Ui/Page");
    Template<LevelPreviewElements>(std::string(kMiniatureTemplate)).Instantiate(card);
    return card.Add<LevelPreviewGenerator>();
}

}  // namespace

std::string StorePreview(Stage& stage, const std::string& level,
                         const std::function<void(PreviewGenerationParameters&)>& adjust,
                         const std::filesystem::path& picture) {
    LevelFile file = LevelFile::Read(level);
    const Template<LevelInfo> levelTemplate = stage.Load(file.text, level);
    LevelPreviewGenerator& generator = MakeCard();
    generator.LoadLevel(levelTemplate, file.path.string());
    // Nothing is written before this point, so a level that can't be laid out keeps its file and
    // any earlier miniature.
    if (!generator.IsLevelLoaded()) {
        throw std::runtime_error("no card could be laid out for it");
    }
    adjust(generator.generationParameters());
    generator.Regenerate();

    const std::string previewName =
        fmt::format("{}/{}", kPreviewFolder, std::filesystem::path(level).filename().replace_extension().string());
    // Two steps up from templates/MainMenu/Miniature.json is the templates folder itself, so the
    // new file lands in the same tree as the template it was made from.
    const std::filesystem::path templates =
        Resources::Require(fmt::format("templates/{}.json", kMiniatureTemplate)).parent_path().parent_path();
    const std::filesystem::path templateFile = templates / (previewName + ".json");
    const std::string text = generator.WriteMiniature();
    std::filesystem::create_directories(templateFile.parent_path());
    WriteFile(templateFile,
              fmt::format("// The miniature of {} on its card, made by tandwick-levels preview.\n{}\n", level, text));
    NamePreview(file, previewName);
    file.Write();
    if (!picture.empty()) {
        generator.Object().SetActive(true);
        stage.RunFrame(1 / 60.0f);
        PictureOf(generator.Object()).SavePng(picture);
    }
    const std::size_t pictures = generator.currentPreview()->Object().ChildCount();
    return fmt::format("{}: {} pictures, in {}", level, pictures, templateFile.lexically_normal().string());
}

}  // namespace Tandwick
