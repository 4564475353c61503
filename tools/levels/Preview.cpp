#include "Preview.h"

#include "Engine/Data/Files.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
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

/// Names the miniature in the level's metadata, in place of one it named before.
void NamePreview(LevelFile& file, const std::string& previewName) {
    std::string& text = file.text;
    const std::string value = fmt::format("\"{}\"", previewName);
    if (const std::size_t key = text.find(kPreviewKey); key != std::string::npos) {
        const std::size_t start = text.find('"', key + kPreviewKey.size());
        const std::size_t end = text.find('"', start + 1);
        text.replace(start, end + 1 - start, value);
        return;
    }
    const std::string metadata = fmt::format("\"metadata\": {{ {}: {} }}", kPreviewKey, value);
    if (const std::size_t info = text.rfind("\"LevelInfo\": {"); info != std::string::npos) {
        text.insert(info + std::string_view("\"LevelInfo\": {").size(), fmt::format(" {},", metadata));
        return;
    }
    text.insert(text.rfind('}'), fmt::format(",\n  \"LevelInfo\": {{ {} }}\n", metadata));
}

LevelPreviewGenerator& MakeCard() {
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();
    canvas.RequireRect();
    SceneObject& card = SceneObject::Create("Card", canvas);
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
    adjust(generator.generationParameters());
    generator.Regenerate();
    stage.RunFrame(1 / 60.0f);

    const std::string previewName =
        fmt::format("{}/{}", kPreviewFolder, std::filesystem::path(level).filename().replace_extension().string());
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
        Graphics::Capture().SavePng(picture);
    }
    const std::size_t pictures = generator.currentPreview()->Object().ChildCount();
    return fmt::format("{}: {} pictures, in {}", level, pictures, templateFile.lexically_normal().string());
}

}  // namespace Tandwick
