// The hidden-object scene: the game whose world objects the player clicks,
// drags and finds.
//
// Main thread. For now the least form: a game with a display root that
// holds its world objects; the find list, clicks and drags will live here.
#pragma once

#include "game/CBaseGame.h"
#include "objects/ref_counter.h"

class CFindObject : public CBaseGame {
public:
    CFindObject();
    ~CFindObject() override;

    BaseObject* GetRootObject() override;

private:
    intrusive_ptr<BaseObject> m_root;
};
