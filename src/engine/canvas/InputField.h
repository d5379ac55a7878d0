#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/input/Input.h"

namespace engine {

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Password };

/// A line of text that the keyboard edits. A tap gives it the keys until Enter or a touch elsewhere ends the edit; its
/// text is selected then, so that the first key replaces it.
/// It takes only what its content type allows, and never "<", so that typed text cannot become markup. A password
/// shows a dot for each character.
class InputField : public Button {
public:
    Ref<Text> textComponent, placeholder;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  ///< 0 for none.

    Subject<const std::string&> onValueChanged;
    Subject<const std::string&> onEndEdit;

    const std::string& GetText() const { return value; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool IsFocused() const { return isFocused; }
    void Focus();
    void EndEdit();

private:
    void OnCreate() override;
    void OnDisable() override;
    void Type(const std::string& characters);
    void Erase();
    bool Accepts(const std::string& before, char character) const;
    void Show();

    std::string value;
    bool isFocused = false, isSelected = false;
    std::vector<Subscription> keyboard;
};

}  // namespace engine
