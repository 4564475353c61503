#pragma once

#include <boost/describe/enum.hpp>

#include "Engine/Core/Math.h"

namespace Tandwick {

/// Who is offered a touch first: the lower value.
enum class InputPriority {
    ResultScreen = 3000,
    ShowHintButton = 3001,
    GamePausedLayer = 5000,
    HintPlayer = 5001,
    InGameUI = 7000,
    Axis = 8500,
    Ghost = 9000,
    WaterSink = 9001,
    WaterSource = 9002,
    SuctionCap = 10000,
    Cannon = 10001,
    SliderBouncer = 10002,
    Bubble = 10003,
    Lantern = 10004,
    RopeGun = 10005,
    Rocket = 10006,
    RoboHandPalm = 10007,
    RoboHand4 = 10008,
    RoboHand3 = 10009,
    RoboHand2 = 10010,
    RoboHand1 = 10011,
    SteamPipe = 10012,
    BambooChute = 10013,
    Pump = 10014,
    Slider = 10015,
    Magnet = 10016,
    RotatingRecord = 10017,
    Rope = 10018,
};
BOOST_DESCRIBE_ENUM(InputPriority, ResultScreen, ShowHintButton, GamePausedLayer, HintPlayer, InGameUI, Axis, Ghost,
                    WaterSink, WaterSource, SuctionCap, Cannon, SliderBouncer, Bubble, Lantern, RopeGun, Rocket,
                    RoboHandPalm, RoboHand4, RoboHand3, RoboHand2, RoboHand1, SteamPipe, BambooChute, Pump, Slider,
                    Magnet, RotatingRecord, Rope)

/// An element or in-level button that can be touched. Positions are in level space.
class IInputListener {
public:
    virtual ~IInputListener() = default;

    /// Read once, when the listener is added.
    virtual InputPriority Priority() const = 0;
    /// Returning true takes the pointer: its drags and its touch-up then come here alone.
    virtual bool OnTouchDown(int touchId, Vec2 position) = 0;
    virtual void OnDrag(int /*touchId*/, Vec2 /*from*/, Vec2 /*to*/) {}
    /// Also when a pause or a two-finger scroll takes the pointer away.
    virtual void OnTouchUp(int /*touchId*/, Vec2 /*position*/) {}
};

}  // namespace Tandwick
