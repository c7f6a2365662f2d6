// GUI element kinds: `EGuiType`, the kind stored in every GUI element; the
// names that interface files give in a control's "type" attribute
// (`GuiTypeNames`, matched ignoring ASCII letter case); and the value names
// that the log of texts that do not fit prints (`EGuiType_to_str`).
//
// Creating the element of a kind belongs to the GUI framework, which builds
// it on `GuiTypeNames::GetType`; "Palette" is a kind without an element.
//
// Constant data; any thread.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

enum EGuiType : int32_t {
    EGT_Unknown = -1,
    EGT_BackGround = 0,
    EGT_Button = 1,
    EGT_Dialog = 2,
    EGT_CheckBox = 3,
    EGT_StatusCkeck = 4,
    EGT_Text = 5,
    EGT_ListBox = 6,
    EGT_Edit = 7,
    EGT_RichText = 8,
    EGT_MultiElement = 9,
    EGT_Palette = 10,
    EGT_IterateGuiObject = 11,
    EGT_IterateGuiObjectContainer = 12,
    EGT_ClickIterateGuiObject = 13,
    EGT_Box = 14,
    EGT_TextBox = 15,
    EGT_TextBoxAnimation = 16,  // no value name
    EGT_ScrollPanel = 17,       // no value name
    EGT_ImageBox = 18,
    EGT_HintBox = 19,
    EGT_ParticleControllerStatusCheck = 20,
    EGT_ControlSlideButton = 21,
    EGT_ClickerGui = 22,  // type name "ClickerBackObject"
};

class GuiTypeNames {
public:
    // Type names, kinds 0 to 22.
    static constexpr int kCount = 23;

    // The kind of a "type" attribute text, the whole text compared ignoring
    // ASCII letter case ("bUTTON" is a button, "Button " is nothing);
    // EGT_Unknown (-1) for an unknown name, an empty one or null.
    static int GetType(const char* name);
    static int GetType(std::string_view name);
    // The type name of a kind as the table spells it; empty outside 0 to 22.
    static std::string_view GetName(int type);
};

// The value names of the kinds, -1 "EGT_Unknown" to 22 "EGT_ClickerGui";
// kinds 16 and 17 have none.
const std::map<int32_t, std::string_view>& EGuiType_to_str();

// The text the log shows for a kind without a value name.
inline constexpr std::string_view kUnknownGuiTypeText = "Unknown. Should add this type to EGuiType_to_str()";

// The value name of a kind, or kUnknownGuiTypeText.
std::string_view GetGuiTypeValueName(int type);
