// Interface loading speed: a generated interface file of backgrounds, each
// with a position, sprites, two skins and class parameters, every fourth
// one a panel holding three sub-controls ("childs"), is loaded into slot 1
// (its controls joining a scene root), against reading the same file
// through the file system, parsing it with the XML parser and walking
// every node. Prints both times for 2,000 controls and their ratio, and
// the loading time for 200 and 2,000 controls with the time per control,
// which must stay about the same (loading grows linearly; the plain parse's
// growth is printed beside it, as the allocator and the caches bend both).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "BenchEnvironment.h"
#include "engine/files/GameFiles.h"
#include "engine/files/vfs/CVfs.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/widgets/CBackGround.h"
#include "objects/BaseObject.h"
#include "objects/names/GuiTypeNames.h"
#include "engine/services/Service.h"
#include "scene/services/StageLink.h"
#include "BestTimeReporter.h"

namespace {

std::string Control(int index, bool withChildren)
{
    const std::string n = std::to_string(index);
    std::string xml = "<ctrl><class_name>CBackGround</class_name><type>BackGround</type><name>ctrl_" + n +
                      "</name><unique_name>u_" + n + "</unique_name><pos x=\"" + std::to_string(index % 800) +
                      "\" y=\"" + std::to_string(index % 600) +
                      "\"/><layer>2</layer><visible>1</visible><enable>1</enable><sprites><spt>pic_" + n +
                      "</spt></sprites><mask_sprite>mask_" + n + "</mask_sprite><ok_id>" + n +
                      "</ok_id><hint_text>HINT_" + n +
                      "</hint_text><skins>"
                      "<skin id=\"1\"><sprites><spt>over_" + n + "</spt></sprites><parameters><tint>red</tint>"
                      "</parameters></skin>"
                      "<skin id=\"2\"><sprites><spt>down_" + n + "</spt></sprites><mask_sprite>m</mask_sprite>"
                      "</skin></skins>";
    if (withChildren) {
        xml += "<childs>";
        for (int c = 1; c <= 3; ++c)
            xml += Control(index + c, false);
        xml += "</childs>";
    }
    return xml + "</ctrl>";
}

// `count` controls in all: a quarter are panels, each with three children.
std::string InterfaceXml(int count)
{
    std::string xml = "<gui name=\"bench\"><Resources>data/gui/bench.res</Resources><pos x=\"0\" y=\"0\"/><ctrls>";
    for (int i = 0; i < count; i += 4)
        xml += Control(i, true);
    return xml + "</ctrls></gui>";
}

// A temporary data folder with the files, the file system over it, the GUI
// manager and a scene root.
class LoadBench {
public:
    LoadBench()
    {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        m_folder = std::filesystem::temp_directory_path() / ("quorvane_gui_load_" + std::to_string(stamp));
        std::filesystem::create_directories(m_folder / "data" / "gui");
        m_previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(m_folder);
        for (int count : {200, 2000})
            std::ofstream(Path(count)) << InterfaceXml(count);
        g_pVfs = CVfs::Create();
        g_pVfs->Init();
        RegisterCoreGuiClasses();
        RegisterGuiClass("CBackGround", [] { return static_cast<CBaseGui*>(new CBackGround()); });
        RegisterGuiType(EGT_BackGround, [] { return static_cast<CBaseGui*>(new CBackGround()); });
        m_root = std::make_unique<BaseObject>();
        m_stage.root = m_root.get();
    }

    ~LoadBench()
    {
        g_pVfs.reset();
        std::filesystem::current_path(m_previousFolder);
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    static std::string Path(int count) { return "data/gui/bench_" + std::to_string(count) + ".xml"; }

    // Loads the file into slot 1; answers the number of elements made.
    size_t Load(int count)
    {
        g_guiManager = std::make_unique<CGuiManager>();
        g_guiManager->SetCurrentInterface(1);
        m_interface = g_guiManager->LoadInterfaceFile(1, Path(count).c_str());
        return g_guiManager->GetElements().size();
    }

    // Everything the load made goes again.
    void Unload()
    {
        std::vector<intrusive_ptr<CBaseGui>> keep;
        for (const auto& entry : g_guiManager->GetElements())
            keep.emplace_back(entry.second);
        for (auto& element : keep) {
            element->RemoveFromParent();
            DestroyElement(element.get());
        }
        keep.clear();
        delete m_interface;
        m_interface = nullptr;
        g_guiManager.reset();
    }

private:
    // The scene root the loaded controls hang under.
    struct BenchStage final : StageLink {
        BaseObject* SceneRoot() override { return root; }
        BaseObject* root = nullptr;
    };

    std::filesystem::path m_folder;
    std::filesystem::path m_previousFolder;
    std::unique_ptr<BaseObject> m_root;
    CInterface* m_interface = nullptr;
    BenchStage m_stage;
    ScopedBind<StageLink> m_stageBind{m_stage};
};

LoadBench& Bench()
{
    static LoadBench bench;
    return bench;
}

void BM_LoadInterface(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    LoadBench& bench = Bench();
    size_t made = 0;
    for (auto _ : state) {
        made = bench.Load(count);
        state.PauseTiming();
        bench.Unload();
        state.ResumeTiming();
    }
    if (made != static_cast<size_t>(count))
        state.SkipWithError("the interface did not load every control");
    state.counters["controls"] = static_cast<double>(made);
}
BENCHMARK(BM_LoadInterface)->Arg(200)->Arg(2000)->Repetitions(3)->MinTime(0.2)->Unit(benchmark::kMillisecond);

size_t Walk(const pugi::xml_node& node)
{
    size_t nodes = 1 + std::char_traits<char>::length(node.name()) + std::char_traits<char>::length(node.value());
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        nodes += Walk(child);
    return nodes;
}

void BM_ParseWalk(benchmark::State& state)
{
    const std::string path = LoadBench::Path(static_cast<int>(state.range(0)));
    Bench();
    for (auto _ : state) {
        uint32_t size = 0;
        void* buffer = VfsLoadFile(path.c_str(), &size);
        pugi::xml_document doc;
        doc.load_buffer_inplace(buffer, size);
        benchmark::DoNotOptimize(Walk(doc));
        VfsFreeFile(buffer);
    }
}
BENCHMARK(BM_ParseWalk)->Arg(200)->Arg(2000)->Repetitions(3)->MinTime(0.2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    BestTimeReporter reporter;
    reporter.RunAll(&argc, argv);

    auto best = [&reporter](const char* name, int count) {
        const std::string key = std::string(name) + "/" + std::to_string(count) + "/min_time:0.200/repeats:3";
        const auto it = reporter.seconds.find(key);
        return it == reporter.seconds.end() ? 0.0 : it->second;
    };
    const double load200 = best("BM_LoadInterface", 200);
    const double load2000 = best("BM_LoadInterface", 2000);
    const double walk200 = best("BM_ParseWalk", 200);
    const double walk2000 = best("BM_ParseWalk", 2000);
    if (load2000 > 0 && walk2000 > 0) {
        std::printf("2,000 controls: load into a slot %.2f ms, read + parse + walk %.2f ms, ratio %.2f\n",
                    load2000 * 1000.0, walk2000 * 1000.0, load2000 / walk2000);
    }
    if (load200 > 0 && load2000 > 0 && walk200 > 0) {
        std::printf("load: 200 controls %.3f ms (%.2f us each), 2,000 controls %.3f ms (%.2f us each): x%.1f for "
                    "x10 controls (read + parse + walk: x%.1f)\n",
                    load200 * 1000.0, load200 * 1e6 / 200.0, load2000 * 1000.0, load2000 * 1e6 / 2000.0,
                    load2000 / load200, walk2000 / walk200);
    }
    return 0;
}
