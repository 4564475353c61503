/*
 * Puts sliders, check boxes and buttons directly on the live configuration objects for animation
 * speed-up, seasonal visuals and rope wheel feedback. Each widget reads and writes the
 * configuration through a callback, so there is no copy on the page to keep in step. The haptic
 * controls are built once as a shared block and used for both rotation and clamp. Wheels already
 * in the scene are told of changed settings by a separate button.
 */
#include "Engine/Scene/SceneManager.h"
#include "Game/Debug/PageParts.h"
#include "Game/Levels/MonthlyContext/VisualsContextConfig.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/RopeWheelFeedbacksConfig.h"
#include "Game/Scenes/Gameplay/GameplayElements/RopeWheel/RopeWheelFeedbacks.h"
#include "Game/Scenes/Shared/AnimationSpeedUpConfig.h"

namespace Tandwick {
namespace {

RopeWheelFeedbacksConfig& Wheel() {
    return RopeWheelFeedbacksConfig::instance();
}

// Keeps the minimum at or below the maximum whichever slider moved. With a range of 0.2 to 0.5,
// dragging the minimum to 0.8 stores 0.5 and 0.8. The arguments are taken by value because one of
// them is read from a field that this function overwrites.
void SetHapticAmplitudeRange(HapticEmphasis& emphasis, float a, float b) {
    emphasis.minAmplitude = std::min(a, b);
    emphasis.maxAmplitude = std::max(a, b);
}

/// Tunes the feel of the game while it runs. Nothing is stored.
class EffectsDebugMenu final : public ADebugMenu {
    std::string Name() const override { return "Effects"; }

    void Construct(IContainer& page) override {
        page.Label("Animation Speed Up:");
        page.WithBackground(ConstructAnimationSpeedUpConfig);
        page.Label("Seasonal Visuals Config:");
        page.WithBackground(ConstructSeasonalVisualsConfig);
        page.Label("Rope Wheel Effects:");
        page.WithBackground(ConstructRopeWheelEffectsConfig);
    }

    static void ConstructAnimationSpeedUpConfig(IContainer& block) {
        auto& speedUp = Services::Get<AnimationSpeedUpConfig>();
        FieldSlider(block, "Speed Up Factor", 1, 4, [&speedUp]() -> float& { return speedUp.factor; });
        FieldSlider(block, "Persist Time", 0, 2, [&speedUp]() -> float& { return speedUp.persistTime; });
    }

    static void ConstructSeasonalVisualsConfig(IContainer& block) {
        using Config = VisualsContextConfig;
        Config& config = Services::Get<Config>();
        // Adds the same pair of check boxes for one screen. Pointers to members choose the two
        // flags, and the inner callbacks copy those pointers because the parameters are gone by
        // the time a box is used.
        const auto addScreen = [&](const char* title, bool Config::*onEnter, bool Config::*onScrolling) {
            block.Label(title);
            FieldCheckBox(block, "Switch on Enter", [&config, onEnter]() -> bool& { return config.*onEnter; });
            FieldCheckBox(block, "Switch on Scrolling",
                          [&config, onScrolling]() -> bool& { return config.*onScrolling; });
            block.Separator();
        };
        addScreen("Main Menu", &Config::switchInMainMenuOnEnter, &Config::switchInMainMenuOnScrolling);
        addScreen("Outfits Menu", &Config::switchInCollectionsOnEnable, &Config::switchInCollectionsOnScrolling);
        addScreen("Calendar Menu", &Config::switchInCalendarOnEnter, &Config::switchInCalendarOnScrolling);

        block.Button("Reset to default Android").OnClick([&config] {
            // Assigns a whole new configuration: both named flags become false and every other
            // field returns to its default. The object itself stays in place, so the references
            // held by the check boxes remain valid and show the new values.
            config = {.switchInCalendarOnScrolling = false, .switchInMainMenuOnScrolling = false};
        });
        block.Button("Reset to default iOS").OnClick([&config] { config = {}; });
    }

    static void ConstructRopeWheelEffectsConfig(IContainer& block) {
        block.Label("Rotation Feedback:");
        block.WithBackground([](IContainer& rotation) {
            // The lower end stays above zero, so the slider cannot set a threshold of 0 degrees.
            TitledSlider(
                rotation, "Degrees Threshold", 0.1f, 45, [] { return Wheel().rotationFeedbackDegreesThreshold(); },
                [](float degrees) { Wheel().SetRotationFeedbackDegreesThreshold(degrees); });
            TitledSlider(
                rotation, "Degrees Delta To Ignore", 1, 45, [] { return Wheel().degreesDeltaToIgnore(); },
                [](float degrees) { Wheel().SetDegreesDeltaToIgnore(degrees); });
            ConstructHapticSettings(rotation, &RopeWheelFeedbacksConfig::rotationHaptic);
        });
        block.Label("Clamp Feedback:");
        block.WithBackground(
            [](IContainer& clamp) { ConstructHapticSettings(clamp, &RopeWheelFeedbacksConfig::clampHaptic); });
        block.Button("Update settings").OnClick([] {
            // Moving a slider changes only the shared configuration. This calls UpdateSettings on
            // the wheels found at the press, so press it again after further changes.
            for (const auto& wheel : SceneManager::Get().FindAll<RopeWheelFeedbacks>(true)) {
                wheel->UpdateSettings();
            }
        });
    }

    // `which` selects the haptic settings to edit. The widget callbacks copy `haptic`, and with it
    // the member pointer, because they run after this function has returned; each call then goes
    // through Wheel() again.
    static void ConstructHapticSettings(IContainer& parent, HapticEmphasis RopeWheelFeedbacksConfig::*which) {
        const auto haptic = [which]() -> HapticEmphasis& { return Wheel().*which; };
        parent.Label("Haptic:");
        parent.WithBackground([&](IContainer& block) {
            TitledSlider(
                block, "Min Amplitude", 0, 1, [=] { return haptic().minAmplitude; },
                [=](float value) { SetHapticAmplitudeRange(haptic(), value, haptic().maxAmplitude); });
            TitledSlider(
                block, "Max Amplitude", 0, 1, [=] { return haptic().maxAmplitude; },
                [=](float value) { SetHapticAmplitudeRange(haptic(), haptic().minAmplitude, value); });
            FieldSlider(block, "Min Frequency", 0, 1, [=]() -> float& { return haptic().minFrequency; });
            FieldSlider(block, "Max Frequency", 0, 1, [=]() -> float& { return haptic().maxFrequency; });
            block.Button("Play").OnClick([=] { haptic().Play(); });
        });
    }
};

REGISTER_DEBUG_MENU(EffectsDebugMenu);

}  // namespace
}  // namespace Tandwick
