// Save and load speed: a location save holding 10,000 game states (texts,
// text maps, number maps, points and counters in each), and a profile file
// whose settings hold 1,000 free keys. Each is written and read back in
// full; the figures are milliseconds per save or load, the save including
// the flush to the disk that every save does. Loading a profile writes the
// file back as well, so the profile load is a read plus a save: the read
// alone is timed beside it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchEnvironment.h"
#include "xml/GameParams.h"
#include "gamedata/LocationSaveFile.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/ProfileProgress.h"
#include "BestTimeReporter.h"

namespace {

constexpr int kGameStates = 10000;
constexpr int kSettingKeys = 1000;

// A fresh folder for everything the bench writes, set up once and removed
// at exit; the user data folder points into it.
struct ScratchFolder {
    std::filesystem::path root;
    ScratchFolder()
    {
        root = std::filesystem::temp_directory_path() /
               ("quorvane_save_load_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(root);
        setenv("XDG_DATA_HOME", root.c_str(), 1);
        ResetGamePathCache();
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
};

std::string BenchFolder()
{
    static const ScratchFolder folder;
    return folder.root.string();
}

ProfileProgress MakeLargeBlock()
{
    ProfileProgress block;
    block.m_srLocation = "Harbour";
    block.m_mapModeNumberLists[0] = {1, 2, 3};
    for (int i = 0; i < kGameStates; ++i) {
        GameSaveRecord& state = block.m_mapGameStates[i];
        state.gameNumber = i;
        state.m_srName = "game_" + std::to_string(i);
        state.m_srKey = "desc_" + std::to_string(i);
        state.m_mapPlayerGame = {{0, i}, {1, -1}};
        state.m_srSceneState = "<Scene><fields size=\"1\"><field index=\"" + std::to_string(i) +
                               "\"><objects size=\"1\"><object name=\"lamp\" layer=\"3\"/></objects></field>"
                               "</fields></Scene>";
        state.m_srSceneStateSub = "sub_" + std::to_string(i);
        state.m_mapGameSceneText = {{i, "<Scene/>"}, {i + 1, "<Scene><fields size=\"0\"/></Scene>"}};
        state.m_mapGameTutorialValue = {{i, 3}};
        state.numberLists = {{i, {1.0f, 2.5f, -3.0f, 4.25f}}};
        state.m_mapObjectStates = {{1, 2}, {3, 4}};
        state.m_mapClickPoints = {{i, hgeVector(512.0f, 384.0f)}};
        state.m_setReplayed = {i, i + 5};
        state.m_mapCounters = {{{"found", i}, 7}, {{"total", i}, 12}};
        state.m_mapGameDifficulty = {{i, 1}};
    }
    return block;
}

void BM_SaveLocation(benchmark::State& state)
{
    const std::string path = BenchFolder() + "/bench.save";
    ProfileProgress block = MakeLargeBlock();
    for (auto _ : state) {
        if (!SaveLoadTSaveLocation(path, block, false)) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_SaveLocation)->Unit(benchmark::kMillisecond);

void BM_LoadLocation(benchmark::State& state)
{
    const std::string path = BenchFolder() + "/bench_load.save";
    {
        ProfileProgress block = MakeLargeBlock();
        SaveLoadTSaveLocation(path, block, false);
    }
    for (auto _ : state) {
        ProfileProgress block;
        if (!SaveLoadTSaveLocation(path, block, true) || block.m_mapGameStates.size() != kGameStates) {
            state.SkipWithError("the load failed");
            break;
        }
        benchmark::DoNotOptimize(block);
    }
}
BENCHMARK(BM_LoadLocation)->Unit(benchmark::kMillisecond);

Profile MakeProfile()
{
    BenchFolder();
    Profile profile;
    profile.name = L"Bench";
    for (int i = 0; i < kSettingKeys; ++i) {
        profile.settings.values["setting_key_" + std::to_string(i)] = "value_" + std::to_string(i * 7);
    }
    return profile;
}

void BM_SaveProfile(benchmark::State& state)
{
    Profile profile = MakeProfile();
    for (auto _ : state) {
        if (!profile.Save()) {
            state.SkipWithError("the profile save failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveProfile)->Unit(benchmark::kMillisecond);

// Reads the bench profile back again and again, through `Load` (which also
// writes the file back) or through `Read` alone.
void RunProfileRead(benchmark::State& state, bool (Profile::*read)(const std::string&), const char* failure)
{
    Profile profile = MakeProfile();
    profile.Save();
    const std::string path = GetProfileFolder(profile.name) + "Bench.prf";
    for (auto _ : state) {
        Profile loaded;
        loaded.name = L"Bench";
        if (!(loaded.*read)(path) || loaded.settings.values.size() < kSettingKeys) {
            state.SkipWithError(failure);
            break;
        }
        benchmark::DoNotOptimize(loaded);
    }
}

void BM_LoadProfile(benchmark::State& state)
{
    RunProfileRead(state, &Profile::Load, "the profile load failed");
}
BENCHMARK(BM_LoadProfile)->Unit(benchmark::kMillisecond);

// The same file read without the write-back that Load does after it.
void BM_ReadProfile(benchmark::State& state)
{
    RunProfileRead(state, &Profile::Read, "the profile read failed");
}
BENCHMARK(BM_ReadProfile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    UseBenchEnvironment();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BestTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto ms = [&](const char* name) {
        const auto it = reporter.seconds.find(name);
        return it == reporter.seconds.end() ? -1.0 : it->second * 1000.0;
    };
    std::printf("\nProfile with %d setting keys, ms per call:\n", kSettingKeys);
    std::printf("  read alone          %8.3f\n", ms("BM_ReadProfile"));
    std::printf("  load (read + save)  %8.3f\n", ms("BM_LoadProfile"));
    std::printf("  save                %8.3f\n", ms("BM_SaveProfile"));
    return 0;
}
