/*
 * Shows the sprite that fits the current language. Enabling the component subscribes to language
 * changes and chooses once, and each later change chooses again. The choice falls back in steps,
 * and its result goes through SetSprite to whichever targets are set. FillMissingLanguages stands
 * apart from that path and only edits the list.
 */
#include "Modules/Localization/LocalizedSprite.h"

#include "Modules/Localization/Localization.h"
#include "Modules/Localization/LocalizationDebug.h"

namespace Tandwick {

REGISTER_COMPONENT(LocalizedSprite);

void LocalizedSprite::SetSprite(const Asset<Sprite>& sprite) {
    if (m_image) {
        m_image->sprite = sprite;
    }
    if (m_spriteRenderer) {
        m_spriteRenderer->sprite = sprite;
    }
}

void LocalizedSprite::FillMissingLanguages() {
    const std::vector<Language>& languages = Localization::languages();
    if (languages.empty()) {
        LocalizationDebug::LogError("There are no languages to fill the list with");
        return;
    }
    // With languages en and de, a list of en and fr loses fr here and gains an empty de below,
    // while en keeps its sprite.
    std::erase_if(m_localizedSprites, [&](const LocalizedSpriteInfo& info) {
        return std::ranges::count(languages, info.languageId, &Language::id) == 0;
    });
    for (const Language& language : languages) {
        if (std::ranges::count(m_localizedSprites, language.id, &LocalizedSpriteInfo::languageId) == 0) {
            m_localizedSprites.push_back({language.id});
        }
    }
}

void LocalizedSprite::OnCreate() {
    // A reference that is already set wins; the lookup only fills a gap.
    m_image = m_image ? m_image : Object().Get<Image>();
    m_spriteRenderer = m_spriteRenderer ? m_spriteRenderer : Object().Get<SpriteRenderer>();
}

void LocalizedSprite::OnEnable() {
    Localization::onLanguageChanged().Connect(WhileEnabled(), [this] { ChooseSprite(); });
    // The language may have changed while the component was disabled, so enabling chooses afresh.
    ChooseSprite();
}

void LocalizedSprite::ChooseSprite() {
    const Language& language = Localization::language();
    // Entries without a sprite, such as those FillMissingLanguages adds, count as absent and fall
    // through to the default.
    auto usable = std::views::filter(m_localizedSprites, [](const auto& info) { return bool(info.sprite); });
    if (const auto own = std::ranges::find(usable, language.id, &LocalizedSpriteInfo::languageId);
        own != usable.end()) {
        SetSprite(own->sprite);
    } else if (m_defaultSprite) {
        SetSprite(m_defaultSprite);
    } else if (!usable.empty()) {
        LocalizationDebug::LogError("A valid sprite for a language '{} not found, using a first available one...",
                                    language.name);
        SetSprite(usable.front().sprite);
    } else {
        LocalizationDebug::LogError("A valid sprite for a language '{} not found.", language.name);
    }
}

}  // namespace Tandwick
