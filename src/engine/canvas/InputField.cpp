/*
 * Edits one line of UTF-8 text. `Focus` subscribes to text, keys and touches, and `EndEdit` drops
 * those subscriptions. Typing and erasing build a new string and pass it to `SetText`, which
 * stores it, redraws through `Show` and tells subscribers, so the value and the display stay in
 * step.
 */
#include "engine/canvas/InputField.h"

#include <cctype>

namespace engine {
namespace {

constexpr const char* kMaskDot = "\xE2\x80\xA2";  // U+2022
constexpr const char* kCaret = "|";

// In UTF-8 the later bytes of a character have the form 10xxxxxx; counting the others counts
// characters.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

size_t CodePoints(const std::string& text) {
    return size_t(std::ranges::count_if(text, [](char byte) { return !IsContinuationByte(byte); }));
}

}  // namespace

void InputField::OnCreate() {
    onClick.Subscribe(this, [this] { Focus(); });
}

// Otherwise a hidden field would go on taking keys.
void InputField::OnDisable() { EndEdit(); }

void InputField::SetText(std::string text) {
    // An unchanged text raises no event.
    if (text == value) return;
    SetTextWithoutNotify(std::move(text));
    onValueChanged.Emit(value);
}

void InputField::SetTextWithoutNotify(std::string text) {
    value = std::move(text);
    Show();
}

void InputField::Focus() {
    if (isFocused) return;
    isFocused = isSelected = true;
    Input& input = Input::Instance();
    keyboard.push_back(input.onText.Subscribe(this, [this](const std::string& text) { Type(text); }));
    keyboard.push_back(input.onKey.Subscribe(this, [this](Key key) {
        if (key == Key::Backspace) Erase();
        if (key == Key::Enter) EndEdit();
    }));
    keyboard.push_back(input.onFingerDown.Subscribe(this, [this](const Finger& finger) {
        if (!rect.ContainsScreenPoint(finger.position)) EndEdit();
    }));
    Show();
}

void InputField::EndEdit() {
    if (!isFocused) return;
    // Cleared first, so that a nested call returns at once. The event comes last, when the field
    // is ready to be focused again.
    isFocused = isSelected = false;
    for (const Subscription& subscription : std::exchange(keyboard, {})) subscription.End();
    Show();
    onEndEdit.Emit(value);
}

bool InputField::Accepts(const std::string& before, char character) const {
    // `isdigit` is undefined for negative values, which a plain `char` above 0x7F can be.
    const auto byte = static_cast<unsigned char>(character);
    if (character == '<' || (byte < 0x20 && byte != 0)) return false;
    switch (contentType) {
        // A minus is taken only in front, judged by what has been accepted so far: "1-5" becomes
        // "15".
        case ContentType::IntegerNumber: return std::isdigit(byte) || (character == '-' && before.empty());
        case ContentType::DecimalNumber:
            return std::isdigit(byte) || (character == '-' && before.empty()) ||
                   (character == '.' && before.find('.') == std::string::npos);
        case ContentType::Standard:
        case ContentType::Password: return true;
    }
    return false;
}

void InputField::Type(const std::string& characters) {
    std::string typed = std::exchange(isSelected, false) ? "" : value;
    for (const char character : characters) {
        if (!Accepts(typed, character)) continue;
        // The limit is tested where a character begins, so one already started gets its remaining
        // bytes: with a limit of 1, both bytes of "é" go in.
        if (characterLimit > 0 && !IsContinuationByte(character) && int(CodePoints(typed)) >= characterLimit) break;
        typed += character;
    }
    SetText(std::move(typed));
}

void InputField::Erase() {
    if (std::exchange(isSelected, false)) return SetText("");
    if (value.empty()) return;
    // Removes a whole character: the trailing continuation bytes first, then the byte that leads
    // them. "aé" loses two bytes and leaves "a".
    std::string shorter = value;
    while (!shorter.empty() && IsContinuationByte(shorter.back())) shorter.pop_back();
    if (!shorter.empty()) shorter.pop_back();
    SetText(std::move(shorter));
}

void InputField::Show() {
    if (placeholder) placeholder->gameObject.SetActive(value.empty() && !isFocused);
    if (!textComponent) return;
    std::string shown;
    if (contentType == ContentType::Password) {
        for (size_t i = 0; i < CodePoints(value); ++i) shown += kMaskDot;
    } else {
        shown = value;
    }
    // The caret exists in the display alone, not in `value`.
    textComponent->text = isFocused ? shown + kCaret : shown;
}

}  // namespace engine
