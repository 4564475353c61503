#pragma once

#include <map>
#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Tandwick {

class Image;

/// What moves in front of each background picture, by the picture's name.
struct BackgroundWeatherConfig {
    std::map<std::string, Template<>> byPicture;

    RECORD(BackgroundWeatherConfig, (byPicture))
};

/// Keeps the weather that belongs to an image's picture on top of it, measured in the picture's own units.
class BackgroundWeather final : public Component {
private:
    void OnLateUpdate() override;

    void ChangeTo(const std::string& picture);

    Ref<Image> m_image;
    std::string m_picture;

    COMPONENT(BackgroundWeather, Component, (m_image))
};

}  // namespace Tandwick
