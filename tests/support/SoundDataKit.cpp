#include "support/SoundDataKit.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/HGE_Impl.h"
#include "engine/files/GameFiles.h"
#include "engine/files/vfs/CVfs.h"
#include "support/AudioTestKit.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

namespace test {

SoundDataTree::SoundDataTree() : m_previousFolder(fs::current_path().string())
{
    m_root = ScratchDir(true);
    g_pVfs = CVfs::Create();
    g_pVfs->Init();
    m_previousEngine = g_pHGE;
    m_engine = SharedEngine();
    if (m_engine) {
        g_pHGE = m_engine;
        m_previousLoad = m_engine->System_GetStateFuncLoad(HGE_LOADFUNC);
        m_previousFree = m_engine->System_GetStateFuncFree(HGE_FREEFUNC);
        m_engine->System_SetStateFuncLoad(HGE_LOADFUNC, VfsLoadFile);
        m_engine->System_SetStateFuncFree(HGE_FREEFUNC, VfsFreeFile);
    }
}

SoundDataTree::~SoundDataTree()
{
    if (m_engine) {
        m_engine->Channel_StopAll();
        for (int category = 0; category < 5; ++category)
            m_engine->Sound_SetCategoryVolume(category, 100);
        m_engine->Sound_SetMuted(false);
        m_engine->Timer_SetDelta(0.0f, 0);
        m_engine->Timer_SetDelta(0.0f, 1);
        m_engine->System_SetStateFuncLoad(HGE_LOADFUNC, m_previousLoad);
        m_engine->System_SetStateFuncFree(HGE_FREEFUNC, m_previousFree);
    }
    g_pHGE = m_previousEngine;
    g_pVfs.reset();
    fs::current_path(m_previousFolder);
}

void SoundDataTree::WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) const
{
    const fs::path full = fs::path(m_root) / path;
    fs::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void SoundDataTree::WriteText(const std::string& path, const std::string& text) const
{
    WriteFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

const std::vector<uint8_t>& OggTone(int milliseconds)
{
    static std::map<int, std::vector<uint8_t>> cache;
    auto it = cache.find(milliseconds);
    if (it == cache.end()) {
        constexpr int kRate = 22050;
        const int frames = kRate * milliseconds / 1000;
        it = cache.emplace(milliseconds, audiotest::EncodeOggVorbis(audiotest::MakeTone(1, kRate, frames, {440}), 1, kRate))
                 .first;
    }
    return it->second;
}

}  // namespace test

void test::SoundDataTree::AddDemoData() const
{
    std::filesystem::copy(std::filesystem::path(QUORVANE_SOURCE_DIR) / "demo" / "Data",
                          std::filesystem::path(m_root) / "Data", std::filesystem::copy_options::recursive);
    // The file system lists the tree as it is now, with the demo in it.
    g_pVfs = CVfs::Create();
    g_pVfs->Init();
}
