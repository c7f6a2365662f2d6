// Copies of GUI elements: clones with their own movies and child
// interfaces, and the exchange of two live elements' contents.

#include "gui/core/CBaseGui.h"

#include <type_traits>
#include <utility>

#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "objects/CAnimationLibrary.h"

bool CBaseGui::SwapWith(CAnimObject* other, int childState)
{
    CAnimObject::SwapWith(other, childState);
    auto* element = dynamic_cast<CBaseGui*>(other);
    if (element && element != this) {
        std::swap(m_vFirstPos, element->m_vFirstPos);
        std::swap(m_srName, element->m_srName);
        std::swap(m_srUniqueName, element->m_srUniqueName);
        std::swap(m_nGameType, element->m_nGameType);
        std::swap(m_mapParams, element->m_mapParams);
        std::swap(m_vSpriteNames, element->m_vSpriteNames);
        std::swap(m_nKind, element->m_nKind);
        std::swap(m_nControlId, element->m_nControlId);
        std::swap(m_nUniqueId, element->m_nUniqueId);
        m_bIdExchanged = element->m_bIdExchanged = true;
        std::swap(m_fFadeAlpha, element->m_fFadeAlpha);
        std::swap(m_srCursor, element->m_srCursor);
        std::swap(m_vSecondDelta, element->m_vSecondDelta);
        std::swap(m_fSpeedToSecond, element->m_fSpeedToSecond);
        std::swap(m_fSpeedBack, element->m_fSpeedBack);
        std::swap(m_sounds, element->m_sounds);
        std::swap(m_mapSkins, element->m_mapSkins);
        std::swap(m_lMovies, element->m_lMovies);
        std::swap(m_vParticles, element->m_vParticles);
        std::swap(m_vParticlesUnder, element->m_vParticlesUnder);
        std::swap(m_vManualParticles, element->m_vManualParticles);
    }
    if (CInterface* childInterface = GetChildInterface())
        childInterface->SetState(childState);
    SetSkin(m_nCurrentSkin, false);
    return true;
}

void CBaseGui::FinishClone(CBaseGui* copy)
{
    // A null copy takes nothing: a reference nobody holds would keep this
    // element alive for ever.
    if (!copy)
        return;
    copy->m_pCloneSource = this;
    // The copy was made by its class's constructor and holds exactly the
    // reference its caller gets; movie entries are never copied with the
    // description, so its list starts empty.
    copy->m_lMovies.clear();
    for (const GuiMovieRef& ref : m_lMovies) {
        CMovieImpl* movie = ref.GetMovie();
        if (!movie)
            continue;
        if (CMovieImpl* own = CMovieManager::Instance().CreateMovie(movie->GetMovieName()))
            copy->AddMovie(own, ref.DrawsBefore(), ref.playState);
    }
}

CBaseGui* CBaseGui::Clone()
{
    return nullptr;
}

void CBaseGui::CloneTree(const std::string& name, CBaseGui*& element)
{
    (void)name;
    CInterface* source = GetChildInterface();
    if (!element)
        element = Clone();
    if (source && element) {
        auto* copy = new CInterface();
        copy->m_nId = source->m_nId;
        copy->m_srName = source->m_srName;
        copy->m_mapNested = source->m_mapNested;
        copy->m_vOffset = source->m_vOffset;
        copy->m_pParent = source->m_pParent;
        copy->m_bInitialised = source->m_bInitialised;
        copy->m_pResources = source->m_pResources;
        copy->m_vScale = source->m_vScale;
        // The resources and the parallax stay the source's: releasing the
        // copy must free neither.
        copy->m_bSharedResources = true;
        copy->m_pParallax = source->m_pParallax;
        copy->m_bOwnsParallax = false;

        auto cloneControl = [element](CBaseGui* control) -> CBaseGui* {
            if (!control)
                return nullptr;
            CBaseGui* made = nullptr;
            control->CloneTree(control->GetName(), made);
            if (made)
                made->SetParentElement(element);
            return made;
        };
        if (!source->m_mapStates.empty()) {
            for (const auto& [state, controls] : source->m_mapStates) {
                std::vector<CBaseGui*>& copies = copy->m_mapStates[state];
                copies.clear();
                for (CBaseGui* control : controls) {
                    if (CBaseGui* made = cloneControl(control))
                        copies.push_back(made);
                }
            }
        } else {
            element->RemoveAllChildren();
            for (CBaseGui* control : source->m_vControls) {
                if (CBaseGui* made = cloneControl(control))
                    copy->m_vControls.push_back(made);
            }
        }

        copy->m_nCurrentState = -1;
        copy->SetState(0);
        const int id = g_guiManager ? g_guiManager->RegisterNested(copy) : CGuiManager::TakeNestedId();
        element->SetChildInterfaceId(id);
        element->SetChildInterfaceCache(copy);
        copy->m_pOwner = element;
    }
    // A copy starts detached; SetVisible(true) or RelayerChildren place it.
    if (element && element->GetParent())
        element->RemoveFromParent();
}

namespace {

// Takes an element's child interface, and those below it, out of every
// slot's nested registry: a counted owner's element frees them itself.
void CloneForgetNested(CBaseGui* element)
{
    CInterface* childInterface = element ? element->GetChildInterface() : nullptr;
    if (!childInterface)
        return;
    if (g_guiManager) {
        for (int slot = 0; slot < CGuiManager::kSlotCount; ++slot) {
            CInterface* slotInterface = g_guiManager->GetInterface(slot);
            if (!slotInterface)
                continue;
            for (auto it = slotInterface->m_mapNested.begin(); it != slotInterface->m_mapNested.end();) {
                if (it->second == childInterface)
                    it = slotInterface->m_mapNested.erase(it);
                else
                    ++it;
            }
        }
    }
    for (CBaseGui* control : childInterface->m_vControls)
        CloneForgetNested(control);
    for (const auto& [state, list] : childInterface->m_mapStates) {
        for (CBaseGui* control : list)
            CloneForgetNested(control);
    }
}

}  // namespace

void CBaseGui::HandOverSelfReference()
{
    if (m_bCounterOwned)
        return;
    m_bCounterOwned = true;
    CloneForgetNested(this);
    if (m_bSelfReferenced) {
        m_bSelfReferenced = false;
        DisownRef();
    }
}

void CBaseGui::CopyFrom(const CBaseGui& source)
{
    if (&source == this)
        return;

    // The display-object part: transform, look and flags, but no place in
    // the tree.
    BaseObject::SetPosition(source.GetPosition());
    BaseObject::SetRotation(source.GetRotation());
    BaseObject::SetScale(source.GetScale());
    BaseObject::SetSize(source.GetWidth(), source.GetHeight());
    BaseObject::SetAnchor(source.GetAnchor());
    BaseObject::SetOpacityF(source.GetOpacity());
    BaseObject::SetLayer(source.GetLayer());
    BaseObject::SetVisible(source.BaseObject::IsVisible());
    SetLayerOffset(source.GetLayerOffset());
    SetHitRect(source.GetHitRect());
    SetFitRect(source.GetFitRect());
    SetOriginPosition(source.GetOriginPosition());
    SetOriginRotation(source.GetOriginRotation());
    SetOriginScale(source.GetOriginScale());
    SetDrawMode(source.GetDrawMode());
    SetClipKind(source.GetClipKind());
    SetInputTransparent(source.IsInputTransparent());
    SetMaterial(source.GetMaterial());
    BaseObject::SetText(source.BaseObject::GetText());
    SetFlags(source.GetFlags());
    CopyAnimationsFrom(source);
    CActionHolder::operator=(source);

    m_nSecondPosState = source.m_nSecondPosState;
    m_mapNestedParams = source.m_mapNestedParams;
    m_mapLooseParams = source.m_mapLooseParams;
    m_pParentElement = source.m_pParentElement;
    m_bInitialised = source.m_bInitialised;
    m_vContentAreas = source.m_vContentAreas;
    m_bDrawContentAreas = source.m_bDrawContentAreas;
    m_bDrawFrame = source.m_bDrawFrame;
    m_bDrawName = source.m_bDrawName;
    m_fSpareX = source.m_fSpareX;
    m_fSpareY = source.m_fSpareY;
    for (int i = 0; i < 3; ++i)
        m_nSpareWords[i] = source.m_nSpareWords[i];
    m_bForcedOver = source.m_bForcedOver;
    m_fParallaxFactor = source.m_fParallaxFactor;
    m_vFirstPos = source.m_vFirstPos;
    // The sounds' descriptions, not the channels playing them.
    m_sounds = source.m_sounds;
    for (TSoundDesc& sound : m_sounds.entries) {
        sound.m_loopChannel = SoundChannelRef();
        sound.m_shotChannel = SoundChannelRef();
        sound.m_bStarted = false;
        sound.m_bPending = true;
        sound.m_fCountdown = 0.0f;
    }
    m_srName = source.m_srName;
    m_srUniqueName = source.m_srUniqueName;
    m_srClassName = source.m_srClassName;
    m_nGameType = source.m_nGameType;
    m_mapParams = source.m_mapParams;
    m_vSpriteNames = source.m_vSpriteNames;
    m_srMaskSprite = source.m_srMaskSprite;
    m_nKind = source.m_nKind;
    m_nControlId = source.m_nControlId;
    m_bEnabled = source.m_bEnabled;
    // The copy is nobody's registered element and has no interface of its
    // own until CloneTree gives it one; sharing the source's would have it
    // destroyed twice.
    m_nUniqueId = -1;
    m_nChildInterfaceId = -1;
    m_pChildInterface = nullptr;
    m_bTutorialIgnore = source.m_bTutorialIgnore;
    m_nTimerUpdateId = source.m_nTimerUpdateId;
    m_fFadeAlpha = source.m_fFadeAlpha;
    m_srCursor = source.m_srCursor;
    m_fCursorAngle = source.m_fCursorAngle;
    m_vSecondDelta = source.m_vSecondDelta;
    m_fSpeedToSecond = source.m_fSpeedToSecond;
    m_fSpeedBack = source.m_fSpeedBack;
    // Particle descriptions are copied without their running systems: each
    // element starts and destroys its own.
    m_vParticles = source.m_vParticles;
    m_vParticlesUnder = source.m_vParticlesUnder;
    m_vManualParticles = source.m_vManualParticles;
    for (auto* list : {&m_vParticles, &m_vParticlesUnder, &m_vManualParticles}) {
        for (TMagicParticleDescStruct& particle : *list)
            particle.m_nHandle = -1;
    }
    m_srTooltip = source.m_srTooltip;
    m_vTooltipPos = source.m_vTooltipPos;
    m_nKeptWord = source.m_nKeptWord;
    m_pUser = source.m_pUser;
    m_nKeptWords[0] = source.m_nKeptWords[0];
    m_nKeptWords[1] = source.m_nKeptWords[1];
    m_pIdleTemplate = source.m_pIdleTemplate;
    m_pOverTemplate = source.m_pOverTemplate;
    m_bPickable = source.m_bPickable;
    m_nShowState = source.m_nShowState;
    // The library animation instance is the source's; the copy plays one
    // of its own of the same animation.
    if (m_nLibraryAnimation != -1)
        CAnimationLibrary::Instance().ReleaseInstance(m_nLibraryAnimation, true);
    if (source.m_nLibraryAnimation != -1) {
        const std::string& animation = source.GetParamValue("gui_anim");
        m_nLibraryAnimation = CAnimationLibrary::Instance().CreateInstance(animation.c_str());
        if (m_nLibraryAnimation != -1)
            CAnimationLibrary::Instance().Play(m_nLibraryAnimation, true, false, false);
    }
    m_vAnimDelta = source.m_vAnimDelta;
    m_fAnimAlpha = source.m_fAnimAlpha;
    m_fVisibilitySpeed = source.m_fVisibilitySpeed;
    m_fKeptFloats[0] = source.m_fKeptFloats[0];
    m_fKeptFloats[1] = source.m_fKeptFloats[1];
    // Movies are the manager's: FinishClone makes the copy its own. The
    // hover movie is made again from its name when the copy initialises.
    m_srHoverMovieName = source.m_srHoverMovieName;
    m_bHoverMovieOnly = source.m_bHoverMovieOnly;
    m_bHoverMovieNeedsEnabled = source.m_bHoverMovieNeedsEnabled;
    m_bSpareByte = source.m_bSpareByte;
    m_mapSkins = source.m_mapSkins;
    m_nCurrentSkin = source.m_nCurrentSkin;
    m_vMessages = source.m_vMessages;
    m_vAdditionalPairs = source.m_vAdditionalPairs;
    m_nStyleWords[0] = source.m_nStyleWords[0];
    m_nStyleWords[1] = source.m_nStyleWords[1];
    m_nHorizontalAlign = source.m_nHorizontalAlign;
    m_nVerticalAlign = source.m_nVerticalAlign;
    m_srFontName = source.m_srFontName;
    m_srTextToken = source.m_srTextToken;
    m_srText = source.m_srText;
    m_vRenderClipPos = source.m_vRenderClipPos;
    m_vRenderClipSize = source.m_vRenderClipSize;
    m_bMoviesFollowState = source.m_bMoviesFollowState;
}
