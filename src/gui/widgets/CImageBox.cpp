#include "gui/widgets/CImageBox.h"

#include <algorithm>
#include <cstdlib>

#include <pugixml.hpp>

#include "engine/core/StringUtils.h"
#include "engine/geometry/collision_helpers.h"
#include "engine/geometry/movement_helpers.h"
#include "engine/render/CursorSprites.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeResourceManager.h"
#include "engine/services/Service.h"
#include "objects/services/LogicalPointer.h"
#include "gui/widgets/CTextBox.h"
#include "gui/widgets/PopupDialogs.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "media/ParticleSystems.h"
#include "objects/CEventsManager.h"
#include "objects/RenderState.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"

namespace {

// The game event that tells the row an object changed its state.
constexpr int kImgBoxGameGroup = 1;
constexpr int kImgBoxStateChanged = 34;
// A state that gives no place leaves the item to the row.
constexpr float kImgBoxNoPlace = 9999.0f;

hgeVector ImgBoxMouse()
{
    hgeVector mouse;
    Service<LogicalPointer>::Get().GetPos(&mouse.x, &mouse.y);
    return mouse;
}

}  // namespace

// ------------------------------------------------------------- items

ImageBoxItem::ImageBoxItem(CImageBox* owner) : m_pOwner(owner) {}

ImageBoxItem::~ImageBoxItem()
{
    ParticleSystems::Destroy(m_nParticle);
    if (m_pTextBox)
        DestroyElement(m_pTextBox);
    m_pTextBox = nullptr;
    // The movie was made for this item alone: it goes back with it.
    ReplaceMovie(nullptr);
}

void ImageBoxItem::ReplaceMovie(CMovieImpl* movie)
{
    if (m_pMovie)
        CMovieManager::Instance().ReleaseMovie(m_pMovie);
    m_pMovie = movie;
}

float ImageBoxItem::GetSpriteWidth() const
{
    return m_pSprite ? m_pSprite->GetWidth() : 0.0f;
}

void ImageBoxItem::TakeStateLook(CWorldObject* object, bool firstTime)
{
    TStateHidingObjDesc* state = object->GetCurrentState();
    if (!state)
        return;
    if (!state->sprite_inventory.empty()) {
        std::vector<std::string> names;
        SplitParamString(state->sprite_inventory, "|", names, true);
        std::vector<hgeSprite*> sprites;
        for (const std::string& name : names) {
            if (hgeSprite* sprite = CWorldObjectRegistry::GetSprite(name))
                sprites.push_back(sprite);
        }
        const int index = object->GetStateIndex();
        if (index >= 0 && index < static_cast<int>(sprites.size()))
            m_pSprite = sprites[static_cast<size_t>(index)];
    }
    if (!state->movie_inventory.empty()) {
        ReplaceMovie(CMovieManager::Instance().CreateMovie(state->movie_inventory));
        if (firstTime)
            m_fMovieWidth = state->movie_inventory_width;
    }
    if (!state->sprite_inventory_text.empty()) {
        if (firstTime) {
            if (!m_pTextBox)
                m_pTextBox = new CTextBox();
            if (m_pOwner) {
                m_pTextBox->SetFontName(m_pOwner->GetParamValue("text_ctrl_font"));
                m_pTextBox->SetStyle(m_pOwner->GetParamValue("text_ctrl_font_style"));
                m_pTextBox->SetSize(static_cast<float>(std::atoi(m_pOwner->GetParamValue("text_ctrl_width").c_str())),
                                    static_cast<float>(std::atoi(m_pOwner->GetParamValue("text_ctrl_height").c_str())));
            }
            m_pTextBox->Init();
        }
        if (m_pTextBox)
            m_pTextBox->SetTextToken(state->sprite_inventory_text.c_str());
    }
    m_vTextOffset = state->sprite_inventory_text_offset;
}

void ImageBoxItem::InitFromObject(CWorldObject* object)
{
    m_srName = object->GetName();
    m_nStateId = object->GetStateIndex();
    TakeStateLook(object, true);
    if (THidingObjectDesc* description = object->GetDescription()) {
        if (!description->particle_inventory_add.name.empty())
            m_nParticle = ParticleSystems::Create(description->particle_inventory_add.name, false);
        m_vParticleOffset = description->particle_inventory_add.position;
        std::vector<std::string> parts;
        SplitParamString(description->sprite_inventory_popup_text, "|", parts, true);
        if (parts.size() >= 2) {
            m_srPopupName = parts[0];
            m_srPopupText = parts[1];
        }
    }
}

void ImageBoxItem::Refresh()
{
    CWorldObject* object = CWorldObjectRegistry::FindByName(m_srName);
    if (!object || object->GetStateIndex() == m_nStateId)
        return;
    TakeStateLook(object, false);
    m_nStateId = object->GetStateIndex();
}

int ImageBoxItem::GetCount() const
{
    if (!m_pTextBox)
        return 1;
    const std::wstring& text = m_pTextBox->GetText();
    if (text.empty())
        return 1;
    int number = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9')
            break;
        number = number * 10 + static_cast<int>(c - L'0');
    }
    return number != 0 ? number : 1;
}

void ImageBoxItem::Update(float dt)
{
    if (m_pMovie)
        m_pMovie->Update(dt);
    switch (m_nState) {
    case kIdle:
        if (!m_srPopupText.empty() && m_pSprite && m_pOwner) {
            const hgeVector local = ImgBoxMouse() - m_pOwner->GetPosition() - m_vPosition;
            if (SpriteHitTest(m_pSprite, local, false)) {
                PopupDialogs::ShowFromParam(m_srPopupName + "|" + m_srPopupText);
                m_pOwner->RequestPopup();
            }
        }
        break;
    case kMoving:
        if (!MoveTowardsPoint(m_vPosition, m_vTarget, m_fSpeed, dt)) {
            m_vPosition = m_vTarget;
            m_nState = kIdle;
        }
        break;
    case kLeaving:
        if (!m_bParticleFinished && m_nParticle != -1) {
            ParticleSystems::Update(dt, m_nParticle);
            if (!ParticleSystems::IsAlive(m_nParticle))
                m_bParticleFinished = true;
        }
        if (m_bParticleFinished && m_pOwner)
            m_pOwner->QueueRemoval(this);
        break;
    default:
        break;
    }
}

// ------------------------------------------------------------- the box

CImageBox::CImageBox()
{
    m_nKind = 18;
}

CImageBox::~CImageBox()
{
    CEventsManager::QueueRemovalAll(kImgBoxGameGroup, kImgBoxStateChanged, this);
    ResetItems();
}

void CImageBox::ReadXmlParam(const pugi::xml_node& node)
{
    // The box's own children are known here but mean nothing to the row.
    const std::string name = node.name();
    if (name == "box_objects") {
        for (pugi::xml_node object : node.children("object"))
            (void)object;
    } else if (name == "box_movies") {
        (void)node.child("movie_open");
        (void)node.child("movie_close");
    }
}

bool CImageBox::Init()
{
    const bool result = CBaseGui::Init();
    CEventsManager::AddListener(kImgBoxGameGroup, kImgBoxStateChanged, CEventsManager::AnySender,
                                static_cast<CEventObject*>(this), &CImageBox::OnObjectStateChanged, false);
    SetHitRect(ObjectRect{0, 0, static_cast<int32_t>(GetWidth()), static_cast<int32_t>(GetHeight())});
    m_vPage.clear();
    const std::string& mask = GetParamValue("mask_sprite");
    if (!mask.empty() && GetSpriteSource())
        m_pMaskSprite = GetSpriteSource()->GetSprite(mask.c_str());
    const std::string& maxImages = GetParamValue("max_image");
    if (!maxImages.empty() && std::atoi(maxImages.c_str()) != 0)
        m_nMaxImages = std::atoi(maxImages.c_str());
    return result;
}

void CImageBox::OnObjectStateChanged(void* sender, void* box)
{
    (void)sender;
    const std::optional<std::string> name = CEventsManager::GetArgument(0);
    if (name)
        static_cast<CImageBox*>(static_cast<CEventObject*>(box))->RefreshItemByName(*name);
}

// ------------------------------------------------------------- items

void CImageBox::AddItem(CWorldObject* object)
{
    if (!object)
        return;
    auto item = std::make_unique<ImageBoxItem>(this);
    item->InitFromObject(object);
    item->m_fSpeed = m_fSpeed;
    const TStateHidingObjDesc* state = object->GetCurrentState();
    const hgeVector place = state ? state->sprite_inventory_pos : hgeVector(kImgBoxNoPlace, kImgBoxNoPlace);
    if (place.x == kImgBoxNoPlace && place.y == kImgBoxNoPlace) {
        if (item->m_pSprite)
            item->m_vPosition = hgeVector(static_cast<float>(GetHitRect().width) - item->GetSpriteWidth(), 0.0f);
    } else {
        item->m_vPosition = place;
        item->m_nFixed = 1;
    }
    m_vItems.push_back(std::move(item));
}

void CImageBox::SetObject(const std::string& name)
{
    AddItem(CWorldObjectRegistry::FindByName(name));
    Relayout();
}

void CImageBox::Relayout()
{
    const size_t limit = m_nMaxImages == 0 ? m_vItems.size() : static_cast<size_t>(std::max(m_nMaxImages, 0));
    if (m_vPage.size() < limit || m_nMaxImages == 0) {
        m_vPage.clear();
        for (size_t i = 0; i < m_vItems.size() && i < limit; ++i)
            m_vPage.push_back(m_vItems[i].get());
    }

    // The row's width, to centre it: the movable items before the last, a
    // picture counting by its width, else a movie by its own, and a gap
    // after each.
    float sum = 0.0f;
    const ImageBoxItem* previous = nullptr;
    for (const ImageBoxItem* item : m_vPage) {
        if (item->m_nFixed)
            continue;
        if (previous)
            sum += previous->m_pSprite ? previous->GetSpriteWidth() : (previous->m_pMovie ? previous->m_fMovieWidth : 0.0f);
        sum += m_fGap;
        previous = item;
    }

    const float offset = (static_cast<float>(GetHitRect().width) - sum) / 2.0f;
    float run = 0.0f;
    previous = nullptr;
    for (ImageBoxItem* item : m_vPage) {
        if (item->m_nFixed)
            continue;
        if (previous) {
            if (previous->m_pSprite)
                run += previous->GetSpriteWidth();
            if (previous->m_pMovie)
                run += previous->m_fMovieWidth;
        }
        item->m_vTarget = hgeVector(offset + run, 0.0f);
        if (item->m_nState != ImageBoxItem::kLeaving)
            item->m_nState = ImageBoxItem::kMoving;
        run += m_fGap;
        previous = item;
    }
}

void CImageBox::ResetItems()
{
    m_vPage.clear();
    m_lRemovalQueue.clear();
    m_vItems.clear();
}

void CImageBox::SetItemState(const std::string& name, bool remove)
{
    ImageBoxItem* item = FindItem(name);
    if (!item)
        return;
    if (remove) {
        RemoveItem(item);
        return;
    }
    if (item->m_nParticle != -1)
        ParticleSystems::Start(item->m_nParticle);
    else
        item->m_bParticleFinished = true;
    item->m_nState = ImageBoxItem::kLeaving;
}

void CImageBox::RemoveItem(ImageBoxItem* item)
{
    auto onPage = std::find(m_vPage.begin(), m_vPage.end(), item);
    const bool wasOnPage = onPage != m_vPage.end();
    if (wasOnPage)
        m_vPage.erase(onPage);
    m_lRemovalQueue.remove(item);
    auto owned = std::find_if(m_vItems.begin(), m_vItems.end(), [item](const auto& p) { return p.get() == item; });
    if (owned == m_vItems.end())
        return;
    m_vItems.erase(owned);
    if (wasOnPage)
        Relayout();
}

ImageBoxItem* CImageBox::FindItem(const std::string& name) const
{
    if (name.empty())
        return nullptr;
    for (const auto& item : m_vItems) {
        if (item->m_srName == name)
            return item.get();
    }
    return nullptr;
}

bool CImageBox::GetItemScreenPosition(const std::string& name, hgeVector* point)
{
    if (name.empty() || !point)
        return false;
    for (ImageBoxItem* item : m_vPage) {
        if (item->m_srName == name) {
            *point = GetScreenPosition(true) + item->m_vPosition;
            return true;
        }
    }
    return false;
}

int CImageBox::GetTotalCount() const
{
    int total = 0;
    for (const ImageBoxItem* item : m_vPage)
        total += item->GetCount();
    return total;
}

bool CImageBox::IsOnPage(const std::string& name) const
{
    const ImageBoxItem* item = FindItem(name);
    if (!item)
        return true;
    const size_t limit = m_nMaxImages == 0 ? m_vItems.size() : static_cast<size_t>(std::max(m_nMaxImages, 0));
    for (size_t i = 0; i < m_vPage.size() && i < limit; ++i) {
        if (m_vPage[i] == item)
            return true;
    }
    return false;
}

void CImageBox::RefreshItemByName(const std::string& name)
{
    if (name.empty())
        return;
    for (ImageBoxItem* item : m_vPage) {
        if (item->m_srName == name) {
            item->Refresh();
            return;
        }
    }
}

// ------------------------------------------------------------- frame

bool CImageBox::HitTest(const hgeVector& screenPoint)
{
    const hgeVector position = GetPosition();
    const hgeVector scale = GetScale();
    hgeVector q = screenPoint - position;
    if (scale.x != 0.0f)
        q.x /= scale.x;
    if (scale.y != 0.0f)
        q.y /= scale.y;
    q.Rotate(-GetRotation());
    FrameAnimation* animation = GetCurrentAnimation();
    hgeSprite* sprite = animation && animation->mask ? animation->mask : (m_pMaskSprite ? m_pMaskSprite : GetCurrentFrame());
    if (sprite)
        return SpriteHitTest(sprite, q, false);
    const ObjectRect& rect = GetHitRect();
    return 0.0f <= q.x && q.x <= static_cast<float>(rect.width) && 0.0f <= q.y && q.y <= static_cast<float>(rect.height);
}

bool CImageBox::IsUnderMouse()
{
    return HitTest(ImgBoxMouse());
}

void CImageBox::Update(float dt)
{
    CBaseGui::Update(dt);
    const hgeVector mouse = ImgBoxMouse();
    if (mouse.x != m_vLastMouse.x || mouse.y != m_vLastMouse.y)
        m_bHovered = HitTest(mouse);
    if (m_bHovered && !GetTooltip().empty())
        PopupDialogs::ShowFromParam(GetTooltip());
    m_vLastMouse = mouse;
    m_bMouseMoved = true;
}

void CImageBox::Animate(float dt)
{
    CBaseGui::Animate(dt);
    m_bPopupRequested = false;
    const std::vector<ImageBoxItem*> page = m_vPage;
    for (ImageBoxItem* item : page)
        item->Update(dt);
    while (!m_lRemovalQueue.empty()) {
        ImageBoxItem* item = m_lRemovalQueue.front();
        m_lRemovalQueue.pop_front();
        RemoveItem(item);
    }
}

void CImageBox::Render(const RenderState& state)
{
    CBaseGui::Render(state);
    for (ImageBoxItem* item : m_vPage) {
        RenderState at = state;
        at.m[4] = state.MapX(item->m_vPosition.x, item->m_vPosition.y);
        at.m[5] = state.MapY(item->m_vPosition.x, item->m_vPosition.y);
        if (item->m_pSprite)
            item->m_pSprite->RenderEx(at.m[4], at.m[5], 0.0f, state.m[0], state.m[3]);
        if (item->m_pMovie) {
            const hgeVector where(at.m[4], at.m[5]);
            item->m_pMovie->RenderAt(&where, nullptr, nullptr, nullptr);
        }
        if (item->m_pTextBox) {
            item->m_pTextBox->SetPosition(item->m_vPosition + item->m_vTextOffset);
            item->m_pTextBox->Render(state);
        }
        if (item->m_nParticle != -1) {
            RenderState particle = state;
            const hgeVector p = item->m_vPosition + item->m_vParticleOffset;
            particle.m[4] = state.MapX(p.x, p.y);
            particle.m[5] = state.MapY(p.x, p.y);
            ParticleSystems::RenderAt(item->m_nParticle, particle);
        }
    }
    if (m_bMouseMoved && !GetCursorName().empty() && m_bHovered) {
        const int cursor = CursorSprites::FindIndex(GetCursorName());
        if (cursor >= 0)
            CursorSprites::Select(cursor);
    }
    m_bMouseMoved = false;
}

// ------------------------------------------------------ swap and clone

bool CImageBox::SwapWith(CAnimObject* other, int childState)
{
    const bool result = CBaseGui::SwapWith(other, childState);
    if (auto* box = dynamic_cast<CImageBox*>(other)) {
        std::swap(m_nSpareWord, box->m_nSpareWord);
        std::swap(m_pMaskSprite, box->m_pMaskSprite);
    }
    return result;
}

CBaseGui* CImageBox::Clone()
{
    auto* copy = new CImageBox();
    copy->CopyFrom(*this);
    copy->m_bHovered = m_bHovered;
    copy->m_nSpareWord = m_nSpareWord;
    copy->m_pMaskSprite = m_pMaskSprite;
    copy->m_bMouseMoved = m_bMouseMoved;
    copy->m_vLastMouse = m_vLastMouse;
    copy->m_fGap = m_fGap;
    copy->m_nMaxImages = m_nMaxImages;
    copy->m_fSpeed = m_fSpeed;
    copy->m_bPopupRequested = m_bPopupRequested;
    // The items are this box's to free; the copy starts with an empty row
    // and gathers items of its own.
    FinishClone(copy);
    return copy;
}
