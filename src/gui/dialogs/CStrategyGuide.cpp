#include "gui/dialogs/CStrategyGuide.h"

#include <pugixml.hpp>

#include <cstdio>

#include "engine/core/StringUtils.h"
#include "engine/core/hge.h"
#include "engine/core/system_services.h"
#include "engine/files/GameFiles.h"
#include "engine/render/CursorSprites.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeFont.h"
#include "engine/resources/hgeResourceManager.h"
#include "gamedata/Localization.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/GuiEvents.h"
#include "gui/fonts/BitMapFont.h"
#include "gui/fonts/TextLayout.h"
#include "gui/widgets/CBackGround.h"
#include "gui/widgets/CText.h"
#include "gui/widgets/CTextBox.h"
#include "objects/CEventsManager.h"
#include "objects/names/GuiTypeNames.h"
#include "engine/services/Service.h"
#include "gui/services/TutorialHints.h"

namespace {

// Windows virtual-key codes the guide pages with.
constexpr int kGuideKeyLeft = 0x25;
constexpr int kGuideKeyRight = 0x27;
constexpr int kGuideKeyHome = 0x24;
constexpr int kGuideKeyEnd = 0x23;
// The cursor table's "spt_cursor_hand-finger": a link is under the pointer.
constexpr int kGuideLinkCursor = 8;
constexpr uint32_t kGuideLineColour = 0xFFFFFFFF;
constexpr uint32_t kGuideHoverColour = 0xFFFF0000;
// A picture opened large sits this far above the guide.
constexpr int kGuideZoomLayerStep = 500;

CStrategyGuide* GuideOf(void* context)
{
    return static_cast<CStrategyGuide*>(static_cast<CEventObject*>(context));
}

std::string GuidePictureParam(int slot)
{
    char name[32];
    std::snprintf(name, sizeof(name), "btn_image_%d", slot);
    return name;
}

std::wstring GuideLocalised(const pugi::xml_node& node)
{
    return Localization::GetText(node.child_value());
}

// The "li" lines of a list: the first "li" and every sibling after it.
void GuideReadLines(const pugi::xml_node& list, bool link, GuidePage& page)
{
    for (pugi::xml_node item = list.child("li"); item; item = item.next_sibling()) {
        if (item.type() != pugi::node_element)
            continue;
        page.lines.push_back(GuideLine{GuideLocalised(item), link});
    }
}

Profile* GuideProfile()
{
    return ProfileManager::GetCurrentProfile();
}

}  // namespace

CStrategyGuide::~CStrategyGuide()
{
    CEventsManager::RemoveContext(static_cast<CEventObject*>(this), -1);
    FreePages();
}

void CStrategyGuide::FreePages()
{
    m_vPages.clear();
    if (m_pResources && g_pHGE)
        g_pHGE->Resource_ReleaseScript(&m_pResources);
    m_pResources = nullptr;
}

void CStrategyGuide::Release()
{
    CBaseGui::Release();
    FreePages();
}

const GuidePage* CStrategyGuide::GetPage(int index) const
{
    if (index < 0 || index >= GetPageCount())
        return nullptr;
    return m_vPages[static_cast<size_t>(index)].get();
}

// ------------------------------------------------------------- loading

bool CStrategyGuide::LoadGuideFile(const std::string& path)
{
    if (path.empty())
        return false;
    uint32_t size = 0;
    void* buffer = VfsLoadFile(path.c_str(), &size);
    if (!buffer)
        return false;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(buffer, size);
    VfsFreeFile(buffer);
    // A broken file still gives what was read before the fault.
    if (!parsed)
        ReportCorruptFile(path.c_str(), parsed.description());

    if (pugi::xml_node resources = doc.child("resources"); resources && g_pHGE) {
        g_pHGE->Resource_ReleaseScript(&m_pResources);
        m_pResources = g_pHGE->Resource_LoadScript(resources.child_value());
    }
    if (pugi::xml_node toc = doc.child("toc")) {
        auto page = std::make_unique<GuidePage>();
        page->title = GuideLocalised(toc.child("h2"));
        GuideReadLines(toc.child("ul"), true, *page);
        m_vPages.push_back(std::move(page));
    }
    for (pugi::xml_node chapter = doc.child("guide").child("chapter"); chapter; chapter = chapter.next_sibling()) {
        if (chapter.type() != pugi::node_element)
            continue;
        const pugi::xml_node heading = chapter.child("h2");
        const std::wstring title = heading ? GuideLocalised(heading) : std::wstring();
        for (pugi::xml_node pageNode = chapter.child("page"); pageNode; pageNode = pageNode.next_sibling()) {
            if (pageNode.type() != pugi::node_element)
                continue;
            auto page = std::make_unique<GuidePage>();
            page->title = title;
            for (pugi::xml_node image = pageNode.child("img"); image; image = image.next_sibling("img")) {
                GuidePicture picture;
                picture.src = image.attribute("src").value();
                picture.position = image.attribute("position").as_int();
                page->pictures.push_back(picture);
            }
            GuideReadLines(pageNode.child("ul"), false, *page);
            m_vPages.push_back(std::move(page));
        }
    }
    return true;
}

// ------------------------------------------------------------ lifecycle

bool CStrategyGuide::Init()
{
    CXDialog::Init();
    if (m_vPages.empty())
        LoadGuideFile(m_srDataFile);
    Subscribe();
    ReadFloatParam("scale_image", m_fPictureScale);
    // Showing a page keeps it in the profile: an interface loaded afresh
    // (each visit of its scene) starts on the page kept there, or the
    // player's place would be lost to page 0 before the guide ever opens.
    if (Profile* profile = GuideProfile())
        m_nCurrentPage = profile->GetProgress().m_nValueB;
    ShowPage();
    return true;
}

void CStrategyGuide::Subscribe()
{
    const CEventObject* self = this;
    auto listen = [self](CBaseGui* sender, CEventsManager::Callback callback) {
        if (sender)
            CEventsManager::AddListener(0, GUI_EVENT_CLICKED, sender, self, callback, false);
    };
    listen(FindNamedControl("btn_next"), [](void*, void* c) { GuideOf(c)->TurnPage(true); });
    listen(FindNamedControl("btn_prev"), [](void*, void* c) { GuideOf(c)->TurnPage(false); });
    listen(FindControl("button_close"), [](void*, void* c) { GuideOf(c)->Close(1); });
    for (int slot = 0; slot < kPictureButtons; ++slot) {
        listen(FindNamedControl(GuidePictureParam(slot).c_str()), [](void* sender, void* c) {
            GuideOf(c)->OnPictureClicked(static_cast<CBaseGui*>(static_cast<CEventObject*>(sender)));
        });
    }
    listen(FindNamedControl("btn_return_begin"), [](void*, void* c) { GuideOf(c)->ShowFirstPage(); });
}

CBaseGui* CStrategyGuide::FindNamedControl(const char* parameter)
{
    const std::string& name = GetParamValue(parameter);
    return name.empty() ? nullptr : FindControl(name.c_str());
}

CBaseGui* CStrategyGuide::FindGuideControl(const std::string& name)
{
    if (name.empty())
        return nullptr;
    if (CBaseGui* own = FindControl(name.c_str()))
        return own;
    return g_guiManager ? g_guiManager->FindControlDeep(g_guiManager->GetCurrentInterface(), name.c_str()) : nullptr;
}

void CStrategyGuide::HideNotepadButton()
{
    // The notepad would open over the guide and take its keys.
    if (CBaseGui* notepad = FindGuideControl("button_notepad")) {
        notepad->SetVisible(false);
        notepad->SetEnable(false);
    }
}

void CStrategyGuide::Show()
{
    CXDialog::Show();
    HideNotepadButton();
    if (Profile* profile = GuideProfile())
        m_nCurrentPage = profile->GetProgress().m_nValueB;
    ShowPage();
}

void CStrategyGuide::Close(int result)
{
    (void)result;
    CXDialog::Close(1);
    Service<TutorialHints>::Get().HelpClosed();
    if (g_pHGE)
        g_pHGE->Timer_Resume(0);
}

CBaseGui* CStrategyGuide::Clone()
{
    auto* copy = new CStrategyGuide();
    copy->CopyFrom(*this);
    copy->m_fPictureScale = m_fPictureScale;
    FinishClone(copy);
    return copy;
}

// --------------------------------------------------------------- paging

void CStrategyGuide::TurnPage(bool forward)
{
    const int count = GetPageCount();
    if (forward)
        m_nCurrentPage = (m_nCurrentPage + 1 >= count) ? 0 : m_nCurrentPage + 1;
    else
        m_nCurrentPage = (m_nCurrentPage <= 0) ? count - 1 : m_nCurrentPage - 1;
    if (m_nCurrentPage < 0)
        m_nCurrentPage = 0;
    ShowPage();
}

void CStrategyGuide::ShowFirstPage()
{
    m_nCurrentPage = 0;
    ShowPage();
}

void CStrategyGuide::ShowPage()
{
    if (Profile* profile = GuideProfile())
        profile->GetProgress().m_nValueB = m_nCurrentPage;
    // Compared unsigned: a negative index from a damaged profile shows nothing.
    if (static_cast<unsigned>(m_nCurrentPage) >= static_cast<unsigned>(GetPageCount()))
        return;
    GuidePage& page = *m_vPages[static_cast<size_t>(m_nCurrentPage)];

    if (CBaseGui* caption = FindNamedControl("text_caption"))
        caption->SetText(page.title);
    if (CBaseGui* description = FindNamedControl("text_description")) {
        std::wstring text;
        for (const GuideLine& line : page.lines) {
            text += line.text;
            text += CText::kLineBreak;
        }
        description->SetText(text);
    }
    if (CBaseGui* counter = FindNamedControl("text_count"))
        counter->SetText(std::to_wstring(m_nCurrentPage + 1));

    for (int slot = 0; slot < kPictureButtons; ++slot) {
        CBaseGui* button = FindNamedControl(GuidePictureParam(slot).c_str());
        if (!button)
            continue;
        button->SetVisible(false);
        button->SetEnable(false);
        if (CBaseGui* cover = FindGuideControl(button->GetParamValue("cover"))) {
            cover->SetVisible(false);
            cover->SetEnable(false);
        }
    }
    for (GuidePicture& picture : page.pictures) {
        CBaseGui* button = FindNamedControl(GuidePictureParam(picture.position).c_str());
        if (!picture.sprite && m_pResources)
            picture.sprite = m_pResources->GetSprite(picture.src.c_str());
        if (!button || !picture.sprite)
            continue;
        button->SetVisible(true);
        button->SetEnable(true);
        if (CBaseGui* cover = FindGuideControl(button->GetParamValue("cover"))) {
            cover->SetVisible(true);
            cover->SetEnable(true);
        }
        // Every state of the button shows the picture.
        button->CAnimObject::Release();
        for (int i = 0; i < 3; ++i)
            button->AddSingleFrameAnimation(FrameRecord{picture.sprite}, nullptr);
        float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
        picture.sprite->GetTextureRect(&x, &y, &width, &height);
        const ObjectRect rect{static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                              static_cast<int>(height)};
        button->SetHitRect(rect);
        button->SetFitRect(ObjectEdges{rect.x, rect.y, rect.width, rect.height});
    }
}

// --------------------------------------------------------------- frames

void CStrategyGuide::Update(float dt)
{
    CXDialog::Update(dt);
    if (g_pHGE) {
        if (g_pHGE->Input_KeyDown(kGuideKeyRight))
            TurnPage(true);
        if (g_pHGE->Input_KeyDown(kGuideKeyLeft))
            TurnPage(false);
        if (g_pHGE->Input_KeyDown(kGuideKeyHome))
            ShowFirstPage();
        if (g_pHGE->Input_KeyDown(kGuideKeyEnd) && !m_vPages.empty()) {
            m_nCurrentPage = GetPageCount() - 1;
            ShowPage();
        }
    }
    TrackContents();
    HideNotepadButton();
}

void CStrategyGuide::TrackContents()
{
    if (static_cast<unsigned>(m_nCurrentPage) >= static_cast<unsigned>(GetPageCount()))
        return;
    CBaseGui* description = FindNamedControl("text_description");
    if (!description)
        return;
    const bool onContents = m_nCurrentPage == 0;
    CTextBox* box = description->GetKind() == EGT_TextBox ? dynamic_cast<CTextBox*>(description) : nullptr;
    if (onContents && box) {
        for (int i = 0; i < box->GetLineCount(); ++i)
            box->GetLine(i)->layout->SetColor(kGuideLineColour);
    }
    const hgeVector mouse = MousePosition();
    if (!description->HitTest(mouse))
        return;
    const float localY = mouse.y - (GetPosition().y + description->GetPosition().y);
    float lineHeight = 0.0f;
    if (description->GetKind() == EGT_RichText) {
        auto* text = dynamic_cast<CText*>(description);
        if (hgeFont* font = text ? text->GetActiveEngineFont() : nullptr)
            lineHeight = font->GetHeight() * font->GetScale();
    } else if (box && box->GetBitmapFont()) {
        lineHeight = box->GetBitmapFont()->GetHeight(box->GetScaleY(), false);
    }
    if (lineHeight <= 0.0f)
        return;
    const int line = static_cast<int>(localY / lineHeight);
    if (onContents && box && line >= 0 && line < box->GetLineCount())
        box->GetLine(line)->layout->SetColor(kGuideHoverColour);

    const GuidePage& page = *m_vPages[static_cast<size_t>(m_nCurrentPage)];
    if (line < 0 || line >= static_cast<int>(page.lines.size()) || !page.lines[static_cast<size_t>(line)].link)
        return;
    CursorSprites::Select(kGuideLinkCursor);
    if (!LeftButtonWentDown())
        return;
    const std::wstring target = page.lines[static_cast<size_t>(line)].text;
    for (int i = 0; i < GetPageCount(); ++i) {
        if (m_vPages[static_cast<size_t>(i)]->title == target) {
            m_nCurrentPage = i;
            ShowPage();
            return;
        }
    }
}

void CStrategyGuide::OnPictureClicked(CBaseGui* button)
{
    hgeSprite* sprite = button ? button->GetCurrentFrame() : nullptr;
    if (!sprite || !g_guiManager)
        return;
    const std::string& dialogName = GetParamValue("open_dialog");
    if (dialogName.empty())
        return;
    auto* zoom = dynamic_cast<CXDialog*>(g_guiManager->GetControl(g_guiManager->GetCurrentInterface(), dialogName));
    if (!zoom)
        return;
    SetSprite(zoom->FindControl("MainBackGround"), sprite);
    zoom->BaseObject::SetLayer(GetLayer() + kGuideZoomLayerStep);
    zoom->Show();
}

// ---------------------------------------------------------- picture scale

bool CStrategyGuide::IsPictureButton(CBaseGui* child) const
{
    if (!child || child->GetKind() != EGT_Button)
        return false;
    for (int slot = 0; slot < kPictureButtons; ++slot) {
        if (child->GetName() == GetParamValue(GuidePictureParam(slot)))
            return true;
    }
    return false;
}

void CStrategyGuide::Animate(float dt)
{
    CXDialog::Animate(dt);
    const float scale = m_fPictureScale / 100.0f;
    for (int slot = 0; slot < kPictureButtons; ++slot) {
        CBaseGui* button = FindNamedControl(GuidePictureParam(slot).c_str());
        if (IsPictureButton(button))
            button->SetUniformScale(scale);
    }
}

bool CStrategyGuide::IsChildVisible(CBaseGui* child)
{
    if (IsPictureButton(child))
        child->SetUniformScale(m_fPictureScale / 100.0f);
    return true;
}

void CStrategyGuide::OnLinkedObjectChanged(BaseObject* child)
{
    CXDialog::OnLinkedObjectChanged(child);
    auto* element = dynamic_cast<CBaseGui*>(child);
    if (IsPictureButton(element))
        element->SetUniformScale(1.0f);
}
