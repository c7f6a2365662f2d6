// The particle controller status check: binding texts read into number
// diagram ranges, the factor each bound emitter gets from the bar's
// percentage (on binding and on every value change), the particle systems
// binding and unbinding by the control's name, and copies that keep the
// bindings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ElemTestKit.h"
#include "engine/particles/MagicParticles.h"
#include "gui/core/GuiEvents.h"
#include "gui/widgets/CParticleControllerStatusCheck.h"
#include "engine/services/Service.h"
#include "media/ParticleSystems.h"
#include "media/services/ParticleStatusChecks.h"
#include "support/ParticleTreeKit.h"
#include "support/RecordingMagicLibrary.h"

namespace {

class PcscTest : public ElemFixture {
protected:
    void SetUp() override
    {
        ElemFixture::SetUp();
        tree = std::make_unique<test::ParticleTree>(std::vector<test::ParticleTreeEffect>{
            {"smoke", test::StillEffect("smoke", ""), ""},
            {"bound", test::StillEffect("bound", ""),
             "<param_control><status_check name=\"flow\"><param>DIAGRAM_NUMBER:0,100</param></status_check>"
             "</param_control>"}});
        ASSERT_TRUE(tree->Ready());
        emitter = ParticleSystems::Create("smoke", true);
        ASSERT_NE(emitter, -1);
        rec.Clear();
    }
    void TearDown() override
    {
        for (CBaseGui* element : made) {
            CEventsManager::RemoveSender(element);
            DestroyElement(element);
        }
        g_guiManager->GetInterface(0)->m_vControls.clear();
        ParticleSystems::Destroy(emitter);
        tree.reset();
        ElemFixture::TearDown();
    }

    CParticleControllerStatusCheck* Make(const std::string& name, float percent)
    {
        auto* check = new CParticleControllerStatusCheck();
        check->SetName(name);
        check->SetPercent(percent);
        made.push_back(check);
        g_guiManager->GetInterface(0)->m_vControls.push_back(check);
        return check;
    }

    // The number-diagram factors the library was given, in order.
    std::vector<std::string> Factors() const
    {
        std::vector<std::string> out;
        const std::string prefix = "Magic_SetDiagramFactor(" + std::to_string(emitter) + ", 0, 0, ";
        for (const std::string& call : rec.CallsOf("Magic_SetDiagramFactor")) {
            EXPECT_EQ(call.rfind(prefix, 0), 0u) << call;
            out.push_back(call.substr(prefix.size(), call.size() - prefix.size() - 1));
        }
        return out;
    }

    RecordingMagicLibrary rec{&GetMagicSimulation()};
    MagicLibraryInstall use{&rec};
    std::unique_ptr<test::ParticleTree> tree;
    int emitter = -1;
    std::vector<CBaseGui*> made;
};

TEST_F(PcscTest, BindingTextsGiveTheNumberDiagramItsRange)
{
    struct Case {
        const char* text;
        float percent;
        size_t bindings;  // entries for the emitter afterwards
        std::vector<std::string> factors;
    };
    const Case cases[] = {
        {" DIAGRAM_NUMBER : 10 , 90 ", 25.0f, 1, {"30"}},
        {"DIAGRAM_NUMBER:5", 50.0f, 1, {"0.5"}},  // one number: the whole 0..1 range
        {"DIAGRAM_SIZE:10,90", 50.0f, 1, {}},     // kept, but drives nothing
        {"DIAGRAM_NUMBER", 50.0f, 0, {}},
        {"::", 50.0f, 0, {}},
    };
    for (const Case& c : cases) {
        rec.Clear();
        CParticleControllerStatusCheck* check = Make("flow", c.percent);
        check->AddBinding(emitter, c.text);
        const auto found = check->GetBindings().find(emitter);
        EXPECT_EQ(found == check->GetBindings().end() ? 0u : found->second.size(), c.bindings) << c.text;
        EXPECT_EQ(Factors(), c.factors) << c.text;
    }
}

TEST_F(PcscTest, EveryValueChangeAndEveryReadTextReapplyTheBindings)
{
    CParticleControllerStatusCheck* check = Make("flow", 0.0f);
    check->AddBinding(emitter, "DIAGRAM_NUMBER:10,90");
    check->AddBinding(-1, "DIAGRAM_NUMBER:0,1000");
    EXPECT_EQ(check->GetBindings().size(), 1u) << "no emitter, no binding";

    rec.Clear();
    check->SetPercent(75.0f);
    EXPECT_TRUE(Factors().empty()) << "a silent set tells nobody";
    check->FireEvent(GUI_EVENT_VALUE_CHANGED);
    EXPECT_EQ(Factors(), std::vector<std::string>{"70"});

    rec.Clear();
    check->AddBinding(emitter, "no colon");
    EXPECT_EQ(Factors(), std::vector<std::string>{"70"}) << "a text that adds nothing still applies";

    check->RemoveBinding(emitter);
    rec.Clear();
    check->FireEvent(GUI_EVENT_VALUE_CHANGED);
    EXPECT_TRUE(Factors().empty());
}

TEST_F(PcscTest, ParticleSystemsBindByTheControlsNameWhileTheyLive)
{
    // The controls answer the particle systems as start-up binds them.
    struct : ParticleStatusChecks {
        void Bind(const std::string& control, const std::string& param, int handle) override
        {
            CParticleControllerStatusCheck::BindFromParticles(control, param, handle);
        }
        void Unbind(const std::string& control, int handle) override
        {
            CParticleControllerStatusCheck::UnbindFromParticles(control, handle);
        }
    } controls;
    ScopedBind<ParticleStatusChecks> bindControls{controls};
    CParticleControllerStatusCheck* check = Make("flow", 40.0f);
    // A plain slider of the same name further down is no particle controller.
    auto* plain = new CStatusCheck();
    plain->SetName("flow");
    made.push_back(plain);
    g_guiManager->GetInterface(0)->m_vControls.insert(g_guiManager->GetInterface(0)->m_vControls.begin(), plain);

    int bound = ParticleSystems::Create("bound", true);
    ASSERT_NE(bound, -1);
    EXPECT_TRUE(check->GetBindings().empty()) << "the first control of the name is a plain slider";

    g_guiManager->GetInterface(0)->m_vControls.erase(g_guiManager->GetInterface(0)->m_vControls.begin());
    ParticleSystems::Destroy(bound);
    bound = ParticleSystems::Create("bound", true);
    ASSERT_EQ(check->GetBindings().count(bound), 1u);
    EXPECT_EQ(check->GetBindings().at(bound)[0].maximum, 100.0f);

    const int gone = bound;
    ParticleSystems::Destroy(bound);
    EXPECT_EQ(check->GetBindings().count(gone), 0u);
}

TEST_F(PcscTest, ACopyKeepsTheBindingsAndFollowsItsOwnValue)
{
    CParticleControllerStatusCheck* check = Make("flow", 20.0f);
    check->AddBinding(emitter, "DIAGRAM_NUMBER:0,10");
    auto* copy = dynamic_cast<CParticleControllerStatusCheck*>(check->Clone());
    ASSERT_NE(copy, nullptr);
    made.push_back(copy);
    EXPECT_EQ(copy->GetKind(), EGT_ParticleControllerStatusCheck);
    EXPECT_EQ(copy->GetPercent(), 20.0f);
    copy->SetPercent(50.0f);
    rec.Clear();
    copy->FireEvent(GUI_EVENT_VALUE_CHANGED);
    EXPECT_EQ(Factors(), std::vector<std::string>{"5"});
}

}  // namespace
