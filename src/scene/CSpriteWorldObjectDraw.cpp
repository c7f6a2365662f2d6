// The sprite world object per frame: its update and its drawing.

#include "scene/CSpriteWorldObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/HGE_Impl.h"
#include "engine/geometry/movement_helpers.h"
#include "engine/render/debug_draw.h"
#include "engine/render/hgeSprite.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "media/CSoundSystem.h"
#include "media/ParticleSystems.h"
#include "objects/CAnimationLibrary.h"
#include "objects/CEventsManager.h"
#include "objects/CMeshImpl.h"
#include "objects/CMeshImplMan.h"
#include "objects/Material.h"
#include "engine/services/Service.h"
#include "objects/services/LogicalPointer.h"
#include "objects/STDMaterial.h"
#include "scene/CScaleFadeEffect.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/SceneGame.h"
#include "engine/services/Service.h"
#include "scene/services/DebugView.h"
#include "scene/services/GuiQueries.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"

namespace {

constexpr int kSwdGameGroup = 1;
constexpr int kSwdEventOverStarted = 41;
constexpr int kSwdEventOverEnded = 42;
constexpr int kSwdRegistryEventOver = 22;

struct SwdOverTest {
    bool over = false;
    bool inside = false;
    float distanceAlpha = 255.0f;
};

hgeVector SwdMousePos()
{
    float x = 0.0f, y = 0.0f;
    Service<LogicalPointer>::Get().GetPos(&x, &y);
    return hgeVector(x, y);
}

Material* SwdMaterial(const RenderState& state)
{
    return state.material ? state.material : g_defaultMaterial.get();
}

// The render state moved by a local offset (through its own matrix).
RenderState SwdMoved(const RenderState& state, const hgeVector& offset)
{
    RenderState moved = state;
    moved.m[4] += state.m[0] * offset.x + state.m[2] * offset.y;
    moved.m[5] += state.m[1] * offset.x + state.m[3] * offset.y;
    return moved;
}

uint8_t SwdAlpha(float value)
{
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

// Whether the pointer is over the object's pixels (or within its echo
// radius), and whether that counts as hovering it.
SwdOverTest SwdTestOver(CSpriteWorldObject* object, TStateHidingObjDesc* state, bool renderPass)
{
    SwdOverTest test;
    const hgeVector mouse = SwdMousePos();
    float distance = 9999.0f;
    if (state->echo_radius != -1) {
        const hgeVector d = mouse - object->GetPosition();
        distance = std::sqrt(d.x * d.x + d.y * d.y);
        test.distanceAlpha =
            std::max(0.0f, 255.0f - distance * 255.0f / static_cast<float>(state->echo_radius));
    }
    test.inside = object->HitTest(mouse) ||
                  (state->echo_radius != -1 && distance < static_cast<float>(state->echo_radius));
    // An open blocking dialog owns the pointer: nothing under it lights up.
    const bool guiBusy = Service<GuiQueries>::Get().BlockingDialogCount() != 0;
    test.over = test.inside && CWorldObjectRegistry::IsInCurrentScene(object) && !guiBusy;
    if (!renderPass && !object->GetOverSprite())
        test.over = false;
    if (Service<GuiQueries>::Get().IsTaskDialogOpen())
        test.over = false;
    if (g_spriteObjectFrame.recheck) {
        // One object per frame, the first drawn, looks whether the game's
        // overlay covers it; the overlay test belongs to the game above.
        g_spriteObjectFrame.recheck = 0;
        object->m_covered = 0;
    }
    if (!renderPass)
        return test;
    if (object->m_covered) {
        test.over = test.inside = false;
        return test;
    }
    if (guiBusy) {
        test.inside = false;
    } else if (test.inside) {
        if (CWorldObjectRegistry::FindGameOfObject(object) != GetCurrentSceneGame())
            test.inside = false;
    }
    return test;
}

}  // namespace

void CSpriteWorldObject::Update(float dt)
{
    CWorldObject::Update(dt);
    TStateHidingObjDesc* state = StateRecord();

    switch (m_scaleEffectMode) {
    case 1:
        if (!m_pAcceptEffect || m_pAcceptEffect->IsFinished())
            CWorldObjectRegistry::RemoveFromScene(this);
        break;
    case 2:
        m_scaleEffect.Update(dt);
        if (m_scaleEffect.IsFinished())
            m_scaleEffectMode = 0;
        break;
    case 3:
        if (g_pSceneGame && !g_pSceneGame->HasFlyingEffects())
            CWorldObjectRegistry::RemoveFromScene(this);
        break;
    case 4:
        if (m_pEffect) {
            m_pEffect->Update(dt);
            if (m_pEffect->IsFinished())
                m_scaleEffectMode = 0;
        } else {
            m_scaleEffectMode = 0;
        }
        break;
    default:
        break;
    }

    if (m_scaleEffectMode == 0) {
        if (int* particle = CWorldObjectRegistry::GetObjectParticle(this); particle && *particle != -1)
            ParticleSystems::Update(dt, *particle);

        CAnimationLibrary& library = CAnimationLibrary::Instance();
        if (m_animSelector != m_wantedAnimSelector) {
            m_animSelector = m_wantedAnimSelector;
            m_hCurrentAnim = m_animSelector ? m_hFirstAnim : m_hSecondAnim;
            if (m_hCurrentAnim != -1) {
                library.Restart(m_hCurrentAnim);
                library.Play(m_hCurrentAnim, true, true, false);
            }
        } else if (m_hCurrentAnim != -1) {
            library.Update(m_hCurrentAnim, dt);
            // The animation is shown once.
            if (library.IsFinished(m_hCurrentAnim) && m_animSelector)
                m_hCurrentAnim = -1;
        }

        PlayClickSpriteSounds();

        if (state && state->discord) {
            if (!m_pMesh && state->m_pSprite) {
                std::unique_ptr<CMeshImpl> mesh =
                    CMeshImplMan::Instance().CreateMesh(state->discord_template, state->distortion_speed.x,
                                                        state->distortion_speed.y, state->distortion_vector.x,
                                                        state->distortion_vector.y, 8.0f, 8.0f);
                m_pMesh = mesh.release();
                if (m_pMesh)
                    m_pMesh->SetupGrid(state->m_pSprite->GetTexture(), state->m_pSprite->GetWidth(),
                                       state->m_pSprite->GetHeight());
            }
            if (m_pMesh)
                m_pMesh->Update(dt);
        }

        if (state && !state->particle_on_mouse.empty()) {
            // The scene's hovered object is the game's to tell; an object
            // without that answer lets its particle go.
            if (m_hSecondParticle != -1) {
                ParticleSystems::Stop(m_hSecondParticle, true);
                if (ParticleSystems::IsAlive(m_hSecondParticle))
                    ParticleSystems::Update(dt, m_hSecondParticle);
                else
                    ParticleSystems::Destroy(m_hSecondParticle);
            }
        }
    }

    if (m_pAcceptEffect)
        m_pAcceptEffect->Update(dt);

    m_translateTimer -= dt;
    if (m_translateTimer <= 0.0f) {
        bool offsetMoving = true;
        if (state) {
            const hgeVector target = IsFirstSprite() ? hgeVector() : state->swap_sprite_pos_offset;
            offsetMoving = MoveTowardsPoint(m_swapOffset, target, state->swap_sprite_pos_offset_speed, dt);
        }
        bool movieRunning = false;
        if (m_pSwapMovie) {
            m_pSwapMovie->Update(dt);
            if (m_pSwapMovie->IsFinished()) {
                CMovieManager::Instance().ReleaseMovie(m_pSwapMovie);
                m_pSwapMovie = nullptr;
            } else {
                movieRunning = true;
            }
        }
        if (m_pKeptMovie) {
            m_pKeptMovie->Update(dt);
            m_pKeptMovie->SetOpacity(SwdAlpha(m_swapFade));
        }
        if (state && state->swap_fast_iterate)
            m_swapFade = 0.0f;
        const float speed = state ? static_cast<float>(state->speed_iterate) : 300.0f;
        // The movers answer whether they are still on their way.
        const bool arrived = !MoveTowardsValueDt(m_swapFade, 0.0f, speed, dt);
        if (arrived && !offsetMoving && !movieRunning) {
            m_swapFade = 0.0f;
            if (m_pKeptMovie) {
                m_pKeptMovie->SetOpacity(255);
                CMovieManager::Instance().ReleaseMovie(m_pKeptMovie);
                m_pKeptMovie = nullptr;
            }
            if (m_pSwapFrom)
                m_pSwapFrom->SetHotSpot(0.0f, 0.0f);
            if (m_pSwapTo) {
                m_pSwapTo->SetHotSpot(0.0f, 0.0f);
                // The fade tinted the shared sprite; it is whole again.
                m_pSwapTo->SetColor(0xFFFFFFFFu);
            }
            if ((m_pSwapFrom || m_pSwapTo) && state && m_pDescription && m_pDescription->anchor.x == 0.0f &&
                m_pDescription->anchor.y == 0.0f)
                SetAnchor(state->anchor);
            m_pSwapFrom = m_pSwapTo = nullptr;
            if (m_maskSwap) {
                m_maskSwap = 0;
                if (state && state->m_actionType == ActionTypes::SwapSpriteStates)
                    CheckSwapGroup();
            }
        }
    }

    if (m_fadeMode == 1 || m_fadeMode == 2) {
        float alpha = GetOpacity();
        const float target = m_fadeMode == 1 ? 0.0f : 255.0f;
        const bool arrived = !MoveTowardsValueDt(alpha, target, 300.0f, dt);
        if (arrived) {
            alpha = target;
            const bool show = m_fadeMode == 2;
            m_fadeMode = 0;
            SetVisible(show);
        }
        SetOpacity(SwdAlpha(alpha));
    }
}

void CSpriteWorldObject::Render(const RenderState& renderState)
{
    TStateHidingObjDesc* state = StateRecord();
    if (!IsVisible() || !state || m_drawSuppressed)
        return;

    bool clipped = false;
    if (m_clipRect[2] != -1 && m_clipRect[3] != -1) {
        Matrix23 parent = GetParent() ? GetParent()->GetGlobalTransform() : Matrix23();
        const hgeVector corner = parent.Map(hgeVector(static_cast<float>(m_clipRect[0]), static_cast<float>(m_clipRect[1])));
        const float sx = std::sqrt(parent.m[0] * parent.m[0] + parent.m[1] * parent.m[1]);
        const float sy = std::sqrt(parent.m[2] * parent.m[2] + parent.m[3] * parent.m[3]);
        ClipStack::PushRect(ClipRect{corner.x, corner.y, static_cast<float>(m_clipRect[2]) * sx,
                                     static_cast<float>(m_clipRect[3]) * sy});
        clipped = true;
    }

    RenderState R = renderState;
    R.SetMatrix(GetRenderMatrix());
    Material* material = SwdMaterial(R);

    hgeSprite* shown = ShownSprite();
    hgeSprite* overSprite = GetOverSprite();
    hgeSprite* pressSprite = state->m_pPressSprite;
    const SwdOverTest test = SwdTestOver(this, state, true);

    if (test.over && !m_prevOver && m_overAlpha == 0.0f && !state->over_sprite_sound.empty())
        CSoundSystem::PlaySound(state->over_sprite_sound, false, "srOS.c_str()");
    m_prevOver = test.over ? 1 : 0;
    if (test.inside && !state->over_sprite_sound_loop.empty() &&
        !CSoundSystem::IsPlaying(state->over_sprite_sound_loop))
        CSoundSystem::PlaySound(state->over_sprite_sound_loop, false, "pState->m_srOverSpriteSoundLoop.c_str()");

    const bool overWanted = ((test.over && overSprite) || m_forcedOver) && IsEnabled();
    MoveTowardsValue(m_overAlpha, overWanted ? 255.0f : 0.0f, state->over_sprite_change_speed);
    m_overAlpha = std::clamp(m_overAlpha, 0.0f, 255.0f);
    if (IsDragged())
        m_overAlpha = 0.0f;

    const bool maySpriteDraw = !state->m_pWaitMovie || state->m_pWaitMovie->IsFinished();
    const bool crossCovers = state->m_pCrossAnimMovie && state->m_pCrossAnimMovie->IsStarted() &&
                             !state->m_pCrossAnimMovie->IsFinished() && state->cross_anim.type == 1;

    if (!crossCovers) {
        if (m_scaleEffectMode == 1) {
            if (m_pAcceptEffect)
                m_pAcceptEffect->RenderWithState(R, false);
        } else if (m_scaleEffectMode == 2) {
            m_scaleEffect.DrawAt(GetPosition().x, GetPosition().y, GetRotation(), nullptr, 1.0f, 255.0f, false);
        } else if (m_scaleEffectMode == 4) {
            if (m_pEffect)
                m_pEffect->DrawAt(GetPosition().x, GetPosition().y, 0.0f, nullptr, 1.0f, 255.0f, false);
        } else if (m_scaleEffectMode == 0 && maySpriteDraw && material) {
            if (m_pSwapFrom || m_pSwapTo || !m_spriteShown) {
                RenderSwapFade(R);
            } else {
                const bool maskView = Service<DebugView>::Get().IsMaskView();
                if (maskView) {
                    hgeSprite* mask = IsDragged()        ? CWorldObjectRegistry::GetSprite(GetSpriteName())
                                      : IsFirstSprite() ? state->m_pMaskSprite
                                                        : state->m_pMaskSecondSprite;
                    const hgeVector at = IsDragged() ? hgeVector()
                                                     : (IsFirstSprite() ? state->mask_pos : state->mask_second_state_pos) +
                                                           m_swapOffset;
                    if (mask)
                        material->DrawSprite(mask, SwdMoved(R, at));
                }
                hgeSprite* picture = (m_keepPosition && pressSprite) ? pressSprite : shown;
                if (m_overAlpha < m_lastOverAlpha && m_overShown) {
                    PlayOverTweens(state, false, true);
                    m_overShown = 0;
                    if (!state->over_sprite_end_sound.empty())
                        CSoundSystem::PlaySound(state->over_sprite_end_sound, false,
                                                "pState->m_srOverSpriteEndSound.c_str()");
                    CEventsManager::SendEvent(kSwdGameGroup, kSwdEventOverEnded, this);
                }
                if (picture) {
                    float alpha = IsDragged() ? 255.0f : static_cast<float>(R.alpha);
                    if (!state->overdraw)
                        alpha = alpha * (255.0f - m_overAlpha) / 255.0f;
                    if (state->echo_radius != -1)
                        alpha = test.distanceAlpha;
                    RenderState s = SwdMoved(R, m_swapOffset);
                    s.alpha = SwdAlpha(alpha);
                    material->DrawSprite(picture, s);
                }
                if (m_overAlpha > m_lastOverAlpha && !m_overShown) {
                    PlayOverTweens(state, true, false);
                    m_overShown = 1;
                    if (m_pDescription)
                        CWorldObjectRegistry::FireEventInt(kSwdRegistryEventOver, m_pDescription->name,
                                                           m_nCurrentState);
                    CEventsManager::SendEvent(kSwdGameGroup, kSwdEventOverStarted, this);
                }
                if (overSprite && !IsDragged()) {
                    RenderState s = R;
                    const float alpha = state->echo_radius != -1 ? test.distanceAlpha
                                                                  : m_overAlpha * static_cast<float>(R.alpha) / 255.0f;
                    s.alpha = SwdAlpha(alpha);
                    if (s.alpha > 0)
                        material->DrawSprite(overSprite, s);
                }
                m_lastOverAlpha = m_overAlpha;
                if (!state->blazing_sprite.name.empty() && !state->blazing_sprite.render_up)
                    RenderBlazingSprite(state, R);
                if (m_pKeptMovie)
                    m_pKeptMovie->Render(R);
                if (m_pAcceptEffect)
                    m_pAcceptEffect->DrawAt(GetPosition().x, GetPosition().y, GetRotation(), nullptr, 1.0f, 255.0f,
                                            true);
            }
        }
    }

    RenderStateLayers(R);
    if (!state->blazing_sprite.name.empty() && state->blazing_sprite.render_up)
        RenderBlazingSprite(state, R);

    if (m_hSecondParticle != -1 && !crossCovers) {
        const bool ownedBySceneUnderSubGame =
            g_pSubGame && m_pGame == g_pSceneGame && g_pSubGame != g_pSceneGame;
        if (!(state->particle_link_inventory_panel && m_covered) && !ownedBySceneUnderSubGame)
            ParticleSystems::RenderAt(m_hSecondParticle, R);
    }
    // The static texts are drawn by the text layer once it is in.

    if (clipped)
        ClipStack::Pop();
}

void CSpriteWorldObject::RenderSwapFade(const RenderState& renderState)
{
    if (m_pSwapFrom)
        m_pSwapFrom->SetHotSpot(0.0f, 0.0f);
    if (m_pSwapTo)
        m_pSwapTo->SetHotSpot(0.0f, 0.0f);
    if (m_pSwapMovie) {
        m_pSwapMovie->Render(renderState);
        return;
    }
    Material* material = SwdMaterial(renderState);
    if (!material)
        return;
    RenderState s = SwdMoved(renderState, m_swapOffset);
    s.alpha = SwdAlpha(m_swapFade * static_cast<float>(renderState.alpha) / 255.0f);
    if (m_pPrevState && m_pSwapTo && m_pSwapFrom) {
        const hgeVector hot = m_prevAnchor - m_newAnchor;
        m_pSwapFrom->SetHotSpot(hot.x, hot.y);
    }
    if (m_pSwapFrom)
        material->DrawSprite(m_pSwapFrom, s);
    if (m_pSwapTo) {
        const uint32_t fadeIn = static_cast<uint32_t>(SwdAlpha(255.0f - m_swapFade));
        m_pSwapTo->SetColor((fadeIn << 24) | 0x00FFFFFFu);
        s.alpha = SwdAlpha((255.0f - m_swapFade) * static_cast<float>(renderState.alpha) / 255.0f);
        material->DrawSprite(m_pSwapTo, s);
    }
}

void CSpriteWorldObject::RenderBlazingSprite(TStateHidingObjDesc* state, const RenderState& renderState)
{
    BlazingSprite& blazing = state->blazing_sprite;
    HGE_Impl* engine = HGE_Impl::Instance();
    const float t = engine ? engine->Timer_GetDelta(0) : 0.0f;
    float& timer = state->m_blazingTimer;
    float& alpha = state->m_blazingAlpha;
    int& phase = state->m_blazingPhase;
    switch (phase) {
    case 1:
        timer += t;
        if (timer > blazing.spawn_time) {
            timer = 0.0f;
            phase = 2;
            alpha = 255.0f;
        } else {
            alpha = blazing.spawn_time > 0.0f ? 255.0f * timer / blazing.spawn_time : 255.0f;
        }
        break;
    case 2:
        timer += t;
        if (timer > blazing.time_hold) {
            timer = 0.0f;
            phase = 3;
            alpha = 255.0f;
        }
        break;
    case 3:
        timer += t;
        if (timer > blazing.fade_time) {
            timer = 0.0f;
            phase = 0;
            alpha = 0.0f;
        } else {
            alpha = blazing.fade_time > 0.0f ? (1.0f - timer / blazing.fade_time) * 255.0f : 0.0f;
        }
        break;
    default:
        break;
    }
    if (phase == 0 || !state->m_pBlazingSprite)
        return;
    Material* material = SwdMaterial(renderState);
    if (!material)
        return;
    RenderState s = SwdMoved(renderState, blazing.shift_pos);
    s.alpha = SwdAlpha(alpha);
    material->DrawSprite(state->m_pBlazingSprite, s);
}

void CSpriteWorldObject::Draw()
{
    TStateHidingObjDesc* state = StateRecord();
    if (!state)
        return;
    RenderState R;
    R.material = g_defaultMaterial.get();
    if (!IsVisible()) {
        RenderState layers = SwdMoved(R, GetPosition() + m_swapOffset);
        layers.alpha = GetAlpha();
        DrawStateLayers(layers);
        return;
    }
    SceneGame* game = GetCurrentSceneGame();
    if (game && game->GetDraggedObject() == this)
        return;

    const SwdOverTest test = SwdTestOver(this, state, false);
    hgeSprite* overSprite = GetOverSprite();
    float target = 0.0f;
    if (m_covered || !test.over) {
        target = (m_forcedOver && IsEnabled()) ? 255.0f : 0.0f;
    } else {
        if (m_overAlpha == 0.0f && !state->over_sprite_sound.empty())
            CSoundSystem::PlaySound(state->over_sprite_sound, false, "srOS.c_str()");
        target = IsEnabled() ? 255.0f : 0.0f;
    }
    MoveTowardsValue(m_overAlpha, target, state->over_sprite_change_speed);
    m_overAlpha = std::clamp(m_overAlpha, 0.0f, 255.0f);

    const float s = GetScaleX();
    hgeVector at = GetPosition() + m_swapOffset;
    if (m_pDescription && m_pDescription->m_pSprite)
        at = at * s;

    if (m_scaleEffectMode == 1 && m_pAcceptEffect) {
        m_pAcceptEffect->DrawAt(GetPosition().x, GetPosition().y, GetRotation(), nullptr, 1.0f, 255.0f, false);
    } else if (m_scaleEffectMode == 2) {
        m_scaleEffect.DrawAt(GetPosition().x, GetPosition().y, GetRotation(), nullptr, 1.0f, 255.0f, false);
    } else if (m_scaleEffectMode == 0) {
        hgeSprite* picture = (m_silhouette && m_pDescription && m_pDescription->m_pSilhouetteSprite)
                                 ? m_pDescription->m_pSilhouetteSprite
                                 : ShownSprite();
        if (picture && m_hCurrentAnim == -1 && !m_pSwapFrom && !m_pSwapTo) {
            float alpha = static_cast<float>(GetAlpha()) * m_alphaFactor;
            alpha = std::min(alpha, 255.0f - m_overAlpha);
            if (state->echo_radius != -1)
                alpha = test.distanceAlpha;
            const uint32_t colour = picture->GetColor();
            picture->SetColor((static_cast<uint32_t>(SwdAlpha(alpha)) << 24) | (colour & 0x00FFFFFFu));
            picture->RenderEx(at.x, at.y, GetRotation(), s, s);
            picture->SetColor(colour);
            if (overSprite) {
                const float overAlpha = state->echo_radius != -1
                                            ? test.distanceAlpha
                                            : static_cast<float>(GetAlpha()) * m_alphaFactor * m_overAlpha / 255.0f;
                if (overAlpha > 0.0f) {
                    const uint32_t overColour = overSprite->GetColor();
                    overSprite->SetColor((static_cast<uint32_t>(SwdAlpha(overAlpha)) << 24) |
                                         (overColour & 0x00FFFFFFu));
                    overSprite->RenderEx(at.x, at.y, GetRotation(), s, s);
                    overSprite->SetColor(overColour);
                }
            }
        }
    }
    if (m_hCurrentAnim != -1)
        CAnimationLibrary::Instance().Render(m_hCurrentAnim, at.x, at.y, GetRotation());
    RenderState layers = SwdMoved(R, at);
    layers.alpha = GetAlpha();
    DrawStateLayers(layers);
    if (m_hSecondParticle != -1)
        ParticleSystems::Render(m_hSecondParticle, GetAlpha(), false);
    m_silhouette = 0;
}
