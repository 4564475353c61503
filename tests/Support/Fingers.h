/*
 * Turns finger and back-button actions into Input events, and runs one frame after each event so
 * that the game gets to act on it before the call returns. Taps, drags and swipes are chains of
 * these single steps, which fixes their length: a swipe over 10 frames runs 12, for the press, ten
 * moves and the release.
 */
#pragma once

#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/ScreenSpace.h"
#include "Support/EngineTest.h"

namespace Tandwick {

/// Gives a fixture a finger, on a screen whose pixels are canvas units.
template <class Base = EngineTest>
class WithFingers : public Base {
protected:
    WithFingers() { Screen::SetSize(Canvas::kDesignResolution); }

    static Vec2 MiddleOf(Ref<SceneObject> object) { return ScreenRectOf(*object).Center(); }

    void Down(Vec2 point, int finger = 0) {
        Input::PushPointerDown(finger, point);
        this->RunFrame();
    }

    void Move(Vec2 point, int finger = 0) {
        Input::PushPointerMove(finger, point);
        this->RunFrame();
    }

    void Up(Vec2 point, int finger = 0) {
        Input::PushPointerUp(finger, point);
        this->RunFrame();
    }

    void Tap(Vec2 point) {
        Down(point);
        Up(point);
    }

    void Tap(Ref<SceneObject> object) { Tap(MiddleOf(object)); }

    /// Leaves the finger down.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Down(from);
        // Counting from 1 puts the last move exactly on `to`: with 4 frames the finger stops at
        // 0.25, 0.5, 0.75 and 1 of the way.
        for (int frame = 1; frame <= frames; ++frame) {
            Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        }
    }

    void Swipe(Vec2 from, Vec2 to, int frames = 10) {
        Drag(from, to, frames);
        Up(to);
    }

    void PressBack() {
        Input::PushBack();
        this->RunFrame();
    }
};

}  // namespace Tandwick
