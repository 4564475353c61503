/*
 * Drives the stock controls, a list popup and the Back key through real finger and key input on an
 * instantiated sheet. A test finds a control by its path, acts on it and reads its state, while a
 * click counter on the sheet's Back button shows whether input got through to it. Popups are
 * opened on top of the sheet, so the same counter tells which of the two answered.
 */
#include "Engine/Ui/Controls/Dropdown.h"
#include "Engine/Ui/Controls/Slider.h"
#include "Engine/Ui/Controls/TextInput.h"
#include "Engine/Ui/Controls/Toggle.h"
#include "Game/Scenes/Menu/BackButton/BackButton.h"
#include "Game/Scenes/Menu/BackButton/BackButtonListener.h"
#include "Game/Scenes/Menu/Widgets/FlowScaleAnimation.h"
#include "Modules/ServiceLocator/PersistentServices.h"
#include "Support/Fingers.h"
#include "Support/GameTest.h"

namespace Tandwick {
namespace {

class UiKitTest : public WithFingers<GameTest> {
protected:
    UiKitTest() {
        Services::AddPersistent<BackButtonListener>();
        m_sheet = Template<>("KitSheet").Instantiate().FindInChildren("Sheet");
        RunFrame();
        Part<Button>("Back").onClick.Connect(m_scope, [this] { ++m_backClicks; });
    }

    // The path starts at the sheet. Neither lookup is checked before it is dereferenced, so the
    // object has to exist and carry a T.
    template <class T>
    T& Part(std::string_view path) {
        return *m_sheet->Find(path)->Get<T>();
    }

    static SceneObject& OpenListPopup() {
        SceneObject& popup = Template<>("ListPopup").Instantiate();
        for (int day = 1; day <= 20; ++day) {
            SceneObject& row = Template<>("Ui/ListRow").Instantiate(popup.FindInChildren("Items"));
            row.Find("Label")->Get<Text>()->SetText(fmt::format("December {}", day));
            row.Find("Value")->Get<Text>()->SetText(fmt::format("{}/10", 10 - day % 4));
        }
        popup.Get<FlowScaleAnimation>()->PlayAppearance();
        return popup;
    }

    Ref<SceneObject> m_sheet;
    int m_backClicks = 0;
    Scope m_scope;
};

TEST_F(UiKitTest, AButtonSquashesWhileHeldAndIsDeafWhileAGroupSaysSo) {
    const Ref<SceneObject> body = m_sheet->Find("Back/Body");
    Down(MiddleOf(body));
    RunSeconds(0.5f);
    EXPECT_LT(body->LocalScale().y, 0.9f);
    Up(MiddleOf(body));
    // One long frame of a third of a second comes right after the release, and the body must still
    // settle at exactly its resting scale.
    RunFrame(1.0f / 3);
    RunSeconds(0.5f);
    EXPECT_EQ(body->LocalScale(), Vec3(1));
    EXPECT_EQ(m_backClicks, 1);

    m_sheet->Add<CanvasGroup>().interactable = false;
    Tap(body);
    EXPECT_EQ(m_backClicks, 1);
}

TEST_F(UiKitTest, SwitchesFlipButOneTabIsAlwaysOn) {
    Tap(m_sheet->Find("Music"));
    EXPECT_FALSE(Part<Toggle>("Music").IsOn());

    // The second tap on the same tab would switch a plain toggle off, as the tap on Music did. In
    // the group League stays on and Today goes off.
    Tap(m_sheet->Find("Pages/League"));
    Tap(m_sheet->Find("Pages/League"));
    EXPECT_TRUE(Part<Toggle>("Pages/League").IsOn());
    EXPECT_FALSE(Part<Toggle>("Pages/Today").IsOn());
}

TEST_F(UiKitTest, ASliderFollowsTheFingerAndReportsChangesByCodeToo) {
    Slider& slider = Part<Slider>("Volume");
    std::vector<float> reported;
    slider.onValueChanged.Connect(m_scope, [&](float value) { reported.push_back(value); });
    Swipe(MiddleOf(slider.Object()), {1000, 0}, 1);
    // The swipe reports 0.5 where the finger lands and 1 at the end. Raising the range to 2 to 4
    // pushes the value 1 up to 2, and that is reported too; the silent set to 3 adds nothing.
    slider.SetRange(2, 4);
    slider.SetValueWithoutNotify(3);
    EXPECT_THAT(reported, testing::ElementsAre(testing::FloatNear(0.5f, 0.001f), 1, 2));
}

TEST_F(UiKitTest, ADropdownPicksAnOptionAndClosesOnBackOrATapElsewhere) {
    Dropdown& dropdown = Part<Dropdown>("Season");
    Tap(dropdown.Object());
    Tap(dropdown.Object().FindInChildren("Summer"));
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_FALSE(dropdown.IsOpen());

    Tap(dropdown.Object());
    PressBack();
    EXPECT_FALSE(dropdown.IsOpen());
    Tap(dropdown.Object());
    // The tap lands on a real button, yet it may only close the list: the click count below is
    // still 0.
    Tap(m_sheet->Find("Back"));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(m_backClicks, 0);
}

TEST_F(UiKitTest, ATextInputEditsWholeCharactersWhileItHasTheFocus) {
    TextInput& input = Part<TextInput>("Name");
    Tap(input.Object());
    // The line break does not end up in the value. Left puts the caret between ë and y, and
    // Backspace must remove ë whole, although it takes more than one byte in UTF-8; the typed e
    // then gives Zoey.
    Input::PushText("Zoëy\n");
    Input::PushKeyDown(Key::Left);
    Input::PushKeyDown(Key::Backspace);
    Input::PushText("e");
    RunFrame();
    EXPECT_EQ(input.Value(), "Zoey");

    Tap(Vec2(5, 5));
    Input::PushText("!");
    RunFrame();
    EXPECT_EQ(input.Value(), "Zoey");
}

TEST_F(UiKitTest, APopupIgnoresTapsUntilItHasAppearedAndThenScrolls) {
    SceneObject& popup = OpenListPopup();
    int appearances = 0;
    popup.Get<FlowScaleAnimation>()->onAppeared.Connect(m_scope, [&] { ++appearances; });
    RunSeconds(0.2f);
    Tap(popup.FindInChildren("Close"));
    // Starting again sets the scale back to 0 and abandons the first run, which must not report.
    // That is why 0.4 seconds later there is one appearance and not two. The popup being active
    // then also proves that the early tap on Close did nothing.
    popup.Get<FlowScaleAnimation>()->PlayAppearance();
    EXPECT_EQ(popup.Find("Window")->LocalScale().x, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(appearances, 1);
    ASSERT_TRUE(popup.IsActive());

    Swipe({540, 1000}, {540, 1500}, 4);
    RunSeconds(3);
    EXPECT_EQ(popup.GetInChildren<ScrollView>()->NormalizedPosition().y, 0);
    Tap(popup.FindInChildren("Close"));
    EXPECT_FALSE(popup.IsActive());
}

TEST_F(UiKitTest, BackClosesThePopupFirstAndSwallowsAQuickSecondPress) {
    const SceneObject& popup = OpenListPopup();
    PressBack();
    EXPECT_FALSE(popup.IsActive());
    EXPECT_EQ(m_backClicks, 0);

    // Of two presses in immediate succession just one reaches the button. A second later a press
    // counts again.
    PressBack();
    PressBack();
    EXPECT_EQ(m_backClicks, 1);
    RunSeconds(1);
    PressBack();
    EXPECT_EQ(m_backClicks, 2);
}

TEST_F(UiKitTest, BackGoesByPriorityAndPassesOverButtonsThatCannotBePressed) {
    SceneObject& popup = OpenListPopup();
    popup.FindInChildren("Close")->Get<Button>()->interactable = false;
    SceneObject& urgent =
        Spawn(R"json({"BackButton": {"priority": 1, "onClickedEvent": "/.SetActive(false)"}})json", m_sheet);
    // As first sibling it cannot win by its place in the hierarchy, so only the priority of 1 puts
    // it ahead of the popup and the sheet.
    urgent.SetAsFirstSibling();
    PressBack();
    EXPECT_FALSE(urgent.IsActive());
    EXPECT_EQ(m_backClicks, 0);

    // The urgent button has switched itself off and Close is not interactable, so the press passes
    // the open popup and lands on the sheet.
    PressBack();
    EXPECT_TRUE(popup.IsActive());
    EXPECT_EQ(m_backClicks, 1);
}

}  // namespace
}  // namespace Tandwick
