// The game's window in a mini window: its back and state frames, the blackout over the scene below, the exit mask and the opening and closing effects.
#include <string>
#include <vector>

#include "game/CBaseGame.h"

bool CBaseGame::ShowExitMask(bool hidden)
{
    m_bExitMaskShown = hidden ? 0 : 1;
    if (!hidden)
        m_bExitMaskKeepAlive = 1;
    return !hidden;
}

void CBaseGame::PlayFrameEffect(bool)
{
    m_nWindowState = 3;
}

void CBaseGame::ShowInScene(bool show)
{
    m_bShown = show ? 1 : 0;
}

void CBaseGame::UpdateBlackoutAlpha() {}

void CBaseGame::SetBackSprites(const std::vector<hgeSprite*>&) {}

void CBaseGame::SetBackSprite(hgeSprite* sprite)
{
    m_pWindowBackSprite = sprite;
}

void CBaseGame::UpdateBackObject() {}

void CBaseGame::SetMainFrame(const std::string&, void*, float, float, const hgeVector&, int) {}

void CBaseGame::SetBeforeFrame(const std::string&, void*, float, float, const hgeVector&, int) {}

void CBaseGame::SetAfterFrame(const std::string&, void*, float, float, const hgeVector&, int) {}

void CBaseGame::UpdateStateFrame() {}

void CBaseGame::SetFrameShown(bool flag)
{
    const uint8_t value = flag ? 1 : 0;
    if (value == m_bFrameShown)
        return;
    m_bFrameShown = value;
    UpdateStateFrame();
}

void CBaseGame::SetWindowLayer(int layer)
{
    if (m_pRootNode)
        m_pRootNode->SetLayer(layer);
    if (m_pTopNode)
        m_pTopNode->SetLayer(layer + 700);
}

void CBaseGame::SetAlpha(float) {}

bool CBaseGame::IsPointInWindow(const hgeVector&) const
{
    return false;
}

void CBaseGame::PlayOpenEffect()
{
    m_nWindowState = 1;
}

void CBaseGame::FinishOpenEffect()
{
    OnFrameOpened();
}

BaseObject* CBaseGame::SelectStateObject()
{
    intrusive_ptr<BaseObject> frame;
    SelectStateObject(frame);
    return frame.get();
}

void CBaseGame::SelectStateObject(intrusive_ptr<BaseObject>& out)
{
    out = m_pStateFrames[1];
    if (m_nFrameState == 0 && m_pStateFrames[0])
        out = m_pStateFrames[0];
    else if (m_nFrameState == 2 && m_pStateFrames[2])
        out = m_pStateFrames[2];
}
