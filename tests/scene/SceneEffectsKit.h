// A bench for the scene effects, the nine-slice frame and the sprite
// clipper: the drawing bench of SceneDrawKit.h in a scratch working folder
// whose files the engine and the virtual file system read from disk, a
// resource script of small pictures, the engine global, clipping switched
// on, and the pointer, cursor, stage and GUI answers under the test's control.
// Everything is put back on tear-down.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "SceneDrawKit.h"
#include "engine/RenderTestKit.h"
#include "engine/files/vfs/CVfs.h"
#include "engine/render/debug_draw.h"
#include "engine/resources/hgeResourceManager.h"
#include "objects/BaseObject.h"
#include "engine/services/Service.h"
#include "scene/services/GuiQueries.h"
#include "scene/services/StageLink.h"
#include "support/ScreenServicesKit.h"

namespace effectkit {

constexpr uint32_t kGrey = 0xFF808080u;

// What the hooks and services answer; reset for every test.
struct Pointer {
    float x = 0.0f;
    float y = 0.0f;
    int cursorKind = 0;
    bool overGui = false;
    bool blocking = false;
    int cursorHidden = 0;  // times an effect asked for no cursor
    BaseObject* sceneRoot = nullptr;
    hgeResourceManager* resources = nullptr;
};

inline Pointer& State()
{
    static Pointer pointer;
    return pointer;
}

// The stage and the GUI answer from the state.
class PointerStage : public StageLink {
public:
    BaseObject* SceneRoot() override { return State().sceneRoot; }
    hgeResourceManager* Resources() override { return State().resources; }
    int CursorKind() override { return State().cursorKind; }
    void HideFrameCursor() override { ++State().cursorHidden; }
};

// A blocking dialog is open when the test says so.
class PointerGui : public GuiQueries {
public:
    bool IsControlAt(const hgeVector&, int layer) override { return State().overGui && layer == 4500; }
    int BlockingDialogCount() override { return State().blocking ? 1 : 0; }
};

class EffectBench : public scenekit::DrawBench {
protected:
    void SetUp() override
    {
        DrawBench::SetUp();
        if (HasFatalFailure())
            return;
        previousDir = std::filesystem::current_path();
        dir = test::ScratchDir(true);
        loader = std::make_unique<rtest::DiskLoader>(engine);
        previousEngine = g_pHGE;
        g_pHGE = engine;
        std::swap(previousVfs, g_pVfs);
        g_pVfs = CVfs::Create();

        // An 8 x 8 picture whose quarters less one texel are red and whose
        // middle strips are green, and a plain white one.
        rtest::WritePng(dir + "/frame.png", 8, 8, Frame8());
        rtest::WritePng(dir + "/white.png", 64, 64, rtest::Solid(64, 64, 0xFFFFFFFFu));
        Write("fx.res", "Texture whiteTex { filename = \"white.png\" }\n"
                        "Sprite light { texture = whiteTex rect = 0, 0, 40, 40 hotspot = 20, 20 }\n"
                        "Sprite band { texture = whiteTex rect = 0, 0, 40, 20 }\n");

        State() = Pointer();
        State().sceneRoot = root.get();
    }
    void TearDown() override
    {
        if (script)
            engine->Resource_ReleaseScript(&script);
        State() = Pointer();
        g_pVfs.reset();
        std::swap(previousVfs, g_pVfs);
        g_pHGE = previousEngine;
        loader.reset();
        if (!previousDir.empty())
            std::filesystem::current_path(previousDir);
        DrawBench::TearDown();
    }

    static std::vector<uint8_t> Frame8()
    {
        std::vector<uint8_t> px = rtest::Solid(8, 8, 0xFF0000FFu);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if (x == 3 || x == 4 || y == 3 || y == 4) {
                    uint8_t* p = &px[(y * 8 + x) * 4];
                    p[0] = 0;
                    p[1] = 0xFF;
                }
        return px;
    }

    void Write(const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories(std::filesystem::path(dir + "/" + name).parent_path());
        std::ofstream(dir + "/" + name, std::ios::binary) << text;
    }

    // The bench's resource script, loaded through the engine, for the
    // clipper's sprite lookups.
    hgeResourceManager* UseScript()
    {
        script = engine->Resource_LoadScript("fx.res");
        State().resources = script;
        return script;
    }

    std::string dir;
    intrusive_ptr<BaseObject> root{new BaseObject};
    hgeResourceManager* script = nullptr;

private:
    std::filesystem::path previousDir;
    std::unique_ptr<rtest::DiskLoader> loader;
    HGE* previousEngine = nullptr;
    std::unique_ptr<CVfs> previousVfs;
    test::BoundPointer pointer{[](float* x, float* y) {
        *x = State().x;
        *y = State().y;
    }};
    test::BoundScreenFill stretched;
    PointerStage stage;
    PointerGui gui;
    ScopedBind<StageLink> stageBind{stage};
    ScopedBind<GuiQueries> guiBind{gui};
};

}  // namespace effectkit
