// The particle library's simulation: one frame (16.7 ms) of an emitter that
// holds 1,000 or 10,000 live particles, born and dying at a steady rate,
// with gravity, spin and size and colour curves. Beside it, the library's
// side of drawing: the walk over the batches that fills every particle's
// vertex record.
//
// Printed after the run: the time per frame at each size and the
// 10,000/1,000 ratio of each (the frame's work is linear in the particles,
// so the ratio should stay near 10; the goal is at most 12).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "BestTimeReporter.h"
#include "engine/particles/MagicParticles.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

// An emitter whose live count settles at `live`: births at live / 2 per
// second, each living two seconds (1.8 to 2.2).
int MakeSteadyEmitter(int live)
{
    const std::string text =
        "<particle_effects atlas=\"bench.png\" atlas_width=\"64\" atlas_height=\"64\">"
        "<emitter name=\"bench\" duration=\"1000\" area=\"800 0\">"
        "<particle rect=\"0 0 16 16\" cap=\"" + std::to_string(live + live / 10) + "\" rate=\"" +
        std::to_string(live / 2) +
        "\" life=\"1800 2200\" angle=\"-90\" spread=\"40\" speed=\"40 90\" gravity=\"0 20\" spin=\"-90 90\""
        " size=\"0:0.5 0.5:1 1:0.8\" colour=\"0:00ffffff 0.1:ffffffff 0.8:c0ffffff 1:00ffffff\"/>"
        "</emitter></particle_effects>";
    const int file = Magic_OpenFileInMemory(text.data(), text.size());
    const int emitter = Magic_LoadEmitter(file, "bench");
    Magic_CloseFile(file);
    Magic_SetEmitterPosition(emitter, 512, 0);
    for (int i = 0; i < 180; ++i)   // three seconds: past the first deaths
        Magic_Update(emitter, kFrameMs);
    return emitter;
}

void BM_Simulate(benchmark::State& state)
{
    const int emitter = MakeSteadyEmitter(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Magic_Update(emitter, kFrameMs));
    }
    state.counters["live"] = Magic_GetParticlesCount(emitter);
    Magic_UnloadEmitter(emitter);
}

void BM_Vertexes(benchmark::State& state)
{
    const int emitter = MakeSteadyEmitter(static_cast<int>(state.range(0)));
    MagicBatch batch;
    MagicVertexRecord v;
    float sum = 0.0f;
    for (auto _ : state) {
        for (int r = Magic_CreateFirstRenderedParticlesList(emitter, &batch); r == kMagicSuccess;
             r = Magic_CreateNextRenderedParticlesList(&batch))
            while (Magic_GetNextParticleVertexes(&v) == kMagicSuccess)
                sum += v.corner[2].x;
        benchmark::DoNotOptimize(sum);
    }
    state.counters["live"] = Magic_GetParticlesCount(emitter);
    Magic_UnloadEmitter(emitter);
}

BENCHMARK(BM_Simulate)->Arg(1000)->Arg(10000)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Vertexes)->Arg(1000)->Arg(10000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    BestTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* name : {"BM_Simulate", "BM_Vertexes"}) {
        const auto small = reporter.seconds.find(std::string(name) + "/1000/repeats:5");
        const auto large = reporter.seconds.find(std::string(name) + "/10000/repeats:5");
        if (small == reporter.seconds.end() || large == reporter.seconds.end() || small->second <= 0)
            continue;
        std::printf("%s: %.1f us per frame at 1,000 particles, %.1f us at 10,000; ratio %.2f (goal: at most 12)\n",
                    std::strcmp(name, "BM_Simulate") == 0 ? "simulation" : "vertex records",
                    small->second * 1e6, large->second * 1e6, large->second / small->second);
    }
    benchmark::Shutdown();
    return 0;
}
