// One frame of a hidden-object scene's world objects without the GPU: the
// registry's per-frame step (found objects, kills, removals, the snapshot
// of the scene's objects), the update walk of the game's display tree and
// the pick of the object under a pointer that moves every frame.
//
// Scenes of 100 and 1,000 sprite world objects, each with a description,
// one state, a sprite and a mask, spread over the field. Printed after the
// run: the time per frame at each size and their ratio; the work is linear
// in the object count, so the ratio should stay near 10 (at most 12).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchEnvironment.h"
#include "BestTimeReporter.h"
#include "engine/render/hgeSprite.h"
#include "game/CFindObject.h"
#include "objects/BaseObject.h"
#include "scene/CSpriteWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"
#include "xml/THOScene.h"

namespace {

// The hidden-object game's pick walk: the topmost child under the point.
class PickingGame : public CFindObject {
public:
    BaseObject* GetObjectAt(const hgeVector& point) override
    {
        BaseObject* root = GetRootObject();
        for (BaseObject* child = root->GetLastChild(); child; child = child->GetPrevSibling()) {
            if (child->IsVisible() && child->HitTest(point))
                return child;
        }
        return nullptr;
    }
};

struct Scene {
    explicit Scene(int count)
    {
        sprite = std::make_unique<hgeSprite>(nullptr, 0.0f, 0.0f, 32.0f, 32.0f);
        mask = std::make_unique<hgeSprite>(nullptr, 0.0f, 0.0f, 32.0f, 32.0f);
        descriptions.resize(static_cast<size_t>(count));
        TWorldField field;
        GameEntry* entry = CWorldObjectRegistry::AddGame(field, &game);
        for (int i = 0; i < count; ++i) {
            THidingObjectDesc& description = descriptions[static_cast<size_t>(i)];
            description.name = "object" + std::to_string(i);
            description.type = description.name;
            description.states.resize(1);
            description.states[0].sprite = "sprite";
            description.states[0].mask_sprite = "mask";
            description.states[0].m_pSprite = sprite.get();
            description.states[0].m_pMaskSprite = mask.get();
            auto* object = new CSpriteWorldObject(&game);
            object->MarkNotCounted();
            object->m_pDescription = &description;
            object->SetSize(32.0f, 32.0f);
            object->SetPosition(static_cast<float>((i * 37) % 1000), static_cast<float>((i * 53) % 700));
            entry->objects.push_back(object);
            AddChild(game.GetRootObject(), object);
        }
    }
    ~Scene() { CWorldObjectRegistry::RemoveGame(&game); }

    void Frame(int frame)
    {
        const float dt = 1.0f / 60.0f;
        CWorldObjectRegistry::Update(dt);
        game.GetRootObject()->Update(dt);
        const hgeVector pointer(static_cast<float>((frame * 7) % 1024), static_cast<float>((frame * 3) % 768));
        benchmark::DoNotOptimize(CWorldObjectRegistry::PickObject(pointer, &game));
    }

    PickingGame game;
    std::unique_ptr<hgeSprite> sprite;
    std::unique_ptr<hgeSprite> mask;
    std::vector<THidingObjectDesc> descriptions;
};

void BM_WorldObjectFrame(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)));
    int frame = 0;
    for (auto _ : state)
        scene.Frame(frame++);
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_WorldObjectFrame)->Arg(100)->Arg(1000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    UseBenchEnvironment();
    benchmark::Initialize(&argc, argv);
    BestTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    double small = 0.0;
    double large = 0.0;
    for (const auto& [name, seconds] : reporter.seconds) {
        if (name.rfind("BM_WorldObjectFrame/100/", 0) == 0)
            small = seconds;
        else if (name.rfind("BM_WorldObjectFrame/1000/", 0) == 0)
            large = seconds;
    }
    std::printf("\nWorld objects frame (registry update + update walk + pick), best of the repetitions:\n");
    std::printf("  %6s  %10s\n", "objects", "us/frame");
    std::printf("  %6d  %10.2f\n", 100, small * 1e6);
    std::printf("  %6d  %10.2f\n", 1000, large * 1e6);
    if (small > 0.0)
        std::printf("  ratio 1,000 / 100: %.2f (goal: at most 12)\n", large / small);
    return 0;
}
