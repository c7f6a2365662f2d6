// The GUI message: the small command record by which data files and code
// tell a GUI element, a scene object or the game control center ("ENGINE")
// to do something. A plain value type, copied into the lists that hold it
// and passed by reference to receivers; main thread.
//
// Only the record lives here; its XML form is declared with the other GUI
// records of the binding layer, and the GUI delivers it.
#pragma once

#include <cstdint>
#include <string>

#include "objects/UnregisteredMembers.h"

struct GuiMessage {
    // The receiver's name (GUI element, scene object or "ENGINE"); empty for
    // messages handed to a receiver directly.
    std::string target;
    // The message name, e.g. "GBM_VISIBLE".
    std::string name;
    // The code receivers switch on; 0 for an empty or unknown name.
    int32_t code = 0;
    int32_t int1 = 0;
    int32_t int2 = 0;
    float float1 = 0.0f;
    float float2 = 0.0f;
    std::string str1;
    std::string str2;
    std::string str3;
    std::wstring wstr1;
    // Further named parameters (undeclared attributes and child elements).
    UnregisteredMembers parameters;

    GuiMessage() = default;
    explicit GuiMessage(int32_t c) : code(c) {}
    GuiMessage(int32_t c, int32_t i1, int32_t i2) : code(c), int1(i1), int2(i2) {}
    GuiMessage(int32_t c, int32_t i1, int32_t i2, float f1, float f2)
        : code(c), int1(i1), int2(i2), float1(f1), float2(f2)
    {
    }
    GuiMessage(int32_t c, int32_t i1, int32_t i2, float f1, float f2, const std::string& s1, const std::string& s2)
        : code(c), int1(i1), int2(i2), float1(f1), float2(f2), str1(s1), str2(s2)
    {
    }
    GuiMessage(int32_t c, float f1, float f2) : code(c), float1(f1), float2(f2) {}
    GuiMessage(int32_t c, const std::string& s1, const std::string& s2) : code(c), str1(s1), str2(s2) {}
};
