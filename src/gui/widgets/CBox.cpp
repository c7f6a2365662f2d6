#include "gui/widgets/CBox.h"

#include <cstdlib>

#include <pugixml.hpp>

#include "engine/core/StringUtils.h"
#include "engine/core/hge.h"
#include "engine/geometry/collision_helpers.h"
#include "engine/render/CursorSprites.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeResourceManager.h"
#include "gui/core/CGuiManager.h"
#include "engine/services/Service.h"
#include "objects/services/LogicalPointer.h"
#include "gui/core/GuiEvents.h"
#include "gui/widgets/PopupDialogs.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "media/ParticleSystems.h"
#include "objects/CEventsManager.h"
#include "objects/GuiMessage.h"
#include "objects/RenderState.h"

namespace {

// The message codes the box answers besides the element's own.
constexpr int kBoxMsgOpen = 59;
constexpr int kBoxMsgClose = 60;
// "BXS_OPENINTERSECTMOUSE" in the low style word.
constexpr uint64_t kBoxStyleHoverOpens = 2;

hgeVector BoxMousePosition()
{
    hgeVector mouse;
    Service<LogicalPointer>::Get().GetPos(&mouse.x, &mouse.y);
    return mouse;
}

CMovieImpl* BoxMakeMovie(const std::string& name)
{
    return name.empty() ? nullptr : CMovieManager::Instance().CreateMovie(name);
}

}  // namespace

CBox::CBox()
{
    m_nKind = 14;
}

CBox::~CBox()
{
    CEventsManager::QueueRemovalAll(0, GUI_EVENT_CLICKED, this);
    ReleaseBoxMovies();
    DestroyHintParticles();
}

void CBox::ReleaseBoxMovies()
{
    for (BoxMovie* movie : {&m_openMovie, &m_closeMovie}) {
        if (movie->movie)
            CMovieManager::Instance().ReleaseMovie(movie->movie);
        movie->movie = nullptr;
    }
}

// ----------------------------------------------------------- reading

void CBox::ReadXmlParam(const pugi::xml_node& node)
{
    const std::string name = node.name();
    if (name == "box_objects") {
        for (pugi::xml_node object : node.children("object")) {
            const std::string text = object.text().as_string();
            if (!text.empty())
                m_vObjectNames.push_back(text);
        }
    } else if (name == "box_movies") {
        const struct {
            const char* child;
            BoxMovie* movie;
        } kinds[] = {{"movie_open", &m_openMovie}, {"movie_close", &m_closeMovie}};
        for (const auto& kind : kinds) {
            pugi::xml_node child = node.child(kind.child);
            const std::string text = child.text().as_string();
            if (text.empty())
                continue;
            if (kind.movie->movie)
                CMovieManager::Instance().ReleaseMovie(kind.movie->movie);
            kind.movie->name = text;
            kind.movie->movie = BoxMakeMovie(text);
            kind.movie->under = child.attribute("under").as_bool(false);
        }
    }
}

bool CBox::Init()
{
    const bool result = CBaseGui::Init();
    SetHitRect(ObjectRect{0, 0, static_cast<int32_t>(GetWidth()), static_cast<int32_t>(GetHeight())});
    SetAnimation(0);

    const std::string& mask = GetParamValue("mask_sprite");
    if (!mask.empty() && GetSpriteSource())
        m_pBoxMask = GetSpriteSource()->GetSprite(mask.c_str());
    const std::string& state = GetParamValue("state");
    if (!state.empty())
        SetAnimation(std::atoi(state.c_str()));

    m_vObjects.clear();
    for (const std::string& name : m_vObjectNames) {
        CBaseGui* object = g_guiManager ? g_guiManager->FindGuiElement(name.c_str()) : nullptr;
        if (!object)
            continue;
        object->SetSpareByte(true);
        m_vObjects.push_back(object);
    }

    const std::string& button = GetParamValue("button");
    if (!button.empty() && m_pParentElement) {
        if (CBaseGui* control = m_pParentElement->FindControl(button.c_str()))
            CEventsManager::AddListener(0, GUI_EVENT_CLICKED, control, static_cast<CEventObject*>(this),
                                        &CBox::OnButtonClicked, false);
    }
    SetStyle(GetParamValue("style"));
    const std::string& pause = GetParamValue("pause_action");
    if (!pause.empty())
        m_fPause = static_cast<float>(std::atof(pause.c_str()));
    return result;
}

void CBox::OnButtonClicked(void* sender, void* box)
{
    (void)sender;
    static_cast<CBox*>(static_cast<CEventObject*>(box))->Toggle();
}

// ------------------------------------------------------ open and shut

void CBox::ShutObjectsIn(bool shut)
{
    for (CBaseGui* object : m_vObjects)
        object->SetSpareByte(shut);
}

void CBox::StartMovie(BoxMovie& movie)
{
    if (movie.movie)
        movie.movie->Start();
}

bool CBox::MovieDone(BoxMovie& movie, float dt)
{
    if (!movie.movie)
        return true;
    movie.movie->Update(dt);
    return movie.movie->IsFinished();
}

void CBox::Open(int reason, CBaseGui* target)
{
    if (m_nState == kOpen)
        return;
    StartMovie(m_openMovie);
    m_nState = kOpening;
    SetAnimation(kOpening);
    Update(0.0f);
    m_pHintTarget = target;
    m_nOpenReason = reason;
}

void CBox::Close()
{
    if (m_nState == kClosed)
        return;
    StartMovie(m_closeMovie);
    ShutObjectsIn(true);
    m_nState = kClosing;
    SetAnimation(kClosing);
    Update(0.0f);
    StopHintParticles();
}

void CBox::Toggle()
{
    if (m_nState == kClosed)
        Open(kByCommand, GetHintTarget());
    else if (m_nState == kOpen)
        Close();
}

bool CBox::AllObjectsIdle()
{
    for (CBaseGui* object : m_vObjects) {
        if (object->IsStateActive())
            return false;
    }
    return true;
}

// ----------------------------------------------------- hint particles

void CBox::AddHintParticle(CBaseGui* element)
{
    if (!element)
        return;
    const std::string& name = element->GetParamValue("hint_particle");
    if (name.empty())
        return;
    HintParticle record;
    record.handle = ParticleSystems::Create(name, false);
    if (record.handle == -1)
        return;
    record.position = element->GetPosition();
    std::vector<std::string> parts;
    SplitParamString(element->GetParamValue("hint_particle_offset"), "|", parts, true);
    if (parts.size() >= 2) {
        record.position.x += static_cast<float>(std::atoi(parts[0].c_str()));
        record.position.y += static_cast<float>(std::atoi(parts[1].c_str()));
    }
    ParticleSystems::Move(record.handle, record.position, true);
    ParticleSystems::Start(record.handle);
    ParticleSystems::Update(0.0f, record.handle);
    m_vHintParticles.push_back(record);
}

void CBox::StopHintParticles()
{
    for (const HintParticle& particle : m_vHintParticles)
        ParticleSystems::Stop(particle.handle, false);
}

void CBox::DestroyHintParticles()
{
    for (HintParticle& particle : m_vHintParticles)
        ParticleSystems::Destroy(particle.handle);
    m_vHintParticles.clear();
}

// ------------------------------------------------------------- frame

bool CBox::HitTest(const hgeVector& screenPoint)
{
    const hgeVector position = GetPosition();
    const hgeVector scale = GetScale();
    hgeVector q = screenPoint;
    if (scale.x != 0.0f)
        q.x = (screenPoint.x - position.x) / scale.x + position.x;
    if (scale.y != 0.0f)
        q.y = (screenPoint.y - position.y) / scale.y + position.y;
    FrameAnimation* animation = GetCurrentAnimation();
    if (!animation)
        return false;
    hgeSprite* sprite = animation->mask ? animation->mask : (m_pBoxMask ? m_pBoxMask : GetCurrentFrame());
    if (sprite) {
        float hotX = 0.0f;
        float hotY = 0.0f;
        sprite->GetHotSpot(&hotX, &hotY);
        return SpriteHitTest(sprite, hgeVector(q.x - position.x + hotX, q.y - position.y + hotY), false);
    }
    const ObjectRect& rect = GetHitRect();
    return position.x <= q.x && q.x <= position.x + static_cast<float>(rect.width) && position.y <= q.y &&
           q.y <= position.y + static_cast<float>(rect.height);
}

bool CBox::IsUnderMouse()
{
    return HitTest(BoxMousePosition());
}

void CBox::Update(float dt)
{
    CBaseGui::Update(dt);
    hgeVector mouse = BoxMousePosition();
    if (mouse.x != m_vLastMouse.x || mouse.y != m_vLastMouse.y) {
        const bool hovered = HitTest(mouse);
        if (hovered != m_bHovered)
            m_fHoverTime = 0.0f;
        m_bHovered = hovered;
    }
    if (m_bHovered && !GetTooltip().empty())
        PopupDialogs::ShowFromParam(GetTooltip());

    const bool hoverOpens = (GetStyleWords() & kBoxStyleHoverOpens) != 0;
    switch (m_nState) {
    case kClosed:
        if (hoverOpens) {
            m_fHoverTime += dt;
            if (m_bHovered && m_fHoverTime > m_fPause)
                Open(kByHover, GetHintTarget());
        }
        break;
    case kOpening:
        if (MovieDone(m_openMovie, dt)) {
            ShutObjectsIn(false);
            AddHintParticle(m_pHintTarget);
            m_nState = kOpen;
            SetAnimation(kOpen);
            m_fHoverTime = 0.0f;
            // The next update tests the hover afresh, wherever the mouse is.
            mouse = hgeVector();
        }
        break;
    case kOpen:
        if (hoverOpens) {
            m_fHoverTime += dt;
            if (m_nOpenReason == kByHover && !m_bHovered && m_fHoverTime > m_fPause && AllObjectsIdle())
                Close();
        }
        break;
    case kClosing:
        if (MovieDone(m_closeMovie, dt)) {
            m_nState = kClosed;
            SetAnimation(kClosed);
            m_fHoverTime = 0.0f;
            m_nOpenReason = kByCommand;
            mouse = hgeVector();
        }
        break;
    default:
        break;
    }

    if (!m_vHintParticles.empty()) {
        m_fHintCheckCountdown -= dt;
        if (m_fHintCheckCountdown <= 0.0f) {
            m_fHintCheckCountdown = m_fHintCheckPeriod;
            CBaseGui* target = GetHintTarget();
            if (target != m_pHintTarget) {
                StopHintParticles();
                m_pHintTarget = target;
                AddHintParticle(target);
            }
        }
    }
    for (auto it = m_vHintParticles.begin(); it != m_vHintParticles.end();) {
        ParticleSystems::Update(dt, it->handle);
        if (!ParticleSystems::IsAlive(it->handle)) {
            ParticleSystems::Destroy(it->handle);
            it = m_vHintParticles.erase(it);
        } else {
            ++it;
        }
    }
    m_vLastMouse = mouse;
    m_bUpdated = true;
}

void CBox::Animate(float dt)
{
    CBaseGui::Animate(dt);
}

void CBox::RenderMovieOf(BoxMovie& movie)
{
    if (!movie.movie)
        return;
    const hgeVector position = GetPosition();
    movie.movie->RenderAt(&position, nullptr, nullptr, nullptr);
}

void CBox::Render(const RenderState& state)
{
    BoxMovie* playing = m_nState == kOpening ? &m_openMovie : (m_nState == kClosing ? &m_closeMovie : nullptr);
    if (playing && playing->under)
        RenderMovieOf(*playing);
    CBaseGui::Render(state);
    if (playing && !playing->under)
        RenderMovieOf(*playing);
    if (IsVisible(true)) {
        for (const HintParticle& particle : m_vHintParticles)
            ParticleSystems::Render(particle.handle, -1, false);
    }
    if (m_bUpdated && !GetCursorName().empty() && m_bHovered) {
        const int cursor = CursorSprites::FindIndex(GetCursorName());
        if (cursor >= 0)
            CursorSprites::Select(cursor);
    }
    m_bUpdated = false;
}

// ---------------------------------------------------------- messages

bool CBox::ProcessMessage(const GuiMessage& message)
{
    const bool answer = CBaseGui::ProcessMessage(message);
    if (message.code == kBoxMsgOpen && m_nState == kClosed) {
        Open(kByCommand, nullptr);
        return true;
    }
    if (message.code == kBoxMsgClose && m_nState == kOpen) {
        Close();
        return true;
    }
    return answer;
}

// ------------------------------------------------------ swap and clone

bool CBox::SwapWith(CAnimObject* other, int childState)
{
    CBaseGui::SwapWith(other, childState);
    if (auto* box = dynamic_cast<CBox*>(other)) {
        std::swap(m_nState, box->m_nState);
        std::swap(m_pBoxMask, box->m_pBoxMask);
        std::swap(m_openMovie, box->m_openMovie);
        std::swap(m_closeMovie, box->m_closeMovie);
        box->ShutObjectsIn(box->m_nState != kOpen);
    }
    ShutObjectsIn(m_nState != kOpen);
    return true;
}

CBaseGui* CBox::Clone()
{
    auto* copy = new CBox();
    copy->CopyFrom(*this);
    copy->m_bHovered = m_bHovered;
    copy->m_nState = m_nState;
    copy->m_pBoxMask = m_pBoxMask;
    copy->m_bUpdated = m_bUpdated;
    copy->m_vLastMouse = m_vLastMouse;
    copy->m_vObjectNames = m_vObjectNames;
    copy->m_vObjects = m_vObjects;
    copy->m_fPause = m_fPause;
    copy->m_fHoverTime = m_fHoverTime;
    copy->m_nOpenReason = m_nOpenReason;
    copy->m_pHintTarget = m_pHintTarget;
    copy->m_fHintCheckCountdown = m_fHintCheckCountdown;
    copy->m_fHintCheckPeriod = m_fHintCheckPeriod;
    // The movies and the hint emitters stay with this box, which frees
    // them; the copy plays movies of its own and places emitters of its
    // own when it next opens.
    for (auto [from, to] : {std::pair{&m_openMovie, &copy->m_openMovie}, std::pair{&m_closeMovie, &copy->m_closeMovie}}) {
        to->name = from->name;
        to->under = from->under;
        to->movie = BoxMakeMovie(from->name);
    }
    FinishClone(copy);
    return copy;
}

// ------------------------------------------------------------ drawing

void CBox::FillQuad(const hgeVector corners[4], uint32_t colour)
{
    if (!g_pHGE)
        return;
    hgeQuad quad{};
    for (int i = 0; i < 4; ++i) {
        quad.v[i].x = corners[i].x;
        quad.v[i].y = corners[i].y;
        quad.v[i].z = 0.5f;
        quad.v[i].col = colour;
    }
    quad.tex = 0;
    quad.blend = 2;
    g_pHGE->Gfx_RenderQuad(&quad);
}
