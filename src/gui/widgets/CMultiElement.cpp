#include "gui/widgets/CMultiElement.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "gamedata/PlayState.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/ProfileProgress.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/GuiEvents.h"
#include "media/CSoundSystem.h"
#include "objects/CEventsManager.h"
#include "scene/SceneGame.h"

namespace {

// A strip parameter read with the C library, as the layout files expect
// (an empty or absent value is 0).
float StripParamFloat(const CBaseGui& source, const char* key)
{
    return static_cast<float>(std::atof(source.GetParamValue(key).c_str()));
}

int StripParamInt(const CBaseGui& source, const char* key)
{
    return std::atoi(source.GetParamValue(key).c_str());
}

void StripScrollBackClicked(void* sender, void* context)
{
    (void)sender;
    auto* strip = static_cast<CMultiElement*>(static_cast<CEventObject*>(context));
    strip->OnScrollButton(-1);
}

void StripScrollForwardClicked(void* sender, void* context)
{
    (void)sender;
    auto* strip = static_cast<CMultiElement*>(static_cast<CEventObject*>(context));
    strip->OnScrollButton(1);
}

}  // namespace

CMultiElement::CMultiElement() = default;

CMultiElement::~CMultiElement()
{
    CEventsManager::RemoveContext(static_cast<CEventObject*>(this), -1);
}

bool CMultiElement::Init()
{
    const bool result = CBaseGui::Init();
    ReadLayout(*this, false);
    m_vLockDelta = hgeVector(StripParamFloat(*this, "lock_delta_x"), StripParamFloat(*this, "lock_delta_y"));
    m_srScrollSound = GetParamValue("scroll_sound");
    m_pScrollBack = GetChildById(1);
    m_pScrollForward = GetChildById(2);
    const CEventObject* self = this;
    if (m_pScrollBack)
        CEventsManager::AddListener(0, GUI_EVENT_CLICKED, m_pScrollBack, self, &StripScrollBackClicked, false);
    if (m_pScrollForward)
        CEventsManager::AddListener(0, GUI_EVENT_CLICKED, m_pScrollForward, self, &StripScrollForwardClicked, false);
    return result;
}

void CMultiElement::Update(float dt)
{
    CBaseGui::Update(dt);
    if (!m_pScrollBack || !m_pScrollForward)
        return;
    m_pScrollBack->SetEnable(m_nScrollIndex > 0);
    m_pScrollForward->SetEnable(m_nScrollIndex + m_nVisibleCount < GetElementCount());
    // Never empty slots at the end while elements hide at the start, unless
    // an object is still on its way in.
    const SceneGame* game = g_pSceneGame;
    const int count = GetElementCount();
    if ((!game || !game->HasFlyingEffects()) && count < m_nScrollIndex + m_nVisibleCount && count > 0)
        m_nScrollIndex = std::max(count - m_nVisibleCount, 0);
}

CBaseGui* CMultiElement::Clone()
{
    auto* copy = new CMultiElement();
    copy->CopyStripFrom(*this);
    FinishClone(copy);
    return copy;
}

void CMultiElement::CopyStripFrom(const CMultiElement& source)
{
    CopyFrom(source);
    m_vElements = source.m_vElements;
    m_vReservations = source.m_vReservations;
    m_nScrollIndex = source.m_nScrollIndex;
    m_nLastScrollIndex = source.m_nLastScrollIndex;
    m_srLastElementName = source.m_srLastElementName;
    m_fSlotWidth = source.m_fSlotWidth;
    m_fSlotHeight = source.m_fSlotHeight;
    m_fSlotSpacing = source.m_fSlotSpacing;
    m_vHotSpot = source.m_vHotSpot;
    m_nVisibleCount = source.m_nVisibleCount;
    m_fCenterShift = source.m_fCenterShift;
    m_fWindowIconScale = source.m_fWindowIconScale;
    m_vLockDelta = source.m_vLockDelta;
    m_srScrollSound = source.m_srScrollSound;
    m_bDragLock = source.m_bDragLock;
}

void CMultiElement::ReadLayout(const CBaseGui& source, bool givenOnly)
{
    auto takeFloat = [&](const char* key, float& target) {
        if (!givenOnly || !source.GetParamValue(key).empty())
            target = StripParamFloat(source, key);
    };
    takeFloat("inv_spt_get_scale", m_fWindowIconScale);
    if (m_fWindowIconScale == 0.0f)
        m_fWindowIconScale = 1.0f;
    takeFloat("width_segment", m_fSlotWidth);
    takeFloat("height_segment", m_fSlotHeight);
    takeFloat("delta_with_segment", m_fSlotSpacing);
    takeFloat("center_shift", m_fCenterShift);
    const hgeVector hotSpot(StripParamFloat(source, "hos_spot_x"), StripParamFloat(source, "hos_spot_y"));
    if (!givenOnly || hotSpot.x != 0.0f || hotSpot.y != 0.0f)
        m_vHotSpot = hotSpot;
    if (!givenOnly || !source.GetParamValue("max_visible").empty())
        m_nVisibleCount = StripParamInt(source, "max_visible");
    if (m_nVisibleCount == 0)
        m_nVisibleCount = 1;
}

void CMultiElement::ApplyLayout(const std::string& name)
{
    if (name == "default") {
        ReadLayout(*this, false);
        return;
    }
    const CBaseGui* source = g_guiManager ? g_guiManager->FindGuiElement(name.c_str()) : nullptr;
    if (source)
        ReadLayout(*source, true);
}

// ------------------------------------------------------------- elements --

void CMultiElement::AddElement(const std::string& name, int count, int index, int pending, bool withParticles,
                               int gameNumber, const std::string& objectName)
{
    (void)withParticles;
    int category = 0;
    int held = count;
    if (Profile* profile = ProfileManager::GetCurrentProfile()) {
        GameRecord& record = profile->GetProgress().GetOrAddGameRecord(PlayState::currentPlayer);
        if (const InventoryItemRecord* item = record.items.Find(name)) {
            held = item->count;
            category = item->attributeA;
        }
    }
    char line[512];
    std::snprintf(line, sizeof(line), "CMultiElement::AddElement: name:%s, c:%d, t:%d, b:%d ", name.c_str(), count,
                  category, gameNumber);
    AppendProfileLog(line);

    auto reserved = std::find_if(m_vReservations.begin(), m_vReservations.end(),
                                 [&name](const auto& entry) { return entry.first == name; });
    if (reserved != m_vReservations.end())
        m_vReservations.erase(reserved);

    InvElement* element = FindElement(name);
    if (!element && index >= 0 && index < GetElementCount())
        element = &m_vElements[static_cast<size_t>(index)];
    if (!element) {
        element = &m_vElements.emplace_back();
        element->name = name;
        element->gameNumber = gameNumber;
    }
    element->descName = objectName.empty() ? name : objectName;
    element->count = std::max(held - pending, 0);
    m_srLastElementName = name;
}

void CMultiElement::RemoveElement(const std::string& name)
{
    const int index = IndexOf(name);
    if (index < 0 || index >= GetElementCount())
        return;
    RemoveElementAt(index);
    m_nScrollIndex = std::clamp(m_nScrollIndex, 0, std::max(GetElementCount() - 1, 0));
}

void CMultiElement::RemoveElementAt(int position)
{
    if (position < 0 || position >= GetElementCount())
        return;
    m_vElements.erase(m_vElements.begin() + position);
}

void CMultiElement::ClearElements()
{
    m_vElements.clear();
    m_vReservations.clear();
}

int CMultiElement::IndexOf(const std::string& name) const
{
    for (size_t i = 0; i < m_vElements.size(); ++i) {
        if (m_vElements[i].name == name)
            return static_cast<int>(i);
    }
    for (const auto& reservation : m_vReservations) {
        if (reservation.first == name)
            return reservation.second;
    }
    return -1;
}

InvElement* CMultiElement::FindElement(const std::string& name)
{
    if (name.empty())
        return nullptr;
    for (InvElement& element : m_vElements) {
        if (element.name == name)
            return &element;
    }
    return nullptr;
}

InvElement* CMultiElement::GetElementAt(int index)
{
    return index >= 0 && index < GetElementCount() ? &m_vElements[static_cast<size_t>(index)] : nullptr;
}

std::string CMultiElement::GetElementName(int index) const
{
    return index >= 0 && index < GetElementCount() ? m_vElements[static_cast<size_t>(index)].name : std::string();
}

int CMultiElement::ReserveSlot(const std::string& name)
{
    const int known = IndexOf(name);
    if (known != -1)
        return known;
    const int slot = GetSlotCount();
    m_vReservations.emplace_back(name, slot);
    return slot;
}

// --------------------------------------------------------------- layout --

hgeVector CMultiElement::GetSlotPosition(int index) const
{
    const int elements = GetElementCount();
    const int centred = elements == 0 ? 1 : elements + static_cast<int>(m_vReservations.size());
    const float step = m_fSlotWidth + m_fSlotSpacing;
    float shift = 0.0f;
    if (elements < m_nVisibleCount && m_fCenterShift != 0.0f)
        shift = m_fCenterShift - step * 0.5f * static_cast<float>(centred);
    const hgeVector point(step * static_cast<float>(index) - static_cast<float>(m_nScrollIndex) * step +
                              m_vHotSpot.x + shift,
                          m_vHotSpot.y);
    return point + GetPosition();
}

hgeVector CMultiElement::GetSlotPositionFor(const std::string& name) const
{
    const int index = IndexOf(name);
    return GetSlotPosition(index != -1 ? index : GetSlotCount());
}

hgeVector CMultiElement::GetElementPosition(const std::string& name) const
{
    for (size_t i = 0; i < m_vElements.size(); ++i) {
        if (m_vElements[i].name == name)
            return GetSlotPosition(static_cast<int>(i));
    }
    return hgeVector(9999.0f, 9999.0f);
}

void CMultiElement::Scroll(int step)
{
    if (m_nDragState != 0)
        return;
    const int next = m_nScrollIndex + step;
    if (next < 0 || next >= GetElementCount())
        return;
    m_nScrollIndex = next;
    m_nLastScrollIndex = next;
    m_srLastElementName = GetElementName(next);
}

void CMultiElement::OnScrollButton(int step)
{
    Scroll(step);
    if (!m_srScrollSound.empty())
        CSoundSystem::PlaySound(m_srScrollSound, false, "pThis->m_srAllowSnd.c_str()");
}

void CMultiElement::ScrollTo(int index)
{
    m_nScrollIndex = index;
    if (index >= 0 && index < GetElementCount())
        m_srLastElementName = GetElementName(index);
}
