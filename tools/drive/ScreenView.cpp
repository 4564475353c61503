/*
 * Answers questions about the screen by asking the engine anew at each call and keeping nothing
 * between calls, so an answer holds only for the moment it was given. Texts come from TextElement,
 * what can be tapped from EventSystem, and sprites and controls from the open scenes. The two
 * searches for something to tap start from opposite ends: one from the tappable objects and their
 * paths, the other from the visible texts. Dump joins these sources, with the two layout checks,
 * into one JSON object.
 */
#include "ScreenView.h"

#include "Engine/Animation/SpriteSlot.h"
#include "Engine/Core/Screen.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/TextElement.h"
#include "Engine/Ui/Controls/Slider.h"
#include "Engine/Ui/Controls/Toggle.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ScreenSpace.h"

namespace Tandwick::ScreenView {
namespace {

// The last name must be the object's own. Going up the parents, each match drops one more name
// from the end, and other parents are passed over: for "Popup/Close", Close under Panel under
// Popup matches, with Panel skipped.
bool PathEndsWith(const SceneObject& object, std::string_view names) {
    // Without a slash, rfind gives npos, and adding one wraps to 0, so the whole path is its own
    // last name.
    const auto lastOf = [](std::string_view path) { return path.substr(path.rfind('/') + 1); };
    if (object.Name() != lastOf(names)) {
        return false;
    }
    for (Ref<SceneObject> above = object.Parent(); above && names.find('/') != names.npos; above = above->Parent()) {
        const std::string_view rest = names.substr(0, names.rfind('/'));
        names = above->Name() == lastOf(rest) ? rest : names;
    }
    // A slash still here means that the parents ran out before the names did.
    return names.find('/') == names.npos;
}

// The callback fetches the sprite, as the component types keep it in different places. It is
// called only for components that are active and enabled.
template <class T, class GetSprite>
bool AnyShows(std::string_view name, GetSprite sprite) {
    return std::ranges::any_of(SceneManager::Get().FindAll<T>(), [&](const Ref<T>& shown) {
        return shown->IsActiveAndEnabled() && sprite(*shown).Name().find(name) != name.npos;
    });
}

/// Left, top, right and bottom as fractions of the screen, the way scripts give points.
Vec4 AsFractions(const Rect& pixels) {
    const Vec2 min = pixels.min / Screen::Size();
    const Vec2 max = pixels.max / Screen::Size();
    // Pixels count upwards from the bottom and scripts downwards from the top, so max.y gives the
    // top edge. On a screen 1000 pixels high, a rect from 700 to 900 has its top at 0.1 and its
    // bottom at 0.3.
    return glm::round(Vec4(min.x, 1.0f - max.y, max.x, 1.0f - min.y) * 1000.0f) / 1000.0f;
}

}  // namespace

bool ShowsText(std::string_view text) {
    return std::ranges::any_of(TextElement::FindVisible(),
                               [&](const auto& shown) { return shown.text.find(text) != text.npos; });
}

bool ShowsSprite(std::string_view name) {
    return AnyShows<SpriteRenderer>(
               name, [](const SpriteRenderer& shown) -> const auto& { return shown.sprite; }) ||
           AnyShows<Image>(
               name, [](const Image& shown) -> const auto& { return shown.sprite; }) ||
           AnyShows<SpriteSlot>(
               name, [](const SpriteSlot& shown) -> const auto& { return shown.ShownSprite(); });
}

std::vector<std::string> OverflowingTexts() {
    std::vector<std::string> texts;
    for (const auto& shown : TextElement::FindVisible()) {
        if (shown.overflows || shown.splitsWord) {
            texts.push_back(shown.text);
        }
    }
    return texts;
}

std::vector<std::string> TextsTouchingControls() {
    // What a label must keep clear of a switch or slider beside it, as a share of the screen's width.
    constexpr float kClearance = 0.02f;
    // Toggles and sliders are unrelated types here, so only their scene objects are kept, in one
    // list.
    std::vector<Ref<SceneObject>> controls;
    const auto addShown = [&](const auto& found) {
        for (const auto& control : found) {
            if (control->IsActiveAndEnabled()) {
                controls.push_back(control->Object());
            }
        }
    };
    addShown(SceneManager::Get().FindAll<Toggle>());
    addShown(SceneManager::Get().FindAll<Slider>());

    std::vector<std::string> texts;
    for (const auto& shown : TextElement::FindVisible()) {
        // The margin comes from the width for both axes: on a screen 1000 pixels wide it is 20,
        // upwards and sideways alike.
        const Rect reach = shown.screenBounds.Expanded(Vec2(kClearance * Screen::Size().x));
        // A popup's controls lie over the screen below, not beside its labels.
        const auto touches = [&](const Ref<SceneObject>& control) {
            // A control's own caption, or a control nested in a text, is meant to be close and
            // does not count.
            const bool isPart = shown.object->IsUnder(*control) || control->IsUnder(*shown.object);
            const bool isBeside = shown.object->GetScene() == control->GetScene();
            return isBeside && !isPart && reach.Overlaps(ScreenRectOf(*control));
        };
        // Stops at the first control touched, so a text near several is listed once.
        if (std::ranges::any_of(controls, touches)) {
            texts.push_back(shown.text);
        }
    }
    return texts;
}

// Where several match, the first in the event system's order wins. Longer names narrow the choice.
std::optional<Tappable> FindTappable(std::string_view names) {
    for (const Tappable& tappable : EventSystem::Get().Tappables()) {
        if (PathEndsWith(*tappable.object, names)) {
            return tappable;
        }
    }
    return std::nullopt;
}

std::optional<Tappable> FindTappableLabelled(std::string_view text) {
    const std::vector<Tappable> tappables = EventSystem::Get().Tappables();
    for (const auto& shown : TextElement::FindVisible()) {
        // The label is often a child of what takes the tap, so the search climbs from the text to
        // its nearest tappable ancestor. A text that differs ends the loop at once, and a matching
        // one with nothing tappable above it leaves the search to the next text.
        for (Ref<SceneObject> object = shown.object; object && shown.text == text; object = object->Parent()) {
            if (const auto found = std::ranges::find(tappables, object, &Tappable::object); found != tappables.end()) {
                return *found;
            }
        }
    }
    return std::nullopt;
}

std::string Dump() {
    const auto scenes = SceneManager::Get().OpenScenes();
    JsonWriter json(JsonStyle::Authored);
    json.BeginObject();
    json.Write("scene", scenes.front()->Name());
    // The first open scene is the base and the last is the popup, so with several popups open only
    // the last is named. At least one scene must be open.
    json.Write("popup", scenes.size() > 1 ? std::optional(scenes.back()->Name()) : std::nullopt);

    json.Key("texts");
    json.BeginArray();
    for (const auto& shown : TextElement::FindVisible()) {
        json.String(shown.text);
    }
    json.EndArray();
    json.Write("overflowing", OverflowingTexts());
    json.Write("touchingControls", TextsTouchingControls());

    json.Key("tappable");
    json.BeginArray();
    for (const Tappable& tappable : EventSystem::Get().Tappables()) {
        json.BeginObject();
        json.Write("path", tappable.object->Path());
        json.Write("rect", AsFractions(tappable.screenRect));
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    return json.TakeText();
}

}  // namespace Tandwick::ScreenView
