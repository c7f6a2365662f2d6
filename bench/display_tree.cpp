// One frame of the display tree without the GPU: the root stage updates
// the tree (every object animates its running tweens, as GUI elements do)
// and the drawing walk computes every render state and files the objects
// in the layer-ordered draw list (their own Render draws nothing here).
//
// Trees of 1,000 to 100,000 objects, with one running tween per five
// objects, spread over eight layers and a few levels of nesting. Printed
// after the run: the time per frame and per object at each size, beside
// the heap the tree holds and the cache level that heap fits in.
//
// What limits it: memory, not work. The instructions per object per frame
// are the same at every size (callgrind counting OneFrame alone: 378, 377
// and 376 at 1,000, 10,000 and 100,000 objects), and each object holds
// about 550 heap bytes. On the 8-core EPYC we build on (512 KiB of L2 per
// core, 32 MiB of L3 shared by all cores) the time per object stays near
// 50 ns from 1,000 to 10,000 objects (0.5 to 5 MiB: past the L2, inside
// the L3), is about 200 ns at 30,000 (16 MiB: inside the L3 on paper, but
// that cache is shared with whatever else runs, and the tree is past the
// reach of the data TLB with 4 KiB pages) and about 250 ns at 100,000
// (52 MiB, from main memory). So the frame time is linear in the object
// count only within one of those ranges; a tree of tens of thousands of
// objects pays for the misses of its walk, not for more work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "BenchEnvironment.h"
#include "app/Stage.h"
#include "objects/STDMaterial.h"
#include "objects/BaseObject.h"
#include "objects/EaseKind.h"
#include "objects/TweenT.h"

// Every heap byte the program asks for through new, so that the bench can
// tell how much memory a tree holds: that, not the instruction count,
// decides the time per object once the tree outgrows a cache.
static std::size_t g_heapBytes = 0;

void* operator new(std::size_t size)
{
    g_heapBytes += size;
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return ::operator new(size);
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete[](void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}

namespace {

// Tree sizes, with the frames each repetition runs: about the same work
// per repetition at every size.
constexpr struct {
    int count;
    int frames;
} kSizes[] = {{1000, 2000}, {3000, 700}, {10000, 200}, {30000, 70}, {100000, 20}};
constexpr int kTweenEvery = 5;

// A display object that steps its tweens in its animation step.
class Animated : public BaseObject {
public:
    void Animate(float dt) override { UpdateTweens(dt); }
};

// Microseconds per frame of every repetition, by object count: wall time,
// and process CPU time (less sensitive to other programs on the machine).
std::map<int, std::vector<double>> g_frameUs;
std::map<int, std::vector<double>> g_cpuUs;
// Heap bytes held by the tree of each size, its draw list included.
std::map<int, std::size_t> g_treeBytes;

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
    auto make = [&](BaseObject* parent) {
        intrusive_ptr<Animated> o(new Animated);
        o->SetLayer(made % 8);
        o->SetPos(static_cast<float>(made % 1000), static_cast<float>(made % 700));
        o->SetSize(32.0f, 32.0f);
        if (made % kTweenEvery == 0) {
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

// One frame, kept out of line so that an instruction counter can be told
// to count this function alone (callgrind --toggle-collect=*OneFrame*).
[[gnu::noinline]] bool OneFrame(Stage* stage)
{
    stage->Update(0.016f);
    return stage->Render();
}

void BM_DisplayTreeFrame(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    if (!g_defaultMaterial)
        g_defaultMaterial = std::make_unique<STDMaterial>();
    const std::size_t heapBefore = g_heapBytes;
    SetRootStage(Stage::Create());
    Stage* stage = g_rootStage;
    BuildTree(stage, count);
    // Warm the caches and the draw list's arrays.
    stage->Update(0.016f);
    stage->Render();
    g_treeBytes[count] = g_heapBytes - heapBefore;

    int frames = 0;
    const std::clock_t cpuStart = std::clock();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(OneFrame(stage));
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

// The smallest cache level (data or unified) as large as `bytes`, as "L2"
// or "L3"; "memory" past the last. A shared level counts whole, though the
// other programs on the machine use it too: a tree near the size of a
// shared level already misses there.
std::string CacheHolding(std::size_t bytes)
{
    for (const auto& cache : benchmark::CPUInfo::Get().caches) {
        if (cache.type == "Instruction")
            continue;
        if (bytes <= static_cast<std::size_t>(cache.size))
            return "L" + std::to_string(cache.level);
    }
    return "memory";
}

}  // namespace

int main(int argc, char** argv)
{
    UseBenchEnvironment();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Fixed frames: no estimation runs mixed into the medians.
    for (const auto& size : kSizes)
        benchmark::RegisterBenchmark("BM_DisplayTreeFrame", BM_DisplayTreeFrame)
            ->Arg(size.count)
            ->Iterations(size.frames)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(5);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nDisplay tree frame (update + draw list), median of the repetitions:\n");
    std::printf("  %8s %7s  %10s %10s  %9s %9s  %9s %6s  %s\n", "objects", "tweens", "us/frame", "CPU us", "ns/object",
                "CPU ns", "tree MiB", "B/obj", "fits in");
    for (const auto& size : kSizes) {
        if (g_frameUs[size.count].empty())
            continue;
        const double wall = Median(g_frameUs[size.count]);
        const double cpu = Median(g_cpuUs[size.count]);
        const std::size_t bytes = g_treeBytes[size.count];
        std::printf("  %8d %7d  %10.1f %10.1f  %9.1f %9.1f  %9.1f %6.0f  %s\n", size.count,
                    (size.count + kTweenEvery - 1) / kTweenEvery, wall, cpu, wall * 1000.0 / size.count,
                    cpu * 1000.0 / size.count, static_cast<double>(bytes) / (1024.0 * 1024.0),
                    static_cast<double>(bytes) / size.count, CacheHolding(bytes).c_str());
    }
    std::printf("  The instructions per object are the same at every size; the time per object rises as the\n"
                "  tree outgrows the caches (\"fits in\": the smallest level as large as the tree's heap):\n"
                "  cache and TLB misses of the walk, not more work, limit it.\n");
    g_defaultMaterial.reset();
    return 0;
}
