#include "gui/dialogs/CRenameInventoryObjectDialog.h"

#include <cctype>
#include <cstdlib>
#include <optional>

#include <pugixml.hpp>

#include "engine/core/StringUtils.h"
#include "gamedata/PlayState.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/ProfileProgress.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/GuiEvents.h"
#include "gui/widgets/CEditField.h"
#include "objects/CEventsManager.h"
#include "engine/services/Service.h"
#include "objects/services/GameScreenState.h"
#include "objects/names/GuiTypeNames.h"
#include "scene/SceneGame.h"
#include "xml/bound_xml_loader.h"
#include "engine/services/Service.h"
#include "gui/services/ControlCenterGui.h"

namespace {

constexpr int kRenameGameGroup = 1;
constexpr int kRenameEventToInventory = 3;
constexpr int kRenameEventArrived = 4;

CRenameInventoryObjectDialog* RenameDialogOf(void* context)
{
    return static_cast<CRenameInventoryObjectDialog*>(static_cast<CEventObject*>(context));
}

void RenameOnToInventory(void*, void* context)
{
    RenameDialogOf(context)->OnObjectToInventory();
}

void RenameOnArrived(void*, void* context)
{
    RenameDialogOf(context)->OnObjectArrived();
}

void RenameOnFirstCharacter(void*, void* context)
{
    RenameDialogOf(context)->OnFirstCharacter();
}

void RenameOnEnter(void*, void* context)
{
    RenameDialogOf(context)->OnEnter();
}

// The writers of the list name its members in any case.
pugi::xml_node RenameChild(const pugi::xml_node& node, const char* name)
{
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        const char* a = child.name();
        const char* b = name;
        while (*a && *b && std::tolower(static_cast<unsigned char>(*a)) == std::tolower(static_cast<unsigned char>(*b))) {
            ++a;
            ++b;
        }
        if (*a == 0 && *b == 0)
            return child;
    }
    return {};
}

}  // namespace

CRenameInventoryObjectDialog::~CRenameInventoryObjectDialog() = default;

void CRenameInventoryObjectDialog::LoadItems()
{
    const std::string& path = GetParamValue("data_file");
    if (path.empty())
        return;
    pugi::xml_document doc;
    if (!bound_xml::LoadDocument(doc, path.c_str()))
        return;
    pugi::xml_node root = doc.first_child();
    while (root && root.type() != pugi::node_element)
        root = root.next_sibling();
    for (pugi::xml_node entry : RenameChild(root, "items").children()) {
        if (entry.type() != pugi::node_element)
            continue;
        TRenameInventoryObject item;
        if (pugi::xml_node name = RenameChild(entry, "name"))
            item.name = name.text().get();
        if (pugi::xml_node iterate = RenameChild(entry, "iterate_obj"))
            item.iterate_obj = iterate.text().get();
        if (pugi::xml_node number = RenameChild(entry, "n_obj"))
            item.n_obj = static_cast<int32_t>(std::strtol(number.text().get(), nullptr, 10));
        m_vItems.push_back(std::move(item));
    }
}

bool CRenameInventoryObjectDialog::Init()
{
    CXDialog::Init();
    m_pPending = nullptr;
    m_vItems.clear();
    LoadItems();

    CBaseGui* ok = FindControl("button_ok");
    m_pOk = ok && ok->GetKind() == EGT_Button ? ok : nullptr;
    CBaseGui* edit = FindControl("edit_ctrl");
    m_pEdit = edit && edit->GetKind() == EGT_Edit ? dynamic_cast<CEditField*>(edit) : nullptr;
    const CEventObject* self = this;
    if (m_pEdit) {
        // A press beside the field must not end the typing.
        m_pEdit->SetEndOnOutsidePress(false);
        m_pEdit->SetExtraFlag(true);
        CEventsManager::AddListener(0, GUI_EVENT_EDIT_ACCEPTED, m_pEdit, self, &RenameOnEnter, false);
    }
    CEventsManager::AddListener(kRenameGameGroup, kRenameEventToInventory, CEventsManager::AnySender, self,
                                &RenameOnToInventory, false);
    CEventsManager::AddListener(kRenameGameGroup, kRenameEventArrived, CEventsManager::AnySender, self,
                                &RenameOnArrived, false);
    // The control center holds the game back while the dialog shows.
    Service<ControlCenterGui>::Get().AddHoldingDialog(GetName());
    return true;
}

void CRenameInventoryObjectDialog::OnObjectToInventory()
{
    const std::optional<std::string> name = CEventsManager::GetArgument(0);
    if (!name)
        return;
    for (const TRenameInventoryObject& item : m_vItems) {
        if (item.name == *name) {
            m_pPending = &item;
            return;
        }
    }
}

void CRenameInventoryObjectDialog::OnObjectArrived()
{
    if (!m_pPending || !g_guiManager)
        return;
    CBaseGui* control = g_guiManager->GetControl(g_guiManager->GetCurrentInterface(), kDialogName);
    if (!control || control->GetKind() != EGT_Dialog || control->IsVisible())
        return;
    if (auto* dialog = dynamic_cast<CXDialog*>(control))
        dialog->Show();
}

void CRenameInventoryObjectDialog::Show()
{
    CXDialog::Show();
    if (m_pEdit) {
        CEventsManager::AddListener(0, GUI_EVENT_CHAR_INSERTED, m_pEdit, static_cast<const CEventObject*>(this),
                                    &RenameOnFirstCharacter, false);
        m_pEdit->BeginEdit();
    }
}

void CRenameInventoryObjectDialog::OnFirstCharacter()
{
    CEventsManager::RemoveListener(CEventsManager::PendingRemoval(
        0, GUI_EVENT_CHAR_INSERTED, m_pEdit, static_cast<const CEventObject*>(this), &RenameOnFirstCharacter));
    if (!m_pEdit)
        return;
    // Whatever the field held when the dialog opened gives way to the first
    // character typed.
    const std::wstring text = m_pEdit->GetPlainText();
    if (text.empty())
        return;
    m_pEdit->SetText(text.substr(text.size() - 1));
    m_pEdit->BeginEdit();
}

void CRenameInventoryObjectDialog::OnEnter()
{
    if (!m_pEdit || !m_pEdit->GetPlainText().empty())
        Close(1);
    else
        m_pEdit->BeginEdit();
}

void CRenameInventoryObjectDialog::Update(float dt)
{
    CXDialog::Update(dt);
    if (m_pEdit && !m_pEdit->IsEditing())
        m_pEdit->BeginEdit();
    if (m_pOk)
        m_pOk->SetEnable(!m_pEdit || !m_pEdit->GetPlainText().empty());
}

void CRenameInventoryObjectDialog::Close(int result)
{
    CXDialog::Close(result);
    if (result != 0 && m_pEdit) {
        StoreName(m_pEdit->GetPlainText());
        const bool gameScreen = Service<GameScreenState>::Get().HasControlCenter();
        if (m_pPending && !m_pPending->iterate_obj.empty() && gameScreen && g_pSceneGame)
            g_pSceneGame->AddToNeedIterate(m_pPending->n_obj, m_pPending->iterate_obj, 0, 0, 1);
    }
    m_pPending = nullptr;
}

void CRenameInventoryObjectDialog::StoreName(const std::wstring& text)
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    if (!m_pPending || !profile)
        return;
    ProfileProgress& progress = profile->GetProgress();
    GameRecord& record = progress.GetOrAddGameRecord(PlayState::currentPlayer);
    InventoryItemRecord* item = record.items.Find(m_pPending->name);
    if (!item)
        return;
    const std::string utf8 = WideToUtf8(text);
    // The item's own text keeps the player's name while the item lives; the
    // block's map keeps it when the inventory is built anew.
    item->extraText = utf8;
    progress.m_mapInventoryNames[item->name] = utf8;
}

CBaseGui* CRenameInventoryObjectDialog::Clone()
{
    auto* copy = new CRenameInventoryObjectDialog();
    copy->CopyFrom(*this);
    copy->m_vItems = m_vItems;
    FinishClone(copy);
    return copy;
}
