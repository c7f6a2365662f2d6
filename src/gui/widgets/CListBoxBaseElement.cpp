// A list-box row: its children, its animation and particle, and its
// drawing through the list's row template.
#include "gui/widgets/CListBoxBaseElement.h"

#include <algorithm>

#include "engine/core/hge.h"
#include "engine/render/debug_draw.h"
#include "gui/core/CGuiManager.h"
#include "gui/widgets/CBaseListBox.h"
#include "gui/widgets/CText.h"
#include "media/ParticleSystems.h"
#include "objects/CAnimationLibrary.h"
#include "objects/RenderState.h"

namespace {

float ListRowFrameDelta()
{
    return g_pHGE ? g_pHGE->Timer_GetDelta(0) : 0.0f;
}

// Where a row's animation and particle sit relative to the row.
constexpr float kListRowFxDx = 60.0f;
constexpr float kListRowFxDy = 10.0f;

}  // namespace

void CListBoxBaseElement::SetAnimation(const char* name)
{
    if (animation == -1)
        animation = CAnimationLibrary::Instance().CreateInstance(name);
}

void CListBoxBaseElement::StartParticle(const std::string& name)
{
    particle = ParticleSystems::Create(name, false);
    ParticleSystems::Update(ListRowFrameDelta(), particle);
    particleTime = 2.0f;
}

void CListBoxBaseElement::AddChild(const std::wstring& childText, void* data)
{
    if (childText.empty())
        return;
    CListBoxBaseElement child;
    child.text = childText;
    child.userData = data;
    children.push_back(child);
}

CListBoxBaseElement* CListBoxBaseElement::AddChildWithIcon(hgeSprite* childIcon, void* data)
{
    if (!childIcon)
        return nullptr;
    CListBoxBaseElement child;
    child.icon = childIcon;
    child.userData = data;
    children.push_back(child);
    return &children.back();
}

void CListBoxBaseElement::AddChildForControl(CBaseGui* control, void* data)
{
    if (!control)
        return;
    CListBoxBaseElement child;
    child.linkedControlId = control->GetUniqueId();
    child.userData = data;
    children.push_back(child);
}

void CListBoxBaseElement::FillList(CBaseListBox* list) const
{
    if (!list)
        return;
    list->Clear();
    for (const CListBoxBaseElement& child : children)
        list->AppendRow(child);
}

void CListBoxBaseElement::Draw(CBaseListBox* list, CText* rowTemplate, float x, float y, int templateWidth,
                               const RenderState& state, const hgeVector* drawOffset)
{
    (void)templateWidth;
    if (!list)
        return;
    const uint8_t listAlpha = list->GetAlpha();
    const float delta = ListRowFrameDelta();

    animationOffset = hgeVector(0.0f, 0.0f);
    opacity = active ? static_cast<float>(listAlpha) : 0.0f;

    // A sparkle lasts its two seconds, or less when it dies by itself.
    particleTime -= delta;
    if (particleTime < 0.0f && particle != -1) {
        ParticleSystems::Stop(particle, true);
        ParticleSystems::Destroy(particle);
        particle = -1;
    }
    if (particle != -1) {
        ParticleSystems::Update(delta, particle);
        if (!ParticleSystems::IsAlive(particle))
            ParticleSystems::Destroy(particle);
    }

    // A row that went inactive plays its strike-through for half a second,
    // then holds the last frame.
    CAnimationLibrary& animations = CAnimationLibrary::Instance();
    if (animation != -1) {
        if (active) {
            animationDelay = 0.5f;
        } else {
            if (!animations.IsPlaying(animation))
                animations.Play(animation, true, false, false);
            if (animationStarted)
                animations.JumpToEnd(animation);
            else if (animationDelay < 0.0f)
                animationStarted = true;
            animations.Update(animation, delta);
        }
    } else if (active) {
        animationDelay = 0.5f;
    }

    const auto textAlpha = static_cast<uint8_t>(std::min(opacity, static_cast<float>(listAlpha)));
    if (rowTemplate) {
        rowTemplate->SetPos(x, y);
        rowTemplate->SetExtraOffset(textOffset.x, textOffset.y);
        rowTemplate->SetOpacity(textAlpha);
        rowTemplate->SetBitmapFontOverride(ownFonts ? font : nullptr);
        rowTemplate->SetEngineFontOverride(ownFonts ? secondFont : nullptr);
        rowTemplate->SetText(text);
        rowTemplate->SetAlpha(textAlpha);
        if (textAlpha != 0 && secondOpacity != 255.0f)
            rowTemplate->SetOpacityF(secondOpacity);
        // The frame by the immediate drawing, the text through the state
        // moved to the row.
        rowTemplate->CAnimObject::Draw();
        RenderState at = state;
        at.m[4] = x;
        at.m[5] = y;
        rowTemplate->Render(at);
    }

    if (linkedControlId != -1 && g_guiManager) {
        const auto& elements = g_guiManager->GetElements();
        auto found = elements.find(linkedControlId);
        if (found != elements.end() && found->second)
            found->second->SetOpacity(textAlpha);
    }

    const uint32_t colour = (static_cast<uint32_t>(listAlpha) << 24) | 0x00FFFFFFu;
    if (icon && !(list->GetState() == 4 && !list->IsDragEnabled())) {
        float ix = x;
        float iy = y;
        if (drawOffset) {
            ix += drawOffset->x;
            iy += drawOffset->y;
        }
        RenderSprite(icon, ix, iy, 0.0f, 1.0f, 1.0f, &colour);
    }

    animationOffset = list->GetIndicatorOffset();
    if (hgeSprite* indicator = expanded ? list->GetOpenSprite() : list->GetCloseSprite())
        RenderSprite(indicator, x + animationOffset.x, y + animationOffset.y, 0.0f, 1.0f, 1.0f, &colour);

    if (animation != -1 && listAlpha != 0)
        animations.Render(animation, x + kListRowFxDx + animationOffset.x, y + kListRowFxDy + animationOffset.y, 0.0f);
    if (particle != -1) {
        ParticleSystems::Move(particle, hgeVector(x + kListRowFxDx, y + kListRowFxDy), true);
        ParticleSystems::Render(particle, 255, false);
    }
}
