// The world of the text benchmarks: a headless engine window and the file
// system over a scratch data folder that holds Debian's DejaVu Sans and a
// 20-pixel descriptor of it ("data/fonts/bench.ttfd"). The working folder
// moves into the scratch folder for the world's life and comes back, and
// the folder goes, when it ends.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/HGE_Impl.h"
#include "engine/core/hge.h"
#include "engine/files/vfs/CVfs.h"
#include "gui/fonts/TTFBitmapFont.h"

class FontBenchWorld {
public:
    static constexpr const char* kFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // `name` names the scratch folder and the engine's log.
    FontBenchWorld(const std::string& name, int screenWidth, int screenHeight)
    {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        m_folder = std::filesystem::temp_directory_path() / ("quorvane_" + name + "_" + std::to_string(stamp));
        std::filesystem::create_directories(m_folder / "data" / "fonts");
        m_previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(m_folder);
        std::error_code copied;
        std::filesystem::copy_file(kFace, "data/fonts/DejaVuSans.ttf", copied);
        std::ofstream("data/fonts/bench.ttfd") << "<font><ttf_file>data/fonts/DejaVuSans.ttf</ttf_file><size>20</size>"
                                                  "</font>";
        g_pVfs = CVfs::Create();
        g_pVfs->Init();

        auto* h = static_cast<HGE_Impl*>(HGE::Create(HGE_VERSION));
        h->System_SetStateString(HGE_LOGFILE, ("/tmp/quorvane_" + name + ".log").c_str());
        h->System_SetStateBool(HGE_WINDOWED, true);
        h->System_SetStateBool(HGE_USESOUND, false);
        h->System_SetStateInt(HGE_SCREENWIDTH, screenWidth);
        h->System_SetStateInt(HGE_SCREENHEIGHT, screenHeight);
        h->System_SetStateFunc(HGE_FRAMEFUNC, [] { return false; });
        if (h->System_Initiate()) {
            m_hge = h;
            g_pHGE = h;
        } else {
            h->Release();
        }
    }

    ~FontBenchWorld()
    {
        if (m_hge) {
            m_hge->System_Shutdown();
            m_hge->Release();
        }
        g_pVfs.reset();
        std::filesystem::current_path(m_previousFolder);
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    FontBenchWorld(const FontBenchWorld&) = delete;
    FontBenchWorld& operator=(const FontBenchWorld&) = delete;

    bool Ready() const { return m_hge != nullptr; }
    HGE_Impl* Engine() const { return m_hge; }

    // A fresh font: its atlas starts empty. Null without an engine or face.
    std::unique_ptr<TTFBitmapFont> LoadFont() const
    {
        auto font = std::make_unique<TTFBitmapFont>();
        if (!m_hge || !font->Load("data/fonts/bench.ttfd"))
            return nullptr;
        return font;
    }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_previousFolder;
    HGE_Impl* m_hge = nullptr;
};
