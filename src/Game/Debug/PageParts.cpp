#include "Game/Debug/PageParts.h"

#include "Game/Orvane/OrvaneController.h"

namespace Tandwick {

GameProgress& CurrentProgress() {
    return Services::Get<OrvaneController>().GetProgress();
}

void CommitCurrentProgress() {
    Services::Get<OrvaneController>().CommitProgress();
}

void FieldCheckBox(IContainer& page, std::string title, std::function<bool&()> field) {
    page.CheckBox(std::move(title), field).OnValueChanged([field](bool value) { field() = value; });
}

void FieldSlider(IContainer& page, std::string title, float min, float max, std::function<float&()> field) {
    TitledSlider(page, std::move(title), min, max, field, [field](float value) { field() = value; });
}

void TitledSlider(IContainer& page, std::string title, float min, float max, std::function<float()> getter,
                  std::function<void(float)> setter) {
    page.Label(std::move(title));
    page.FloatSlider(std::move(getter)).MinMax(min, max).OnValueChanged(std::move(setter));
}

}  // namespace Tandwick
