#include "objects/names/GuiTypeNames.h"

#include "objects/names/NameTable.h"

namespace {

constexpr FixedNameTable<GuiTypeNames::kCount> kGuiTypeTable({
    "BackGround",                     // 0
    "Button",                         // 1
    "Dialog",                         // 2
    "CheckBox",                       // 3
    "StatusCheck",                    // 4
    "Text",                           // 5
    "ListBox",                        // 6
    "Edit",                           // 7
    "RichText",                       // 8
    "MultiElement",                   // 9
    "Palette",                        // 10
    "IterateGuiObject",               // 11
    "IterateGuiObjectContainer",      // 12
    "ClickIterateGuiObject",          // 13
    "Box",                            // 14
    "TextBox",                        // 15
    "TextBoxAnimation",               // 16
    "ScrollPanel",                    // 17
    "ImageBox",                       // 18
    "HintBox",                        // 19
    "ParticleControllerStatusCheck",  // 20
    "ControlSlideButton",             // 21
    "ClickerBackObject",              // 22
});

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

}  // namespace

int GuiTypeNames::GetType(const char* name)
{
    return name ? GetType(std::string_view(name)) : EGT_Unknown;
}

int GuiTypeNames::GetType(std::string_view name)
{
    if (name.empty())
        return EGT_Unknown;
    for (int i = 0; i < kCount; ++i) {
        if (EqualIgnoringAsciiCase(kGuiTypeTable.Name(i), name))
            return i;
    }
    return EGT_Unknown;
}

std::string_view GuiTypeNames::GetName(int type)
{
    return kGuiTypeTable.Name(type);
}

const std::map<int32_t, std::string_view>& EGuiType_to_str()
{
    static const std::map<int32_t, std::string_view> names = {
        {EGT_Unknown, "EGT_Unknown"},
        {EGT_BackGround, "EGT_BackGround"},
        {EGT_Button, "EGT_Button"},
        {EGT_Dialog, "EGT_Dialog"},
        {EGT_CheckBox, "EGT_CheckBox"},
        {EGT_StatusCkeck, "EGT_StatusCkeck"},
        {EGT_Text, "EGT_Text"},
        {EGT_ListBox, "EGT_ListBox"},
        {EGT_Edit, "EGT_Edit"},
        {EGT_RichText, "EGT_RichText"},
        {EGT_MultiElement, "EGT_MultiElement"},
        {EGT_Palette, "EGT_Palette"},
        {EGT_IterateGuiObject, "EGT_IterateGuiObject"},
        {EGT_IterateGuiObjectContainer, "EGT_IterateGuiObjectContainer"},
        {EGT_ClickIterateGuiObject, "EGT_ClickIterateGuiObject"},
        {EGT_Box, "EGT_Box"},
        {EGT_TextBox, "EGT_TextBox"},
        {EGT_ImageBox, "EGT_ImageBox"},
        {EGT_HintBox, "EGT_HintBox"},
        {EGT_ParticleControllerStatusCheck, "EGT_ParticleControllerStatusCheck"},
        {EGT_ControlSlideButton, "EGT_ControlSlideButton"},
        {EGT_ClickerGui, "EGT_ClickerGui"},
    };
    return names;
}

std::string_view GetGuiTypeValueName(int type)
{
    const auto& names = EGuiType_to_str();
    const auto it = names.find(type);
    return it == names.end() ? kUnknownGuiTypeText : it->second;
}
