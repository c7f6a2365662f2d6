#include "gui/dialogs/CResourceObtainDialog.h"

#include <map>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/StringUtils.h"
#include "engine/resources/hgeResourceManager.h"
#include "gamedata/Localization.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/ProfileProgress.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/core/GuiEvents.h"
#include "objects/CEventsManager.h"
#include "xml/GameParams.h"
#include "xml/StaticText.h"
#include "xml/bound_xml_loader.h"
#include "engine/services/Service.h"
#include "gui/services/AchievementPopups.h"

namespace {

std::map<std::string, CResourceObtainDialog::Description>& ResPopupDescriptions()
{
    static std::map<std::string, CResourceObtainDialog::Description> table;
    return table;
}

std::map<std::string, int32_t>& ResPopupTotals()
{
    static std::map<std::string, int32_t> table;
    return table;
}

constexpr int kResPopupHiddenObjectSlot = 2;
const char* const kResPopupButtons[] = {"BtnShowDialogShop", "BtnShowDialogPets"};

// "Close them all" includes the one that asks, whether or not the manager
// has it in its queue.
void ResPopupCloseAll(CXDialog* asking)
{
    Service<AchievementPopups>::Get().CloseAllPopups();
    if (asking->GetState() != CXDialog::kClosed)
        asking->Close(1);
}

std::wstring ResPopupReplaceAll(std::wstring text, const std::wstring& what, const std::wstring& with)
{
    size_t at = 0;
    while ((at = text.find(what, at)) != std::wstring::npos) {
        text.replace(at, what.size(), with);
        at += with.size();
    }
    return text;
}

void ResPopupReadTextPos(const std::string& text, hgeVector& pos)
{
    std::string compact;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f')
            compact += c;
    }
    std::vector<std::string> pieces;
    SplitString(pieces, compact, "|");
    if (!pieces.empty())
        pos.x = GuiParamFloat(pieces[0]);
    if (pieces.size() > 1)
        pos.y = GuiParamFloat(pieces[1]);
}

void ResPopupLoadDescriptions(const hgeVector& defaultTextPos)
{
    pugi::xml_document doc;
    if (!bound_xml::LoadDocument(doc, CResourceObtainDialog::kDataFile))
        return;
    auto& table = ResPopupDescriptions();
    for (pugi::xml_node resource : doc.child("Dialog_params").child("resources").children("resource")) {
        pugi::xml_node key = resource.child("resource_name");
        if (!key)
            continue;
        auto [it, added] = table.try_emplace(key.text().get());
        CResourceObtainDialog::Description& d = it->second;
        if (added)
            d.textPos = defaultTextPos;
        for (pugi::xml_node field : resource.children()) {
            const std::string name = field.name();
            const char* text = field.text().get();
            if (name == "localized_text")
                d.localizedText = text;
            else if (name == "localized_text_font")
                d.localizedTextFont = text;
            else if (name == "spt_image")
                d.image = text;
            else if (name == "show_button")
                d.showButton = text;
            else if (name == "open_dialog_by_click")
                d.openDialogByClick = text;
            else if (name == "text_pos")
                ResPopupReadTextPos(text, d.textPos);
            else if (name == "ctrl_resource_count_text")
                d.countText = text;
        }
    }
}

void ResPopupOnButton(void*, void* context)
{
    static_cast<CResourceObtainDialog*>(static_cast<CEventObject*>(context))->OnShowButtonPressed();
}

}  // namespace

CResourceObtainDialog::CResourceObtainDialog() : m_fLifeTime(g_gameParams.achiev_dlg_life_time) {}

CResourceObtainDialog::~CResourceObtainDialog()
{
    // The bus forgets the listeners whose context this is by itself.
}

const CResourceObtainDialog::Description* CResourceObtainDialog::FindDescription(const std::string& resource)
{
    auto it = ResPopupDescriptions().find(resource);
    return it == ResPopupDescriptions().end() ? nullptr : &it->second;
}

void CResourceObtainDialog::ClearResourceTables()
{
    ResPopupDescriptions().clear();
    ResPopupTotals().clear();
}

bool CResourceObtainDialog::Init()
{
    CXDialog::Init();
    if (ResPopupDescriptions().empty()) {
        hgeVector textPos;
        if (CBaseGui* text = FindControl("text_desc"))
            textPos = text->GetPosition();
        ResPopupLoadDescriptions(textPos);
    }
    if (ResPopupTotals().empty()) {
        for (const CBuyResource& entry : g_gameParams.resource_count)
            ResPopupTotals()[entry.name] = entry.total_count;
    }
    m_bFinished = false;
    return true;
}

void CResourceObtainDialog::SetResource(const std::string& name, int count)
{
    m_srResource = name;
    m_nCount = count;
}

std::wstring CResourceObtainDialog::ReplaceValues(std::wstring text) const
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    auto total = ResPopupTotals().find(m_srResource);
    const bool hasTotal = total != ResPopupTotals().end();
    const int32_t totalNumber = hasTotal ? total->second : 0;

    const std::wstring num = std::to_wstring(m_nCount);
    const std::wstring current =
        std::to_wstring(profile ? profile->GetProgress().GetResourceCount(m_srResource, true) : 0);
    const std::wstring totalText = hasTotal ? std::to_wstring(totalNumber) : std::wstring();
    const std::wstring left =
        profile ? std::to_wstring(totalNumber - profile->GetProgress().GetResourceTotal(m_srResource, true))
                : std::wstring();
    text = ResPopupReplaceAll(std::move(text), L"%NUM%", num);
    text = ResPopupReplaceAll(std::move(text), L"%TOTAL%", totalText);
    text = ResPopupReplaceAll(std::move(text), L"%LEFT%", left);
    return ResPopupReplaceAll(std::move(text), L"%CURRENT_NUM%", current);
}

void CResourceObtainDialog::Show()
{
    if (m_srResource.empty() || ResPopupDescriptions().empty())
        return;
    m_fElapsed = 0.0f;
    const Description* d = FindDescription(m_srResource);

    if (d && !d->localizedText.empty()) {
        const std::string token = m_nCount == 1 ? d->localizedText : d->localizedText + "_multi";
        const std::wstring text = Localization::GetText(token.c_str());
        if (!text.empty()) {
            if (CBaseGui* desc = FindControl("text_desc")) {
                desc->SetFontName(d->localizedTextFont.empty() ? desc->GetParamValue("default_font")
                                                               : d->localizedTextFont);
                desc->SetText(ReplaceValues(text));
                desc->SetPos(d->textPos);
            }
            if (CBaseGui* count = FindControl("resource_count")) {
                count->SetText(ReplaceValues(Localization::GetText(d->countText.c_str())));
                count->SetPos(d->textPos);
            }
        }
    }

    if (d && !d->image.empty()) {
        if (CBaseGui* icon = FindControl("icon")) {
            CInterface* own = GetChildInterface();
            if (own && own->m_pResources) {
                if (hgeSprite* sprite = own->m_pResources->GetSprite(d->image.c_str())) {
                    icon->RemoveAllAnimations();
                    icon->AddSingleFrameAnimation(FrameRecord{sprite}, nullptr);
                }
            }
        }
    }

    const std::string shown = d ? d->showButton : std::string();
    for (const char* name : kResPopupButtons) {
        CBaseGui* button = FindControl(name);
        if (!button)
            continue;
        if (shown == name) {
            button->SetVisible(true);
            CEventsManager::AddListener(0, GUI_EVENT_PRESSED, button, static_cast<const CEventObject*>(this),
                                        &ResPopupOnButton, false);
        } else {
            button->SetVisible(false);
        }
    }

    CXDialog::Show();
}

void CResourceObtainDialog::OnShowButtonPressed()
{
    if (!IsVisible())
        return;
    ResPopupCloseAll(this);
    const Description* d = FindDescription(m_srResource);
    if (!d || !g_guiManager)
        return;
    if (CBaseGui* target = g_guiManager->GetControl(kResPopupHiddenObjectSlot, d->openDialogByClick)) {
        if (auto* dialog = dynamic_cast<CXDialog*>(target))
            dialog->Show();
        else
            target->SetVisible(true);
    }
}

void CResourceObtainDialog::Animate(float dt)
{
    if (m_bTemplate)
        return;
    CXDialog::Animate(dt);
    if (!IsVisible() || m_bFinished)
        return;
    if (LeftButtonWentDown()) {
        // A click beside the pop-up does not count towards its life time.
        if (!HitTest(MousePosition()))
            return;
    } else {
        m_fElapsed += dt;
        if (m_fElapsed < m_fLifeTime)
            return;
    }
    m_bFinished = true;
    // The pop-up manager decides what a finished pop-up does (glide back or
    // close); without one a lone pop-up closes itself with 1.
    Service<AchievementPopups>::Get().OnPopupFinished(this);
}

void CResourceObtainDialog::Render(const RenderState& state)
{
    if (m_bTemplate)
        return;
    CXDialog::Render(state);
}

void CResourceObtainDialog::CopyPopupFields(const CResourceObtainDialog& source)
{
    m_fElapsed = source.m_fElapsed;
    m_fLifeTime = source.m_fLifeTime;
    m_srResource = source.m_srResource;
    m_nCount = source.m_nCount;
    m_bTemplate = source.m_bTemplate;
    m_bFinished = source.m_bFinished;
}

CBaseGui* CResourceObtainDialog::Clone()
{
    auto* copy = new CResourceObtainDialog();
    copy->CopyFrom(*this);
    copy->CopyPopupFields(*this);
    FinishClone(copy);
    return copy;
}

void CResourceObtainDialog::ClonePopup(const char* name, CXDialog*& dialog)
{
    if (!dialog) {
        auto* copy = new CResourceObtainDialog();
        copy->CopyFrom(*this);
        copy->CopyPopupFields(*this);
        copy->SetName(name ? name : "");
        dialog = copy;
    }
    CloneSubDialog(name, dialog);
}
