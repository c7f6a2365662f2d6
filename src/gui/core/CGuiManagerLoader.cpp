// The interface loader: interface files, states, controls, skins, the
// common parameters, nested files and control patch files.

#include "gui/core/CGuiManager.h"

#include <type_traits>

CInterface* CGuiManager::LoadInterfaceFile(int id, const char* path)
{
    (void)id;
    (void)path;
    return nullptr;
}

bool CGuiManager::LoadNestedInterface(CBaseGui* owner, const pugi::xml_node& root, CInterface* parent)
{
    (void)owner;
    (void)root;
    (void)parent;
    return false;
}

bool CGuiManager::LoadNestedInterfaceFile(CBaseGui* owner, const char* path, CInterface* parent)
{
    (void)owner;
    (void)path;
    (void)parent;
    return false;
}

bool CGuiManager::ParseStates(const pugi::xml_node& node, CInterface* interface, hgeResourceManager* resources)
{
    (void)node;
    (void)interface;
    (void)resources;
    return false;
}

bool CGuiManager::ParseControls(const pugi::xml_node& node, CInterface* interface, std::vector<CBaseGui*>& out, hgeResourceManager* resources, const std::vector<CBaseGui*>* templates)
{
    (void)node;
    (void)interface;
    (void)out;
    (void)resources;
    (void)templates;
    return false;
}

CBaseGui* CGuiManager::ParseControl(const pugi::xml_node& ctrl, CInterface* interface, hgeResourceManager* resources, const std::vector<CBaseGui*>* templates, CBaseGui** matched)
{
    (void)ctrl;
    (void)interface;
    (void)resources;
    (void)templates;
    (void)matched;
    return nullptr;
}

bool CGuiManager::ParseSkins(const pugi::xml_node& node, CBaseGui* element)
{
    (void)node;
    (void)element;
    return false;
}

bool CGuiManager::ReadCommonParam(const pugi::xml_node& node, CBaseGui* element, CInterface* interface)
{
    (void)node;
    (void)element;
    (void)interface;
    return false;
}

void CGuiManager::ReadPadding(const pugi::xml_node& node, CBaseGui* element)
{
    (void)node;
    (void)element;
}

bool CGuiManager::LoadExternalControl(const std::string& path)
{
    (void)path;
    return false;
}

bool CGuiManager::ApplyControlPatch(const pugi::xml_node& node, CBaseGui* parent)
{
    (void)node;
    (void)parent;
    return false;
}
