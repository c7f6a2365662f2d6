// The world object: data, construction, description binding, accessors
// and sprite loading.

#include "scene/CWorldObject.h"

#include <type_traits>

SpriteObjectFrameState g_spriteObjectFrame;
std::string g_lastIteratedType;
bool g_objectIterated = false;
IterateHook g_iterateHook = nullptr;
int g_boundStateCount = 0;

MessageMovie::~MessageMovie() = default;

bool LoadSpriteByName(const std::string& name, hgeSprite** sprite, std::string* resolvedName)
{
    (void)name, (void)sprite, (void)resolvedName;
    return false;
}

void ClearLoadedSprite(const std::string& name, hgeSprite** sprite)
{
    (void)name, (void)sprite;
}

CWorldObject::CWorldObject(SceneGame* game) : m_pGame(game)
{
}

CWorldObject::~CWorldObject()
{
}

bool CWorldObject::HitTest(const hgeVector& screenPoint)
{
    (void)screenPoint;
    return false;
}

void CWorldObject::Release()
{
}

void CWorldObject::OnFound()
{
}

bool CWorldObject::InitFromName(const std::string& name)
{
    (void)name;
    return false;
}

bool CWorldObject::SetDescription(THidingObjectDesc* description)
{
    (void)description;
    return false;
}

void CWorldObject::GetStateTransform(hgeVector& position, hgeVector& scale, float& rotation)
{
    (void)position;
    (void)scale;
    (void)rotation;
}

void CWorldObject::RemoveFromScene()
{
}

void CWorldObject::StartParticle(const std::string& name)
{
    (void)name;
}

void CWorldObject::PlayParticle()
{
}

TStateHidingObjDesc* CWorldObject::GetCurrentState(int* count) const
{
    (void)count;
    return nullptr;
}

int CWorldObject::GetStateCount() const
{
    return -1;
}

hgeSprite* CWorldObject::GetStateSprite() const
{
    return nullptr;
}

hgeSprite* CWorldObject::GetAltOrMainSprite() const
{
    return nullptr;
}

hgeSprite* CWorldObject::GetMaskOrMainSprite() const
{
    return nullptr;
}

hgeSprite* CWorldObject::GetStateMaskSprite() const
{
    return nullptr;
}

ActionType CWorldObject::GetStateValue() const
{
    return -1;
}

std::string CWorldObject::GetModeName() const
{
    return {};
}

std::string CWorldObject::GetModeValue() const
{
    return {};
}

std::string CWorldObject::GetModeValue2() const
{
    return {};
}

std::string CWorldObject::GetModeValue3() const
{
    return {};
}

std::string CWorldObject::GetModeValue4() const
{
    return {};
}

std::string CWorldObject::GetStateParam(const std::string& name) const
{
    (void)name;
    return {};
}

std::string CWorldObject::GetObjectParam(const std::string& name) const
{
    (void)name;
    return {};
}

bool CWorldObject::GetStateCursor(std::string& cursor) const
{
    (void)cursor;
    return false;
}

std::string CWorldObject::GetInventoryCastObj() const
{
    return {};
}

bool CWorldObject::GetStateAcceptObj() const
{
    return false;
}

bool CWorldObject::GetStateActiveObj() const
{
    return false;
}

bool CWorldObject::GetStateIterateObj() const
{
    return false;
}

bool CWorldObject::IsStateAutoPlay() const
{
    return false;
}

bool CWorldObject::IsStateClickPlay() const
{
    return false;
}

bool CWorldObject::IsTraceStopObject(const std::string& name) const
{
    (void)name;
    return false;
}

SpecificDialog* CWorldObject::FindSpecificDialog(const std::string& name) const
{
    (void)name;
    return nullptr;
}

bool CWorldObject::HasSpecificDialogMovie() const
{
    return false;
}

const std::string& CWorldObject::GetName() const
{
    static const std::string none;
    return none;
}

std::string CWorldObject::GetType() const
{
    return {};
}

std::string CWorldObject::GetSpriteName() const
{
    return {};
}

ActionType CWorldObject::ActionTypeFromName(const std::string& text)
{
    (void)text;
    return -1;
}

void CWorldObject::LoadDescriptionSprites(THidingObjectDesc* description)
{
    (void)description;
}

hgeSprite* CWorldObject::GetDisplaySprite(std::string* name) const
{
    (void)name;
    return nullptr;
}

float CWorldObject::GetDisplaySpriteWidth() const
{
    return 0.0f;
}

float CWorldObject::GetDisplaySpriteHeight() const
{
    return 0.0f;
}

void CWorldObject::GetSpriteCenter(hgeVector& out, const hgeVector& offset) const
{
    (void)out;
    (void)offset;
}

void CWorldObject::CenterAnchorOnSprite()
{
}

void CWorldObject::AddLinkedObject(CWorldObject* object)
{
    (void)object;
}

void CWorldObject::GetClipRect(int& x, int& y, int& w, int& h) const
{
    (void)x;
    (void)y;
    (void)w;
    (void)h;
}
