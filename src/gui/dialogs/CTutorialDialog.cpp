#include "gui/dialogs/CTutorialDialog.h"

#include "engine/core/StringUtils.h"
#include "engine/resources/hgeResourceManager.h"
#include "gui/widgets/CBackGround.h"
#include "gui/widgets/CText.h"
#include "objects/CAnimationLibrary.h"
#include "engine/services/Service.h"
#include "scene/services/StageLink.h"
#include "xml/bound_xml_loader.h"

CTutorialDialog::~CTutorialDialog()
{
    FreeEntries();
}

void CTutorialDialog::FreeEntries()
{
    for (TutorialRuntime& runtime : m_vRuntime) {
        if (runtime.animation != -1)
            CAnimationLibrary::Instance().ReleaseInstance(runtime.animation, true);
    }
    m_vRuntime.clear();
    m_entries.Array.clear();
    m_nCurrentEntry = -1;
}

bool CTutorialDialog::Init()
{
    CXDialog::Init();
    LoadTutorials(kTutorialFile);
    return true;
}

bool CTutorialDialog::LoadTutorials(const std::string& path)
{
    FreeEntries();
    if (path.empty())
        return false;
    pugi::xml_document doc;
    if (!bound_xml::LoadDocument(doc, path.c_str()))
        return false;
    // Another file under the tutorial's name is not an error worth a box.
    if (!doc.child("Tutorial_Desc") || !bound_xml::BindRoot(doc, "Tutorial_Desc", m_entries)) {
        m_entries.Array.clear();
        return false;
    }
    hgeResourceManager* sprites = Service<StageLink>::Get().Resources();
    CAnimationLibrary& library = CAnimationLibrary::Instance();
    for (const TTutorial& entry : m_entries.Array) {
        TutorialRuntime runtime;
        runtime.back = sprites ? sprites->GetSprite(entry.sprite_back.c_str()) : nullptr;
        runtime.animation = library.CreateInstance(entry.anim_name.c_str());
        if (runtime.animation != -1)
            library.Play(runtime.animation, true, true, false);
        m_vRuntime.push_back(runtime);
    }
    return true;
}

bool CTutorialDialog::ShowForInventoryObject(const std::string& name)
{
    for (size_t i = 0; i < m_entries.Array.size(); ++i) {
        if (m_entries.Array[i].inventory_obj == name) {
            SelectEntry(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

bool CTutorialDialog::ShowForGameType(int gameType)
{
    for (size_t i = 0; i < m_entries.Array.size(); ++i) {
        if (m_entries.Array[i].game_type == gameType) {
            SelectEntry(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

void CTutorialDialog::SelectEntry(int index)
{
    m_nCurrentEntry = index;
    const TTutorial& entry = m_entries.Array[static_cast<size_t>(index)];
    if (hgeSprite* back = m_vRuntime[static_cast<size_t>(index)].back)
        SetSprite(FindControl("MainBackGround"), back);
    if (auto* caption = dynamic_cast<CText*>(FindControl("text_caption")))
        caption->SetTextW(Utf8ToWide(entry.text_caption).c_str());
    if (auto* description = dynamic_cast<CText*>(FindControl("text_desc")))
        description->SetTextW(Utf8ToWide(entry.text_description).c_str());
}

bool CTutorialDialog::HasCurrentEntry() const
{
    return m_nCurrentEntry >= 0 && m_nCurrentEntry < static_cast<int>(m_entries.Array.size());
}

void CTutorialDialog::Update(float dt)
{
    CXDialog::Update(dt);
    if (HasCurrentEntry())
        CAnimationLibrary::Instance().Update(m_vRuntime[static_cast<size_t>(m_nCurrentEntry)].animation, dt);
}

void CTutorialDialog::Render(const RenderState& state)
{
    CXDialog::Render(state);
    if (!HasCurrentEntry())
        return;
    // The animation keeps to the corner of the dialog as it grows from its
    // centre while opening.
    const hgeVector home = GetPosition();
    const float scaleX = GetScaleX();
    const hgeVector corner(home.x + GetWidth() / 2.0f * (1.0f - scaleX),
                           home.y + GetHeight() / 2.0f * (1.0f - GetScaleY()));
    const uint8_t alpha = GetAlpha();
    SetPosition(corner);
    CAnimationLibrary::Instance().Render(m_vRuntime[static_cast<size_t>(m_nCurrentEntry)].animation, corner.x, corner.y,
                                         0.0f, &scaleX, &alpha);
    SetPosition(home);
}

CBaseGui* CTutorialDialog::Clone()
{
    auto* copy = new CTutorialDialog();
    copy->CopyFrom(*this);
    FinishClone(copy);
    return copy;
}
