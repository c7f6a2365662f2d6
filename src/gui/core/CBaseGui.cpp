// The GUI element: construction, the tree of elements and interfaces,
// lookups, visibility, input eligibility and the frame steps.

#include "gui/core/CBaseGui.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

#include "engine/core/StringUtils.h"
#include "engine/core/hge.h"
#include "engine/geometry/collision_helpers.h"
#include "engine/geometry/movement_helpers.h"
#include "engine/render/hgeSprite.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/core/CXDialog.h"
#include "engine/services/Service.h"
#include "objects/services/LogicalPointer.h"
#include "media/ParticleSystems.h"
#include "objects/CAnimationLibrary.h"
#include "objects/CEventsManager.h"
#include "scene/ObjectHints.h"
#include "engine/services/Service.h"
#include "gui/services/ControlCenterGui.h"
#include "scene/services/StageLink.h"

namespace {

// The debug outline colour cycles once every 100 seconds, the same for
// every element.
float g_elemDebugColourTime = 0.0f;

bool ElemRectInside(float x, float y, float width, float height, float ax, float ay, float aw, float ah)
{
    return x - ax >= 0.0f && y - ay >= 0.0f && (ax + aw) - (x + width) >= 0.0f && (ay + ah) - (y + height) >= 0.0f;
}

// A closed four-point outline of a local rectangle, through the state's
// matrix.
void ElemDrawOutline(const RenderState& state, float x, float y, float width, float height, uint32_t colour)
{
    const hgeVector corners[4] = {
        hgeVector(state.MapX(x, y), state.MapY(x, y)),
        hgeVector(state.MapX(x + width, y), state.MapY(x + width, y)),
        hgeVector(state.MapX(x + width, y + height), state.MapY(x + width, y + height)),
        hgeVector(state.MapX(x, y + height), state.MapY(x, y + height)),
    };
    DrawQuadOutline(corners, colour, false);
}

// Where a parent element places its sub-controls on screen.
hgeVector ElemChildOrigin(CBaseGui& parent)
{
    hgeVector origin = parent.GetScreenPosition(true);
    if (CInterface* childInterface = parent.GetChildInterface())
        origin = origin + childInterface->GetAbsolutePosition();
    return origin;
}

// Drops the manager's entry of a dying or released element. After a swap
// the element carries another element's id, and the entry under its
// original id still points at it: look that one up too.
void ElemUnregister(CBaseGui* element)
{
    if (element->GetUniqueId() == -1)
        return;
    const auto& elements = g_guiManager->GetElements();
    auto it = elements.find(element->GetUniqueId());
    if (it != elements.end() && it->second == element) {
        g_guiManager->UnregisterElement(element->GetUniqueId(), element);
        return;
    }
    // Only a swapped element can sit under another id; the others were
    // found or were never registered, and a search of every element per
    // release would make releasing an interface quadratic.
    if (!element->HasExchangedId())
        return;
    std::vector<int> stale;
    for (const auto& [id, registered] : elements) {
        if (registered == element)
            stale.push_back(id);
    }
    for (int id : stale)
        g_guiManager->UnregisterElement(id, element);
}

}  // namespace

CBaseGui::CBaseGui()
{
    SetHolderKind(CActionHolder::HOLDER_GUI);
    // The element holds itself until it is destroyed (DestroyElement), so
    // leaving the display tree never frees it behind its interface's back.
    AddRef();
}

CBaseGui::~CBaseGui()
{
    // Nobody lists a counter-owned element's sub-controls but the element:
    // they go with it.
    if (m_bCounterOwned)
        CBaseGui::DestroyChildren();
    if (m_nLibraryAnimation != -1)
        CAnimationLibrary::Instance().ReleaseInstance(m_nLibraryAnimation, true);
    StopParticleLists();
    if (g_pDebugSelectedElement == this)
        g_pDebugSelectedElement = nullptr;
    // A dead element must not stay the keyboard focus nor answer a unique
    // id lookup.
    if (g_guiManager) {
        if (g_guiManager->GetFocus() == this)
            g_guiManager->SetFocus(nullptr);
        g_guiManager->ForgetElement(this);
        ElemUnregister(this);
    }
    StopSounds();
}

void CBaseGui::Release()
{
    ReleaseMovies();
    ReleasePlayedMovies();
    for (TSoundDesc& sound : m_sounds.entries) {
        sound.Stop(0);
        sound.m_srSoundName.clear();
    }
    ReleaseHoverMovie();
    for (auto* list : {&m_vParticles, &m_vParticlesUnder, &m_vManualParticles}) {
        for (TMagicParticleDescStruct& particle : *list)
            particle.Release();
    }
    if (CInterface* childInterface = GetChildInterface())
        ReleaseInterface(childInterface, true);
    m_nChildInterfaceId = -1;
    m_pChildInterface = nullptr;
    if (g_guiManager)
        ElemUnregister(this);
    // Unregistered now: the destructor need not look for the entry again.
    m_nUniqueId = -1;
    CAnimObject::Release();
    ReleaseChildren();
}

bool CBaseGui::Init()
{
    CInterface* childInterface = GetChildInterface();
    for (const intrusive_ptr<BaseObject>& child : GetChildren(false)) {
        child->Init();
        child->BaseObject::SetLayer(child->GetLayerOffset() + GetLayer());
    }
    if (childInterface)
        childInterface->Init();

    m_vFirstPos = GetPosition();
    if (childInterface)
        m_vFirstPos = m_vFirstPos + childInterface->GetAbsolutePosition();
    SetOriginPosition(GetPosition());
    if (childInterface && (childInterface->m_vOffset.x != 0.0f || childInterface->m_vOffset.y != 0.0f))
        SetOriginPosition(childInterface->m_vOffset);

    ReadDecorationParams();
    SetSkin(m_nCurrentSkin, false);
    return true;
}

void CBaseGui::Update(float dt)
{
    for (TSoundDesc& sound : m_sounds.entries)
        sound.Update(dt);
    if (IsVisible()) {
        for (auto* list : {&m_vParticles, &m_vParticlesUnder, &m_vManualParticles}) {
            for (TMagicParticleDescStruct& particle : *list) {
                if (particle.m_nHandle != -1)
                    ParticleSystems::Update(dt, particle.m_nHandle);
            }
        }
    }
    if (!m_bInitialised) {
        Init();
        m_bInitialised = true;
    }
    if (g_pHGE && g_pHGE->Input_KeyUp(1) && IsVisible()) {
        const std::string& wrongText = GetParamValue("bbt_wrong_text");
        if (!wrongText.empty() && IsMouseInside(false))
            ShowObjectHint(wrongText);
    }
    if (m_nLibraryAnimation != -1)
        CAnimationLibrary::Instance().Update(m_nLibraryAnimation, dt);
    ApproachValue(m_fAnimAlpha, IsIdle() ? 255.0f : 0.0f, 1000.0f, dt);
    CAnimObject::Update(dt);
    AdvanceDebugColour(dt);
}

void CBaseGui::Animate(float dt)
{
    UpdateTweens(dt);
    const bool hovered = IsHovered();
    if (hovered != m_bLastHovered)
        HoverTweenRunner::RunHoverTemplates(*this, hovered);
    m_bLastHovered = hovered;

    const bool shown = IsVisible() && (!m_pParentElement || m_pParentElement->IsVisible(true));
    if (shown) {
        UpdateMovies(dt);
        PlayRandomSound();
    } else {
        // Silenced, not forgotten: the element sounds again once shown.
        for (TSoundDesc& entry : m_sounds.entries) {
            entry.Stop(0);
            entry.StopShot(0);
        }
    }
    // A long frame (loading, a breakpoint) must not throw the glide past
    // its target.
    if (m_nSecondPosState == 1 || m_nSecondPosState == 2)
        StepSecondPosition(std::min(dt, 0.05f));
    StepFades(dt);
    if (shown && !m_srHoverMovieName.empty())
        UpdateMovie(dt);

    int runningType = 0;
    if (m_nGameType != 0 && Service<ControlCenterGui>::Get().RunningGameType(&runningType)) {
        const bool ours = runningType == m_nGameType;
        SetEnable(ours);
        SetVisible(ours);
    }
}

void CBaseGui::Render(const RenderState& state)
{
    if (m_pHoverMovie && m_bHoverMovieOnly) {
        RenderMovie(state);
        return;
    }
    RenderParticlesUnder(state);
    RenderMovie(state);
    CBaseGui* guiParent = dynamic_cast<CBaseGui*>(GetParent());
    if (IsVisible() && guiParent && !guiParent->IsChildVisible(this))
        return;

    RenderMovies(state, true);
    CAnimObject::Render(state);
    if (m_nLibraryAnimation != -1) {
        const uint8_t alpha = static_cast<uint8_t>(static_cast<int>(m_fAnimAlpha));
        CAnimationLibrary::Instance().Render(m_nLibraryAnimation, GetX() + m_vAnimDelta.x, GetY() + m_vAnimDelta.y,
                                             GetRotation(), nullptr, &alpha);
    }
    RenderMovies(state, false);
    RenderParticles(state);
    if (guiParent)
        guiParent->OnLinkedObjectChanged(this);

    if (m_bDrawContentAreas)
        DrawDebugContentAreas(state);
    if (m_bDrawFrame)
        DrawDebugFrame(state);
    if (m_bDrawName)
        DrawDebugName(state);
}

void CBaseGui::RelayerChildren()
{
    const int layer = GetLayer();
    if (CInterface* childInterface = GetChildInterface()) {
        // A copy: a control's RelayerChildren may not change this list,
        // but a subclass's may reach back into it.
        const std::vector<CBaseGui*> controls = childInterface->m_vControls;
        int index = 0;
        for (CBaseGui* control : controls) {
            if (control) {
                control->BaseObject::SetLayer(control->GetLayerOffset() + layer + index + 1);
                if (control->IsVisible()) {
                    AddChild(control);
                    control->RelayerChildren();
                }
            }
            ++index;
        }
        return;
    }
    int index = 0;
    for (const intrusive_ptr<BaseObject>& child : GetChildren(false)) {
        child->BaseObject::SetLayer(child->GetLayerOffset() + layer + index + 1);
        if (auto* element = dynamic_cast<CBaseGui*>(child.get()))
            element->RelayerChildren();
        ++index;
    }
}

bool CBaseGui::IsChildVisible(CBaseGui* child)
{
    (void)child;
    return true;
}

void CBaseGui::OnLinkedObjectChanged(BaseObject* child)
{
    if (child && child == m_pLinkedObject)
        OnLinkedPosition(child->GetPosition());
}

void CBaseGui::ReleaseChildren()
{
    // The snapshot holds every child, so one that leaves the tree while it
    // releases stays alive until the walk has passed it.
    for (const intrusive_ptr<BaseObject>& child : GetChildren(false)) {
        if (child->GetParent() == this)
            child->RemoveFromParent();
        child->Release();
    }
}

void CBaseGui::DestroyChildren()
{
    m_pCloneSource.reset();
    StopSounds();
    if (CInterface* childInterface = GetChildInterface()) {
        // The shown controls and those of every state, each once: a copied
        // interface owns the controls of its other states too.
        std::vector<CBaseGui*> controls;
        auto collect = [&controls](CBaseGui* control) {
            if (control && std::find(controls.begin(), controls.end(), control) == controls.end())
                controls.push_back(control);
        };
        for (CBaseGui* control : childInterface->m_vControls)
            collect(control);
        for (const auto& [state, list] : childInterface->m_mapStates) {
            for (CBaseGui* control : list)
                collect(control);
        }
        for (CBaseGui* control : controls) {
            const intrusive_ptr<CBaseGui> hold(control);
            control->RemoveAllChildren();
            control->RemoveFromParent();
            control->DestroyChildren();
            DestroyElement(control);
        }
        childInterface->m_vControls.clear();
        childInterface->m_mapStates.clear();
        // A switch copies the nested registry into the new slot interface,
        // so the entry may live in several slots: every one must forget it,
        // or a later release deletes the interface again.
        if (g_guiManager) {
            for (int slot = 0; slot < CGuiManager::kSlotCount; ++slot) {
                CInterface* slotInterface = g_guiManager->GetInterface(slot);
                if (!slotInterface)
                    continue;
                auto it = slotInterface->m_mapNested.find(m_nChildInterfaceId);
                if (it != slotInterface->m_mapNested.end() && it->second == childInterface)
                    slotInterface->m_mapNested.erase(it);
            }
        }
        delete childInterface;
    }
    m_nChildInterfaceId = -1;
    m_pChildInterface = nullptr;
    CAnimObject::Release();
}

void CBaseGui::OnChar(int character)
{
    if (CInterface* childInterface = GetChildInterface())
        childInterface->OnChar(character);
}

void CBaseGui::OnKey(int keyCode)
{
    if (CInterface* childInterface = GetChildInterface())
        childInterface->OnKey(keyCode);
}

bool CBaseGui::IsMouseInside(bool testPixels)
{
    if (IsUnderMouse())
        return true;
    hgeVector mouse;
    Service<LogicalPointer>::Get().GetPos(&mouse.x, &mouse.y);
    const hgeVector local = mouse - GetPosition();
    if (testPixels && HitTest(mouse))
        return true;

    auto hitSprite = [testPixels](const hgeSprite* sprite, hgeVector point) {
        float hotX = 0.0f, hotY = 0.0f;
        sprite->GetHotSpot(&hotX, &hotY);
        point.x += hotX;
        point.y += hotY;
        return SpriteHitTest(sprite, point, testPixels);
    };
    if (hgeSprite* sprite = GetCurrentFrame()) {
        if (hitSprite(sprite, local))
            return true;
    }

    CInterface* childInterface = GetChildInterface();
    if (!childInterface)
        return false;
    // The controls' anchors are reckoned with the interface placed at this
    // element, as it is drawn.
    const hgeVector savedOffset = childInterface->m_vOffset;
    childInterface->m_vOffset = savedOffset + GetPosition();
    bool hit = false;
    for (CBaseGui* control : childInterface->m_vControls) {
        if (!control || !control->IsVisible() || !control->BaseObject::IsPickable())
            continue;
        hgeSprite* sprite = control->GetMaskSprite();
        if (!sprite)
            sprite = control->GetCurrentFrame();
        if (!sprite)
            continue;
        if (hitSprite(sprite, mouse - control->GetGlobalAnchor())) {
            hit = true;
            break;
        }
    }
    childInterface->m_vOffset = savedOffset;
    return hit;
}

void CBaseGui::SetPickable(bool pickable, bool children)
{
    m_bPickable = pickable;
    if (!children)
        return;
    for (const intrusive_ptr<BaseObject>& child : GetChildren(false)) {
        if (auto* element = dynamic_cast<CBaseGui*>(child.get()))
            element->SetPickable(pickable, false);
    }
}

void CBaseGui::SetVisible(bool visible)
{
    BaseObject::SetVisible(visible);
    if (visible && !GetParent()) {
        BaseObject* holder = m_pParentElement ? static_cast<BaseObject*>(m_pParentElement) : Service<StageLink>::Get().SceneRoot();
        if (holder)
            holder->AddChild(this);
        RelayerChildren();
        if (!BaseObject::IsVisible())
            return;
    }
    CInterface* childInterface = GetChildInterface();
    if (!HasChildren() && childInterface && !childInterface->m_vControls.empty())
        RelayerChildren();
}

void CBaseGui::OnDialogShown(int value)
{
    CInterface* childInterface = GetChildInterface();
    if (!childInterface)
        return;
    for (CBaseGui* control : childInterface->m_vControls) {
        if (control)
            control->OnDialogShown(value);
    }
}

int CBaseGui::OnDialogHidden(int value)
{
    if (m_nChildInterfaceId == -1)
        return -1;
    CInterface* childInterface = GetChildInterface();
    if (!childInterface)
        return 0;
    for (CBaseGui* control : childInterface->m_vControls) {
        if (control)
            control->OnDialogHidden(value);
    }
    return static_cast<int>(childInterface->m_vControls.size());
}

bool CBaseGui::CanReceiveInput()
{
    if (auto* dialog = dynamic_cast<CXDialog*>(m_pParentElement)) {
        if (dialog->GetState() != CXDialog::kOpen)
            return false;
    }
    if (g_guiManager) {
        if (CXDialog* top = g_guiManager->GetTopDialog(true)) {
            if (GetRootElement() != top)
                return false;
        }
    }
    if (m_bHoverMovieNeedsEnabled && !m_bEnabled)
        return false;
    return IsUnderMouse() || m_bForcedOver;
}

CInterface* CBaseGui::GetChildInterface()
{
    if (m_nChildInterfaceId == -1)
        return nullptr;
    if (!m_pChildInterface && g_guiManager)
        m_pChildInterface = g_guiManager->GetInterfaceById(m_nChildInterfaceId);
    return m_pChildInterface;
}

void CBaseGui::SetChildInterfaceId(int id)
{
    m_nChildInterfaceId = id;
    m_pChildInterface = nullptr;
}

int CBaseGui::GetChildState()
{
    CInterface* childInterface = GetChildInterface();
    return childInterface ? childInterface->m_nCurrentState : -1;
}

void CBaseGui::SetChildState(int state)
{
    if (CInterface* childInterface = GetChildInterface())
        childInterface->SetState(state);
}

CBaseGui* CBaseGui::FindChildByName(const std::string& name, bool deep, bool displayChildren)
{
    // A match, else (deep) the first match under it, before the next one.
    const auto visit = [&](CBaseGui* element) -> CBaseGui* {
        if (element->m_srName == name)
            return element;
        return deep ? element->FindChildByName(name, true, displayChildren) : nullptr;
    };
    if (CInterface* childInterface = GetChildInterface()) {
        for (CBaseGui* control : childInterface->m_vControls) {
            if (!control)
                continue;
            if (CBaseGui* found = visit(control))
                return found;
        }
    }
    if (!displayChildren)
        return nullptr;
    for (const intrusive_ptr<BaseObject>& child : GetChildren(false)) {
        auto* element = dynamic_cast<CBaseGui*>(child.get());
        if (!element)
            continue;
        if (CBaseGui* found = visit(element))
            return found;
    }
    return nullptr;
}

CBaseGui* CBaseGui::GetChild(const std::string& name, bool deep)
{
    return FindChildByName(name, deep, false);
}

CBaseGui* CBaseGui::GetChildById(int id)
{
    CInterface* childInterface = id == -1 ? nullptr : GetChildInterface();
    if (!childInterface)
        return nullptr;
    for (CBaseGui* control : childInterface->m_vControls) {
        if (control && control->m_nControlId == id)
            return control;
    }
    return nullptr;
}

int CBaseGui::GetChildIdByName(const char* name)
{
    CInterface* childInterface = (name && *name) ? GetChildInterface() : nullptr;
    if (!childInterface)
        return -1;
    for (CBaseGui* control : childInterface->m_vControls) {
        if (control && control->m_srName == name)
            return control->m_nControlId;
    }
    return -1;
}

CBaseGui* CBaseGui::FindControl(const char* name)
{
    CInterface* childInterface = (name && *name) ? GetChildInterface() : nullptr;
    return childInterface ? childInterface->FindControl(name) : nullptr;
}

CBaseGui* CBaseGui::FindControlRecursive(const std::string& name, bool deep)
{
    return FindChildByName(name, deep, true);
}

void CBaseGui::CollectControlsByKind(int kind, std::vector<CBaseGui*>& out)
{
    CInterface* childInterface = GetChildInterface();
    if (!childInterface)
        return;
    for (CBaseGui* control : childInterface->m_vControls) {
        if (!control)
            continue;
        if (control->m_nKind == kind)
            out.push_back(control);
        control->CollectControlsByKind(kind, out);
    }
}

std::string CBaseGui::GetPath() const
{
    // Deeper chains are cut: the path names a control for a log line, and
    // a parent loop must not hang it.
    constexpr int kMaxLevels = 32;
    std::vector<const CBaseGui*> chain;
    size_t nameBytes = 0;
    for (const CBaseGui* element = this; element && static_cast<int>(chain.size()) < kMaxLevels;) {
        chain.push_back(element);
        nameBytes += element->m_srName.size();
        if (element->m_pParentElement == element)
            break;
        element = element->m_pParentElement;
    }
    std::string path;
    path.reserve(nameBytes + nameBytes / 2);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin())
            path += "->";
        if ((*it)->m_srName.empty()) {
            path += "unnamed_CBaseGui_";
            AppendHexAddress(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(*it)), path);
        } else {
            path += (*it)->m_srName;
        }
    }
    return path;
}

CBaseGui* CBaseGui::GetRootElement()
{
    CBaseGui* element = this;
    while (element->m_pParentElement && element->m_pParentElement != element)
        element = element->m_pParentElement;
    return element;
}

bool CBaseGui::IsVisible(bool upTheTree) const
{
    if (!upTheTree)
        return BaseObject::IsVisible();
    for (const CBaseGui* element = this; element; element = element->m_pParentElement) {
        if (!element->BaseObject::IsVisible())
            return false;
    }
    return true;
}

hgeVector CBaseGui::GetScreenPosition(bool withParents)
{
    hgeVector position = GetPosition();
    if (withParents && m_pParentElement)
        position = position + ElemChildOrigin(*m_pParentElement);
    return position;
}

hgeVector CBaseGui::GetParentOffset()
{
    if (!m_pParentElement)
        return {};
    return ElemChildOrigin(*m_pParentElement);
}

void CBaseGui::DetachInterfaceControls()
{
    CInterface* childInterface = GetChildInterface();
    if (!childInterface)
        return;
    for (CBaseGui* control : childInterface->m_vControls) {
        if (!control)
            continue;
        control->DetachInterfaceControls();
        if (control->GetParent())
            control->RemoveFromParent();
    }
}

void CBaseGui::FireEvent(int eventId)
{
    CEventsManager::SendEvent(0, eventId, this);
}

void CBaseGui::SetFocus()
{
    if (g_guiManager)
        g_guiManager->SetFocus(this);
}

void CBaseGui::ClearFocus()
{
    if (g_guiManager)
        g_guiManager->SetFocus(nullptr);
}

bool CBaseGui::HasFocus() const
{
    return g_guiManager && g_guiManager->GetFocus() == this;
}

const std::string& CBaseGui::GetParamValue(const std::string& name) const
{
    static const std::string empty;
    if (name.empty())
        return empty;
    auto it = m_mapParams.find(name);
    return it == m_mapParams.end() ? empty : it->second;
}

void CBaseGui::SetParamValue(const char* name, const char* value)
{
    if (!name || !value)
        return;
    m_mapParams[name] = value;
}

bool CBaseGui::FitsContentArea(float x, float y, float width, float height) const
{
    for (const GuiContentArea& area : m_vContentAreas) {
        if (ElemRectInside(x, y, width, height, area.x, area.y, area.width, area.height))
            return true;
    }
    return false;
}

bool CBaseGui::FitsElement(float x, float y, float width, float height) const
{
    const ObjectRect& rect = GetHitRect();
    return ElemRectInside(x, y, width, height, 0.0f, 0.0f, static_cast<float>(rect.width),
                          static_cast<float>(rect.height));
}

void CBaseGui::AddContentArea(float x, float y, float width, float height)
{
    m_vContentAreas.push_back(GuiContentArea{x, y, width, height});
}

void CBaseGui::AddContentAreaFromPadding(float left, float top, float right, float bottom)
{
    const ObjectRect& rect = GetHitRect();
    GuiContentArea area;
    area.x = static_cast<float>(rect.x) + left;
    area.y = static_cast<float>(rect.y) + top;
    // The width and height are reckoned from the area's own corner, as the
    // interface files were laid out for.
    area.width = static_cast<float>(rect.width) - right - area.x;
    area.height = static_cast<float>(rect.height) - bottom - area.y;
    m_vContentAreas.push_back(area);
}

void CBaseGui::DrawDebugFrame(const RenderState& state)
{
    const ObjectRect& rect = GetHitRect();
    ElemDrawOutline(state, static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.width + 1),
                    static_cast<float>(rect.height + 1), 0xFF00FF00u);
}

void CBaseGui::DrawDebugName(const RenderState& state)
{
    // Needs the bitmap debug font, which the game does not load yet.
    (void)state;
}

void CBaseGui::DrawDebugContentAreas(const RenderState& state)
{
    const uint32_t colour = GetDebugColour();
    for (const GuiContentArea& area : m_vContentAreas)
        ElemDrawOutline(state, area.x, area.y, area.width, area.height, colour);
}

void CBaseGui::AdvanceDebugColour(float dt)
{
    g_elemDebugColourTime += dt;
    if (g_elemDebugColourTime >= 100.0f)
        g_elemDebugColourTime = 0.0f;
}

uint32_t CBaseGui::GetDebugColour() const
{
    const int c = static_cast<int>(g_elemDebugColourTime / 100.0f * 256.0f * 6.0f);
    const int segment = c / 256;
    const uint32_t r = static_cast<uint32_t>(c % 256);
    uint32_t red = 0, green = 0, blue = 0;
    switch (segment) {
    case 0:  // blue to cyan
        green = r, blue = 255;
        break;
    case 1:  // cyan to green
        green = 255, blue = 255 - r;
        break;
    case 2:  // green to yellow
        red = r, green = 255;
        break;
    case 3:  // yellow to red
        red = 255, green = 255 - r;
        break;
    case 4:  // red to magenta
        red = 255, blue = r;
        break;
    default:  // magenta to blue
        red = 255 - r, blue = 255;
        break;
    }
    return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

CBaseGui* g_pDebugSelectedElement = nullptr;

bool CBaseGui::ReadIntParam(const char* name, int32_t& target) const
{
    const std::string& value = GetParamValue(name);
    if (value.empty())
        return false;
    target = GuiParamInt(value);
    return true;
}

bool CBaseGui::ReadFloatParam(const char* name, float& target) const
{
    const std::string& value = GetParamValue(name);
    if (value.empty())
        return false;
    target = GuiParamFloat(value);
    return true;
}

int GuiParamInt(const std::string& text)
{
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

float GuiParamFloat(const std::string& text)
{
    return std::strtof(text.c_str(), nullptr);
}

void CBaseGui::DropSelfReference()
{
    if (!m_bSelfReferenced)
        return;
    m_bSelfReferenced = false;
    ReleaseRef();
}

void DestroyElement(CBaseGui* element)
{
    if (element)
        element->DropSelfReference();
}

void CBaseGui::SetFlagUpTree(int flag)
{
    for (CBaseGui* element = this; element; element = element->m_pParentElement)
        element->m_nDebugFlag = flag;
}
