/*
 * Declares the collection's scene controller and the settings it is opened with. Whoever switches
 * to this scene fills in the settings, and the controller reads them during its start and again
 * when the player goes back.
 */
#pragma once

#include <optional>

#include "Game/Levels/LevelPackDescription.h"
#include "Game/Scenes/Shared/BackToMenu.h"
#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class CollectionMenuAnimationHelper;
class CollectionSingle;
class CollectionsContainer;
class GameProgress;
class IMonthlyContext;
class Image;
class OrvaneController;
class PlayerProgress;
struct CollectionItemFocusedEvent;
struct Sprite;

/// How the collection is entered.
struct CollectionMenuSettings : SceneSettings {
    /// Opens on the anniversary page, with its celebration.
    bool showAnniversary = false;
    /// The month to open.
    std::optional<LevelPackDescription> selectedPack{};
    // OnBackButtonPressed handles Unknown, MainMenu and Calendar, and throws for other values.
    BackToMenu::Screen backToMenuScreen = BackToMenu::Screen::Unknown;
};

/// The skins that the months' stars unlock, a notepad page for each month.
class CollectionMenuController final : public SceneController<CollectionMenuController, CollectionMenuSettings> {
public:
    static constexpr std::string_view kSceneName = "CollectionMenuScene";

    // Leaves this scene. Both a pressed page and the calendar button come here.
    void ShowCalendar(const LevelPackDescription& levelPack);
    void OnBackButtonPressed();

private:
    void OnAwake() override;
    void OnStart() override;

    // Connects the pages and the entrance animation, then starts the entrance; the order of its
    // steps matters.
    void ShowPages(PlayerProgress& player);
    void ReportVisit(const GameProgress& progress) const;
    bool leadsBackToMainMenu() const;
    void OnItemFocused(const CollectionItemFocusedEvent& event);
    void OnCollectionPressed(CollectionSingle& page);

    Ref<CollectionsContainer> m_collectionsContainer;
    Ref<CollectionMenuAnimationHelper> m_animationHelper;
    Ref<SceneObject> m_confettiEffect;
    Ref<Image> m_backButtonImage;
    Asset<Sprite> m_backButtonSpriteHome;
    Asset<Sprite> m_backButtonSpriteCross;

    // False until the first focus event, which belongs to the entrance and not to the player's
    // scrolling.
    bool m_firedEnterVisualsChange = false;
    Ref<OrvaneController> m_orvane;
    // Borrowed from the service locator in OnAwake and not owned here; it is null before that.
    IMonthlyContext* m_monthlyContext = nullptr;

    COMPONENT(CollectionMenuController, SceneController,
              (m_collectionsContainer, m_animationHelper, m_confettiEffect, m_backButtonImage, m_backButtonSpriteHome,
               m_backButtonSpriteCross),
              (OnBackButtonPressed))
};

}  // namespace Tandwick
