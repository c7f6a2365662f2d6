// The SDL to virtual-key table and the characters keys make.
#include <SDL.h>

#include <cstring>

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/PlatformInternal.h"

namespace {

TEST(PlatformKeys, VirtualKeyTable) {
    struct Case {
        SDL_Keycode key;
        SDL_Scancode scan;
        int vk;
    };
    const Case cases[] = {
        // Letters follow the layout's key code...
        {SDLK_a, SDL_SCANCODE_A, 'A'},
        {SDLK_z, SDL_SCANCODE_Z, 'Z'},
        {SDLK_q, SDL_SCANCODE_A, 'Q'},  // AZERTY: the key where US has A
        {SDLK_m, SDL_SCANCODE_SEMICOLON, 'M'},
        // ...and fall back to the position on layouts without Latin letters.
        {0x0444, SDL_SCANCODE_A, 'A'},
        // Digits by position, whatever the layout puts there.
        {SDLK_1, SDL_SCANCODE_1, '1'},
        {SDLK_AMPERSAND, SDL_SCANCODE_1, '1'},
        {SDLK_9, SDL_SCANCODE_9, '9'},
        {SDLK_0, SDL_SCANCODE_0, '0'},
        // Left and right modifiers collapse.
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16},
        {SDLK_LCTRL, SDL_SCANCODE_LCTRL, 17},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 17},
        {SDLK_LALT, SDL_SCANCODE_LALT, 18},
        {SDLK_RALT, SDL_SCANCODE_RALT, 18},
        {SDLK_F1, SDL_SCANCODE_F1, 112},
        {SDLK_F10, SDL_SCANCODE_F10, 121},
        {SDLK_F12, SDL_SCANCODE_F12, 123},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
        {SDLK_UP, SDL_SCANCODE_UP, 38},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, 96},
        {SDLK_KP_1, SDL_SCANCODE_KP_1, 97},
        {SDLK_KP_9, SDL_SCANCODE_KP_9, 105},
        {SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, 106},
        {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 107},
        {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, 109},
        {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 110},
        {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, 111},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
        {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 186},
        {SDLK_EQUALS, SDL_SCANCODE_EQUALS, 187},
        {SDLK_COMMA, SDL_SCANCODE_COMMA, 188},
        {SDLK_MINUS, SDL_SCANCODE_MINUS, 189},
        {SDLK_PERIOD, SDL_SCANCODE_PERIOD, 190},
        {SDLK_SLASH, SDL_SCANCODE_SLASH, 191},
        {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, 192},
        {SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, 219},
        {SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, 220},
        {SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, 221},
        {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, 222},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
        {SDLK_TAB, SDL_SCANCODE_TAB, 9},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
        {SDLK_INSERT, SDL_SCANCODE_INSERT, 45},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, 46},
        {SDLK_HOME, SDL_SCANCODE_HOME, 36},
        {SDLK_END, SDL_SCANCODE_END, 35},
        {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 33},
        {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 34},
        {SDLK_PAUSE, SDL_SCANCODE_PAUSE, 19},
        {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 20},
        {SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, 144},
        {SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK, 145},
        {SDLK_LGUI, SDL_SCANCODE_LGUI, 91},
        {SDLK_RGUI, SDL_SCANCODE_RGUI, 92},
        {SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, 93},
        // Keys the game has no code for.
        {SDLK_F13, SDL_SCANCODE_F13, 0},
        {SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, 0},
        {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::VirtualKeyFromSdl(c.key, c.scan), c.vk)
            << SDL_GetScancodeName(c.scan) << " / key " << c.key;
}

enum Mods : unsigned { kNone = 0, kShift = 1, kCtrl = 2, kAlt = 4, kCaps = 8 };

TEST(PlatformKeys, ToUnicodeUsLayout) {
    struct Case {
        int vk;
        unsigned mods;
        int chr;
    };
    const Case cases[] = {
        {'A', kNone, 'a'},
        {'A', kShift, 'A'},
        {'A', kCaps, 'A'},
        {'A', kShift | kCaps, 'a'},
        {'Z', kNone, 'z'},
        {'Q', kAlt, 'q'},  // Alt alone changes no character
        {'A', kCtrl, 1},
        {'C', kCtrl | kShift, 3},
        {'Z', kCtrl, 26},
        {'A', kCtrl | kAlt, 0},
        {'1', kCtrl, 0},
        {'1', kNone, '1'},
        {'1', kShift, '!'},
        {'1', kCaps, '1'},  // Caps Lock is for letters only
        {'2', kShift, '@'},
        {'0', kShift, ')'},
        {'9', kShift, '('},
        {186, kNone, ';'},  {186, kShift, ':'},
        {187, kNone, '='},  {187, kShift, '+'},
        {188, kNone, ','},  {188, kShift, '<'},
        {189, kNone, '-'},  {189, kShift, '_'},
        {190, kNone, '.'},  {190, kShift, '>'},
        {191, kNone, '/'},  {191, kShift, '?'},
        {192, kNone, '`'},  {192, kShift, '~'},
        {219, kNone, '['},  {219, kShift, '{'},
        {220, kNone, '\\'}, {220, kShift, '|'},
        {221, kNone, ']'},  {221, kShift, '}'},
        {222, kNone, '\''}, {222, kShift, '"'},
        {32, kNone, 32},
        {32, kShift, 32},
        {8, kNone, 8},
        {9, kShift, 9},
        {13, kNone, 13},
        {27, kNone, 27},
        {96, kNone, '0'},
        {105, kNone, '9'},
        {106, kNone, '*'},
        {107, kNone, '+'},
        {109, kNone, '-'},
        {110, kNone, '.'},
        {111, kNone, '/'},
        // Keys that make no character.
        {16, kShift, 0},
        {17, kCtrl, 0},
        {18, kAlt, 0},
        {20, kCaps, 0},
        {37, kNone, 0},
        {45, kNone, 0},
        {46, kNone, 0},
        {112, kNone, 0},
        {144, kNone, 0},
        {0, kNone, 0},
        {300, kNone, 0},
        {-5, kNone, 0},
    };
    for (const Case& c : cases) {
        uint8_t state[256] = {};
        if (c.mods & kShift)
            state[16] = 0x80;
        if (c.mods & kCtrl)
            state[17] = 0x80;
        if (c.mods & kAlt)
            state[18] = 0x80;
        if (c.mods & kCaps)
            state[20] = 0x01;
        EXPECT_EQ(platform::ToUnicode(c.vk, 0, state), c.chr) << "vk " << c.vk << " mods " << c.mods;
    }
}

}  // namespace
