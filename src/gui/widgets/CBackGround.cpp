// The background element.

#include "gui/widgets/CBackGround.h"

#include <charconv>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/core/StringUtils.h"
#include "engine/core/hge.h"
#include "engine/geometry/collision_helpers.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeResourceManager.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/ProfileProgress.h"
#include "engine/services/Service.h"
#include "objects/services/LogicalPointer.h"
#include "gui/widgets/PopupDialogs.h"
#include "objects/CEventsManager.h"
#include "engine/services/Service.h"
#include "scene/services/StageLink.h"
#include "gui/core/GuiEvents.h"

namespace {


// Only one background of the whole game shows as selected.
CBackGround* g_pSelectedBackground = nullptr;

// A whole decimal number (sign allowed); anything else is not one.
bool BgParseDecimal(const std::string& text, int& value)
{
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last && first != last;
}

hgeResourceManager* BgMainResources()
{
    return Service<StageLink>::Get().Resources();
}

}  // namespace

CBackGround::CBackGround()
{
}

CBackGround::~CBackGround()
{
    // The highlight outlives no background.
    if (g_pSelectedBackground == this)
        g_pSelectedBackground = nullptr;
}

bool CBackGround::HitTest(const hgeVector& screenPoint)
{
    return HitTestPixels(screenPoint.x, screenPoint.y, 0, 0, 0);
}

bool CBackGround::Init()
{
    const bool result = CBaseGui::Init();

    const std::string& selected = GetParamValue("selected");
    if (!selected.empty())
        m_bSelectable = GuiParamInt(selected) != 0;
    const std::string& mutex = GetParamValue("mutex");
    if (!mutex.empty())
        m_nMutex = GuiParamInt(mutex) != 0 ? 1 : 0;

    m_pSelectSprite = nullptr;
    const std::string& selectName = GetParamValue("select_spt");
    if (hgeResourceManager* main = BgMainResources(); main && !selectName.empty())
        m_pSelectSprite = main->GetSprite(selectName.c_str());

    if (hgeResourceManager* resources = GetSpriteSource()) {
        const std::string& maskName = GetParamValue("click_mask");
        if (!maskName.empty())
            m_pClickMask = resources->GetSprite(maskName.c_str());
        ApplyProgressPicture();
    }
    return result;
}

void CBackGround::ApplyProgressPicture()
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    const std::string& value = GetParamValue("progress_animation");
    hgeResourceManager* resources = GetSpriteSource();
    if (!profile || value.empty() || !resources)
        return;

    std::map<int, std::string> spritesByStage;
    std::vector<std::string> items;
    SplitParamString(value, "|", items, true);
    for (const std::string& item : items) {
        std::vector<std::string> parts;
        SplitParamString(item, ":", parts, true);
        if (parts.size() < 2)
            continue;
        int stage = 0;
        if (!BgParseDecimal(parts[0], stage)) {
            // A stage that is no number would take the place of a real one;
            // the item is left out and the rest still counts.
            if (g_pHGE)
                g_pHGE->System_Log("CBackGround::Init -> %s: progress_animation item '%s' has no stage number",
                                   GetName().c_str(), item.c_str());
            continue;
        }
        spritesByStage.emplace(stage, parts[1]);
    }

    const int stage = profile->GetProgress().m_nGame;
    auto it = spritesByStage.upper_bound(stage);
    if (it == spritesByStage.begin())
        return;
    --it;
    if (hgeSprite* sprite = resources->GetSprite(it->second.c_str()))
        SetSprite(this, sprite);
    SetAnimation(0);
    SetCurrentFrameIndex(0);
}

void CBackGround::Update(float dt)
{
    CBaseGui::Update(dt);
    float mx = 0.0f;
    float my = 0.0f;
    Service<LogicalPointer>::Get().GetPos(&mx, &my);

    if (g_pHGE && g_pHGE->Input_KeyUp(HGEK_LBUTTON)) {
        bool maskHit = false;
        if (CEventsManager::HasListener(0, GUI_EVENT_RELEASED_OVER_MASK, this) ||
            CEventsManager::HasListener(0, GUI_EVENT_RELEASED_OVER_PICTURE, this)) {
            maskHit = HitTestClickMask(mx, my);
            if (maskHit)
                FireEvent(GUI_EVENT_RELEASED_OVER_MASK);
        }
        if (HitTestPixels(mx, my, 0, 0, 0)) {
            if (maskHit) {
                FireEvent(GUI_EVENT_RELEASED_OVER_PICTURE);
                if (m_bSelectable) {
                    g_pSelectedBackground = this;
                    FireEvent(GUI_EVENT_CLICKED);
                }
            }
            if (m_bMoviesFollowState)
                OnEvent(ACTION_EVENT_CLICK);
        }
    } else if (HitTestPixels(mx, my, 0, 0, 0)) {
        OnEvent(ACTION_EVENT_ON_MOUSE_INTERSECT);
        if (g_pHGE && g_pHGE->Input_KeyDown(HGEK_LBUTTON))
            OnEvent(ACTION_EVENT_PRESS);
    }

    if (!m_srTooltip.empty() && HitTestPixels(mx, my, 0, 0, 0))
        PopupDialogs::ShowFromParam(m_srTooltip);
}

void CBackGround::Animate(float dt)
{
    CBaseGui::Animate(dt);
}

void CBackGround::Render(const RenderState& state)
{
    BeginRenderClip();
    CBaseGui::Render(state);
    if (m_bSelectable && m_pSelectSprite) {
        float mx = 0.0f;
        float my = 0.0f;
        Service<LogicalPointer>::Get().GetPos(&mx, &my);
        const hgeVector& position = GetPosition();
        // A hovered selected background draws it twice, as it always has.
        if (HitTest(hgeVector(mx, my)) && m_bEnabled)
            RenderSprite(m_pSelectSprite, position.x, position.y, 0.0f, GetScaleX(), GetScaleY());
        if (g_pSelectedBackground == this)
            RenderSprite(m_pSelectSprite, position.x, position.y, 0.0f, GetScaleX(), GetScaleY());
    }
    EndRenderClip();
}

bool CBackGround::SwapWith(CAnimObject* other, int childState)
{
    CBaseGui::SwapWith(other, childState);
    return true;
}

void CBackGround::CloneTree(const std::string& name, CBaseGui*& element)
{
    if (!element) {
        auto* copy = new CBackGround();
        copy->CopyFrom(*this);
        copy->CopyBackgroundFields(*this);
        copy->SetName(name);
        element = copy;
    }
    CBaseGui::CloneTree(name, element);
}

CBaseGui* CBackGround::Clone()
{
    auto* copy = new CBackGround();
    copy->CopyFrom(*this);
    copy->CopyBackgroundFields(*this);
    FinishClone(copy);
    return copy;
}

bool CBackGround::IsUnderMouse()
{
    float mx = 0.0f;
    float my = 0.0f;
    Service<LogicalPointer>::Get().GetPos(&mx, &my);
    return HitTest(hgeVector(mx, my));
}

bool CBackGround::HitTestPixels(float x, float y, int mode, int spareA, int spareB)
{
    (void)spareA;
    (void)spareB;
    if (!IsPickable())
        return false;
    hgeSprite* sprite = nullptr;
    if (const FrameAnimation* animation = GetCurrentAnimation())
        sprite = animation->mask;
    if (!sprite)
        sprite = CAnimObject::GetMaskSprite();
    if (!sprite)
        sprite = GetCurrentFrame();
    if (!sprite)
        return false;
    return SpriteHitTest(sprite, GlobalToLocal(hgeVector(x, y)), mode != 0);
}

bool CBackGround::HitTestClickMask(float x, float y)
{
    hgeSprite* sprite = nullptr;
    if (const FrameAnimation* animation = GetCurrentAnimation(); animation && !animation->frames.empty())
        sprite = GetCurrentFrame();
    if (!sprite)
        sprite = m_pClickMask;
    if (!sprite)
        return false;
    float hotX = 0.0f;
    float hotY = 0.0f;
    sprite->GetHotSpot(&hotX, &hotY);
    const hgeVector local = GlobalToLocal(hgeVector(x, y)) - hgeVector(hotX, hotY);
    return SpriteHitTest(sprite, local, true);
}

CBackGround* CBackGround::GetSelected()
{
    return g_pSelectedBackground;
}

void CBackGround::SetSelected(CBackGround* background)
{
    g_pSelectedBackground = background;
}

void CBackGround::CopyBackgroundFields(const CBackGround& source)
{
    m_bSelectable = source.m_bSelectable;
    m_nMutex = source.m_nMutex;
    m_pSelectSprite = source.m_pSelectSprite;
    m_pClickMask = source.m_pClickMask;
}

void SetSprite(CAnimObject* object, hgeSprite* sprite)
{
    if (!object || !sprite)
        return;
    object->CAnimObject::Release();
    object->AddSingleFrameAnimation(FrameRecord{sprite}, nullptr);
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    sprite->GetTextureRect(&x, &y, &width, &height);
    object->SetTextureRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                           static_cast<int>(height));
}

void SetSpriteByName(CAnimObject* object, const std::string& controlName, const std::string& spriteName, bool fit)
{
    (void)controlName;
    if (!object)
        return;
    hgeResourceManager* resources = object->GetSpriteSource();
    hgeSprite* sprite = resources ? resources->GetSprite(spriteName.c_str()) : nullptr;
    if (!sprite) {
        object->CAnimObject::Release();
        return;
    }
    if (fit && sprite->GetWidth() != 0.0f && sprite->GetHeight() != 0.0f) {
        // The new picture covers the area the old one took.
        const ObjectEdges& bounds = object->GetFitRect();
        object->SetScaleVector(hgeVector(static_cast<float>(bounds.right - bounds.left) / sprite->GetWidth(),
                                         static_cast<float>(bounds.bottom - bounds.top) / sprite->GetHeight()));
    }
    SetSprite(object, sprite);
    object->SetAnimation(0);
    object->SetCurrentFrameIndex(0);
}
