#include "app/StartRoom.h"

#include <memory>

#include "app/LogicalScreen.h"
#include "app/Stage.h"
#include "engine/core/hge.h"
#include "engine/services/Service.h"
#include "engine/files/GameFiles.h"
#include "game/CFindObject.h"
#include "objects/ObjectChecker.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/DescriptionCache.h"
#include "scene/ExpandingSprite.h"
#include "scene/ObjectEventWaits.h"
#include "scene/services/HiddenObjectView.h"
#include "xml/THOScene.h"
#include "xml/bound_xml_loader.h"

namespace {

std::unique_ptr<CFindObject> g_roomGame;
// A nine-slice plaque on the floor: its corners keep their size however
// wide it is drawn.
intrusive_ptr<ExpandingSprite> g_plaque;
HTEXTURE g_plaqueTexture = 0;

// Every find-list flight of the room lands on the one plaque; bound while
// the room is open.
class RoomFindList final : public HiddenObjectView {
public:
    bool FindListTarget(const std::string& type, hgeVector* point) override
    {
        (void)type;
        *point = hgeVector(StartRoom::kFindListX, StartRoom::kFindListY);
        return true;
    }
};
RoomFindList g_roomFindList;
std::unique_ptr<ScopedBind<HiddenObjectView>> g_roomFindListBind;

// What the scene loader does with a world object once the factory made
// it: the record's place, size, turn, state and visibility.
void PlaceFromRecord(CWorldObject* object, const THOObject& record)
{
    object->SetPosition(record.position);
    object->SetOriginPosition(record.position);
    object->SetScale(record.scale);
    object->SetOriginScale(record.scale);
    object->SetRotation(record.rotation);
    object->SetOriginRotation(record.rotation);
    object->SetCloneId(record.clone_id);
    object->SetState(record.current_state, true);
    if (!record.current_event_params.empty())
        object->SetPendingEventParams(record.current_event_params);
    object->SetVisible(record.visible && !record.hide);
    if (record.disable)
        object->SetEnabled(false);
    object->LoadTransformations();
}

}  // namespace

bool StartRoom::Open()
{
    if (g_roomGame)
        return true;
    THOScene layout;
    if (!LoadBoundFile(layout, kLayout, "Scene") || !g_rootStage)
        return false;

    CWorldObjectRegistry::Reload();
    CWorldObjectRegistry::GetDescriptionCache().SetResourceScript(kObjectSprites);
    ObjectChecker::Instance()->Check(ObjectChecker::kCommonFolder, true);

    g_roomGame = std::make_unique<CFindObject>();
    g_pSceneGame = g_roomGame.get();
    g_roomFindListBind = std::make_unique<ScopedBind<HiddenObjectView>>(g_roomFindList);
    for (const TWorldField& field : layout.fields) {
        GameEntry* entry = CWorldObjectRegistry::AddGame(field, g_roomGame.get());
        for (const THOObject& record : field.objects) {
            if (CWorldObject* object = CWorldObjectRegistry::CreateFromRecord(record, entry, false, nullptr))
                PlaceFromRecord(object, record);
        }
    }
    if (g_pHGE)
        g_plaqueTexture = g_pHGE->Texture_Load(kPlaqueTexture);
    if (g_plaqueTexture) {
        g_plaque = new ExpandingSprite(g_plaqueTexture, hgeVector(kPlaqueX, kPlaqueY), kPlaqueWidth, kPlaqueHeight);
        g_plaque->SetLayer(1);
        g_plaque->AttachTo(g_roomGame->GetRootObject());
    }
    g_roomGame->GetRootObject()->AttachTo(g_rootStage);
    return true;
}

void StartRoom::Close()
{
    if (!g_roomGame)
        return;
    g_roomFindListBind.reset();
    CWorldObjectRegistry::RemoveGame(g_roomGame.get());
    CWorldObjectRegistry::Clear();
    if (g_plaque) {
        g_plaque->RemoveFromParent();
        g_plaque = nullptr;
    }
    if (g_plaqueTexture && g_pHGE)
        g_pHGE->Texture_Free(g_plaqueTexture);
    g_plaqueTexture = 0;
    g_roomGame->GetRootObject()->RemoveFromParent();
    g_roomGame.reset();
}

void StartRoom::Update(float dt, bool takeClicks)
{
    if (!g_roomGame)
        return;
    CWorldObjectRegistry::Update(dt);
    CWorldObjectRegistry::GetEventWaits().PurgeRemoved();
    g_roomGame->Update(dt);
    if (takeClicks && g_pHGE && g_pHGE->Input_KeyDown(HGEK_LBUTTON)) {
        float x = 0.0f;
        float y = 0.0f;
        GetMousePos(&x, &y);
        Click(hgeVector(x, y));
    }
}

void StartRoom::Render()
{
    if (g_roomGame)
        g_roomGame->Render();
}

bool StartRoom::IsOpen()
{
    return g_roomGame != nullptr;
}

CFindObject* StartRoom::GetGame()
{
    return g_roomGame.get();
}

bool StartRoom::Click(const hgeVector& point)
{
    return g_roomGame && g_roomGame->ProcessClick(point);
}
