#include "Platform/Orvane/Sheets/ProfileSheet.h"

#include "Platform/Orvane/Embedded/EmbeddedPlatform.h"

namespace Tandwick::Orvane {
namespace {

ProfileStore& Profiles() {
    return EmbeddedPlatform::Get().profiles();
}

}  // namespace

REGISTER_COMPONENT(ProfileSheet);

void ProfileSheet::ShowList() {
    m_editor->SetActive(false);
    m_list->SetActive(true);
    m_rows->DestroyChildren();
    for (const Profile& profile : Profiles().LocalProfiles()) {
        m_rowTemplate.Instantiate(m_rows).Show(profile);
    }
}

void ProfileSheet::BeginRename() {
    const Profile own = Profiles().Find(EmbeddedPlatform::Get().playerId()).value();
    ShowEditor(own.playerId, own.handle);
}

void ProfileSheet::BeginAdd() {
    ShowEditor({}, {});
}

void ProfileSheet::CheckName() {
    const ProfileStore::HandleProblem problem = Profiles().CheckHandle(m_name->Value(), m_editedId);
    m_nameTaken->SetActive(problem == ProfileStore::HandleProblem::Taken);
    m_save->interactable = problem == ProfileStore::HandleProblem::None;
}

void ProfileSheet::SaveName() {
    CheckName();
    if (!m_save->interactable) {
        m_name->SetFocused(true);
        return;
    }
    if (m_editedId.empty()) {
        Profiles().Add(m_name->Value(), ProfileStore::Kind::Local);
    } else {
        Profiles().Rename(m_editedId, m_name->Value());
    }
    ShowList();
}

void ProfileSheet::Back() {
    if (m_editor->IsActive()) {
        ShowList();
    } else {
        Close();
    }
}

void ProfileSheet::ShowEditor(std::string editedId, std::string handle) {
    m_editedId = std::move(editedId);
    m_list->SetActive(false);
    m_editor->SetActive(true);
    m_name->SetValue(std::move(handle));
    m_name->SetFocused(true);
    CheckName();
}

}  // namespace Tandwick::Orvane
