// The background element.

#include "gui/widgets/CBackGround.h"

#include <type_traits>

CBackGround::CBackGround()
{
}

CBackGround::~CBackGround()
{
}

bool CBackGround::HitTest(const hgeVector& screenPoint)
{
    (void)screenPoint;
    return false;
}

bool CBackGround::Init()
{
    return false;
}

void CBackGround::Update(float dt)
{
    (void)dt;
}

void CBackGround::Animate(float dt)
{
    (void)dt;
}

void CBackGround::Render(const RenderState& state)
{
    (void)state;
}

bool CBackGround::SwapWith(CAnimObject* other, int childState)
{
    (void)other;
    (void)childState;
    return false;
}

void CBackGround::CloneTree(const std::string& name, CBaseGui*& element)
{
    (void)name;
    (void)element;
}

CBaseGui* CBackGround::Clone()
{
    return nullptr;
}

bool CBackGround::IsUnderMouse()
{
    return false;
}

bool CBackGround::HitTestPixels(float x, float y, int mode, int spareA, int spareB)
{
    (void)x;
    (void)y;
    (void)mode;
    (void)spareA;
    (void)spareB;
    return false;
}

bool CBackGround::HitTestClickMask(float x, float y)
{
    (void)x;
    (void)y;
    return false;
}

CBackGround* CBackGround::GetSelected()
{
    return nullptr;
}

void CBackGround::SetSelected(CBackGround* background)
{
    (void)background;
}

void CBackGround::CopyBackgroundFields(const CBackGround& source)
{
    (void)source;
}

void CBackGround::ApplyProgressPicture()
{
}

void SetSprite(CAnimObject* object, hgeSprite* sprite)
{
    (void)object;
    (void)sprite;
}

void SetSpriteByName(CAnimObject* object, const std::string& controlName, const std::string& spriteName, bool fit)
{
    (void)object;
    (void)controlName;
    (void)spriteName;
    (void)fit;
}
