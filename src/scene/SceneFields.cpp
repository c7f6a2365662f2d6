#include "scene/SceneFields.h"

#include "scene/CWorldObjectRegistry.h"
#include "xml/THOScene.h"
#include "xml/bound_xml_loader.h"

bool LoadSceneFieldsFile(const char* path, int flags, SceneGame* game, THOScene* layoutOut)
{
    (void)flags;
    THOScene read;
    THOScene& layout = layoutOut ? *layoutOut : read;
    if (!path || !LoadBoundFile(layout, path, "Scene"))
        return false;
    for (const TWorldField& field : layout.fields) {
        GameEntry* entry = CWorldObjectRegistry::AddGame(field, game);
        for (const THOObject& record : field.objects)
            CWorldObjectRegistry::CreateFromRecord(record, entry, false, nullptr);
    }
    return true;
}
