// One frame of a hidden-object scene's world objects without the GPU: the
// registry's per-frame step (found objects, kills, removals, the snapshot
// of the scene's objects), the update walk of the game's display tree and
// the hidden-object game's own pick of the object under a pointer that
// moves every frame; and the release of the whole scene when it goes.
//
// Scenes of 100, 1,000 and 10,000 sprite world objects, each with a
// description, one state, a sprite and a mask, spread over the field, each
// linked to the one before. Printed after the run: the time per frame and
// per release at each size and their ratios; the work is linear in the
// object count, so each ratio should stay near 10 (at most 12).
#include <benchmark/benchmark.h>

#include <chrono>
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
            // Each object follows the one filed before it, as chained
            // scene objects do: the links go with the objects.
            if (i > 0)
                object->m_linkedObjects.push_back(entry->objects.back());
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

    CFindObject game;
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
BENCHMARK(BM_WorldObjectFrame)->Arg(100)->Arg(1000)->Arg(10000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

// The game's pick alone, the pointer moving every time, over a scene whose
// objects stay put (the frame above adds the registry and update walks).
void BM_PickObject(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)));
    CWorldObjectRegistry::Update(1.0f / 60.0f);
    int move = 0;
    for (auto _ : state) {
        const hgeVector pointer(static_cast<float>((move * 7) % 1024), static_cast<float>((move * 3) % 768));
        benchmark::DoNotOptimize(CWorldObjectRegistry::PickObject(pointer, &scene.game));
        ++move;
    }
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PickObject)->Arg(100)->Arg(1000)->Arg(10000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

// The scene going away: the registry lets every object of the game go
// (the scene is built and stepped once, so its snapshot holds every
// object, outside the time).
void BM_ReleaseScene(benchmark::State& state)
{
    for (auto _ : state) {
        auto scene = std::make_unique<Scene>(static_cast<int>(state.range(0)));
        CWorldObjectRegistry::Update(1.0f / 60.0f);
        const auto start = std::chrono::steady_clock::now();
        CWorldObjectRegistry::RemoveGame(&scene->game);
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    }
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ReleaseScene)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Repetitions(5)->Unit(
    benchmark::kMicrosecond);

// The best time of a benchmark at an object count (0 when it did not run).
double BestAt(const BestTimeReporter& reporter, const std::string& name, int count)
{
    const std::string prefix = name + "/" + std::to_string(count) + "/";
    for (const auto& [run, seconds] : reporter.seconds) {
        if (run.rfind(prefix, 0) == 0)
            return seconds;
    }
    return 0.0;
}

void PrintScaling(const BestTimeReporter& reporter, const char* title, const std::string& name, const char* unit)
{
    const int counts[] = {100, 1000, 10000};
    double best[3] = {};
    std::printf("\n%s, best of the repetitions:\n", title);
    std::printf("  %6s  %10s\n", "objects", unit);
    for (int i = 0; i < 3; ++i) {
        best[i] = BestAt(reporter, name, counts[i]);
        std::printf("  %6d  %10.2f\n", counts[i], best[i] * 1e6);
    }
    if (best[0] > 0.0)
        std::printf("  ratio 1,000 / 100: %.2f (goal: at most 12)\n", best[1] / best[0]);
    if (best[1] > 0.0)
        std::printf("  ratio 10,000 / 1,000: %.2f (goal: at most 12)\n", best[2] / best[1]);
}

}  // namespace

int main(int argc, char** argv)
{
    BestTimeReporter reporter;
    reporter.RunAll(&argc, argv);
    PrintScaling(reporter, "World objects frame (registry update + update walk + the game's pick)",
                 "BM_WorldObjectFrame", "us/frame");
    PrintScaling(reporter, "The game's pick alone", "BM_PickObject", "us/pick");
    PrintScaling(reporter, "Releasing a scene's objects (the registry's RemoveGame)", "BM_ReleaseScene", "us");
    return 0;
}
