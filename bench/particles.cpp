// The particle library's simulation: one frame (16.7 ms) of an emitter that
// holds 1,000 or 10,000 live particles, born and dying at a steady rate,
// with gravity, spin and size and colour curves. Beside it, the library's
// side of drawing: the walk over the batches that fills every particle's
// vertex record.
//
// The drawing side, on the engine's offscreen window (software GL here):
// one frame of the same emitter drawn through the particle layer
// (MP_Manager::RenderCapped: atlas, batches, one engine quad per particle),
// and the same quads, collected once beforehand, drawn straight with
// Gfx_RenderQuad. Each frame begins a scene, draws, reads one pixel back
// (so the GL work is finished inside the timing) and ends the scene.
//
// Printed after the run: the time per frame at each size and the
// 10,000/1,000 ratio of each (the frame's work is linear in the particles,
// so the ratio should stay near 10; the goal is at most 12), and the
// layer's drawing speed as a multiple of the engine's quad path (goal: at
// least 0.9).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "BenchEnvironment.h"
#include "BestTimeReporter.h"
#include "engine/core/HGE_Impl.h"
#include "engine/particles/MagicParticles.h"
#include "media/particles/MP_Atlas_WRAP.h"
#include "media/particles/MP_Device_WRAP.h"
#include "media/particles/MP_Emitter.h"
#include "media/particles/MP_Manager.h"
#include "media/particles/MP_Platform.h"
#include "platform/Gpu.h"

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

// ------------------------------------------------------------- drawing --

// The engine on a 1024 x 768 offscreen window, and the particle layer's
// device on it; made once for the drawing benchmarks.
struct DrawingWorld {
    HGE_Impl* hge = nullptr;
    std::unique_ptr<MP_Device_WRAP> device;

    static DrawingWorld& Get()
    {
        static DrawingWorld world;
        if (!world.hge) {
            auto* h = static_cast<HGE_Impl*>(HGE::Create(HGE_VERSION));
            h->System_SetStateString(HGE_LOGFILE, "/tmp/quorvane_particles_bench.log");
            h->System_SetStateBool(HGE_WINDOWED, true);
            h->System_SetStateBool(HGE_USESOUND, false);
            h->System_SetStateInt(HGE_SCREENWIDTH, 1024);
            h->System_SetStateInt(HGE_SCREENHEIGHT, 768);
            h->System_SetStateFunc(HGE_FRAMEFUNC, [] { return false; });
            if (!h->System_Initiate()) {
                h->Release();
                return world;
            }
            world.hge = h;
            world.device = std::make_unique<MP_Device_WRAP>(1024, 768, h);
            MP_Manager::GetInstance().Initialize(nullptr, 1, 1, 2, 1024, 1024, 1, 1.0f, 0.1f, true);
        }
        return world;
    }

    // Ends a frame's drawing: one pixel read back waits for the GL work.
    void Finish()
    {
        uint8_t pixel[4];
        platform::gpu::ReadPixels(platform::gpu::GetBackBufferView(), 0, 0, 1, 1, pixel);
        hge->Gfx_EndScene();
    }
};

// The steady emitter loaded through the layer, on an atlas the library
// builds, run for three seconds.
int LoadLayerEmitter(int live)
{
    const std::string text =
        "<particle_effects><emitter name=\"bench\" duration=\"1000\" area=\"800 0\">"
        "<particle rect=\"0 0 16 16\" cap=\"" + std::to_string(live + live / 10) + "\" rate=\"" +
        std::to_string(live / 2) +
        "\" life=\"1800 2200\" angle=\"-90\" spread=\"40\" speed=\"40 90\" gravity=\"0 20\" spin=\"-90 90\""
        " size=\"0:0.5 0.5:1 1:0.8\" colour=\"0:00ffffff 0.1:ffffffff 0.8:c0ffffff 1:00ffffff\"/>"
        "</emitter></particle_effects>";
    MP_Manager& layer = MP_Manager::GetInstance();
    if (layer.LoadFileInMemory(text.data(), text.size()) <= 0)
        return 0;
    layer.CloseFiles();
    const int handle = layer.GetLastAddedHandle();
    MP_Emitter* emitter = layer.GetEmitter(handle);
    emitter->SetPosition({512.0f, 0.0f, 0.0f});
    for (int i = 0; i < 180; ++i)
        emitter->Update(kFrameMs);
    return handle;
}

// The quads the layer draws for the emitter, with its atlas texture and
// blend, collected once.
std::vector<hgeQuad> CollectQuads(int handle)
{
    MP_Manager& layer = MP_Manager::GetInstance();
    std::vector<hgeQuad> quads;
    MagicBatch batch;
    MagicVertexRecord v;
    for (int r = Magic_CreateFirstRenderedParticlesList(handle, &batch); r == kMagicSuccess && batch.count > 0;
         r = Magic_CreateNextRenderedParticlesList(&batch)) {
        auto* atlas = dynamic_cast<MP_Atlas_WRAP*>(layer.GetAtlas(batch.atlas));
        while (Magic_GetNextParticleVertexes(&v) == kMagicSuccess) {
            hgeQuad q{};
            q.tex = atlas ? atlas->GetTexture() : nullptr;
            q.blend = batch.intense ? 0 : BLEND_ALPHABLEND;
            for (int c = 0; c < 4; ++c)
                q.v[c] = {v.corner[c].x, v.corner[c].y, 0.5f, v.color, v.corner[c].u, v.corner[c].v, 0, 0};
            quads.push_back(q);
        }
    }
    return quads;
}

// Best mean frame time (seconds) of each way by particle count, over the
// repetitions.
std::map<int, std::pair<double, double>> g_bestDrawing;

// Each iteration draws one frame through the layer and one of the same
// quads straight through the engine, in turn, so both ways see the same
// load of a machine shared with other work; the iteration's time is the
// pair's, and the two ways are timed apart as well.
void BM_Draw(benchmark::State& state)
{
    DrawingWorld& world = DrawingWorld::Get();
    if (!world.hge) {
        state.SkipWithError("no GL window");
        return;
    }
    const int live = static_cast<int>(state.range(0));
    const int handle = LoadLayerEmitter(live);
    std::vector<hgeQuad> quads = CollectQuads(handle);
    using Clock = std::chrono::steady_clock;
    Clock::duration layerTime{};
    Clock::duration engineTime{};
    int drawn = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        world.hge->Gfx_BeginScene();
        drawn = MP_Manager::GetInstance().RenderCapped(handle, -1);
        world.Finish();
        const Clock::time_point t1 = Clock::now();
        world.hge->Gfx_BeginScene();
        for (hgeQuad& q : quads)
            world.hge->Gfx_RenderQuad(&q);
        world.Finish();
        layerTime += t1 - t0;
        engineTime += Clock::now() - t1;
    }
    const double frames = static_cast<double>(state.iterations());
    const double layer = std::chrono::duration<double>(layerTime).count() / frames;
    const double engine = std::chrono::duration<double>(engineTime).count() / frames;
    state.counters["drawn"] = drawn;
    state.counters["layer_us"] = layer * 1e6;
    state.counters["engine_us"] = engine * 1e6;
    auto [it, added] = g_bestDrawing.emplace(live, std::make_pair(layer, engine));
    if (!added) {
        it->second.first = std::min(it->second.first, layer);
        it->second.second = std::min(it->second.second, engine);
    }
    MP_Manager::GetInstance().DeleteEmitter(handle);
}

BENCHMARK(BM_Simulate)->Arg(1000)->Arg(10000)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Vertexes)->Arg(1000)->Arg(10000)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Draw)->Arg(1000)->Arg(10000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    BestTimeReporter reporter;
    reporter.RunAll(&argc, argv);
    for (const char* name : {"BM_Simulate", "BM_Vertexes"}) {
        const auto small = reporter.seconds.find(std::string(name) + "/1000/repeats:5");
        const auto large = reporter.seconds.find(std::string(name) + "/10000/repeats:5");
        if (small == reporter.seconds.end() || large == reporter.seconds.end() || small->second <= 0)
            continue;
        std::printf("%s: %.1f us per frame at 1,000 particles, %.1f us at 10,000; ratio %.2f (goal: at most 12)\n",
                    std::strcmp(name, "BM_Simulate") == 0 ? "simulation" : "vertex records",
                    small->second * 1e6, large->second * 1e6, large->second / small->second);
    }
    const auto small = g_bestDrawing.find(1000);
    const auto large = g_bestDrawing.find(10000);
    if (small != g_bestDrawing.end() && large != g_bestDrawing.end() && small->second.first > 0) {
        std::printf("drawing through the layer: %.1f us per frame at 1,000 particles, %.1f us at 10,000; ratio %.2f "
                    "(goal: at most 12)\n",
                    small->second.first * 1e6, large->second.first * 1e6, large->second.first / small->second.first);
        std::printf("drawing straight through the engine: %.1f us per frame at 1,000 particles, %.1f us at 10,000\n",
                    small->second.second * 1e6, large->second.second * 1e6);
        for (const auto* d : {&*small, &*large})
            std::printf("drawing at %d particles: the layer runs at %.2f times the engine's quad path (goal: at "
                        "least 0.9)\n",
                        d->first, d->second.second / d->second.first);
    }
    return 0;
}
