#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class CalendarFilledSprite;
class Text;

/// Stars collected out of those there are, as a fraction and a ring; a golden star when they are all there.
class StarsCounter final : public Component {
public:
    void SetStars(int current, int max);

private:
    Ref<Text> m_starsCountText;
    std::string m_starsCountFormat = "{0}/{1}";
    Ref<SceneObject> m_maxStarsImage;
    Ref<SceneObject> m_notMaxStarsImage;
    Ref<CalendarFilledSprite> m_progressBar;

    COMPONENT(StarsCounter, Component,
              (m_starsCountText, m_starsCountFormat, m_maxStarsImage, m_notMaxStarsImage, m_progressBar))
};

}  // namespace Tandwick
