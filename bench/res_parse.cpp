// Resource script parsing speed: generated scripts of 1,000 to 100,000
// entries are each parsed into a fresh manager. Prints the time per entry
// at every size; a parser linear in the script size keeps it flat.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "BenchEnvironment.h"
#include "engine/core/hge.h"
#include "engine/resources/hgeResourceManager.h"
#include "BestTimeReporter.h"

namespace {

constexpr int kEntryCounts[] = {1000, 3000, 10000, 30000, 100000};

std::map<std::string, std::string> g_files;

void* LoadFromMemory(const char* path, uint32_t* size)
{
    auto it = g_files.find(path);
    if (it == g_files.end())
        return nullptr;
    char* block = static_cast<char*>(std::malloc(it->second.size() + 1));
    std::memcpy(block, it->second.data(), it->second.size());
    block[it->second.size()] = 0;
    if (size)
        *size = static_cast<uint32_t>(it->second.size());
    return block;
}

void FreeBlock(void* block)
{
    std::free(block);
}

// A script of `entries` blocks of every commonly used kind, the way the
// game's scripts are written.
std::string MakeScript(int entries)
{
    std::string text = "; generated resource script\n";
    char block[512];
    for (int i = 0; i < entries; ++i) {
        switch (i % 6) {
        case 0:
            std::snprintf(block, sizeof block, "Texture \"tex%d\" { filename = \"Data/Images/img%d.png\" mipmap = false }\n", i, i);
            break;
        case 1:
            std::snprintf(block, sizeof block,
                          "Sprite \"spt%d\" {\n  texture = \"tex%d\"\n  rect = %d, %d, 64, 48\n  hotspot = 32, 24\n"
                          "  blendmode = COLORMUL, ALPHABLEND, NOZWRITE\n  color = FFFFFFFF\n  zorder = 0.5\n"
                          "  flip = false, false\n}\n",
                          i, i - 1, i % 512, i % 256);
            break;
        case 2:
            std::snprintf(block, sizeof block,
                          "Animation \"anim%d\" : \"anim%d\" { texture = \"tex%d\" rect = 0, 0, 32, 32 frames = 8 fps = 12\n"
                          "  mode = FORWARD, LOOP resgroup = %d }\n",
                          i, i - 6, i - 2, i % 5);
            break;
        case 3:
            std::snprintf(block, sizeof block,
                          "Font \"fnt%d\" { filename = \"Data/Fonts/f%d.fnt\" color = \"FF202020\" scale = 1.5 tracking = 1 }\n",
                          i, i);
            break;
        case 4:
            std::snprintf(block, sizeof block, "Sound \"snd%d\" { filename = \"Data/Sounds/s%d.ogg\" resgroup = 2 }\n", i, i);
            break;
        default:
            std::snprintf(block, sizeof block,
                          "Distortion \"dist%d\" { texture = \"tex%d\" rect = 0, 0, 128, 128 mesh = 8, 8 }\n", i, i - 5);
            break;
        }
        text += block;
    }
    return text;
}

void BM_ParseScript(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    const std::string name = "Data/bench" + std::to_string(entries) + ".res";
    g_files[name] = MakeScript(entries);
    for (auto _ : state) {
        hgeResourceManager rm(name.c_str());
        benchmark::DoNotOptimize(rm.GetResCount(2));
    }
    state.SetItemsProcessed(state.iterations() * entries);
    state.counters["bytes"] = static_cast<double>(g_files[name].size());
}
// Repeated: the table takes the fastest repetition of each size, the one
// least disturbed by whatever else the machine runs.
BENCHMARK(BM_ParseScript)
    ->Arg(kEntryCounts[0])
    ->Arg(kEntryCounts[1])
    ->Arg(kEntryCounts[2])
    ->Arg(kEntryCounts[3])
    ->Arg(kEntryCounts[4])
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    UseBenchEnvironment();
    HGE* hge = HGE::Create(HGE_VERSION);
    hge->System_SetStateFuncLoad(HGE_LOADFUNC, LoadFromMemory);
    hge->System_SetStateFuncFree(HGE_FREEFUNC, FreeBlock);

    benchmark::Initialize(&argc, argv);
    BestTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nResource script parse, fastest of the repetitions:\n");
    std::printf("  %8s  %10s  %10s  %12s\n", "entries", "KiB", "ms/script", "ns/entry");
    for (const int entries : kEntryCounts) {
        const auto it = reporter.seconds.find("BM_ParseScript/" + std::to_string(entries) + "/repeats:5");
        if (it == reporter.seconds.end())
            continue;
        const std::string& text = g_files["Data/bench" + std::to_string(entries) + ".res"];
        std::printf("  %8d  %10.0f  %10.3f  %12.0f\n", entries, static_cast<double>(text.size()) / 1024.0,
                    it->second * 1000.0, it->second * 1e9 / entries);
    }
    benchmark::Shutdown();
    hge->Release();
    return 0;
}
