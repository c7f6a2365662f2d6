// The mouse parallax of an interface.

#include "gui/core/GuiMouseParallax.h"

#include "engine/core/StringUtils.h"
#include "engine/geometry/movement_helpers.h"
#include "engine/render/SceneZoom.h"
#include "engine/render/debug_draw.h"
#include "engine/resources/xml_value_readers.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CInterface.h"
#include "engine/services/Service.h"
#include "gui/core/GuiActionHooks.h"
#include "gamedata/services/CurrentScene.h"
#include "gui/services/MainMenu.h"
#include "objects/services/LogicalPointer.h"

namespace {

// The followed point starts here, meaning "not placed yet".
constexpr float kParallaxUnset = 9999.0f;
constexpr uint32_t kParallaxDebugColour = 0xFFFF00FFu;

}  // namespace

namespace {

hgeVector ParallaxScreenCentre()
{
    float width = 0.0f;
    float height = 0.0f;
    GetDesignSize(&width, &height);
    return hgeVector(width * 0.5f, height * 0.5f);
}

}  // namespace

GuiMouseParallax::GuiMouseParallax(CInterface* owner) : m_pOwner(owner), m_vCentre(ParallaxScreenCentre())
{
}

void GuiMouseParallax::Read(const pugi::xml_node& node)
{
    m_fLimitX = XmlReadChildFloat(node, "limit_x", m_fLimitX);
    m_fLimitY = XmlReadChildFloat(node, "limit_y", m_fLimitY);
    m_fDeadRadius = XmlReadChildFloat(node, "dead_radius", m_fDeadRadius);
    m_fVelocityMax = XmlReadChildFloat(node, "velocity_max", m_fVelocityMax);
    m_fVelocityInc = XmlReadChildFloat(node, "velocity_inc", m_fVelocityInc);
    m_fVelocityDec = XmlReadChildFloat(node, "velocity_dec", m_fVelocityDec);
    const std::string debug = XmlReadChildString(node, "debug_bezier");
    if (!debug.empty())
        m_bDebug = StringToBool(debug.c_str());
}

void GuiMouseParallax::Update(float dt)
{
    if (Service<MainMenu>::Get().HoldsParallax())
        return;
    if (Service<CurrentScene>::Get().IsSwitching())
        return;
    if ((m_fLimitX == 0.0f && m_fLimitY == 0.0f) || !m_pOwner)
        return;

    if (m_vPoint.x == kParallaxUnset && m_vPoint.y == kParallaxUnset) {
        // The logical screen may have been sized since the interface loaded.
        m_vCentre = ParallaxScreenCentre();
        m_vPoint = m_vCentre;
    }
    float mx = 0.0f;
    float my = 0.0f;
    Service<LogicalPointer>::Get().GetPos(&mx, &my);
    const hgeVector mouse(mx, my);
    // The further the pointer, the faster the point follows: the scene
    // eases into place instead of jumping.
    m_fLastSpeed = m_fSpeedFactor * (mouse - m_vPoint).Length();
    MoveTowardsPoint(m_vPoint, mouse, m_fLastSpeed, dt);

    // The offset in percent of the half screen, scaled to the limits.
    hgeVector offset;
    if (m_vCentre.x != 0.0f)
        offset.x = (m_vPoint.x - m_vCentre.x) * 100.0f / m_vCentre.x * m_fLimitX / 100.0f;
    if (m_vCentre.y != 0.0f)
        offset.y = (m_vPoint.y - m_vCentre.y) * 100.0f / m_vCentre.y * m_fLimitY / 100.0f;
    for (CBaseGui* control : m_pOwner->m_vControls) {
        if (!control)
            continue;
        const float factor = control->GetParallaxFactor();
        if (factor == 0.0f)
            continue;
        control->SetPosition(control->GetOriginPosition() + offset * factor);
    }
}

void GuiMouseParallax::RenderDebug()
{
    if (!m_bDebug || (m_vPoint.x == kParallaxUnset && m_vPoint.y == kParallaxUnset))
        return;
    float mx = 0.0f;
    float my = 0.0f;
    Service<LogicalPointer>::Get().GetPos(&mx, &my);
    // From the screen centre through the followed point to the pointer.
    DrawLine(m_vCentre.x, m_vCentre.y, m_vPoint.x, m_vPoint.y, kParallaxDebugColour);
    DrawLine(m_vPoint.x, m_vPoint.y, mx, my, kParallaxDebugColour);
}
