/*
 * Reads the mock's data from the preferences on first use and keeps it in a Store that later calls
 * share. Saving copies the data and turns the copy into JSON on a worker thread; the Store
 * collects the text in the SceneLoad phase of a frame or at shutdown.
 */
#include "Game/Debug/LocalApi/LocalApiDataStorage.h"

#include <future>

#include "Engine/Core/Runtime.h"
#include "Engine/Data/Codec.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Game/Services/Friends/FriendsEventService.h"
#include "Game/Services/Friends/FriendsQuestService.h"
#include "Game/Services/Friends/IFriendsService.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick::LocalApiDataStorage {
namespace {

constexpr std::string_view kKey = "localApi.data";

struct Store final : System {
    std::optional<LocalApiData> data;
    /// Of the latest save only, so an older one can never land after it.
    std::future<std::string> document;

    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::SceneLoad) {
            FinishSaving();
        }
    }

    void OnShutdown() override { FinishSaving(); }

    // Waits for the text if the worker is still busy. Taking it empties the future, so later
    // frames do nothing until the next Save.
    void FinishSaving() {
        if (document.valid()) {
            Preferences::SetString(kKey, document.get());
            Preferences::Save();
        }
    }
};

LocalApiData Load() {
    const auto& boards = Services::Get<OrvaneLeaderboards>();
    const std::string text = Preferences::GetString(kKey);
    if (text.empty() || text == "{}") {
        return LocalApiData::CreateEmptyFromOrvaneLeaderboards(boards);
    }
    auto data = FromJson<LocalApiData>(text);
    data.PatchWithExistingStats(boards);
    return data;
}

}  // namespace

LocalApiData& GetData() {
    std::optional<LocalApiData>& data = Runtime::Get<Store>().data;
    // Load runs before emplace, so when it throws the data stays unset and the next call reads the
    // preferences again.
    return data ? *data : data.emplace(Load());
}

void SetData(LocalApiData data) {
    // Assigned before Save asks for the data, so the stored document is replaced without being
    // read, even a damaged one.
    Runtime::Get<Store>().data = std::move(data);
    Save();
}

void Save() {
    // The task owns its copy, so edits made after this call can't race with it. Overwriting a
    // future from std::async waits for its task, so a second quick Save blocks until the first has
    // finished.
    Runtime::Get<Store>().document = std::async(std::launch::async, [copy = GetData()] { return ToJson(copy); });
}

void InvalidateCache() {
    Services::Get<OrvaneLeaderboards>().ResetCache();
    Services::Get<IFriendsService>().InvalidateCache();
    Services::Get<FriendsEventService>().InvalidateCache();
    auto& quest = Services::Get<FriendsQuestService>();
    quest.InvalidateCache();
    quest.InvalidatePreviousCache();
}

void SaveAndInvalidateCache() {
    Save();
    InvalidateCache();
}

}  // namespace Tandwick::LocalApiDataStorage
