/*
 * Works text fields, scrollbars and a colour picker through simulated touches and keys. The
 * fixture adds widgets under one canvas and sends typed text and key presses straight to Input's
 * signals, so no real keyboard is needed. Whether a field listens depends on the touches before: a
 * tap on it starts the edit, while Enter or a tap elsewhere ends it and adds its text to a shared
 * list.
 */
#include "engine/Ui.h"
#include "engine/canvas/ColorPicker.h"
#include "engine/canvas/InputField.h"
#include "engine/window/Desktop.h"
#include "support/TouchTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Vec2 kMiddle{540, 960};

class WidgetsTest : public support::TouchTest {
protected:
    template <class T>
    T& Add(Vec2 size, Vec2 position = {}, GameObject* parent = nullptr) {
        // Without a parent the widget goes straight under the root canvas.
        GameObject& object = (parent ? *parent : root).AddChild("Widget");
        auto& rect = object.Add<RectTransform>();
        rect.SetSize(size);
        rect.SetAnchoredPosition(position);
        return object.GetOrAdd<T>();
    }
    InputField& AddField(ContentType type, Vec2 position = {}) {
        auto& field = Add<InputField>({400, 100}, position);
        field.contentType = type;
        // The field shows its text through this child, which has to be wired up by hand.
        field.textComponent = Add<Text>({400, 100}, {}, &field.gameObject);
        field.onEndEdit.Subscribe(field, [this](const std::string& text) { ended.push_back(text); });
        return field;
    }
    static void Type(const std::string& text) { Input::Instance().onText.Emit(text); }
    static void Press(Key key) { Input::Instance().onKey.Emit(key); }

    GameObject& root = GameObject::Create("Canvas").Add<Canvas>().gameObject;
    std::vector<std::string> ended;
};

TEST_F(WidgetsTest, AFieldTakesKeysOnlyOnceTappedAndOnlyWhatItsTypeAllows) {
    // Each case holds the type, the keys sent, the text kept and the text shown. An integer keeps
    // a leading minus and its digits, so -1-2.5x becomes -125; a decimal drops its second point; a
    // password shows one dot per character but keeps the real text.
    const std::tuple<ContentType, std::string, std::string, std::string> cases[] = {
        {ContentType::Standard, "a<b>c", "ab>c", "ab>c"},
        {ContentType::IntegerNumber, "-1-2.5x", "-125", "-125"},
        {ContentType::DecimalNumber, "1.2.5", "1.25", "1.25"},
        {ContentType::Password, "s3cret", "s3cret", "\u2022\u2022\u2022\u2022\u2022\u2022"},
    };
    for (const auto& [type, typed, kept, shown] : cases) {
        InputField& field = AddField(type);
        Type("ignored");
        EXPECT_EQ(field.GetText(), "");
        Tap(kMiddle);
        Type(typed);
        EXPECT_EQ(field.GetText(), kept);
        // The bar at the end is the caret, shown during the edit and gone after Enter.
        EXPECT_EQ(field.textComponent->text, shown + "|");
        Press(Key::Enter);
        EXPECT_EQ(field.textComponent->text, shown);
        field.gameObject.Destroy();
        // The frame lets the old field go before the next one takes the same place.
        RunFrames(1);
    }
    EXPECT_THAT(ended, ElementsAre("ab>c", "-125", "1.25", "s3cret"));
}

TEST_F(WidgetsTest, BackspaceTakesAWholeCharacterAndATouchElsewhereEndsTheEdit) {
    InputField& field = AddField(ContentType::Standard);
    field.characterLimit = 3;
    std::vector<std::string> changes;
    field.onValueChanged.Subscribe(field, [&](const std::string& text) { changes.push_back(text); });
    Tap(kMiddle);
    // The limit counts characters and not bytes: three of them are kept, and the accented one
    // takes two bytes in UTF-8. Backspace then removes the l alone.
    Type("h\u00e9llo");
    Press(Key::Backspace);
    EXPECT_EQ(field.GetText(), "h\u00e9");
    Tap({100, 100});
    Tap(kMiddle);
    Type("new");
    EXPECT_EQ(field.GetText(), "new") << "a tapped field's text is selected";
    Tap({100, 100});
    Type("x");
    EXPECT_EQ(field.GetText(), "new") << "no keys after the edit has ended";
    EXPECT_THAT(ended, ElementsAre("h\u00e9", "new"));
    // One notice for each text or key sent, not one for each letter; the replaced selection gives
    // no empty text in between.
    EXPECT_THAT(changes, ElementsAre("h\u00e9l", "h\u00e9", "new"));
}

TEST_F(WidgetsTest, AScrollbarFollowsTheFingerWithinItsTrack) {
    auto& bar = Add<Scrollbar>({800, 60});
    std::vector<float> values;
    bar.onValueChanged.Subscribe(bar, [&](float value) { values.push_back(value); });
    Tap(kMiddle + Vec2{200, 0});
    Drag(kMiddle + Vec2{200, 0}, kMiddle + Vec2{900, 0});
    // The track is 800 wide, so 200 right of its middle is (400 + 200) / 800 = 0.75. Dragging past
    // the end stops at 1.
    EXPECT_FLOAT_EQ(values.front(), 0.75f);
    EXPECT_FLOAT_EQ(bar.Value(), 1);
    // A value that is not a number must not get through to the bar; it becomes 0.
    bar.SetValue(std::nanf(""));
    EXPECT_EQ(bar.Value(), 0);
}

TEST_F(WidgetsTest, APickerGivesBackTheColourItWasSetToAndTellsOfAFingersChange) {
    auto& picker = Add<ColorPicker>({800, 300});
    picker.hue = Add<Scrollbar>({800, 60}, {0, 100}, &picker.gameObject);
    picker.saturation = Add<Scrollbar>({800, 60}, {0, 0}, &picker.gameObject);
    picker.brightness = Add<Scrollbar>({800, 60}, {0, -100}, &picker.gameObject);
    std::vector<Color> heard;
    picker.onColorChanged.Subscribe(picker, [&](Color color) { heard.push_back(color); });
    // Black and white are here because they have no hue of their own, and black no saturation
    // either, yet they must come back unchanged.
    for (const Color color : {Color{1, 0, 0, 1}, Color{0.2f, 0.6f, 0.4f, 1}, Color{0, 0, 0, 1}, Color{1, 1, 1, 1}}) {
        picker.SetColor(color);
        const Color back = picker.GetColor();
        EXPECT_NEAR(back.r, color.r, 1e-5f);
        EXPECT_NEAR(back.g, color.g, 1e-5f);
        EXPECT_NEAR(back.b, color.b, 1e-5f);
    }
    // Setting the colour from code stays silent; a finger's change is what gets told.
    EXPECT_TRUE(heard.empty());
    RunFrames(1);
    Tap(kMiddle + Vec2{-400, -100});  // Brightness to 0.
    // The finger goes down and up on one spot, and that may give one notice only.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].r + heard[0].g + heard[0].b, 0);
}

TEST_F(WidgetsTest, WithoutAWindowTheClipboardIsTheProgramsOwn) {
    Desktop::Instance().SetClipboardText("1,2,3");
    EXPECT_EQ(Desktop::Instance().ClipboardText(), "1,2,3");
}

}  // namespace
}  // namespace engine
