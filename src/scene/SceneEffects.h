// The scene effects: the list of "Data/Scripts/Game/SceneEffects.xml".
//
// Main thread. For now the list stays empty; the effects will live here.
#pragma once

class SceneEffects {
public:
    static void Load();
    static void Update(float dt);
    static void Release();
};
