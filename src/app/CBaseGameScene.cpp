#include "app/CBaseGameScene.h"

#include <algorithm>
#include <vector>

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
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/dialogs/CResourceObtainDialog.h"
#include "gui/widgets/CBox.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CClipButton.h"
#include "gui/widgets/CImageBox.h"
#include "gui/widgets/CRandomListPanel.h"
#include "media/CSoundSystem.h"
#include "objects/CEventsManager.h"
#include "objects/ObjectChecker.h"
#include "objects/ScreenState.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/DescriptionCache.h"
#include "scene/SceneFields.h"
#include "xml/GameParams.h"
#include "xml/THOScene.h"
#include "xml/bound_xml_loader.h"

uint8_t g_editKeyFlags[5] = {};

namespace {

constexpr int kBaseGameSlot = 0;  // the main interface
constexpr const char* kBaseGameWorldFields = "Data/Maps/World.xml";
// The pictures the image box shows for the world's objects.
constexpr const char* kBaseGameItemSprites = "Data/Gui/Base/items.res";

// Until the game control center keeps the hint and the skip, they charge
// from the moment the base game comes up.
float g_baseGameChargeSeconds = 0.0f;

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

void BaseGameOnResourceClick(void*, void* scene)
{
    static_cast<CBaseGameScene*>(static_cast<CEventObject*>(scene))->ShowResourcePopup();
}

}  // namespace

CBaseGameScene::~CBaseGameScene() = default;

std::optional<float> CBaseGameScene::Charges::HintRechargeElapsed()
{
    const Profile* profile = ProfileManager::GetCurrentProfile();
    const float full = profile ? profile->settings.hint_recharge : g_gameParams.hint_charge_time;
    // The button divides by the same time: past it the hint stays full.
    return std::min(g_baseGameChargeSeconds, full);
}

float CBaseGameScene::Charges::SkipChargePercent()
{
    const float full = g_gameParams.wait_time_skip_line;
    if (full <= 0.0f)
        return 100.0f;
    return std::min(100.0f, g_baseGameChargeSeconds / full * 100.0f);
}

float CBaseGameScene::GetChargeSeconds()
{
    return g_baseGameChargeSeconds;
}

void CBaseGameScene::FillFromWorldLayout(THOScene& layout)
{
    auto* box = dynamic_cast<CImageBox*>(BaseGameControl(kImageBoxName));
    auto* list = dynamic_cast<CRandomListPanel*>(BaseGameControl("random_list"));
    if (!box && !list)
        return;
    // The layout marks the objects the player holds already; they stand in
    // no game, so only the row and the list show them.
    if (box) {
        box->SetPageParam2(kImageBoxGap);
        box->SetPageParam3(kImageBoxSpeed);
    }
    if (list)
        list->SetGame(nullptr);
    for (TWorldField& field : layout.fields) {
        std::vector<THOObject*> records;
        field.CollectObjects(records);
        for (const THOObject* record : records) {
            if (box && record->state_image_box != 0)
                box->AddItem(CWorldObjectRegistry::FindByName(record->name));
            if (list)
                list->AddText(record->name);
        }
    }
    if (box)
        box->Relayout();
}

void CBaseGameScene::ShowResourcePopup()
{
    auto* source = dynamic_cast<CResourceObtainDialog*>(BaseGameControl("ResourceObtainDialog"));
    if (!source || m_pResourcePopup || !source->GetParent())
        return;
    CXDialog* copy = nullptr;
    source->ClonePopup("resource_popup", copy);
    m_pResourcePopup = dynamic_cast<CResourceObtainDialog*>(copy);
    if (!m_pResourcePopup) {
        if (copy)
            DestroyElement(copy);
        return;
    }
    m_pResourcePopup->SetTemplate(false);
    m_pResourcePopup->SetResource(kDemoResource, 1);
    AddChild(source->GetParent(), m_pResourcePopup);
    m_pResourcePopup->Show();
}

void CBaseGameScene::DropResourcePopup()
{
    if (!m_pResourcePopup)
        return;
    m_pResourcePopup->RemoveFromParent();
    DestroyElement(m_pResourcePopup);
    m_pResourcePopup = nullptr;
}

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
    // The world's objects take their pictures from the base game's script.
    CWorldObjectRegistry::GetDescriptionCache().SetResourceScript(kBaseGameItemSprites);
    ObjectChecker::Instance()->Check(ObjectChecker::kCommonFolder, true);
    // A missing world layout leaves the scene empty; the buttons still work.
    THOScene layout;
    if (LoadSceneFieldsFile(kBaseGameWorldFields, 0, nullptr, &layout))
        FillFromWorldLayout(layout);
    g_baseGameChargeSeconds = 0.0f;
    m_chargesBind.emplace(m_charges);
    // The chest's button stands beside it in the interface, where the box
    // does not look for it: the scene ties them.
    auto* chest = dynamic_cast<CBox*>(BaseGameControl("chest"));
    CBaseGui* chestButton = BaseGameControl("chest_button");
    if (chest && chestButton)
        CEventsManager::AddListener(0, 1, chestButton, chest, &CBox::OnButtonClicked, false);
    if (CBaseGui* resource = BaseGameControl("btn_resource"))
        CEventsManager::AddListener(0, 1, resource, this, BaseGameOnResourceClick, true);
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
    g_baseGameChargeSeconds += dt;
    if (m_pResourcePopup && m_pResourcePopup->IsFinished())
        DropResourcePopup();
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
    DropResourcePopup();
    // The charges were this scene's; another scene's buttons read none.
    m_chargesBind.reset();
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
