#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Game/GameProgress/GameOptions.h"
#include "Game/GameProgress/RecordOwner.h"
#include "Game/Orvane/PlayerEvents.h"
#include "Platform/Orvane/Records.h"
#include "Platform/Orvane/Reply.h"

namespace Tandwick {

class CloudSaves;
class IStorage;
class PlayerProgress;

namespace Orvane {
class IPlatform;
}  // namespace Orvane

/// Whether the cloud copy could change what the player is shown first.
enum class ShouldWaitForCloudSave { Yes, No, Unknown };

/// Knows who is playing. It logs the player in to the platform, tells `PlayerProgress` who that is, and is the only
/// door to their options.
class OrvaneController final : public Component {
public:
    bool IsLoggedIn() const { return !m_playerId.empty(); }
    const std::string& PlayerId() const { return m_playerId; }
    /// Empty when the platform has none.
    Orvane::Profile GetPlayerProfile() const;
    /// Asks the platform who is playing, unless it is already being asked.
    void LoginIfNecessary();

    /// Logged out, the options last handed out; before any login, ones that are never stored. Change them in place
    /// and commit. Ask again after a wait, as the player may have changed. The progress is `PlayerProgress`'s.
    GameOptions& GetOptions();
    void CommitOptions();
    bool TutorialIsPassed();

    ShouldWaitForCloudSave IsImportantToLoadCloudSaves();
    bool CloudSaveRestorationPending() const;
    void ClearCloudSave();

    /// Whether the screen wants the platform's button. After a login or a sheet it lingers for a moment regardless.
    void SetOrvaneUIButtonVisible(bool visible);
    /// Whether one of the platform's sheets covers the game.
    bool orvaneUIVisible() const { return m_orvaneUIVisible; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Task<> RequestAccess();
    void CheckAccessRequestResult(const Orvane::Reply<std::string>& reply);
    void OnNewPlayerIdReceived(std::string playerId);
    void SetPlayerId(std::string playerId);
    std::string ReadPreferredLanguage() const;
    void AnnouncePlayerChange(bool wasLoggedIn, const std::string& language);
    void OnUserStateChange(const Orvane::AccessChange& change);
    void OnOrvaneUIVisible();
    void OnOrvaneUIHidden();

    Ref<CloudSaves> m_cloudSaves;
    Orvane::IPlatform* m_platform = nullptr;
    IStorage* m_storage = nullptr;
    PlayerProgress* m_player = nullptr;

    std::string m_playerId;
    bool m_accessRequestPending = false;
    bool m_orvaneUIVisible = false;
    bool m_showUIButton = false;
    /// Seconds until the button may be hidden; negative when idle.
    float m_accessButtonTimer = -1.0f;

    RecordOwner m_optionsOwner;
    GameOptions m_detachedOptions;

    COMPONENT(OrvaneController, Component, (m_cloudSaves))
};

}  // namespace Tandwick
