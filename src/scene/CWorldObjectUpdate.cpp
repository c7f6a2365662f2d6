// A world object between state changes: the per-frame update, the tween
// sets, movies, videos, sounds and the drawing of the state layers.

#include "scene/CWorldObject.h"

#include <type_traits>

void CWorldObject::Update(float dt)
{
    (void)dt;
}

void CWorldObject::ResetRandomDelay()
{
}

void CWorldObject::StartLoopTweens(TStateHidingObjDesc* state)
{
    (void)state;
}

void CWorldObject::PlayOverTweens(TStateHidingObjDesc* state, bool start, bool reset)
{
    (void)state;
    (void)start;
    (void)reset;
}

void CWorldObject::PlayClickTweens(TStateHidingObjDesc* state)
{
    (void)state;
}

void CWorldObject::PlayTranslateTweens(TStateHidingObjDesc* state)
{
    (void)state;
}

void CWorldObject::PlayTranslateTweens(const std::vector<std::vector<TweenTransform>>& lists)
{
    (void)lists;
}

void CWorldObject::PlayIterateEffect(TStateHidingObjDesc* state)
{
    (void)state;
}

void CWorldObject::StartStateParticle(TStateHidingObjDesc* state)
{
    (void)state;
}

void CWorldObject::StartDragParticle(bool start)
{
    (void)start;
}

bool CWorldObject::IsStateParticleBlocked(TStateHidingObjDesc* state) const
{
    (void)state;
    return false;
}

bool CWorldObject::IsListedInSubGame() const
{
    return false;
}

std::string CWorldObject::RunSpecificDialog(const std::string& name)
{
    (void)name;
    return {};
}

void CWorldObject::StopMovie(bool skipped)
{
    (void)skipped;
}

void CWorldObject::ShowSkipButtons(int mode)
{
    (void)mode;
}

void CWorldObject::StartClickAnim()
{
}

void CWorldObject::StartCrossAnim()
{
}

bool CWorldObject::UpdateMoviePlay()
{
    return false;
}

void CWorldObject::UpdateStateVideo(int loop)
{
    (void)loop;
}

void CWorldObject::CopyMovieLayerTransforms(CMovieImpl* from, CMovieImpl* to)
{
    (void)from;
    (void)to;
}

void CWorldObject::OnSkipClicked()
{
}

void CWorldObject::OnSkipToContinueClicked()
{
}

void CWorldObject::OnMovieEndEvent(const std::string& movieName)
{
    (void)movieName;
}

void CWorldObject::PlayClickSounds()
{
}

void CWorldObject::StopStateSounds()
{
}

void CWorldObject::RestartStateSounds()
{
}

void CWorldObject::ApplyLoopSoundVolumes(bool frameOpen)
{
    (void)frameOpen;
}

void CWorldObject::RenderStateLayers(const RenderState& state)
{
    (void)state;
}

void CWorldObject::DrawStateLayers(const RenderState& state)
{
    (void)state;
}

void CWorldObject::FinishMove()
{
}

void CWorldObject::NotifyTranslateEnd()
{
}

void CWorldObject::RecheckPendingEventObjects(SceneGame* game)
{
    (void)game;
}

bool CheckObjectOverMask(CWorldObject* object, CWorldObject* target, float dx, float dy)
{
    (void)object, (void)target, (void)dx, (void)dy;
    return false;
}
