#include "gui/widgets/ZoomableImage.h"

#include <cstdlib>
#include <cstring>

#include <pugixml.hpp>

#include "engine/core/hge.h"
#include "engine/geometry/movement_helpers.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeResourceManager.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CInterface.h"
#include "engine/services/Service.h"
#include "objects/services/LogicalPointer.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "objects/CAnimObject.h"

namespace {

// "false" and "0" switch a flag off; any other text switches it on.
bool ZoomFlagText(const char* text)
{
    return std::strcmp(text, "false") != 0 && std::strcmp(text, "0") != 0;
}

}  // namespace

ZoomableImage::~ZoomableImage()
{
    if (m_pZoomMovie)
        CMovieManager::Instance().ReleaseMovie(m_pZoomMovie);
    m_pZoomMovie = nullptr;
}

void ZoomableImage::SetParent(CBaseGui* parent)
{
    m_pParent = parent;
    if (parent)
        m_vParentPos = parent->GetScreenPosition(true);
}

void ZoomableImage::AddImage(const Image& image)
{
    m_vImages.push_back(image);
    if (m_nCurrent < 0) {
        m_nCurrent = 0;
        SetParentImage(m_vImages[0].sprite);
    }
}

bool ZoomableImage::Load(const pugi::xml_node& element)
{
    hgeResourceManager* resources = m_pInterface ? m_pInterface->m_pResources : nullptr;
    auto sprite = [resources](const std::string& name) -> hgeSprite* {
        return resources && !name.empty() ? resources->GetSprite(name.c_str()) : nullptr;
    };
    for (pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element)
            continue;
        const std::string name = child.name();
        const char* text = child.text().get();
        const bool hasText = *text != 0;
        if (name == "image") {
            Image image;
            image.spriteName = child.child("spt_name").text().get();
            image.sprite = sprite(image.spriteName);
            image.zoomedSpriteName = child.child("zoomed_spt_name").text().get();
            image.zoomedSprite = sprite(image.zoomedSpriteName);
            pugi::xml_node pos = child.child("zoomed_spt_pos");
            image.zoomedPos = hgeVector(pos.attribute("x").as_float(), pos.attribute("y").as_float());
            m_vImages.push_back(image);
        } else if (!hasText) {
            continue;
        } else if (name == "images_switch_time") {
            m_nSwitchTime = static_cast<int32_t>(std::strtol(text, nullptr, 10));
        } else if (name == "zoom_speed") {
            m_fZoomSpeed = static_cast<float>(std::strtol(text, nullptr, 10));
        } else if (name == "parent_gui_ctrl_name") {
            SetParent(m_pInterface ? m_pInterface->FindControl(text) : nullptr);
        } else if (name == "close_by_any_click") {
            m_bCloseByAnyClick = std::strtol(text, nullptr, 10) != 0;
        } else if (name == "dont_change_parent_gui_sprite") {
            m_bKeepParentSprite = ZoomFlagText(text);
        } else if (name == "not_block_update") {
            m_bNotBlocking = ZoomFlagText(text);
        } else if (name == "zoom_particle") {
            if (m_pZoomMovie)
                CMovieManager::Instance().ReleaseMovie(m_pZoomMovie);
            m_pZoomMovie = CMovieManager::Instance().CreateMovie(text);
            if (m_pZoomMovie) {
                m_pZoomMovie->Start();
                m_pZoomMovie->Update(0.0f);
            }
        }
    }
    if (!m_vImages.empty()) {
        m_nCurrent = 0;
        SetParentImage(m_vImages[0].sprite);
    }
    return true;
}

void ZoomableImage::SetParentImage(hgeSprite* sprite)
{
    if (!m_pParent || !sprite || m_bKeepParentSprite)
        return;
    const float width = sprite->GetWidth();
    const float height = sprite->GetHeight();
    if (width > 0.0f && height > 0.0f) {
        m_pParent->SetScale(static_cast<float>(static_cast<int>(m_pParent->GetWidth())) / width,
                            static_cast<float>(static_cast<int>(m_pParent->GetHeight())) / height);
    }
    m_pParent->RemoveAllAnimations();
    m_pParent->AddSingleFrameAnimation(FrameRecord{sprite}, nullptr);
    m_pParent->SetCurrentFrameIndex(0);
}

int ZoomableImage::NextIndex() const
{
    const int next = m_nCurrent + 1;
    return next >= static_cast<int>(m_vImages.size()) ? 0 : next;
}

void ZoomableImage::StartZoom()
{
    if (!m_pParent || m_nZoomState != kZoomNone || m_nCurrent < 0 ||
        m_nCurrent >= static_cast<int>(m_vImages.size()))
        return;
    const Image& image = m_vImages[m_nCurrent];
    if (!image.sprite || !image.zoomedSprite || image.zoomedSprite->GetWidth() <= 0.0f ||
        image.zoomedSprite->GetHeight() <= 0.0f)
        return;
    m_nZoomState = kZoomingIn;
    m_pZoomSprite = image.zoomedSprite;
    m_vZoomPos = m_vParentPos;
    // The enlargement starts at the size of the small picture.
    m_vZoomScale = hgeVector(image.sprite->GetWidth() / image.zoomedSprite->GetWidth(),
                             image.sprite->GetHeight() / image.zoomedSprite->GetHeight());
    m_pParent->SetVisible(false);
}

void ZoomableImage::StartZoomOut()
{
    if (!m_pParent || (m_nZoomState != kZoomingIn && m_nZoomState != kZoomed))
        return;
    m_nZoomState = kZoomingOut;
    m_fTime = 0.0f;
}

void ZoomableImage::Reset()
{
    m_nZoomState = kZoomNone;
    m_fTime = 0.0f;
    if (m_pParent)
        m_pParent->SetVisible(true);
}

bool ZoomableImage::StepZoom(float dt, float targetX, float targetY)
{
    const Image& image = m_vImages[m_nCurrent];
    float x = m_vZoomScale.x * 100.0f;
    float y = m_vZoomScale.y * 100.0f;
    const bool movingX = MoveTowardsValueDt(x, targetX, m_fZoomSpeed, dt);
    const bool movingY = MoveTowardsValueDt(y, targetY, m_fZoomSpeed, dt);
    m_vZoomScale = hgeVector(x / 100.0f, y / 100.0f);
    const float s0 = image.sprite->GetWidth() / image.zoomedSprite->GetWidth();
    const float t = 1.0f - s0 == 0.0f ? 100.0f : (m_vZoomScale.x - s0) * 100.0f / (1.0f - s0);
    m_vZoomPos = m_vParentPos + (image.zoomedPos - m_vParentPos) * (t / 100.0f);
    return !movingX && !movingY;
}

void ZoomableImage::Update(float dt)
{
    if (m_vImages.size() >= 2 && m_nZoomState == kZoomNone) {
        const float switchTime = static_cast<float>(m_nSwitchTime);
        if (m_fTime < switchTime) {
            m_fTime += dt;
            if (m_fTime >= switchTime)
                m_fFadeAlpha = 0.0f;
        } else if (!MoveTowardsValueDt(m_fFadeAlpha, 255.0f, kFadeSpeed, dt)) {
            m_nCurrent = NextIndex();
            m_fTime = 0.0f;
            SetParentImage(m_vImages[m_nCurrent].sprite);
        }
    }

    if (m_nZoomState == kZoomingIn) {
        if (StepZoom(dt, 100.0f, 100.0f))
            m_nZoomState = kZoomed;
    } else if (m_nZoomState == kZoomed) {
        if (m_pZoomMovie)
            m_pZoomMovie->Update(dt);
        if (m_pZoomSprite && g_pHGE && g_pHGE->Input_KeyDown(1)) {
            hgeVector mouse;
            Service<LogicalPointer>::Get().GetPos(&mouse.x, &mouse.y);
            const bool inside = mouse.x >= m_vZoomPos.x && mouse.y >= m_vZoomPos.y &&
                                mouse.x <= m_vZoomPos.x + m_pZoomSprite->GetWidth() &&
                                mouse.y <= m_vZoomPos.y + m_pZoomSprite->GetHeight();
            if ((inside || m_bCloseByAnyClick) && m_pParent) {
                m_nZoomState = kZoomingOut;
                m_fTime = 0.0f;
            }
        }
    } else if (m_nZoomState == kZoomingOut) {
        const Image& image = m_vImages[m_nCurrent];
        if (StepZoom(dt, 100.0f * image.sprite->GetWidth() / image.zoomedSprite->GetWidth(),
                     100.0f * image.sprite->GetHeight() / image.zoomedSprite->GetHeight())) {
            m_nZoomState = kZoomNone;
            m_pZoomSprite = nullptr;
            if (m_pParent)
                m_pParent->SetVisible(true);
        }
    }
}

void ZoomableImage::DrawFadeImage(BaseObject* child)
{
    if (!m_pParent || child != m_pParent || m_vImages.size() < 2 || m_nZoomState != kZoomNone ||
        m_fTime < static_cast<float>(m_nSwitchTime))
        return;
    hgeSprite* next = m_vImages[NextIndex()].sprite;
    if (!next)
        return;
    const uint32_t colour = (static_cast<uint32_t>(static_cast<int>(m_fFadeAlpha)) << 24) | 0x00FFFFFFu;
    RenderSprite(next, m_vParentPos.x, m_vParentPos.y, 0.0f, 1.0f, 1.0f, &colour);
}

void ZoomableImage::DrawZoom()
{
    if (!m_pZoomSprite || m_nZoomState == kZoomNone)
        return;
    const uint32_t white = 0xFFFFFFFFu;
    RenderSprite(m_pZoomSprite, m_vZoomPos.x, m_vZoomPos.y, 0.0f, m_vZoomScale.x, m_vZoomScale.y, &white);
    if (m_nZoomState == kZoomed && m_pZoomMovie && !m_pZoomMovie->IsFinished())
        m_pZoomMovie->RenderAt(&m_vZoomPos, nullptr, nullptr, nullptr);
}
