#include "app/CBaseGameScene.h"

#include "app/Application.h"
#include "app/SceneSwitcher.h"
#include "engine/core/hge.h"
#include "engine/files/vfs/CVfs.h"
#include "engine/geometry/movement_helpers.h"
#include "engine/render/CursorSprites.h"
#include "engine/render/SceneZoom.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeResourceManager.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CXDialog.h"
#include "gui/core/GameSelection.h"
#include "gui/widgets/CButton.h"
#include "media/CSoundSystem.h"
#include "objects/CEventsManager.h"
#include "objects/ScreenState.h"
#include "scene/SceneFields.h"
#include "xml/GameParams.h"

uint8_t g_editKeyFlags[5] = {};

namespace {

constexpr int kBaseGameSlot = 0;  // the main interface
constexpr const char* kBaseGameWorldFields = "Data/Maps/World.xml";

void BaseGameSetDefaultBackground(hgeResourceManager* resources)
{
    if (!resources) {
        return;
    }
    ScreenBackground::SetSprite(resources->GetSprite("spt_back_default"), 0, 0);
    HTEXTURE texture = resources->GetTexture("GrayBG");
    ScreenBackground::SetTexture(&texture);
}

CBaseGui* BaseGameControl(const char* name)
{
    return g_guiManager ? g_guiManager->GetControl(kBaseGameSlot, name) : nullptr;
}

void BaseGameOnMenuClick(void*, void*)
{
    SceneSwitcher::SwitchTo(1, false);
    CSoundSystem::PlaySound(CBaseGameScene::kMenuSound, false, "CBaseGameScene");
}

void BaseGameOnMenuHover(void*, void*)
{
    CSoundSystem::PlaySound(CBaseGameScene::kMenuRolloverSound, false, "CBaseGameScene");
}

void BaseGameOnSettingsClick(void*, void*)
{
    if (auto* dialog = dynamic_cast<CXDialog*>(BaseGameControl("setting_dialog"))) {
        dialog->Show();
    }
}

}  // namespace

CBaseGameScene::~CBaseGameScene() = default;

bool CBaseGameScene::Create(const char* scriptPath)
{
    if (!CBaseScene::Create(scriptPath)) {
        return false;
    }
    g_sceneZoom.Init(g_gameParams.default_window_width, g_gameParams.default_window_height);
    if (g_guiManager) {
        g_guiManager->SwitchInterface(kBaseGameSlot);
    }
    BaseGameSetDefaultBackground(m_resources);
    // A missing world layout leaves the scene empty; the buttons still work.
    LoadSceneFieldsFile(kBaseGameWorldFields, 0, nullptr);
    // The pause button means nothing outside a game.
    if (auto* pause = dynamic_cast<CButton*>(BaseGameControl("ButtonPause"))) {
        pause->SetEnable(false);
        pause->SetState(2);
    }
    if (CBaseGui* games = BaseGameControl("list_comp")) {
        games->SetFlagUpTree(1);
    }
    if (CBaseGui* menu = BaseGameControl("ButtonMenu")) {
        CEventsManager::AddListener(0, 1, menu, this, BaseGameOnMenuClick, true);
        CEventsManager::AddListener(0, 6, menu, this, BaseGameOnMenuHover, true);
    }
    if (CBaseGui* settings = BaseGameControl("ButtonSettings")) {
        CEventsManager::AddListener(0, 1, settings, this, BaseGameOnSettingsClick, true);
    }
    m_pOverlay = g_mainResources ? g_mainResources->GetSprite(kOverlaySprite) : nullptr;
    CursorSprites::Select(0);
    return true;
}

void CBaseGameScene::Update(float dt)
{
    (void)dt;
    if (g_guiManager && g_guiManager->GetBlockingDialogCount() != 0) {
        return;
    }
    if (g_pVfs) {
        CBaseGui* editMode = BaseGameControl("edit_mode");
        if (!g_pVfs->HasPacks()) {
            if (editMode) {
                editMode->SetVisible(true);
            }
            if (g_pHGE) {
                const int keys[4] = {'1', '2', 'D', 'C'};
                for (int i = 0; i < 4; ++i) {
                    g_editKeyFlags[i] = g_pHGE->Input_GetKeyState(keys[i]) ? 1 : 0;
                }
            }
            g_editKeyFlags[4] = 0;
        } else if (editMode) {
            editMode->SetVisible(false);
        }
    }
}

void CBaseGameScene::RenderBack()
{
    if (m_nBehaviorMode != 1) {
        ScreenState::Instance().Step();
    }
    ApproachValue(m_fOverlayAlpha, m_nBehaviorMode == 1 ? m_fOverlayTarget : 0.0f, kOverlaySpeed);
    if (m_pOverlay) {
        const uint32_t color = (m_pOverlay->GetColor(0) & 0x00FFFFFFu) |
                               (static_cast<uint32_t>(static_cast<int>(m_fOverlayAlpha)) << 24);
        m_pOverlay->SetColor(color);
        RenderSprite(m_pOverlay, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
    }
}

void CBaseGameScene::Release()
{
    CBaseScene::Release();
    m_nBehaviorMode = 0;
    g_nSelectedGame = -1;
    g_pSelectedGame = nullptr;
    // The main interface leaves with the scene; otherwise its buttons would
    // stay on the stage over the next scene (the menu's "ButtonMenu").
    if (g_guiManager && g_guiManager->GetCurrentInterface() == kBaseGameSlot)
        g_guiManager->ReleaseCurrentInterface();
}

bool CBaseInitializatorScene::Create(const char* scriptPath)
{
    if (!CBaseScene::Create(scriptPath)) {
        return false;
    }
    if (!ScreenBackground::GetSprite()) {
        BaseGameSetDefaultBackground(m_resources);
    }
    return true;
}
