#include "app/Stage.h"

Stage* g_rootStage = nullptr;

Stage* Stage::Create()
{
    return new Stage();
}

void Stage::AddRef()
{
    ++m_refs;
}

void Stage::Release()
{
    if (--m_refs == 0) {
        delete this;
    }
}

void Stage::Update(float dt)
{
    (void)dt;
}

bool Stage::Render()
{
    return true;
}

void SetRootStage(Stage* stage)
{
    if (stage) {
        stage->AddRef();
    }
    Stage* previous = g_rootStage;
    g_rootStage = stage;
    if (previous) {
        previous->Release();
    }
}
