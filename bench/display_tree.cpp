// One frame of the display tree without the GPU: the root stage updates
// the tree (every object animates its running tweens, as GUI elements do)
// and the drawing walk computes every render state and files the objects
// in the layer-ordered draw list (their own Render draws nothing here).
//
// Trees of 1,000, 3,000 and 10,000 objects, with one running tween per
// five objects (2,000 on the large tree), spread over eight layers and a
// few levels of nesting. Goal: the time per frame grows linearly with the
// object count; the ratio 10,000 / 1,000 is printed after the run, with
// the time per object. The work per object is fixed, but a tree of 1,000
// objects (about half a megabyte) stays in the core's own cache and one of
// 10,000 does not, so the ratio lands somewhat above 10; the 3,000 point
// shows the time per object flat once the tree has left that cache.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <vector>

#include "app/Stage.h"
#include "objects/STDMaterial.h"
#include "objects/BaseObject.h"
#include "objects/EaseKind.h"
#include "objects/TweenT.h"

namespace {

// A display object that steps its tweens in its animation step.
class Animated : public BaseObject {
public:
    void Animate(float dt) override { UpdateTweens(dt); }
};

// Microseconds per frame of every repetition, by object count: wall time,
// and process CPU time (less sensitive to other programs on the machine).
std::map<int, std::vector<double>> g_frameUs;
std::map<int, std::vector<double>> g_cpuUs;

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Builds count objects under the stage: groups of 50 whose members hold
// a few children of their own, so the tree is three levels deep.
void BuildTree(Stage* stage, int count)
{
    int made = 0;
    int tweens = 0;
    const int tweenEvery = 5;
    auto make = [&](BaseObject* parent) {
        intrusive_ptr<Animated> o(new Animated);
        o->SetLayer(made % 8);
        o->SetPos(static_cast<float>(made % 1000), static_cast<float>(made % 700));
        o->SetSize(32.0f, 32.0f);
        if (made % tweenEvery == 0) {
            // Forever, back and forth, so that every frame has work.
            switch (tweens % 4) {
            case 0:
                o->AddTween(CreatePositionTween(hgeVector(500.0f, 300.0f), 2000, 0, true, 0, kEaseLinear));
                break;
            case 1:
                o->AddTween(CreateScaleTween(hgeVector(2.0f, 2.0f), 1500, 0, true, 0, 4));
                break;
            case 2:
                o->AddTween(CreateRotationTween(3.0f, 3000, 0, true, 0, kEaseLinear));
                break;
            default:
                o->AddTween(CreateAlphaTween(40, 1000, 0, true, 0, kEaseLinear));
                break;
            }
            ++tweens;
        }
        ++made;
        AddChild(parent, o.get());
        return o.get();
    };
    while (made < count) {
        BaseObject* group = make(stage);
        for (int i = 0; i < 49 && made < count; ++i) {
            BaseObject* member = make(group);
            if (i % 4 == 0)
                for (int k = 0; k < 3 && made < count; ++k)
                    make(member);
        }
    }
}

void BM_DisplayTreeFrame(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    if (!g_defaultMaterial)
        g_defaultMaterial = std::make_unique<STDMaterial>();
    SetRootStage(Stage::Create());
    Stage* stage = g_rootStage;
    BuildTree(stage, count);
    // Warm the caches and the draw list's arrays.
    stage->Update(0.016f);
    stage->Render();

    int frames = 0;
    const std::clock_t cpuStart = std::clock();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        stage->Update(0.016f);
        benchmark::DoNotOptimize(stage->Render());
        ++frames;
    }
    const auto end = std::chrono::steady_clock::now();
    const std::clock_t cpuEnd = std::clock();
    const double us = std::chrono::duration<double, std::micro>(end - start).count() / std::max(frames, 1);
    g_frameUs[count].push_back(us);
    g_cpuUs[count].push_back(1e6 * static_cast<double>(cpuEnd - cpuStart) / CLOCKS_PER_SEC / std::max(frames, 1));
    state.counters["filed"] = stage->GetVisibleCount();
    state.counters["us_per_frame"] = us;
    SetRootStage(nullptr);
}

// Fixed iterations: no estimation runs mixed into the medians.
BENCHMARK(BM_DisplayTreeFrame)->Arg(1000)->Arg(3000)->Arg(10000)->Iterations(1000)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nDisplay tree frame (update + draw list), median of the repetitions:\n");
    const struct {
        int count;
        const char* label;
    } rows[] = {{1000, " 1,000 objects,   200 tweens"}, {3000, " 3,000 objects,   600 tweens"},
                {10000, "10,000 objects, 2,000 tweens"}};
    for (const auto& r : rows) {
        const double wall = Median(g_frameUs[r.count]);
        const double cpu = Median(g_cpuUs[r.count]);
        std::printf("  %s: %8.1f us per frame (CPU %8.1f us), %6.1f ns per object (CPU %6.1f)\n", r.label, wall, cpu,
                    wall * 1000.0 / r.count, cpu * 1000.0 / r.count);
    }
    const double small = Median(g_frameUs[1000]);
    const double large = Median(g_frameUs[10000]);
    const double smallCpu = Median(g_cpuUs[1000]);
    const double largeCpu = Median(g_cpuUs[10000]);
    if (small > 0.0 && smallCpu > 0.0)
        std::printf("  ratio 10,000 / 1,000: %.2f wall, %.2f CPU (linear growth: about 10)\n", large / small,
                    largeCpu / smallCpu);
    g_defaultMaterial.reset();
    return 0;
}
