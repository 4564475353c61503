/*
 * Watches the sprite of an image each frame and swaps the child objects when the picture's name
 * changes.
 */
#include "Game/Scenes/Menu/Background/BackgroundWeather.h"

#include "Engine/Ui/Image.h"

namespace Tandwick {

REGISTER_ASSET(BackgroundWeatherConfig);
REGISTER_COMPONENT(BackgroundWeather);

void BackgroundWeather::OnLateUpdate() {
    const Asset<Sprite>& picture = m_image->sprite;
    if (picture) {
        // A picture 540 high shown 1080 high gives a scale of 2, so children can be placed in
        // picture units.
        Object().SetLocalScale(m_image->UiRect().Size().y / picture->size.y);
    }
    if (picture.Name() != m_picture) {
        ChangeTo(picture.Name());
    }
}

void BackgroundWeather::ChangeTo(const std::string& picture) {
    m_picture = picture;
    Object().DestroyChildren();
    const auto config = Resources::Load<BackgroundWeatherConfig>();
    // A picture without an entry simply has no weather.
    if (const auto weather = config->byPicture.find(picture); weather != config->byPicture.end()) {
        weather->second.Instantiate(Object());
    }
}

}  // namespace Tandwick
