// Every effect of the demo loads through the particle library and plays:
// each named system of particles.xml, and every effect file in the demo's
// particle folder.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <stb/stb_image.h>

#include "engine/particles/MagicLibraryLocal.h"
#include "platform/Platform.h"
#include "support/DiskFile.h"
#include "support/RecordingMagicLibrary.h"

namespace {

const std::string kDemoRoot = std::string(QUORVANE_SOURCE_DIR) + "/demo/";

std::string ReadDemoFile(const std::string& gamePath)
{
    uint32_t size = 0;
    void* data = test::ReadDiskFile(platform::ResolvePath(kDemoRoot + gamePath).c_str(), &size);
    if (!data)
        return std::string();
    std::string text(static_cast<const char*>(data), size);
    std::free(data);
    return text;
}

struct DemoSystem {
    std::string name, dir;
    int loop;
};

std::vector<DemoSystem> DemoSystems()
{
    std::vector<DemoSystem> out;
    pugi::xml_document doc;
    const std::string text = ReadDemoFile("data/scripts/system/particles.xml");
    EXPECT_TRUE(doc.load_string(text.c_str()));
    for (const pugi::xml_node& p : doc.child("magic_particles").child("array").children("particle"))
        out.push_back({p.child_value("name"), p.child_value("dir"), p.child("loop") ? p.child("loop").text().as_int() : 1});
    return out;
}

// Loads every emitter of a file depth first; answers them in load order.
void LoadAll(int file, const char* folder, std::vector<int>* emitters)
{
    ASSERT_EQ(Magic_SetCurrentFolder(file, folder), kMagicSuccess);
    MagicFindRecord find;
    for (const char* name = Magic_FindFirst(file, &find, kMagicFindAll); name; name = Magic_FindNext(file, &find)) {
        if (find.kind == kMagicEntryFolder) {
            LoadAll(file, name, emitters);
        } else {
            const int e = Magic_LoadEmitter(file, name);
            EXPECT_NE(e, 0) << name;
            emitters->push_back(e);
        }
    }
    Magic_SetCurrentFolder(file, "..");
}

class DemoEffects : public ::testing::Test {
protected:
    DemoEffects() : use(&lib) {}

    // Opens an effect file of the demo and checks its atlas picture.
    std::vector<int> Open(const std::string& gamePath)
    {
        const std::string text = ReadDemoFile(gamePath);
        EXPECT_FALSE(text.empty()) << gamePath;
        const int file = Magic_OpenFileInMemory(text.data(), text.size());
        EXPECT_GT(file, 0) << gamePath;
        EXPECT_EQ(Magic_GetStaticAtlasCount(file), 1) << gamePath << ": one atlas picture per file";
        std::vector<int> emitters;
        LoadAll(file, "", &emitters);
        Magic_CloseFile(file);
        MagicAtlasChange change;
        while (Magic_GetNextAtlasChange(&change) == kMagicSuccess) {
            if (change.kind != kMagicAtlasCreate)
                continue;
            const std::string png = ReadDemoFile(std::string("Data/Sprites/fx_textures/") + change.file);
            int w = 0, h = 0, n = 0;
            EXPECT_TRUE(stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                                              static_cast<int>(png.size()), &w, &h, &n))
                << gamePath << ": " << change.file;
            EXPECT_EQ(w, change.width) << change.file;
            EXPECT_EQ(h, change.height) << change.file;
        }
        return emitters;
    }

    MagicLibraryLocal lib;
    MagicLibraryInstall use;
};

TEST_F(DemoEffects, EveryNamedSystemLoadsAndPlaysAsItsDescriptionSays)
{
    const std::vector<DemoSystem> systems = DemoSystems();
    std::set<std::string> names;
    for (const DemoSystem& s : systems)
        names.insert(s.name);
    for (const char* needed : {"find_object", "get_note", "001-snow", "click_effect"})
        EXPECT_TRUE(names.count(needed)) << needed;

    for (const DemoSystem& s : systems) {
        SCOPED_TRACE(s.name);
        const std::vector<int> emitters = Open(s.dir);
        ASSERT_FALSE(emitters.empty());
        // The particle systems play the file's last emitter.
        const int e = emitters.back();
        Magic_SetLoopMode(e, s.loop);
        Magic_SetEmitterPosition(e, 512, 384);
        if (Magic_IsInterval1(e))
            Magic_EmitterToInterval1(e, 0.0f, nullptr);
        ASSERT_TRUE(Magic_InInterval(e));
        int most = 0;
        double t = 0.0;
        bool alive = true;
        while (alive && t < 20000.0) {
            alive = Magic_Update(e, 16.0);
            t += 16.0;
            most = std::max(most, Magic_GetParticlesCount(e));
            // Every drawn particle takes its picture from inside the atlas.
            MagicBatch batch;
            for (int r = Magic_CreateFirstRenderedParticlesList(e, &batch); r == kMagicSuccess;
                 r = Magic_CreateNextRenderedParticlesList(&batch)) {
                ASSERT_EQ(batch.atlas, 0);
                MagicVertexRecord v;
                while (Magic_GetNextParticleVertexes(&v) == kMagicSuccess)
                    for (const MagicCorner& c : v.corner) {
                        ASSERT_TRUE(c.u >= 0.0f && c.u <= 1.0f && c.v >= 0.0f && c.v <= 1.0f);
                    }
            }
        }
        EXPECT_GT(most, 0);
        if (s.loop)
            EXPECT_TRUE(alive) << "a looping effect runs on";
        else
            EXPECT_FALSE(alive) << "a one-shot effect ends within 20 s";
        // Its atlas goes with its emitters, so the next file's is atlas 0.
        for (int loaded : emitters)
            Magic_UnloadEmitter(loaded);
    }
}

TEST_F(DemoEffects, EveryEffectFileOfTheDemoLoads)
{
    const std::vector<platform::FolderEntry> files =
        platform::ListFolder(platform::ResolvePath(kDemoRoot + "Data/Particles"), "*.ptc");
    ASSERT_GE(files.size(), 4u);
    for (const platform::FolderEntry& f : files) {
        SCOPED_TRACE(f.name);
        const std::vector<int> emitters = Open("Data/Particles/" + f.name);
        EXPECT_FALSE(emitters.empty());
        for (int e : emitters)
            Magic_UnloadEmitter(e);
    }
}

}  // namespace
