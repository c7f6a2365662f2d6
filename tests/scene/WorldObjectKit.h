// A stage for world-object tests: the shared engine over a scratch data
// tree with three looping sounds ("hum", "buzz", "tick") and one particle
// effect ("still"), the sound system and the particle systems started over
// it, a game double that records what objects ask of it, an object double
// whose iteration step is recorded (and may pass on to the next state), and
// doubles of the control center, the progress features, the hidden-object
// view and the GUI that write down what they were told. Everything is put back when the stage goes.
//
// Header only; one stage at a time; main thread.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "media/CSoundSystem.h"
#include "media/ParticleSystems.h"
#include "objects/BaseObject.h"
#include "scene/CWorldObject.h"
#include "scene/SceneGame.h"
#include "engine/services/Service.h"
#include "scene/services/ControlCenterLink.h"
#include "scene/services/GuiQueries.h"
#include "scene/services/HiddenObjectView.h"
#include "scene/services/ProgressFeatures.h"
#include "support/ParticleLayerKit.h"
#include "support/SoundDataKit.h"

namespace wokit {

class ProbeGame : public SceneGame {
public:
    ProbeGame() : root(new BaseObject()) { root->SetLayer(10); }
    BaseObject* GetRootObject() override { return root.get(); }
    std::string GetParam(const std::string& key) const override { return key == "imagebox" ? "box_ctrl" : ""; }
    void ActionForObjects(CWorldObject* object) override { actions.push_back(object); }
    void ResetStateSwitchWord() override { ++switchResets; }

    intrusive_ptr<BaseObject> root;
    std::vector<CWorldObject*> actions;
    int switchResets = 0;
};

class ProbeObject : public CWorldObject {
public:
    using CWorldObject::CWorldObject;
    void IterateState(int newIndex, bool skipActions) override
    {
        iterations.emplace_back(newIndex, skipActions);
        if (passOn)
            SetState(newIndex == -1 ? GetStateIndex() + 1 : newIndex);
    }
    std::vector<std::pair<int, bool>> iterations;
    bool passOn = false;
};

// What the doubles were told.
struct HookLog {
    std::vector<std::string> earthquakes;
    std::vector<std::pair<std::string, bool>> tasks;
    std::vector<std::pair<std::string, std::string>> imageBoxes;
    int moveLocationRefreshes = 0;
    bool guiControlKnown = false;
    hgeVector guiControlPosition;
};

inline HookLog& Log()
{
    static HookLog log;
    return log;
}

class LogControlCenter : public ControlCenterLink {
public:
    void StartEarthquake(const char* strength) override { Log().earthquakes.emplace_back(strength); }
    void RefreshMoveLocation() override { ++Log().moveLocationRefreshes; }
};

class LogProgress : public ProgressFeatures {
public:
    void MarkGameTask(const char* game, bool mark) override { Log().tasks.emplace_back(game, mark); }
};

class LogHiddenObjectView : public HiddenObjectView {
public:
    void SetImageBoxObject(const char* control, const char* object) override
    {
        Log().imageBoxes.emplace_back(control, object);
    }
};

// The GUI knows one control, "panel", once a test says where it stands.
class LogGui : public GuiQueries {
public:
    bool ControlPosition(const char* name, hgeVector* screen) override
    {
        if (!Log().guiControlKnown || std::string(name) != "panel")
            return false;
        *screen = Log().guiControlPosition;
        return true;
    }
};

class Stage {
public:
    Stage()
    {
        m_tree = std::make_unique<test::SoundDataTree>();
        if (!m_tree->Engine())
            return;
        m_tree->WriteFile("long.ogg", test::OggTone(4000));
        m_tree->WriteText("data/scripts/system/sounds.xml",
                          "<Settings><Item><Name>hum</Name><Value>long.ogg</Value></Item>"
                          "<Item><Name>buzz</Name><Value>long.ogg</Value></Item>"
                          "<Item><Name>tick</Name><Value>long.ogg</Value></Item></Settings>");
        m_tree->WriteText("Data/Particles/still.ptc",
                          "<particle_effects><emitter name=\"still\"><particle rect=\"0 0 8 8\" rate=\"100\" "
                          "life=\"1000 1000\" speed=\"0 0\"/></emitter></particle_effects>");
        m_tree->WriteText("data/scripts/system/particles.xml",
                          "<magic_particles><array><particle><name>still</name>"
                          "<dir>Data/Particles/still.ptc</dir></particle></array></magic_particles>");
        CSoundSystem::ResetState();
        CSoundSystem::Init();
        ParticleSystems::Init();
        m_device = std::make_unique<test::RecordingParticleDevice>();
        Log() = HookLog();
    }
    ~Stage()
    {
        g_pSceneGame = nullptr;
        g_pSubGame = nullptr;
        ParticleSystems::Shutdown();
        m_device.reset();
        CSoundSystem::ResetState();
        m_tree.reset();
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    bool Ready() const { return m_device != nullptr; }

private:
    std::unique_ptr<test::SoundDataTree> m_tree;
    std::unique_ptr<test::RecordingParticleDevice> m_device;
    LogControlCenter m_controlCenter;
    LogProgress m_progress;
    LogHiddenObjectView m_hiddenObjectView;
    LogGui m_gui;
    ScopedBind<ControlCenterLink> m_controlCenterBind{m_controlCenter};
    ScopedBind<ProgressFeatures> m_progressBind{m_progress};
    ScopedBind<HiddenObjectView> m_hiddenObjectViewBind{m_hiddenObjectView};
    ScopedBind<GuiQueries> m_guiBind{m_gui};
};

}  // namespace wokit
