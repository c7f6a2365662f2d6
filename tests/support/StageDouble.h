// The stage as a test sets it up: a scene root and a resource script of its
// choosing, bound for the double's scope. Header only (the scene layer's
// interface, no link to it).
#pragma once

#include "engine/services/Service.h"
#include "scene/services/StageLink.h"

namespace test {

class StageDouble : public StageLink {
public:
    BaseObject* SceneRoot() override { return root; }
    hgeResourceManager* Resources() override { return resources; }

    BaseObject* root = nullptr;
    hgeResourceManager* resources = nullptr;
};

// A stage double bound while it lives.
class BoundStage : public StageDouble {
public:
    BoundStage() = default;
    BoundStage(const BoundStage&) = delete;
    BoundStage& operator=(const BoundStage&) = delete;

private:
    ScopedBind<StageLink> m_bind{*this};
};

}  // namespace test
