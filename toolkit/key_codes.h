// The keys as a form's OnKeyDown sees them: virtual key codes and the state
// of the Shift, Ctrl and Alt keys.
#pragma once

#include <cstdint>
#include <functional>

#include "component.h"

namespace velmaro::toolkit {

// Shift, Ctrl and Alt held with a key, as bits; 0 for none.
using TShiftState = uint8_t;
inline constexpr TShiftState ssShift = 1;
inline constexpr TShiftState ssAlt = 2;
inline constexpr TShiftState ssCtrl = 4;

// Virtual key codes. Letters and digits are their upper-case ASCII codes
// ('A', '7').
inline constexpr uint16_t VK_BACK = 0x08;
inline constexpr uint16_t VK_TAB = 0x09;
inline constexpr uint16_t VK_RETURN = 0x0D;
inline constexpr uint16_t VK_ESCAPE = 0x1B;
inline constexpr uint16_t VK_SPACE = 0x20;
inline constexpr uint16_t VK_PRIOR = 0x21;  // Page Up
inline constexpr uint16_t VK_NEXT = 0x22;   // Page Down
inline constexpr uint16_t VK_END = 0x23;
inline constexpr uint16_t VK_HOME = 0x24;
inline constexpr uint16_t VK_LEFT = 0x25;
inline constexpr uint16_t VK_UP = 0x26;
inline constexpr uint16_t VK_RIGHT = 0x27;
inline constexpr uint16_t VK_DOWN = 0x28;
inline constexpr uint16_t VK_INSERT = 0x2D;
inline constexpr uint16_t VK_DELETE = 0x2E;
inline constexpr uint16_t VK_F1 = 0x70;  // F2 to F12 follow

// A key pressed: the handler may set Key to 0 to keep the key from the
// control that has the focus.
using TKeyEvent = std::function<void(TObject* Sender, uint16_t& Key, TShiftState Shift)>;

// Wires a method of Object as a key event: KeyHandler(this, &TForm1::FormKeyDown).
template <typename T>
TKeyEvent KeyHandler(T* Object, void (T::*Method)(TObject*, uint16_t&, TShiftState)) {
    return [Object, Method](TObject* Sender, uint16_t& Key, TShiftState Shift) {
        (Object->*Method)(Sender, Key, Shift);
    };
}

}  // namespace velmaro::toolkit
