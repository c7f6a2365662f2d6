// Windows virtual-key codes for SDL keys, and the characters keys make.
//
// Key codes stay Windows virtual keys everywhere in the game (settings,
// debug keys, key names), so this is the one table that knows SDL's.
#include <SDL.h>

#include "platform/PlatformInternal.h"

namespace platform {

int VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scan) {
    // Letters follow the layout, so an AZERTY 'A' is 'A'. Layouts without
    // Latin letters fall through to the key's position below.
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + (key - SDLK_a);

    if (scan >= SDL_SCANCODE_A && scan <= SDL_SCANCODE_Z)
        return 'A' + (scan - SDL_SCANCODE_A);
    if (scan >= SDL_SCANCODE_1 && scan <= SDL_SCANCODE_9)
        return '1' + (scan - SDL_SCANCODE_1);
    if (scan >= SDL_SCANCODE_F1 && scan <= SDL_SCANCODE_F12)
        return 112 + (scan - SDL_SCANCODE_F1);
    if (scan >= SDL_SCANCODE_KP_1 && scan <= SDL_SCANCODE_KP_9)
        return 97 + (scan - SDL_SCANCODE_KP_1);

    switch (scan) {
    case SDL_SCANCODE_0: return '0';
    case SDL_SCANCODE_RETURN: return 13;
    case SDL_SCANCODE_KP_ENTER: return 13;
    case SDL_SCANCODE_ESCAPE: return 27;
    case SDL_SCANCODE_BACKSPACE: return 8;
    case SDL_SCANCODE_TAB: return 9;
    case SDL_SCANCODE_SPACE: return 32;

    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return 16;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return 17;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT: return 18;
    case SDL_SCANCODE_PAUSE: return 19;
    case SDL_SCANCODE_CAPSLOCK: return 20;
    case SDL_SCANCODE_LGUI: return 91;
    case SDL_SCANCODE_RGUI: return 92;
    case SDL_SCANCODE_APPLICATION: return 93;

    case SDL_SCANCODE_PAGEUP: return 33;
    case SDL_SCANCODE_PAGEDOWN: return 34;
    case SDL_SCANCODE_END: return 35;
    case SDL_SCANCODE_HOME: return 36;
    case SDL_SCANCODE_LEFT: return 37;
    case SDL_SCANCODE_UP: return 38;
    case SDL_SCANCODE_RIGHT: return 39;
    case SDL_SCANCODE_DOWN: return 40;
    case SDL_SCANCODE_INSERT: return 45;
    case SDL_SCANCODE_DELETE: return 46;

    case SDL_SCANCODE_KP_0: return 96;
    case SDL_SCANCODE_KP_MULTIPLY: return 106;
    case SDL_SCANCODE_KP_PLUS: return 107;
    case SDL_SCANCODE_KP_MINUS: return 109;
    case SDL_SCANCODE_KP_PERIOD: return 110;
    case SDL_SCANCODE_KP_DIVIDE: return 111;
    case SDL_SCANCODE_NUMLOCKCLEAR: return 144;
    case SDL_SCANCODE_SCROLLLOCK: return 145;

    case SDL_SCANCODE_SEMICOLON: return 186;
    case SDL_SCANCODE_EQUALS: return 187;
    case SDL_SCANCODE_COMMA: return 188;
    case SDL_SCANCODE_MINUS: return 189;
    case SDL_SCANCODE_PERIOD: return 190;
    case SDL_SCANCODE_SLASH: return 191;
    case SDL_SCANCODE_GRAVE: return 192;
    case SDL_SCANCODE_LEFTBRACKET: return 219;
    case SDL_SCANCODE_BACKSLASH: return 220;
    case SDL_SCANCODE_RIGHTBRACKET: return 221;
    case SDL_SCANCODE_APOSTROPHE: return 222;
    default: return 0;
    }
}

namespace {

// US layout: what the digit row and the punctuation keys give, without and
// with Shift.
struct Printable {
    int vk;
    char plain, shifted;
};
constexpr Printable kPrintables[] = {
    {'0', '0', ')'}, {'1', '1', '!'}, {'2', '2', '@'}, {'3', '3', '#'}, {'4', '4', '$'},
    {'5', '5', '%'}, {'6', '6', '^'}, {'7', '7', '&'}, {'8', '8', '*'}, {'9', '9', '('},
    {186, ';', ':'}, {187, '=', '+'}, {188, ',', '<'}, {189, '-', '_'}, {190, '.', '>'},
    {191, '/', '?'}, {192, '`', '~'}, {219, '[', '{'}, {220, '\\', '|'}, {221, ']', '}'},
    {222, '\'', '"'},
};

}  // namespace

int ToUnicode(int vk, int scan, const uint8_t state[256]) {
    if (vk <= 0 || vk > 255)
        return 0;
    const bool shift = (state[16] & 0x80) != 0;
    const bool ctrl = (state[17] & 0x80) != 0;
    const bool alt = (state[18] & 0x80) != 0;
    const bool caps = (state[20] & 0x01) != 0;

    switch (vk) {
    case 8: return 8;
    case 9: return 9;
    case 13: return 13;
    case 27: return 27;
    case 32: return 32;
    default: break;
    }
    if (vk >= 96 && vk <= 105)
        return '0' + (vk - 96);
    switch (vk) {
    case 106: return '*';
    case 107: return '+';
    case 109: return '-';
    case 110: return '.';
    case 111: return '/';
    default: break;
    }

    // Ctrl with Alt (AltGr on this layout) makes nothing; Ctrl with a
    // letter makes its control character, with anything else nothing.
    if (ctrl) {
        if (!alt && vk >= 'A' && vk <= 'Z')
            return vk - 'A' + 1;
        return 0;
    }
    if (vk >= 'A' && vk <= 'Z')
        return (shift != caps) ? vk : vk - 'A' + 'a';
    for (const Printable& p : kPrintables) {
        if (p.vk == vk)
            return static_cast<unsigned char>(shift ? p.shifted : p.plain);
    }
    return 0;
}

}  // namespace platform
