#include "Game/Startup/StoredDataNotices.h"

#include "Engine/Core/Application.h"
#include "Engine/Storage/Preferences.h"
#include "Game/GameProgress/AllPlayersProgress.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Shared/Notices/Notices.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {
namespace {

/// Where the progress was kept: the damaged file, or the preferences, which hold the texts that did not read.
std::optional<std::filesystem::path> WhereProgressWasKeptAside() {
    if (std::optional<std::filesystem::path> file = Preferences::KeptAside()) {
        return file;
    }
    if (Services::Get<IStorage>().WasKeptAside<AllPlayersProgress>()) {
        return Application::DataFolder() / "preferences.db";
    }
    return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(StoredDataNotices);

void StoredDataNotices::OnStartupFinished() {
    if (std::exchange(m_toldOfKeptAside, true)) {
        return;
    }
    const std::optional<std::filesystem::path> where = WhereProgressWasKeptAside();
    // A player who is past the tutorial has had their progress brought back by the cloud copy.
    if (!where || Services::Get<OrvaneController>().TutorialIsPassed()) {
        return;
    }
    m_notices->Show({.title = "NOTICE_PROGRESS_KEPT_ASIDE_TITLE",
                     .message = "NOTICE_PROGRESS_KEPT_ASIDE",
                     .arguments = [path = where->string()] { return std::vector{path}; }});
}

void StoredDataNotices::OnCreate() {
    m_notices = Object().Get<Notices>();
    m_onSavesFailChanged = Preferences::OnSavesFailChanged().Connect([this](bool fail) { OnSavesFailChanged(fail); });
    OnSavesFailChanged(Preferences::SavesFail());
}

void StoredDataNotices::OnSavesFailChanged(bool fail) {
    if (fail && !std::exchange(m_toldOfFailingSaves, true)) {
        m_notices->Show({.title = "NOTICE_CANNOT_SAVE_TITLE", .message = "NOTICE_CANNOT_SAVE"});
    }
}

}  // namespace Tandwick
