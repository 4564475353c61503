/*
 * Shrinks a body to nothing and later grows it back, together with a bubble that holds it and
 * snails that sit on it. Hide records each object's scale and each sprite's draw order before
 * changing them; Show grows the scales back, and a delayed Restore returns the draw orders and
 * empties the records. The m_isHidden flag makes repeated calls of either do nothing.
 */
#include "Game/Scenes/Gameplay/GameplayElements/BambooChute/BambooChuteTarget.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bubble/Bubble.h"
#include "Game/Scenes/Gameplay/GameplayElements/Snail/Snail.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/FloatingObject.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(BambooChuteTarget);

constexpr float kScaleSeconds = 0.2f;
constexpr float kRestoreAfterSeconds = 0.3f;
/// Both are above the chute.
constexpr int kBodyDrawOrder = 46;
constexpr int kAttachmentDrawOrder = 47;

}  // namespace

void BambooChuteTarget::Hide() {
    if (std::exchange(m_isHidden, true)) {
        return;
    }
    // After a recent Show the delayed restore may still be waiting. Finishing it now puts back the
    // real scales and draw orders; otherwise Shrink would record half-grown or raised ones as the
    // originals.
    m_restoring.Cancel();
    Restore();
    Shrink(Object(), kBodyDrawOrder);
    if (const Ref<Bubble> bubble = Bubble::FindHolding(Object())) {
        Shrink(*bubble->visuals(), kAttachmentDrawOrder);
    }
    for (const Snail& snail : ObjectTracker::Get<Snail>()) {
        if (snail.target() && &snail.target()->Object() == &Object()) {
            Shrink(*snail.visuals(), kAttachmentDrawOrder);
        }
    }
}

void BambooChuteTarget::Show() {
    if (!std::exchange(m_isHidden, false)) {
        return;
    }
    for (const auto& [transform, scale] : m_hiddenTransforms) {
        // Ends a shrink that is still running, so that it does not compete with the growth.
        Tweens::Complete(transform);
        Tweens::Scale(transform, scale, kScaleSeconds).SetEase(Ease::OutCubic);
    }
    m_restoring = Run(RestoreLater());
}

void BambooChuteTarget::Shrink(SceneObject& element, int drawOrder) {
    // The scale is read on the next line and must not be one from the middle of a tween.
    Tweens::Complete(element);
    m_hiddenTransforms.push_back({element, element.LocalScale()});
    Tweens::Scale(element, 0.0f, kScaleSeconds).SetEase(Ease::OutCubic);
    for (const Ref<SpriteRenderer>& sprite : element.GetAllInChildren<SpriteRenderer>()) {
        m_hiddenSprites.push_back({sprite, std::exchange(sprite->sortingOrder, drawOrder)});
    }
}

Task<> BambooChuteTarget::RestoreLater() {
    // The wait of 0.3 seconds outlasts the 0.2 of the growth, so sprites keep their raised order
    // until they are full size.
    co_await Seconds(kRestoreAfterSeconds);
    Restore();
}

void BambooChuteTarget::Restore() {
    // The exchange leaves the list empty, so that a second Restore has nothing to undo and the
    // next Hide starts afresh.
    for (const auto& [sprite, drawOrder] : std::exchange(m_hiddenSprites, {})) {
        if (sprite) {
            sprite->sortingOrder = drawOrder;
        }
    }
    for (const HiddenTransform& hidden : std::exchange(m_hiddenTransforms, {})) {
        Tweens::Complete(hidden.transform);
    }
}

}  // namespace Tandwick
