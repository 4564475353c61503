// The commands that do what a player does.

#include "Driver.h"
#include "Engine/Input/Input.h"
#include "ScreenView.h"

namespace Tandwick {
namespace {

/// Waits until the object can be tapped and has come to rest, or has had a second to do so.
Vec2 AwaitTapPoint(Driver& driver, Arguments& arguments) {
    // Asked before Word takes the argument: a quoted target is looked up by its label, an unquoted
    // one by FindTappable.
    const auto find = arguments.NextIsQuoted() ? ScreenView::FindTappableLabelled : ScreenView::FindTappable;
    const std::string target = arguments.Word();
    std::optional<Vec2> point;
    float secondsInReach = 0.0f;
    const auto isReady = [&] {
        const std::optional<Tappable> found = find(target);
        // Stores this check's point and hands back the last one. An object that disappears resets
        // both the point and the time in reach, so it has to be found in two checks in a row.
        const auto previous = std::exchange(point, found ? std::optional(found->point) : std::nullopt);
        secondsInReach = point ? secondsInReach + driver.FrameSeconds() : 0.0f;
        // Less than one unit of movement between checks counts as rest. An object that keeps
        // moving is accepted after more than a second in reach, or the wait would run out of
        // patience.
        return point && previous && (Distance(*point, *previous) < 1.0f || secondsInReach > 1.0f);
    };
    driver.RunUntil(isReady, fmt::format("'{}' to tap", target));
    // RunUntil returns only when isReady held, and throws otherwise, so the point is set here.
    return *point;
}

void Tap(Driver& driver, Arguments& arguments) {
    driver.Tap(arguments.NextIsNumber() ? arguments.Point() : AwaitTapPoint(driver, arguments));
}

void Swipe(Driver& driver, Arguments& arguments) {
    // Read in separate statements, since C++ does not fix the order in which a call's arguments
    // are evaluated.
    const Vec2 from = arguments.Point();
    const Vec2 to = arguments.Point();
    driver.Swipe(from, to, arguments.Number());
}

// The push function is a template argument, so "down" and "move" share this body and still fit the
// table as plain functions. The finger stays down across commands until "up" lifts it.
template <void (*Push)(int, Vec2)>
void PlaceFinger(Driver& driver, Arguments& arguments) {
    const int finger = arguments.Integer();
    Push(finger, arguments.Point());
    driver.RunFrame();
}

void Up(Driver& driver, Arguments& arguments) {
    const int finger = arguments.Integer();
    const auto touches = Input::Touches();
    const auto touch = std::ranges::find(touches, finger, &Touch::fingerId);
    // The finger is lifted where it is, so the script gives no point; without a touch there is no
    // position to use.
    if (touch == touches.end()) {
        throw CommandError("that finger is not down");
    }
    Input::PushPointerUp(finger, touch->position);
    driver.RunFrame();
}

void Wheel(Driver& driver, Arguments& arguments) {
    const Vec2 position = arguments.Point();
    Input::PushWheel(position, Vec2(0.0f, arguments.Number()));
    driver.RunFrame();
}

void Type(Driver& driver, Arguments& arguments) {
    Input::PushText(arguments.Word());
    driver.RunFrame();
}

void PressKey(Driver& driver, Arguments& arguments) {
    static const std::map<std::string, Key> kKeys{{"enter", Key::Enter},
                                                  {"backspace", Key::Backspace},
                                                  {"left", Key::Left},
                                                  {"right", Key::Right},
                                                  {"l", Key::L}};
    const auto key = kKeys.find(arguments.Word());
    if (key == kKeys.end()) {
        throw CommandError(fmt::format("expected one of: {}", fmt::join(std::views::keys(kKeys), " ")));
    }
    Input::PushKeyDown(key->second);
    driver.RunFrame();
    // The key is held for one frame. Its release is queued after that frame, for whichever command
    // runs the next one.
    Input::PushKeyUp(key->second);
}

void Back(Driver& driver, Arguments&) {
    Input::PushBack();
    driver.RunFrame();
}

const Command kCommands[] = {
    {"tap", Tap},
    {"swipe", Swipe},
    {"down", PlaceFinger<Input::PushPointerDown>},
    {"move", PlaceFinger<Input::PushPointerMove>},
    {"up", Up},
    {"wheel", Wheel},
    {"type", Type},
    {"key", PressKey},
    {"back", Back},
};

}  // namespace
}  // namespace Tandwick
