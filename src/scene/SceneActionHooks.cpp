#include "scene/SceneActionHooks.h"

#include <vector>

#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/SceneGame.h"

void SceneActionHooks::IterateObjects(const std::string& objectName)
{
    if (objectName.empty())
        return;
    // Collected first: iterating may create, kill or move objects.
    std::vector<CWorldObject*> objects;
    CWorldObjectRegistry::CollectByName2(objectName, objects, nullptr);
    for (CWorldObject* object : objects) {
        if (!CWorldObjectRegistry::IsRegistered(object))
            continue;
        SceneGame* game = object->GetGame();
        if (!game || !object->IsEnabled())
            continue;
        game->ActionForObjects(object);
        object->IterateState(-1, false);
    }
}

bool SceneActionHooks::SendToSceneObject(const std::string& objectName, const GuiMessage& message)
{
    CWorldObject* object = CWorldObjectRegistry::FindByName(objectName, nullptr);
    if (!object)
        return false;
    object->OnMessage(message);
    return true;
}

void SceneActionHooks::FinishMovie(const std::string& movieName)
{
    if (CMovieImpl* movie = CMovieManager::Instance().FindMovie(movieName))
        movie->SetFinished(true);
}
