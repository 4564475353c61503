#include "Platform/Orvane/Sheets/OrvaneOverlay.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/RectTransform.h"
#include "Platform/Orvane/Embedded/EmbeddedPlatform.h"

namespace Tandwick::Orvane {
namespace {

constexpr float kSlideInSeconds = 0.3f;
constexpr float kSlideOutSeconds = 0.18f;

}  // namespace

REGISTER_COMPONENT(OrvaneOverlay);

void OrvaneOverlay::CloseSheet() {
    if (m_sheet && !std::exchange(m_isClosing, true)) {
        m_sliding = Run(SlideOut());
    }
}

void OrvaneOverlay::OnUpdate() {
    if (m_sheet && Input::WasKeyPressed(Key::Escape)) {
        Input::ConsumeKey(Key::Escape);
        m_sheet->Back();
    }
}

void OrvaneOverlay::Present(OrvaneSheet& sheet) {
    const Ref<OrvaneSheet> replaced = std::exchange(m_sheet, sheet);
    m_isClosing = false;
    m_sliding = Run(SlideIn());
    if (replaced) {
        replaced->Object().Destroy();
    } else {
        EmbeddedPlatform::Get().OnOrvaneUIShown.Emit();
    }
}

Task<> OrvaneOverlay::SlideIn() {
    Tweens::Kill(m_slider);
    Tweens::Kill(m_shade);
    m_shade->Object().SetActive(true);
    m_shade->interactable = true;
    m_slider->RequireRect().SetAnchoredPosition({0.0f, HiddenY()});
    Tweens::Fade(m_shade, 1.0f, kSlideInSeconds / 2.0f);
    co_await Tweens::MoveAnchoredY(m_slider, 0.0f, kSlideInSeconds).SetEase(Ease::OutCubic);
}

Task<> OrvaneOverlay::SlideOut() {
    Tweens::Kill(m_slider);
    Tweens::Kill(m_shade);
    m_shade->interactable = false;
    Tweens::Fade(m_shade, 0.0f, kSlideOutSeconds).SetEase(Ease::InQuad);
    co_await Tweens::MoveAnchoredY(m_slider, HiddenY(), kSlideOutSeconds).SetEase(Ease::InQuad);
    m_sheet->Object().Destroy();
    m_shade->Object().SetActive(false);
    EmbeddedPlatform::Get().OnOrvaneUIHidden.Emit();
}

float OrvaneOverlay::HiddenY() const {
    return -m_sheet->UiRect().Size().y;
}

}  // namespace Tandwick::Orvane
