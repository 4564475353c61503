/*
 * Finds sprites by name in JSON indices that are read on demand and then kept. LoadAsset and
 * Exists share one SpriteIndex; LoadAsset hands out a copy of the entry and throws when there is
 * none. FromTexture needs no index.
 */
#include "Engine/Graphics/Sprite.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "Engine/Core/Runtime.h"
#include "Engine/Data/Resources.h"
#include "Engine/Graphics/Texture.h"

namespace Tandwick {
namespace {

/// The baker's indices, read one art folder at a time.
class SpriteIndex final : public System {
public:
    /// A name is a folder and a file, or a folder, a sheet and a symbol.
    const Sprite* Find(std::string_view name) {
        // "Ui/Button" is sought in art/Ui/sprites.json. "Ui/Icons/Star" is sought in
        // art/Ui.Icons/sprites.json and, if not there, in art/Ui/sprites.json. The key is the full
        // name in either case.
        const std::filesystem::path folder = std::filesystem::path(name).parent_path();
        ReadFolder(folder.string());
        if (!m_sprites.contains(name)) {
            ReadFolder(folder.parent_path().string());
        }
        const auto found = m_sprites.find(name);
        return found == m_sprites.end() ? nullptr : &found->second;
    }

private:
    void ReadFolder(std::string folder) {
        std::ranges::replace(folder, '/', '.');
        // Marked before the index is looked for, so a folder without one is not searched for
        // again.
        if (!m_foldersRead.insert(folder).second) {
            return;
        }
        if (const auto index = Resources::Find(fmt::format("art/{}/sprites.json", folder.empty() ? "art" : folder))) {
            const JsonDocument document(*index);
            for (const JsonReader& page : document.Root().Items()) {
                ReadPage(page, index->parent_path());
            }
        }
    }

    void ReadPage(const JsonReader& page, const std::filesystem::path& folder) {
        const Vec2i size(page.At("width").As<int>(), page.At("height").As<int>());
        // The sprites of a page share this texture, which gets a path and a size here but no
        // pixels.
        const auto texture =
            std::make_shared<Texture>(folder / page.At("file").String(), size.x, size.y,
                                      Texture::Settings{.repeats = page.At("repeats").Bool(), .mipmapped = true});
        for (const JsonReader& json : page.At("sprites").Items()) {
            const std::string name(json.At("name").String());
            // From page pixels to texture coordinates: on a page of 200 by 100, the rect 50, 20,
            // 100, 40 becomes 0.25, 0.2, 0.5, 0.4, a corner and then a size.
            const Vec4 rect = json.At("rect").As<Vec4>() / Vec4(size, size);
            const Vec4 border = json.At("border").As<Vec4>();
            m_sprites[name] = {.name = name,
                               .texture = texture,
                               .uv = Rect::FromCorner({rect[0], rect[1]}, {rect[2], rect[3]}),
                               .size = json.At("size").As<Vec2>(),
                               .pivot = json.At("pivot").As<Vec2>(),
                               .border = {border[0], border[1], border[2], border[3]},
                               .pixelsPerUnit = json.At("pixelsPerUnit").As<float>()};
        }
    }

    std::set<std::string> m_foldersRead;
    // A map's elements stay in place when others are added, so a pointer from Find outlives the
    // reading of further folders. The transparent comparison lets a string_view be looked up
    // without a copy.
    std::map<std::string, Sprite, std::less<>> m_sprites;
};

}  // namespace

std::shared_ptr<Sprite> Sprite::LoadAsset(std::string_view name) {
    if (const Sprite* sprite = Runtime::Get<SpriteIndex>().Find(name)) {
        return std::make_shared<Sprite>(*sprite);
    }
    throw DataError(fmt::format("There is no sprite {} among the baked art", name));
}

bool Sprite::Exists(std::string_view name) {
    return Runtime::Get<SpriteIndex>().Find(name) != nullptr;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<const Texture> texture) {
    // Measured before the texture is moved from in the next statement.
    const Vec2 size(texture->Width(), texture->Height());
    return std::make_shared<Sprite>(Sprite{.texture = std::move(texture), .size = size});
}

bool Sprite::HasBorder() const {
    return border.left + border.bottom + border.right + border.top > 0;
}

// With the pivot at 0.5, 0.5, a sprite of 200 by 100 at 100 pixels per unit has its corner at -1,
// -0.5 and a size of 2 by 1.
Rect Sprite::Bounds() const {
    return Rect::FromCorner(-pivot * size / pixelsPerUnit, size / pixelsPerUnit);
}

}  // namespace Tandwick
