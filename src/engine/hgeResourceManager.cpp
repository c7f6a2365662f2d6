#include "engine/hgeResourceManager.h"

#include "engine/hge.h"

hgeResourceManager::hgeResourceManager(const char* scriptname)
    : m_hge(HGE::Create(HGE_VERSION))
{
    LoadScript(scriptname);
}

hgeResourceManager::~hgeResourceManager()
{
    RemoveAll();
    if (m_hge)
        m_hge->Release();
}

void hgeResourceManager::ChangeScript(const char* scriptname)
{
    RemoveAll();
    LoadScript(scriptname);
}

void hgeResourceManager::RemoveAll()
{
    // No entries are kept yet: the script parser fills the tables.
}

void hgeResourceManager::LoadScript(const char* scriptname)
{
    m_scriptName = scriptname ? scriptname : "";
    if (!scriptname || !m_hge)
        return;
    // Read through the engine's loader like every other file. The text is
    // not parsed yet; a missing script simply leaves the manager empty.
    uint32_t size = 0;
    if (void* data = m_hge->Resource_Load(scriptname, &size))
        m_hge->Resource_Free(data);
}
