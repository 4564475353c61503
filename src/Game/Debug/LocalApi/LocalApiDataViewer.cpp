/*
 * Lists one board of the mock as rows, with the local player's own row apart, and edits its
 * records and reset time. Open picks the board, OnStart fills the dropdown, and the rows are built
 * from the stored data. A change edits that data in place, saves it, drops the game's caches and
 * then shows the stored state again. Rows hand their clicks to the viewer through callbacks, and
 * the popup hands back a record through its signal.
 */
#include "Game/Debug/LocalApi/LocalApiDataViewer.h"

#include "Engine/Text/Text.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Controls/Dropdown.h"
#include "Engine/Ui/Controls/TextInput.h"
#include "Game/Debug/LocalApi/LocalApiDataGenerator.h"
#include "Game/Debug/LocalApi/LocalApiDataStorage.h"
#include "Game/Orvane/Leaderboards/LeaderboardModel.h"
#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Utility/Parse.h"

namespace Tandwick {

REGISTER_COMPONENT(LocalApiEntryRow);
REGISTER_COMPONENT(LocalApiRecordEditorPopup);
REGISTER_COMPONENT(LocalApiDataViewer);

namespace {

constexpr std::string_view kDateTemplate = "dd/MM/yyyy HH:mm";

// Strips spaces but no tabs or line breaks. Text of nothing but spaces becomes empty.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// Picks the parts by position, so the length must match the template first. "05/03/2024 14:30"
// becomes "2024-03-05T14:30:00Z".
std::optional<DateTime> ParseResetTime(const std::string& text) {
    if (text.size() != kDateTemplate.size()) {
        return std::nullopt;
    }
    const auto time = DateTime::TryParse(
        fmt::format("{}-{}-{}T{}:00Z", text.substr(6, 4), text.substr(3, 2), text.substr(0, 2), text.substr(11)));
    // The slices skip the separators, so "05-03-2024 14:30" would parse as well. Writing the time
    // back and comparing it turns down such text.
    return time && time->ToString(kDateTemplate) == text ? time : std::nullopt;
}

/// The handle; else the id in brackets, for a record that has no handle to show.
std::string NameOf(const LeaderboardEntry& entry) {
    if (!entry.playerHandle.empty()) {
        return entry.playerHandle;
    }
    return entry.playerId.empty() ? "???" : fmt::format("({})", entry.playerId);
}

void Save() {
    Log::Info("[LocalApiDataViewer] Saving data...");
    LocalApiDataStorage::SaveAndInvalidateCache();
}

}  // namespace

void LocalApiEntryRow::Init(const LeaderboardEntry& entry, std::function<void()> onDelete,
                            std::function<void()> onEdit) {
    m_position->text = std::to_string(entry.position);
    m_score->text = std::to_string(entry.score);
    m_playerName->text = NameOf(entry);
    m_deleteButton->onClick.Connect(*this, std::move(onDelete));
    m_editButton->onClick.Connect(*this, std::move(onEdit));
}

void LocalApiRecordEditorPopup::Open(const LocalApiRecord& record) {
    Object().SetActive(true);
    m_playerIdInput->SetValue(record.id);
    m_scoreInput->SetValue(std::to_string(record.score));
    ValidateAndUpdateButtons();
}

// Shows every problem at once, one on each line, and returns whether there was none. Open calls it
// too, so the button and the error text fit the new record from the start.
bool LocalApiRecordEditorPopup::ValidateAndUpdateButtons() {
    std::vector<std::string_view> errors;
    if (Trimmed(m_playerIdInput->Value()).empty()) {
        errors.push_back("Player ID is empty");
    }
    if (!TryParseLong(m_scoreInput->Value())) {
        errors.push_back("Invalid score value");
    }
    m_errorText->text = fmt::format("{}", fmt::join(errors, "\n"));
    m_submitButton->interactable = errors.empty();
    return errors.empty();
}

void LocalApiRecordEditorPopup::OnSubmitClicked() {
    if (ValidateAndUpdateButtons()) {
        Close();
        // The check above has just parsed this same score, so the result holds a value here. Close
        // only deactivates the popup, and its inputs can still be read.
        onSubmitted.Emit({m_playerIdInput->Value(), *TryParseLong(m_scoreInput->Value())});
    }
}

void LocalApiDataViewer::Open(std::string leaderboardName) {
    LocalApiDataViewer& viewer = Template<LocalApiDataViewer>("Debug/LocalApiDataViewer").Instantiate();
    // Must be set before OnStart, which looks this name up. The fallback needs at least one
    // registered board.
    viewer.m_leaderboardName = leaderboardName.empty() ? BoardNames().front() : std::move(leaderboardName);
    viewer.Object().MakePersistent();
}

std::vector<std::string> LocalApiDataViewer::BoardNames() {
    std::vector<std::string> names;
    for (const auto& model : Services::Get<OrvaneLeaderboards>().registeredModels()) {
        names.push_back(model->leaderboardName());
    }
    return names;
}

void LocalApiDataViewer::OnStart() {
    std::vector<std::string> names = BoardNames();
    // For a name that isn't registered this is the size of the list, which becomes its index once
    // the name is appended: with 5 boards, index 5 of 6.
    const auto shown = std::ranges::find(names, m_leaderboardName) - names.begin();
    if (shown == std::ssize(names)) {
        names.push_back(m_leaderboardName);
    }
    m_leaderboardsNameDropdown->SetOptions(std::move(names));
    // A notification would be needless, as the rows are built at the end of this method anyway.
    m_leaderboardsNameDropdown->SetValueWithoutNotify(static_cast<int>(shown));
    m_recordEditorPopup->onSubmitted.Connect(*this, &LocalApiDataViewer::OnSubmitRequestFromPopup);
    RespawnAllFromData();
}

LocalApiLeaderboardData& LocalApiDataViewer::Board() const {
    // Looked up on each call, so it follows a change of board and data replaced through SetData.
    return LocalApiDataStorage::GetData().GetLeaderboardData(m_leaderboardName);
}

void LocalApiDataViewer::OnBoardChosen(int index) {
    m_leaderboardName = m_leaderboardsNameDropdown->Options().at(index);
    RespawnAllFromData();
}

// Rebuilds both lists from scratch, so callers change the data first. Without a valid entry for
// the local player, the separate area stays empty.
void LocalApiDataViewer::RespawnAllFromData() {
    m_contentRoot->DestroyChildren();
    for (const LeaderboardEntry& entry : Board().AsSortedEntries()) {
        AddRow(entry, m_contentRoot);
    }
    m_selfEntryRoot->DestroyChildren();
    if (const LeaderboardEntry own = Board().GetLocalPlayerEntry(); own.isValid()) {
        AddRow(own, m_selfEntryRoot);
    }
    ShowResetTime();
}

void LocalApiDataViewer::AddRow(const LeaderboardEntry& entry, Ref<SceneObject> parent) {
    // The callbacks keep their own copy of the entry, because the caller's may be a local that is
    // gone by the time of a click.
    m_entryRowTemplate.Instantiate(parent).Init(
        entry, [this, entry] { OnDeleteEntryRequest(entry); }, [this, entry] { OnEditEntryRequest(entry); });
}

void LocalApiDataViewer::ShowResetTime() {
    m_resetTimeInput->SetValue(Board().resetTime ? Board().resetTime->ToString(kDateTemplate) : "");
}

void LocalApiDataViewer::ValidateResetInputAndUpdateButton() {
    const std::string text = Trimmed(m_resetTimeInput->Value());
    // Empty text is allowed, since submitting it clears the reset time.
    m_resetTimeButton->interactable = text.empty() || ParseResetTime(text);
}

void LocalApiDataViewer::OnResetTimeSubmit() {
    const std::string text = Trimmed(m_resetTimeInput->Value());
    // Empty text doesn't parse, so the assignment below clears the reset time. Bad text leaves the
    // board as it was, and ShowResetTime then puts the stored value back into the input.
    if (const auto time = ParseResetTime(text); time || text.empty()) {
        Board().resetTime = time;
    } else {
        Log::Error("[LocalApiDataViewer] Failed to parse time '{}'", text);
    }
    ShowResetTime();
    Save();
}

void LocalApiDataViewer::OnDeleteEntryRequest(const LeaderboardEntry& entry) {
    if (entry.isValid()) {
        RemoveRecords(entry.playerId);
        Save();
        RespawnAllFromData();
    }
}

// The entry dates from when its row was built, so its record may have gone since; the rows are
// then rebuilt. Otherwise the popup gets the record as it is now, not the row's copy.
void LocalApiDataViewer::OnEditEntryRequest(const LeaderboardEntry& entry) {
    if (!entry.isValid()) {
        Log::Error("[LocalApiDataViewer] Can't edit invalid entry");
    } else if (!Board().Has(entry.playerId)) {
        Log::Error("[LocalApiDataViewer] Can't find record for entry");
        RespawnAllFromData();
    } else {
        m_recordEditorPopup->Open(*std::ranges::find(Board().records, entry.playerId, &LocalApiRecord::id));
    }
}

void LocalApiDataViewer::OnAddEntryRequest() {
    const auto isFree = [this](const std::string& name) { return !Board().Has(name); };
    const bool isOnBoard = Board().GetLocalPlayerEntry().isValid();
    // Proposes the local player's id while that player has no entry, and afterwards an invented
    // name that this board doesn't hold yet.
    m_recordEditorPopup->Open(
        {isOnBoard ? LocalApiDataGenerator::GenerateFakeGoodName(isFree) : LocalApiRecord::GetLocalPlayerId()});
}

void LocalApiDataViewer::OnSubmitRequestFromPopup(const LocalApiRecord& record) {
    // Removing first lets adding and editing share this path: submitting an id that is already on
    // the board replaces its record instead of doubling it.
    RemoveRecords(record.id);
    Board().records.push_back(record);
    Log::Info("[LocalApiDataViewer] Added new entry:\n{}", ToJson(record));
    Save();
    RespawnAllFromData();
}

void LocalApiDataViewer::RemoveRecords(const std::string& id) {
    // The removal happens inside the arguments of the log call, so taking out this line would also
    // stop records from being deleted.
    Log::Info("[LocalApiDataViewer] Removed '{0}' entries with id '{1}'", Board().Remove(id), id);
}

}  // namespace Tandwick
