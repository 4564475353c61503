#pragma once

#include "Engine/Scene/Template.h"
#include "Engine/Ui/Controls/TextInput.h"
#include "Platform/Orvane/Sheets/OrvaneSheet.h"
#include "Platform/Orvane/Sheets/ProfileRow.h"

namespace Tandwick::Orvane {

/// Lists the profiles of this machine. Its second page takes a name, for the current player or for a new one.
class ProfileSheet final : public OrvaneSheet {
public:
    void ShowList();
    void BeginRename();
    void BeginAdd();
    void CheckName();
    void SaveName();

    void Back() override;

private:
    void OnCreate() override { ShowList(); }
    void ShowEditor(std::string editedId, std::string handle);

    Ref<SceneObject> m_list;
    Ref<SceneObject> m_rows;
    Template<ProfileRow> m_rowTemplate;
    Ref<SceneObject> m_editor;
    Ref<TextInput> m_name;
    Ref<SceneObject> m_nameTaken;
    Ref<Control> m_save;

    /// Empty while a new player is being named.
    std::string m_editedId;

    COMPONENT(ProfileSheet, OrvaneSheet, (m_list, m_rows, m_rowTemplate, m_editor, m_name, m_nameTaken, m_save),
              (ShowList, BeginAdd, CheckName, SaveName))
};

}  // namespace Tandwick::Orvane
