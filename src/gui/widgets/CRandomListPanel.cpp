#include "gui/widgets/CRandomListPanel.h"

#include <vector>

#include "engine/core/StringUtils.h"
#include "engine/core/hge.h"
#include "gamedata/Localization.h"
#include "gui/widgets/CStatusCheck.h"
#include "gui/widgets/CTextBox.h"
#include "media/ParticleSystems.h"
#include "objects/CAnimationLibrary.h"
#include "objects/RenderState.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/THidingObjectDesc.h"

namespace {

const char* const kListLineNames[CRandomListPanel::kLineCount] = {"ho_text1", "ho_text2", "ho_text3"};
constexpr const char* kListLineAnimation = "list_line";
constexpr float kListDefaultDisappearSpeed = 400.0f;
constexpr float kListDefaultDisappearStart = 0.001f;
// Below this the fading text is as good as gone.
constexpr float kListGoneAlpha = 9.0f;

int s_nListLineAnimation = -1;

float ListLineParam(const CTextBox& box, const char* name, float fallback)
{
    float value = fallback;
    box.ReadFloatParam(name, value);
    return value;
}

float ListFrameDelta()
{
    return g_pHGE ? g_pHGE->Timer_GetDelta(0) : 0.0f;
}

}  // namespace

CRandomListPanel::CRandomListPanel()
{
    SetClassName("CRandomListPanel");
}

CRandomListPanel::~CRandomListPanel() = default;

CTextBox* CRandomListPanel::LineBox(int line)
{
    if (line < 0 || line >= kLineCount)
        return nullptr;
    return dynamic_cast<CTextBox*>(FindControl(kListLineNames[line]));
}

CStatusCheck* CRandomListPanel::ProgressCheck()
{
    return dynamic_cast<CStatusCheck*>(FindControl("ho_progress_status_check"));
}

SceneGame* CRandomListPanel::Game() const
{
    return m_pGame ? m_pGame->GetListSceneGame() : nullptr;
}

int CRandomListPanel::GetListLineAnimation()
{
    return s_nListLineAnimation;
}

int CRandomListPanel::AcquireListLineAnimation()
{
    CAnimationLibrary& library = CAnimationLibrary::Instance();
    // Made once; made again only when the library itself was emptied.
    if (s_nListLineAnimation == -1 || !library.GetInstanceRef(s_nListLineAnimation))
        s_nListLineAnimation = library.CreateInstance(kListLineAnimation);
    return s_nListLineAnimation;
}

void CRandomListPanel::SetGame(RandomListGame* game)
{
    m_pGame = game;
    Setup();
}

void CRandomListPanel::Setup()
{
    if (CStatusCheck* check = ProgressCheck())
        check->SetVisible(true);
    m_nProgress = 0;
    for (int i = 0; i < kLineCount; ++i) {
        m_bFading[static_cast<size_t>(i)] = false;
        m_srNames[static_cast<size_t>(i)].clear();
        CTextBox* box = LineBox(i);
        if (!box)
            continue;
        box->ClearText();
        box->SetVisible(false);
        int particle = -1;
        const std::string& particleName = box->GetParamValue("text_particle");
        if (!particleName.empty())
            particle = ParticleSystems::Create(particleName, false);
        box->SetTextParticle(particle, ListLineParam(*box, "text_particle_timer", 0.0f),
                             ListLineParam(*box, "text_particle_dx", 0.0f),
                             ListLineParam(*box, "text_particle_dy", 0.0f));
        box->ResetDisappear();
    }
}

int CRandomListPanel::IndexOfText(const std::string& name) const
{
    for (int i = 0; i < kLineCount; ++i) {
        if (m_srNames[static_cast<size_t>(i)] == name)
            return i;
    }
    return -1;
}

std::string CRandomListPanel::GetText(int line) const
{
    if (line < 0 || line >= kLineCount)
        return {};
    return m_srNames[static_cast<size_t>(line)];
}

bool CRandomListPanel::IsFading(int line) const
{
    return line >= 0 && line < kLineCount && m_bFading[static_cast<size_t>(line)];
}

void CRandomListPanel::AddText(const std::string& name)
{
    if (IndexOfText(name) == -1) {
        for (std::string& held : m_srNames) {
            if (held.empty()) {
                held = name;
                break;
            }
        }
    }
    Refresh(-1);
}

bool CRandomListPanel::OnObjectFound(CWorldObject* object)
{
    if (!object)
        return false;
    const std::string& name = object->GetName();
    std::string matched;
    int line = -1;
    if (!name.empty()) {
        line = IndexOfText(name);
        matched = name;
    }
    const std::string type = object->GetType();
    if (line == -1 && !type.empty()) {
        line = IndexOfText(type);
        matched = type;
    }
    if (line == -1)
        return false;

    std::vector<CWorldObject*> sameType;
    CWorldObjectRegistry::CollectByTypeInGame(type, Game(), sameType);
    bool freed = false;
    if (sameType.empty() || (sameType.size() == 1 && sameType[0]->GetName() == name))
        freed = true;
    else if (m_pGame && m_pGame->IsObjectStillToFind(matched))
        freed = true;
    if (freed)
        m_srNames[static_cast<size_t>(line)].clear();
    Refresh(freed ? line : -1);
    return freed;
}

void CRandomListPanel::SetProgressPercent(int percent)
{
    m_nProgress = percent;
    Refresh(-1);
}

void CRandomListPanel::Refresh(int removed)
{
    SceneGame* game = Game();
    for (int i = 0; i < kLineCount; ++i) {
        const size_t at = static_cast<size_t>(i);
        std::wstring text;
        CTextBox* box = LineBox(i);
        std::string font = box ? box->GetParamValue("default_font") : std::string();
        std::string type;
        const std::string& name = m_srNames[at];
        if (!name.empty()) {
            CWorldObject* object = CWorldObjectRegistry::FindByName(name, game);
            if (!object)
                object = CWorldObjectRegistry::FindByType(name, game);
            if (const THidingObjectDesc* description = object ? object->GetDescription() : nullptr) {
                text = Localization::GetText(description->name_desc.c_str());
                type = description->type;
                if (m_pGame && m_pGame->UsesAlternativeFont(*description) && !description->alternative_font.empty())
                    font = description->alternative_font;
            }
        }
        if (!box)
            continue;
        if (!type.empty() && !text.empty()) {
            std::vector<CWorldObject*> sameType;
            CWorldObjectRegistry::CollectByTypeInGame(type, game, sameType);
            if (sameType.size() >= 2)
                text += FormatStringW(L" $%d", static_cast<int>(sameType.size()));
        }
        if (i == removed) {
            CAnimationLibrary& library = CAnimationLibrary::Instance();
            const int animation = AcquireListLineAnimation();
            if (m_bFading[at]) {
                library.Stop(animation);
                box->ResetDisappear();
            }
            m_bFading[at] = true;
            library.Restart(animation);
            library.Play(animation, true, true, false);
        }
        // A fading line keeps showing the name it is taking away.
        if (!m_bFading[at]) {
            box->SetText(text);
            box->SetFontName(font);
        }
    }
    if (CStatusCheck* check = ProgressCheck())
        check->SetPercent(static_cast<float>(m_nProgress));
}

void CRandomListPanel::Render(const RenderState& state)
{
    CBaseGui::Render(state);
    const float dt = ListFrameDelta();
    const hgeVector& panel = GetPosition();
    CAnimationLibrary& library = CAnimationLibrary::Instance();
    for (int i = 0; i < kLineCount; ++i) {
        const size_t at = static_cast<size_t>(i);
        CTextBox* box = LineBox(i);
        if (!box)
            continue;
        const hgeVector& own = box->GetPosition();
        const float x = panel.x + own.x;
        const float y = panel.y + own.y;
        RenderState lineState = state;
        lineState.m[4] = x;
        lineState.m[5] = y;
        box->Update(dt);
        if (m_pGame && (m_pGame->GetListFlags() & kHideEmptyLines) != 0 && box->GetText().empty())
            continue;
        box->Render(lineState);
        if (!m_bFading[at])
            continue;
        if (library.IsPlaying(s_nListLineAnimation)) {
            library.Update(s_nListLineAnimation, dt);
            if (!library.LastStepEnded() && library.IsPlaying(s_nListLineAnimation)) {
                const uint8_t alpha = box->GetAlpha();
                library.Render(s_nListLineAnimation, x + 60.0f, y + 20.0f, 0.0f, nullptr, &alpha);
                continue;
            }
            // Played once: a stopped instance is not started over by the
            // library's next step.
            library.Stop(s_nListLineAnimation);
        }
        const float fade = box->GetDisappearAlpha();
        if (fade >= 255.0f) {
            box->StartDisappear(ListLineParam(*box, "text_disappear_speed", kListDefaultDisappearSpeed),
                                ListLineParam(*box, "text_disappear_time_start", kListDefaultDisappearStart));
        } else if (fade <= kListGoneAlpha) {
            box->ClearText();
            m_bFading[at] = false;
            library.Stop(s_nListLineAnimation);
            box->ResetDisappear();
        }
    }
}
