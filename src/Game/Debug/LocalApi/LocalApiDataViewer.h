/*
 * Declares the screen for a mock board together with its row and its popup. The viewer owns the
 * flow: it creates rows from a template, gives each one callbacks for its buttons, and opens the
 * popup with a record to edit. The popup knows nothing of boards; it checks its two inputs and
 * emits a record, which the viewer stores.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Debug/LocalApi/LocalApiData.h"

namespace Tandwick {

class Button;
class Dropdown;
class Text;
class TextInput;

/// One row of the viewer's list.
class LocalApiEntryRow final : public Component {
public:
    void Init(const LeaderboardEntry& entry, std::function<void()> onDelete, std::function<void()> onEdit);

private:
    Ref<Text> m_position;
    Ref<Text> m_score;
    Ref<Text> m_playerName;
    Ref<Button> m_deleteButton;
    Ref<Button> m_editButton;

    COMPONENT(LocalApiEntryRow, Component, (m_position, m_score, m_playerName, m_deleteButton, m_editButton))
};

/// Edits one record, and hands it back only when it makes sense.
class LocalApiRecordEditorPopup final : public Component {
public:
    void Open(const LocalApiRecord& record);
    void Close() { Object().SetActive(false); }
    // Returns true when the id isn't blank and the score parses as a whole number. It also updates
    // the error text and the submit button.
    bool ValidateAndUpdateButtons();
    void OnSubmitClicked();

    // Emitted after the popup has hidden itself, with a record built from the inputs.
    Signal<const LocalApiRecord&> onSubmitted;

private:
    Ref<TextInput> m_playerIdInput;
    Ref<TextInput> m_scoreInput;
    Ref<Button> m_submitButton;
    Ref<Text> m_errorText;

    COMPONENT(LocalApiRecordEditorPopup, Component, (m_playerIdInput, m_scoreInput, m_submitButton, m_errorText),
              (Close, ValidateAndUpdateButtons, OnSubmitClicked))
};

/// A screen over all others that lists one of the mock's boards and edits it. Every change is saved at once.
class LocalApiDataViewer final : public Component {
public:
    /// An empty name is the first board's.
    static void Open(std::string leaderboardName);
    // In the order in which the boards are registered; the first one is the default for Open.
    static std::vector<std::string> BoardNames();

    // Nothing needs saving here, as each edit has already been saved.
    void Close() { Object().Destroy(); }
    void OnBoardChosen(int index);
    void OnAddEntryRequest();
    void ValidateResetInputAndUpdateButton();
    void OnResetTimeSubmit();

private:
    void OnStart() override;

    // The reference points into the storage's data, so changes through it are real edits, despite
    // the const. Fetch it anew rather than keep it.
    LocalApiLeaderboardData& Board() const;
    void RespawnAllFromData();
    void AddRow(const LeaderboardEntry& entry, Ref<SceneObject> parent);
    void ShowResetTime();
    void OnDeleteEntryRequest(const LeaderboardEntry& entry);
    void OnEditEntryRequest(const LeaderboardEntry& entry);
    void OnSubmitRequestFromPopup(const LocalApiRecord& record);
    // Neither saves nor rebuilds the rows; the callers do both afterwards.
    void RemoveRecords(const std::string& id);

    Ref<SceneObject> m_contentRoot;
    Template<LocalApiEntryRow> m_entryRowTemplate;
    Ref<SceneObject> m_selfEntryRoot;
    Ref<TextInput> m_resetTimeInput;
    Ref<Button> m_resetTimeButton;
    Ref<LocalApiRecordEditorPopup> m_recordEditorPopup;
    Ref<Dropdown> m_leaderboardsNameDropdown;
    // Selects what Board returns. Open sets it before OnStart, and OnBoardChosen changes it later.
    std::string m_leaderboardName;

    COMPONENT(LocalApiDataViewer, Component,
              (m_contentRoot, m_entryRowTemplate, m_selfEntryRoot, m_resetTimeInput, m_resetTimeButton,
               m_recordEditorPopup, m_leaderboardsNameDropdown),
              (Close, OnBoardChosen, OnAddEntryRequest, ValidateResetInputAndUpdateButton, OnResetTimeSubmit))
};

}  // namespace Tandwick
