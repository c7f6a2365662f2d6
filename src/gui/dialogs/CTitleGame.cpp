#include "gui/dialogs/CTitleGame.h"

#include "engine/core/StringUtils.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/GuiEvents.h"
#include "objects/CEventsManager.h"
#include "objects/RenderState.h"

CTitleGame::CTitleGame() = default;

CTitleGame::~CTitleGame()
{
    CEventsManager::RemoveContext(static_cast<CEventObject*>(this), -1);
}

void CTitleGame::Release()
{
    CBaseGui::Release();
}

bool CTitleGame::Init()
{
    CXDialog::Init();
    if (CBaseGui* close = FindControl("button_close")) {
        CEventsManager::AddListener(0, GUI_EVENT_CLICKED, close, static_cast<CEventObject*>(this),
                                    [](void*, void* c) { static_cast<CTitleGame*>(static_cast<CEventObject*>(c))->Close(1); },
                                    false);
    }
    m_pTitle = FindControl("title");
    m_pText = FindControl("text");
    if (m_pTitle)
        m_pTitle->SetText(std::wstring());
    if (m_pText)
        m_pText->SetText(std::wstring());
    return true;
}

void CTitleGame::Show()
{
    CXDialog::Show();
    // The panel draws its backdrop itself, at its own opacity.
    if (CBaseGui* back = FindControl("BgBackGround"))
        back->SetOpacity(0);
}

void CTitleGame::Close(int result)
{
    (void)result;
    CXDialog::Close(1);
}

void CTitleGame::SetTitle(const std::string& utf8)
{
    if (m_pTitle)
        m_pTitle->SetText(Utf8ToWide(utf8));
}

void CTitleGame::SetText(const std::string& utf8)
{
    if (m_pText)
        m_pText->SetText(Utf8ToWide(utf8));
}

void CTitleGame::Draw()
{
    if (g_guiManager && g_guiManager->GetBlockingDialogCount() > 1)
        return;
    if (!m_pTitle || !m_pText)
        return;
    if (CBaseGui* back = FindControl("BgBackGround")) {
        const hgeVector home = back->GetPosition();
        back->SetPosition(home + GetPosition());
        back->Draw();
        back->SetPosition(home);
    }
    CAnimObject::Draw();
}

void CTitleGame::Render(const RenderState& state)
{
    CXDialog::Render(state);
    if (g_guiManager && g_guiManager->GetBlockingDialogCount() > 1)
        return;
    if (!m_pTitle || !m_pText || !state.material)
        return;
    CBaseGui* back = FindControl("BgBackGround");
    if (!back)
        return;
    // The backdrop's own opacity stays 0 so the stage's walk skips it; here
    // it takes the panel's, under the panel's controls.
    RenderState placed = state;
    placed.m[4] = state.MapX(back->GetX(), back->GetY());
    placed.m[5] = state.MapY(back->GetX(), back->GetY());
    back->Render(placed);
}

CBaseGui* CTitleGame::Clone()
{
    auto* copy = new CTitleGame();
    copy->CopyFrom(*this);
    FinishClone(copy);
    return copy;
}
