#include "objects/names/GuiInterfacePaths.h"

#include "objects/names/NameTable.h"

namespace {

constexpr FixedNameTable<GuiInterfacePaths::kCount> kGuiInterfaceTable({
    "Data/Gui/Base/MainIntarface.xml",            // 0: base game
    "Data/Gui/Authorize/AuthorizeInterface.xml",  // 1: main menu
    "Data/Gui/Hiding/main.xml",                   // 2: hidden-object game
    "Data/Gui/Splash/main.xml",                   // 3: splash
    "Data/Gui/IntroScene/main.xml",               // 4: intro
    "",                                           // 5: none
});

}  // namespace

std::string_view GuiInterfacePaths::GetPath(int slot)
{
    return kGuiInterfaceTable.Name(slot);
}
