#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Notices;

/// Tells the player, in a notice over every screen, that their progress cannot be saved while saves fail, and that
/// saved progress could not be read and was kept aside when no cloud copy brought it back. Each is told once a run.
class StoredDataNotices final : public Component {
public:
    /// Once the start-up has done all that it waits for, the cloud copy included.
    void OnStartupFinished();

private:
    void OnCreate() override;
    void OnSavesFailChanged(bool fail);

    Ref<Notices> m_notices;
    bool m_toldOfFailingSaves = false;
    bool m_toldOfKeptAside = false;
    Subscription m_onSavesFailChanged;

    COMPONENT(StoredDataNotices, Component, (m_notices))
};

}  // namespace Tandwick
