#include "game/CFindObject.h"

#include "objects/BaseObject.h"

CFindObject::CFindObject() : m_root(new BaseObject())
{
}

CFindObject::~CFindObject()
{
    if (g_pSceneGame == this)
        g_pSceneGame = nullptr;
    if (g_pSubGame == this)
        g_pSubGame = nullptr;
}

BaseObject* CFindObject::GetRootObject()
{
    return m_root.get();
}
