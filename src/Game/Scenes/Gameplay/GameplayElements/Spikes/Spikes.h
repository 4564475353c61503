#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

BOOST_DEFINE_ENUM_CLASS(SpikesType, Spikes3, Spikes5, Spikes7, Spikes9)

/// A strip of tacks. It only names its length, for miniatures: DestroyCandyOnCollision makes it deadly.
class Spikes final : public Component {
public:
    SpikesType Type() const { return m_type; }

private:
    void OnCreate() override;

    SpikesType m_type = SpikesType::Spikes3;

    COMPONENT(Spikes, Component, (m_type))
};

}  // namespace Tandwick
