// The control factories: classes by their exact class name, or by the
// type name of the interface format in any letter case.

#include "gui/core/CGuiManager.h"

#include <type_traits>

CBaseGui* CGuiManager::CreateControl(const char* className)
{
    (void)className;
    return nullptr;
}

CBaseGui* CGuiManager::CreateControlByType(const char* typeName)
{
    (void)typeName;
    return nullptr;
}

int CGuiManager::GetTypeIndex(const char* typeName)
{
    (void)typeName;
    return -1;
}

bool RegisterGuiClass(const char* className, GuiControlCreator creator)
{
    (void)className;
    (void)creator;
    return false;
}

bool RegisterGuiType(int kind, GuiControlCreator creator)
{
    (void)kind;
    (void)creator;
    return false;
}

int GetGuiClassNameCount()
{
    return 0;
}

const char* GetGuiClassName(int index)
{
    (void)index;
    return nullptr;
}

void RegisterCoreGuiClasses() {}
