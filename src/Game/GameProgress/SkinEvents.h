#pragma once

#include <boost/describe/enum.hpp>
#include <string>

namespace Tandwick {

/// The six places that a month's skins go in.
enum class SkinSlotType { GlumphOutfit, GlumphSeat, GlumphAccessory, Rope, Candy, Hook };
BOOST_DESCRIBE_ENUM(SkinSlotType, GlumphOutfit, GlumphSeat, GlumphAccessory, Rope, Candy, Hook)

/// Posted when the equipped skins have changed, for whatever reason.
struct OnSomeSkinsChanged {};

/// Posted when the player equips a skin of the collection or takes it off.
struct OnSomeSkinSlotEquippedStatusChanged {
    std::string id;
    bool isEquipped = false;
    SkinSlotType slotType = SkinSlotType::GlumphOutfit;
};

}  // namespace Tandwick
