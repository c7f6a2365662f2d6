// The find list of a hidden-object scene as the player sees it, without the
// GPU: a scene of sprite world objects of 100 kinds, and a find list of 20
// lines in its list box "list_game".
//
// Two timings at 100 and 1,000 objects:
//   - one find: the find step of the game (the type found last, its count,
//     the refresh of every line with its text and count, the progress bar);
//   - one whole frame of the game with the list shown: the registry's step,
//     the game's Update and UpdateInterface, the update walk of its display
//     tree, the list box's update and the game's pick of the object under a
//     pointer that moves every frame.
// Printed after the run: both times at each size and their ratios. Counting
// objects per line walks the scene once per line, so the work grows with
// the objects at most linearly: each ratio should stay at most 12.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchEnvironment.h"
#include "BestTimeReporter.h"
#include "engine/render/hgeSprite.h"
#include "game/CFindObject.h"
#include "gui/widgets/CBaseListBox.h"
#include "objects/BaseObject.h"
#include "scene/CSpriteWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/DescriptionCache.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"
#include "xml/THOScene.h"

namespace {

constexpr int kFindBenchKinds = 100;
constexpr int kFindBenchLines = 20;

std::string KindName(int kind)
{
    return "kind" + std::to_string(kind);
}

struct FindListScene {
    explicit FindListScene(int count)
    {
        sprite = std::make_unique<hgeSprite>(nullptr, 0.0f, 0.0f, 32.0f, 32.0f);
        mask = std::make_unique<hgeSprite>(nullptr, 0.0f, 0.0f, 32.0f, 32.0f);
        // The descriptions live in the registry's cache, as the game's do.
        DescriptionCache& cache = CWorldObjectRegistry::GetDescriptionCache();
        std::vector<THidingObjectDesc*> kinds;
        for (int kind = 0; kind < kFindBenchKinds; ++kind) {
            const std::string name = KindName(kind);
            auto description = std::make_unique<THidingObjectDesc>();
            description->name = name;
            description->type = name;
            description->name_desc = "TXT_" + name;
            description->decor = false;
            description->states.resize(1);
            description->states[0].m_pSprite = sprite.get();
            description->states[0].m_pMaskSprite = mask.get();
            DescriptionRef* ref = cache.AddReference(name, name, "bench/" + name + ".xml");
            ref->SetDescription(std::move(description));
            kinds.push_back(ref->GetDescription());
        }
        GameEntry* entry = CWorldObjectRegistry::AddGame(TWorldField(), &game);
        for (int i = 0; i < count; ++i) {
            auto* object = new CSpriteWorldObject(&game);
            object->MarkNotCounted();
            object->m_pDescription = kinds[static_cast<size_t>(i % kFindBenchKinds)];
            object->SetSize(32.0f, 32.0f);
            object->SetPosition(static_cast<float>((i * 37) % 1000), static_cast<float>((i * 53) % 700));
            entry->objects.push_back(object);
            AddChild(game.GetRootObject(), object);
            if ((i % kFindBenchKinds) % 5 == 0)
                toFind.push_back(object);
        }

        list = new CBaseListBox();
        list->SetName("list_game");
        game.m_pFindListBox = list;
        // Twenty lines, every fifth kind, each asking for all its objects.
        std::string finds;
        for (int line = 0; line < kFindBenchLines; ++line)
            finds += (line ? "|" : "") + KindName(line * 5) + "#" + std::to_string(count / kFindBenchKinds);
        game.m_nFindCount = count;
        game.SetFindList(finds);
    }

    ~FindListScene()
    {
        game.m_pFindListBox = nullptr;
        CWorldObjectRegistry::RemoveGame(&game);
        CWorldObjectRegistry::GetDescriptionCache().Clear();
        DestroyElement(list);
    }

    // One find of an object of a listed kind; the count goes back after it
    // so that every find of the run finds the same list.
    void Find(size_t which)
    {
        CWorldObject* object = toFind[which % toFind.size()];
        game.FoundObject(object);
        game.m_mapFoundCounts.clear();
    }

    void Frame(int frame)
    {
        const float dt = 1.0f / 60.0f;
        CWorldObjectRegistry::Update(dt);
        game.Update(dt);
        game.UpdateInterface(dt);
        game.GetRootObject()->Update(dt);
        list->Update(dt);
        const hgeVector pointer(static_cast<float>((frame * 7) % 1024), static_cast<float>((frame * 3) % 768));
        benchmark::DoNotOptimize(CWorldObjectRegistry::PickObject(pointer, &game));
    }

    CFindObject game;
    CBaseListBox* list = nullptr;
    std::unique_ptr<hgeSprite> sprite;
    std::unique_ptr<hgeSprite> mask;
    std::vector<CWorldObject*> toFind;  // objects of the listed kinds
};

void BM_FindListFind(benchmark::State& state)
{
    FindListScene scene(static_cast<int>(state.range(0)));
    if (scene.list->GetItemCount() != kFindBenchLines) {
        state.SkipWithError("the find list does not show its twenty lines");
        return;
    }
    size_t which = 0;
    for (auto _ : state)
        scene.Find(which++);
    state.counters["objects"] = static_cast<double>(state.range(0));
    state.counters["lines"] = static_cast<double>(scene.list->GetItemCount());
}
BENCHMARK(BM_FindListFind)->Arg(100)->Arg(1000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

void BM_FindListFrame(benchmark::State& state)
{
    FindListScene scene(static_cast<int>(state.range(0)));
    int frame = 0;
    for (auto _ : state)
        scene.Frame(frame++);
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FindListFrame)->Arg(100)->Arg(1000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

double FindBenchBestAt(const BestTimeReporter& reporter, const std::string& name, int count)
{
    const std::string prefix = name + "/" + std::to_string(count) + "/";
    for (const auto& [run, seconds] : reporter.seconds) {
        if (run.rfind(prefix, 0) == 0)
            return seconds;
    }
    return 0.0;
}

void PrintFindBenchScaling(const BestTimeReporter& reporter, const char* title, const std::string& name,
                           const char* unit)
{
    const double small = FindBenchBestAt(reporter, name, 100);
    const double large = FindBenchBestAt(reporter, name, 1000);
    std::printf("\n%s, best of the repetitions:\n", title);
    std::printf("  %6s  %10s\n", "objects", unit);
    std::printf("  %6d  %10.2f\n", 100, small * 1e6);
    std::printf("  %6d  %10.2f\n", 1000, large * 1e6);
    if (small > 0.0)
        std::printf("  ratio 1,000 / 100: %.2f (goal: at most 12)\n", large / small);
}

}  // namespace

int main(int argc, char** argv)
{
    BestTimeReporter reporter;
    reporter.RunAll(&argc, argv);
    PrintFindBenchScaling(reporter, "One find (count, refresh of the 20 lines and their texts)", "BM_FindListFind",
                          "us/find");
    PrintFindBenchScaling(reporter, "One frame of the game with its find list shown", "BM_FindListFrame",
                          "us/frame");
    return 0;
}
