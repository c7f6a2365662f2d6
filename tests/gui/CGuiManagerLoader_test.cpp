// The interface loader: controls by class or type name, the common
// parameters and the class parameters, states and their inheritance,
// skins, sub-controls, nested files (and files that include themselves),
// and the corrupt-file box.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/HGE_Impl.h"
#include "engine/core/hge.h"
#include "engine/files/vfs/CVfs.h"
#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/widgets/CBackGround.h"
#include "objects/BaseObject.h"
#include "objects/names/GuiTypeNames.h"
#include "platform/Platform.h"
#include "support/StageDouble.h"
#include "support/EngineFixture.h"

namespace {

int g_loaderLiveProbes = 0;

// A control that tells what the loader did to it behind the base's back.
class LoaderProbe : public CBaseGui {
public:
    LoaderProbe() { ++g_loaderLiveProbes; }
    ~LoaderProbe() override { --g_loaderLiveProbes; }
    void SetVisible(bool visible) override
    {
        ++setVisibleCalls;
        CBaseGui::SetVisible(visible);
    }
    void ReadXmlParam(const pugi::xml_node& node) override { xmlParams.emplace_back(node.name()); }

    int setVisibleCalls = 0;
    std::vector<std::string> xmlParams;
};

CBaseGui* LoaderMakeBackGround()
{
    return new CBackGround();
}

CBaseGui* LoaderMakeProbe()
{
    return new LoaderProbe();
}

std::string LoaderReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

size_t LoaderCount(const std::string& text, const std::string& what)
{
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++count;
    return count;
}

const char* const kLoaderMainFile = R"(<?xml version="1.0" encoding="utf-8"?>
<gui name="loader_demo">
  <Resources>data/gui/loader.res</Resources>
  <pos x="5" y="6"/>
  <ctrls>
    <ctrl><name>box</name><class_name>CBackGround</class_name><type>Box</type></ctrl>
    <ctrl><name>lower</name><class_name>cbackground</class_name><type>Button</type></ctrl>
    <ctrl><name>palette</name><type>Palette</type></ctrl>
    <ctrl><name>typeless</name><id>4</id></ctrl>
    <ctrl><type>bUtToN</type><name>hidden</name><visible>0</visible></ctrl>
    <ctrl><type>Button</type><name>disabled</name><enable></enable></ctrl>
    <ctrl><type>Button</type><name>turned</name><rotation>1</rotation><rotation></rotation><angle></angle></ctrl>
    <ctrl><type>Button</type><name>angled</name><angle>90</angle><angle/></ctrl>
    <ctrl><type>Button</type><name>empties</name><layer>3</layer><layer/><cursor_angle>90</cursor_angle><cursor_angle/>
      <enable>0</enable><res_enable/><res_visible/></ctrl>
    <ctrl><type>Button</type><name>params</name><ok_id>1</ok_id><ok_id>2</ok_id><frame><inner>x</inner></frame></ctrl>
    <ctrl><type>Button</type><name>skinned</name><param_tint>red</param_tint>
      <sprites><spt>s0</spt></sprites><mask_sprite>m0</mask_sprite>
      <skins>
        <skin id="2"><sprites><spt>s2</spt><spt>s2b</spt></sprites><mask_sprite>m2</mask_sprite>
          <parameters><tint>blue</tint></parameters></skin>
        <skin><sprites><spt>lost</spt></sprites></skin>
        <skin id="5"/>
      </skins></ctrl>
    <ctrl><type>Button</type><name>panel</name><layer>10</layer>
      <childs>
        <ctrl><type>Button</type><name>first_child</name><layer>2</layer></ctrl>
        <ctrl><type>Button</type><name>second_child</name></ctrl>
      </childs></ctrl>
    <ctrl><type>Button</type><name>holder</name><ext_path>data/gui/nested.xml</ext_path></ctrl>
    <ctrl><type>Button</type><name>placed</name><pos x="10" y="20"/><size x="30" y="40"/><anchor x="1" y="2"/></ctrl>
    <ctrl><type>Button</type><name>sized</name><width>50</width><height>60</height><anchor_coef x="0.5" y="0.5"/></ctrl>
    <ctrl><type>Button</type><name>framed</name><ext_path>data/gui/nested.xml</ext_path><size x="8" y="4"/>
      <anchor_coef x="0.5" y="0.5"/></ctrl>
    <ctrl><type>Button</type><name>anchored</name><ext_path>data/gui/nested.xml</ext_path><anchor x="3" y="3"/></ctrl>
    <ctrl><type>Button</type><name>talker</name>
      <sounds><sound><name>click</name><loop>1</loop><period_min>0.5</period_min><period_max></period_max></sound>
        <sound><catch_sound>1</catch_sound></sound></sounds>
      <messages><message name="door"><msg>GBM_VISIBLE</msg><int1>3</int1></message>
        <message><msg>GBM_HIDE</msg></message></messages>
      <additional_params><options parameter="a" value="1"/><options><parameter>b</parameter><value>2</value></options>
      </additional_params>
      <coeff_int_second>7</coeff_int_second><coeff_int_second_out>2</coeff_int_second_out>
      <unique_name>talk</unique_name><tooltip>TIP</tooltip><cursor>hand</cursor><game_type>4</game_type></ctrl>
  </ctrls>
</gui>
)";

const char* const kLoaderNestedFile = R"(<gui name="inner_gui">
  <Resources>data/gui/inner.res</Resources>
  <pos x="1" y="2"/>
  <ctrls><ctrl><type>Button</type><name>inner</name></ctrl></ctrls>
</gui>
)";

// Each state shows one rule: 2 inherits from a state read later, the
// second 0 repeats an id, the last has no id; the root's "ctrls" is
// ignored next to "states".
const char* const kLoaderStatesFile = R"(<gui>
  <Resources>data/gui/states.res</Resources>
  <states>
    <state id="0"><ctrls>
      <ctrl><type>Button</type><name>a</name></ctrl>
      <ctrl><type>Button</type><name>b</name></ctrl>
    </ctrls></state>
    <state id="2" inherit_from_id="3"><ctrls><ctrl><type>Button</type><name>forward</name></ctrl></ctrls></state>
    <state id="1" inherit_from_id="0"><ctrls>
      <ctrl><name>b</name><type>Button</type><unique_name>b_in_1</unique_name></ctrl>
      <ctrl><type>Button</type><name>c</name></ctrl>
    </ctrls></state>
    <state id="0"><ctrls><ctrl><type>Button</type><name>duplicate</name></ctrl></ctrls></state>
    <state id="3"><ctrls><ctrl><type>Button</type><name>late</name></ctrl></ctrls></state>
    <state><ctrls><ctrl><type>Button</type><name>no_id</name></ctrl></ctrls></state>
  </states>
  <ctrls><ctrl><type>Button</type><name>ignored</name></ctrl></ctrls>
</gui>
)";

// Two inclusions of itself per level: without a stop the work would
// double with every level.
const char* const kLoaderSelfFile = R"(<gui>
  <Resources>data/gui/self.res</Resources>
  <ctrls>
    <ctrl><type>Button</type><name>again</name><ext_path>data/gui/self.xml</ext_path></ctrl>
    <ctrl><type>Button</type><name>again_too</name><ext_path>Data/Gui/SELF.xml</ext_path></ctrl>
  </ctrls>
</gui>
)";

class LoaderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_engine = test::SharedEngine();
        ASSERT_NE(m_engine, nullptr);
        test::ScratchDir(true);
        ASSERT_TRUE(platform::CreateFolders("data/gui"));
        ASSERT_TRUE(platform::CreateFolders("data/gui/Authorize"));
        Write("data/gui/main.xml", kLoaderMainFile);
        Write("data/gui/nested.xml", kLoaderNestedFile);
        Write("data/gui/states.xml", kLoaderStatesFile);
        Write("data/gui/self.xml", kLoaderSelfFile);
        g_pVfs = CVfs::Create();
        g_pVfs->Init();
        m_previousEngine = g_pHGE;
        g_pHGE = m_engine;
        m_root = new BaseObject();
        m_stage.root = m_root;
        g_guiManager = std::make_unique<CGuiManager>();
        g_guiManager->SetCurrentInterface(1);
        RegisterGuiClass("CBackGround", &LoaderMakeBackGround);
        RegisterGuiType(EGT_Button, &LoaderMakeProbe);
    }

    void TearDown() override
    {
        RegisterGuiClass("CBackGround", nullptr);
        RegisterGuiType(EGT_Button, nullptr);
        RegisterCoreGuiClasses();
        if (g_guiManager) {
            // Every element goes: out of the tree first, then its own
            // reference, the last holders last.
            std::vector<intrusive_ptr<CBaseGui>> keep;
            for (const auto& entry : g_guiManager->GetElements())
                keep.emplace_back(entry.second);
            for (auto& element : keep) {
                element->RemoveFromParent();
                DestroyElement(element.get());
            }
            keep.clear();
            for (int slot = 0; slot < CGuiManager::kSlotCount; ++slot) {
                for (auto& nested : g_guiManager->GetInterface(slot)->m_mapNested)
                    Discard(nested.second);
            }
            for (CInterface* interface : m_loaded)
                Discard(interface);
            g_guiManager.reset();
        }
        m_stage.root = nullptr;
        delete m_root;
        g_pHGE = m_previousEngine;
        g_pVfs.reset();
    }

    static void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

    void Discard(CInterface* interface)
    {
        if (interface->m_pResources)
            m_engine->Resource_ReleaseScript(&interface->m_pResources);
        delete interface;
    }

    CInterface* Load(int id, const char* path)
    {
        CInterface* interface = g_guiManager->LoadInterfaceFile(id, path);
        if (interface)
            m_loaded.push_back(interface);
        return interface;
    }

    static CBaseGui* Find(const std::vector<CBaseGui*>& list, const std::string& name)
    {
        for (CBaseGui* element : list) {
            if (element && element->GetName() == name)
                return element;
        }
        return nullptr;
    }

    static CBaseGui* FindAnywhere(const std::string& name)
    {
        for (const auto& entry : g_guiManager->GetElements()) {
            if (entry.second->GetName() == name)
                return entry.second;
        }
        return nullptr;
    }

    HGE_Impl* m_engine = nullptr;
    HGE* m_previousEngine = nullptr;
    test::BoundStage m_stage;  // the scene root the slot interfaces attach their controls to
    BaseObject* m_root = nullptr;
    std::vector<CInterface*> m_loaded;
};

TEST_F(LoaderFixture, CreatesControlsByClassOrTypeAndAppliesTheCommonParameters)
{
    CInterface* gui = Load(1, "data/gui/main.xml");
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->m_nId, 1);
    EXPECT_EQ(gui->m_srName, "loader_demo");
    EXPECT_EQ(gui->m_vOffset.x, 5.0f);
    EXPECT_EQ(gui->m_vOffset.y, 6.0f);
    EXPECT_NE(gui->m_pResources, nullptr);

    // Controls whose class cannot be made are skipped, the rest kept in
    // file order.
    std::vector<std::string> names;
    for (CBaseGui* element : gui->m_vControls)
        names.push_back(element->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"box", "hidden", "disabled", "turned", "angled", "empties", "params",
                                                "skinned", "panel", "holder", "placed", "sized", "framed",
                                                "anchored", "talker"}));
    for (const char* skipped : {"lower", "palette", "typeless"})
        EXPECT_EQ(FindAnywhere(skipped), nullptr) << skipped;

    const float quarter = 3.1415927f / 2.0f;
    struct Case {
        const char* name;
        int kind;
        bool visible;
        bool enabled;
        float rotation;
    };
    const Case cases[] = {
        {"box", EGT_Box, true, true, 0.0f},              // class name wins, type still sets the kind
        {"hidden", EGT_Button, false, true, 0.0f},       // type in any case; hidden by the flag
        {"disabled", EGT_Button, true, false, 0.0f},     // an empty "enable" disables
        {"turned", EGT_Button, true, true, 0.0f},        // an empty "rotation" sets 0, "angle" none
        {"angled", EGT_Button, true, true, quarter},     // an empty "angle" keeps the last
        {"empties", EGT_Button, true, false, 0.0f},      // empty "res_enable" does not enable
    };
    for (const Case& c : cases) {
        CBaseGui* element = Find(gui->m_vControls, c.name);
        ASSERT_NE(element, nullptr) << c.name;
        EXPECT_EQ(element->GetKind(), c.kind) << c.name;
        EXPECT_EQ(element->IsVisible(), c.visible) << c.name;
        EXPECT_EQ(element->IsEnabled(), c.enabled) << c.name;
        EXPECT_NEAR(element->GetRotation(), c.rotation, 1e-6f) << c.name;
        EXPECT_EQ(element->GetSpriteSource(), gui->m_pResources) << c.name;
        EXPECT_EQ(element->GetParentElement(), nullptr) << c.name;
        EXPECT_EQ(g_guiManager->GetElements().at(element->GetUniqueId()), element) << c.name;
        // The loader only sets flags; showing (which attaches) is Init's.
        if (auto* probe = dynamic_cast<LoaderProbe*>(element)) {
            EXPECT_EQ(probe->setVisibleCalls, 0) << c.name;
        }
    }

    CBaseGui* box = Find(gui->m_vControls, "box");
    EXPECT_NE(dynamic_cast<CBackGround*>(box), nullptr);
    EXPECT_EQ(box->GetClassName(), "CBackGround");
    EXPECT_EQ(box->GetParamValue("class_name"), "CBackGround");

    // Empty "layer" and "cursor_angle" leave what the earlier ones set.
    CBaseGui* empties = Find(gui->m_vControls, "empties");
    EXPECT_EQ(empties->GetLayer(), 3);
    EXPECT_EQ(empties->GetLayerOffset(), 3);
    EXPECT_NEAR(empties->GetCursorAngle(), quarter, 1e-6f);

    // Unique ids follow the file, depth first, with no gaps for skipped
    // controls.
    int previous = -1;
    for (CBaseGui* element : gui->m_vControls) {
        EXPECT_GT(element->GetUniqueId(), previous) << element->GetName();
        previous = element->GetUniqueId();
    }

    // Top-level controls of a slot interface join the scene root (which
    // orders them by layer), sub-controls and nested controls do not.
    std::set<BaseObject*> attached;
    for (const auto& child : m_root->GetChildren())
        attached.insert(child.get());
    EXPECT_EQ(attached, std::set<BaseObject*>(gui->m_vControls.begin(), gui->m_vControls.end()));
}

TEST_F(LoaderFixture, ClassParametersLandInTheParameterMapsOrReachTheClass)
{
    CInterface* gui = Load(1, "data/gui/main.xml");
    ASSERT_NE(gui, nullptr);
    auto* params = dynamic_cast<LoaderProbe*>(Find(gui->m_vControls, "params"));
    ASSERT_NE(params, nullptr);
    // A parameter with text is a parameter (the last one wins); one
    // without text goes to the class.
    EXPECT_EQ(params->GetParamValue("ok_id"), "2");
    EXPECT_EQ(params->xmlParams, std::vector<std::string>{"frame"});
    // The nested and loose maps keep the first of each key.
    const std::map<std::string, std::string> nested = {{"ok_id_", "1"}, {"frame_inner", ""}, {"frame_", "x"}};
    EXPECT_EQ(params->GetNestedParams(), nested);
    const std::map<std::string, std::string> loose = {{"ok_id", "1"}, {"frame", ""}};
    EXPECT_EQ(params->GetLooseParams(), loose);
}

TEST_F(LoaderFixture, SizesAndAnchorsMoveTheElementOrItsChildInterface)
{
    CInterface* gui = Load(1, "data/gui/main.xml");
    ASSERT_NE(gui, nullptr);
    struct Case {
        const char* name;
        hgeVector position;
        hgeVector anchor;
        int rectWidth, rectHeight;
        float width, height;    // the float display size
        hgeVector childOffset;  // the child interface's offset, when there is one
    };
    // "size" sets the integer rectangles alone, "width" and "height" the
    // display size too; an anchor moves a child interface, and the element
    // unless it is "anchor_coef" with a child interface.
    const Case cases[] = {
        {"placed", {11, 22}, {1, 2}, 30, 40, 0, 0, {}},
        {"sized", {25, 30}, {25, 30}, 50, 60, 50, 60, {}},
        {"framed", {0, 0}, {4, 2}, 8, 4, 0, 0, {1 + 4, 2 + 2}},
        {"anchored", {3, 3}, {3, 3}, 0, 0, 0, 0, {1 + 3, 2 + 3}},
    };
    for (const Case& c : cases) {
        CBaseGui* element = Find(gui->m_vControls, c.name);
        ASSERT_NE(element, nullptr) << c.name;
        EXPECT_EQ(element->GetPosition().x, c.position.x) << c.name;
        EXPECT_EQ(element->GetPosition().y, c.position.y) << c.name;
        EXPECT_EQ(element->GetAnchor().x, c.anchor.x) << c.name;
        EXPECT_EQ(element->GetAnchor().y, c.anchor.y) << c.name;
        EXPECT_EQ(element->GetHitRect().width, c.rectWidth) << c.name;
        EXPECT_EQ(element->GetHitRect().height, c.rectHeight) << c.name;
        EXPECT_EQ(element->GetWidth(), c.width) << c.name;
        EXPECT_EQ(element->GetHeight(), c.height) << c.name;
        if (CInterface* child = element->GetChildInterface()) {
            EXPECT_EQ(child->m_vOffset.x, c.childOffset.x) << c.name;
            EXPECT_EQ(child->m_vOffset.y, c.childOffset.y) << c.name;
        }
    }
    EXPECT_EQ(Find(gui->m_vControls, "placed")->GetOriginPosition().x, 10.0f);
    EXPECT_NE(Find(gui->m_vControls, "anchored")->GetChildInterface(), nullptr);
}

TEST_F(LoaderFixture, SoundsMessagesAndPairsAreReadIntoTheElement)
{
    CInterface* gui = Load(1, "data/gui/main.xml");
    ASSERT_NE(gui, nullptr);
    CBaseGui* talker = Find(gui->m_vControls, "talker");
    ASSERT_NE(talker, nullptr);
    const auto& sounds = talker->GetSoundEntries().entries;
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].m_srSoundName, "click");
    EXPECT_TRUE(sounds[0].loop);
    EXPECT_EQ(sounds[0].period_min, 0.5f);
    EXPECT_EQ(sounds[0].period_max, 0.0f);
    EXPECT_FALSE(sounds[0].catch_sound);
    EXPECT_EQ(sounds[1].m_srSoundName, "");
    EXPECT_TRUE(sounds[1].catch_sound);

    const auto& messages = talker->GetMessages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].target, "door");
    EXPECT_EQ(messages[0].name, "GBM_VISIBLE");
    EXPECT_EQ(messages[0].int1, 3);
    EXPECT_EQ(messages[1].name, "GBM_HIDE");
    const std::vector<std::pair<std::string, std::string>> pairs = {{"a", "1"}, {"b", "2"}};
    EXPECT_EQ(talker->GetAdditionalPairs(), pairs);

    // A later speed overrides one direction only.
    EXPECT_EQ(talker->GetSpeedToSecond(), 7.0f);
    EXPECT_EQ(talker->GetSpeedBack(), 2.0f);
    EXPECT_EQ(talker->GetUniqueName(), "talk");
    EXPECT_EQ(talker->GetTooltip(), "TIP");
    EXPECT_EQ(talker->GetCursorName(), "hand");
    EXPECT_EQ(talker->GetGameType(), 4);
}

TEST_F(LoaderFixture, SkinsStartFromTheOwnLookAndStopAtTheFirstWithoutId)
{
    CInterface* gui = Load(1, "data/gui/main.xml");
    ASSERT_NE(gui, nullptr);
    CBaseGui* skinned = Find(gui->m_vControls, "skinned");
    ASSERT_NE(skinned, nullptr);
    EXPECT_EQ(skinned->GetSpriteNames(), std::vector<std::string>{"s0"});
    EXPECT_EQ(skinned->GetAnimationCount(), 1);
    EXPECT_EQ(skinned->GetMaskSpriteName(), "m0");

    auto& skins = skinned->GetSkins();
    ASSERT_EQ(skins.size(), 2u);
    const GuiSkin& own = skins.at(0);
    EXPECT_EQ(own.sprites, std::vector<std::string>{"s0"});
    EXPECT_EQ(own.maskSprite, "m0");
    EXPECT_EQ(own.parameters.at("param_tint"), "red");
    const GuiSkin& second = skins.at(2);
    EXPECT_EQ(second.number, 2);
    EXPECT_EQ(second.sprites, (std::vector<std::string>{"s2", "s2b"}));
    EXPECT_EQ(second.maskSprite, "m2");
    EXPECT_EQ(second.parameters, (std::map<std::string, std::string>{{"tint", "blue"}}));
}

TEST_F(LoaderFixture, SubControlsBecomeDisplayChildrenLayeredAboveTheirParent)
{
    CInterface* gui = Load(1, "data/gui/main.xml");
    ASSERT_NE(gui, nullptr);
    CBaseGui* panel = Find(gui->m_vControls, "panel");
    ASSERT_NE(panel, nullptr);
    const auto children = panel->GetChildren();
    ASSERT_EQ(children.size(), 2u);
    CBaseGui* first = FindAnywhere("first_child");
    CBaseGui* second = FindAnywhere("second_child");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Own offset + the parent's layer + index + 1.
    EXPECT_EQ(first->GetLayer(), 2 + 10 + 0 + 1);
    EXPECT_EQ(second->GetLayer(), 0 + 10 + 1 + 1);
    EXPECT_EQ(first->GetParent(), panel);
    EXPECT_EQ(second->GetParent(), panel);
    // Sorted by layer, and not in the interface's own list.
    EXPECT_EQ(children[0].get(), second);
    EXPECT_EQ(children[1].get(), first);
    EXPECT_EQ(Find(gui->m_vControls, "first_child"), nullptr);
    // Created after their parent, before the next control.
    EXPECT_GT(first->GetUniqueId(), panel->GetUniqueId());
    EXPECT_LT(second->GetUniqueId(), Find(gui->m_vControls, "holder")->GetUniqueId());
}

TEST_F(LoaderFixture, ExtPathLoadsANestedInterfaceIntoTheCurrentSlotsRegistry)
{
    CInterface* gui = Load(1, "data/gui/main.xml");
    ASSERT_NE(gui, nullptr);
    CBaseGui* holder = Find(gui->m_vControls, "holder");
    ASSERT_NE(holder, nullptr);
    const int id = holder->GetChildInterfaceId();
    EXPECT_GE(id, CGuiManager::kFirstNestedId);
    CInterface* nested = g_guiManager->GetInterface(1)->m_mapNested.at(id);
    EXPECT_EQ(holder->GetChildInterface(), nested);
    EXPECT_EQ(nested->m_nId, CInterface::kNestedId);
    EXPECT_EQ(nested->m_srName, "inner_gui");
    EXPECT_EQ(nested->m_pOwner, holder);
    EXPECT_EQ(nested->m_pParent, gui);
    EXPECT_EQ(nested->m_vOffset.y, 2.0f);
    ASSERT_EQ(nested->m_vControls.size(), 1u);
    CBaseGui* inner = nested->m_vControls[0];
    EXPECT_EQ(inner->GetName(), "inner");
    EXPECT_EQ(inner->GetParentElement(), holder);
    EXPECT_EQ(inner->GetSpriteSource(), nested->m_pResources);
    // Controls of nested interfaces stay out of the scene.
    EXPECT_EQ(inner->GetParent(), nullptr);

    // A stand-alone interface keeps its controls to itself too.
    const size_t attached = m_root->GetChildCount();
    CInterface* alone = Load(CInterface::kNestedId, "data/gui/nested.xml");
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(m_root->GetChildCount(), attached);
}

TEST_F(LoaderFixture, AFileThatIncludesItselfStopsAtTheDepthLimitWithOneLogLine)
{
    Write("data/gui/top.xml", R"(<gui><Resources>r</Resources><ctrls>
        <ctrl><type>Button</type><name>top</name><ext_path>data/gui/self.xml</ext_path></ctrl>
        <ctrl><type>Button</type><name>top_again</name><ext_path>data/gui/self.xml</ext_path></ctrl>
        </ctrls></gui>)");
    const size_t logBefore = LoaderReadWhole(test::EngineLogPath()).size();
    CInterface* gui = Load(1, "data/gui/top.xml");
    ASSERT_NE(gui, nullptr);
    const std::string log = LoaderReadWhole(test::EngineLogPath()).substr(logBefore);
    // Each top-level inclusion runs one chain to the limit and no further.
    const auto& registry = g_guiManager->GetInterface(1)->m_mapNested;
    EXPECT_EQ(registry.size(), 2u * CGuiManager::kMaxNestedFileDepth);
    EXPECT_EQ(LoaderCount(log, "nested deeper than"), 2u) << log;
    ASSERT_EQ(gui->m_vControls.size(), 2u);
    // The loaded levels are whole interfaces; the deepest has no child.
    int levels = 0;
    for (CBaseGui* level = gui->m_vControls[0]; level && level->GetChildInterface(); ++levels)
        level = level->GetChildInterface()->m_vControls[0];
    EXPECT_EQ(levels, CGuiManager::kMaxNestedFileDepth);
}

TEST_F(LoaderFixture, StatesInheritReplaceInPlaceAndSkipDuplicatesAndForwardBases)
{
    CInterface* gui = Load(1, "data/gui/states.xml");
    ASSERT_NE(gui, nullptr);
    auto& states = gui->m_mapStates;
    ASSERT_EQ(states.size(), 3u);
    ASSERT_TRUE(states.count(0) && states.count(1) && states.count(3));

    const auto& base = states.at(0);
    ASSERT_EQ(base.size(), 2u);
    EXPECT_EQ(base[0]->GetName(), "a");
    EXPECT_EQ(base[1]->GetName(), "b");
    // The re-declared control replaces its base's at the same index; the
    // new one follows the inherited ones.
    const auto& derived = states.at(1);
    ASSERT_EQ(derived.size(), 3u);
    EXPECT_EQ(derived[0], base[0]);
    EXPECT_NE(derived[1], base[1]);
    EXPECT_EQ(derived[1]->GetName(), "b");
    EXPECT_EQ(derived[1]->GetUniqueName(), "b_in_1");
    EXPECT_EQ(base[1]->GetUniqueName(), "");
    EXPECT_EQ(derived[2]->GetName(), "c");

    // Skipped states create nothing; the root's "ctrls" is ignored.
    for (const char* never : {"forward", "duplicate", "no_id", "ignored"})
        EXPECT_EQ(FindAnywhere(never), nullptr) << never;
    EXPECT_EQ(g_guiManager->GetElements().size(), 5u);
}

TEST_F(LoaderFixture, MissingPartsGiveNoInterface)
{
    struct Case {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"<gui><ctrls><ctrl><type>Button</type></ctrl></ctrls></gui>", "no Resources"},
        {"<gui><Resources>r</Resources></gui>", "neither states nor ctrls"},
        {"<interface><Resources>r</Resources><ctrls/></interface>", "no gui root"},
    };
    for (const Case& c : cases) {
        Write("data/gui/part.xml", c.text);
        EXPECT_EQ(Load(1, "data/gui/part.xml"), nullptr) << c.why;
    }
    EXPECT_EQ(Load(1, "data/gui/absent.xml"), nullptr);
    EXPECT_EQ(Load(1, nullptr), nullptr);
    EXPECT_TRUE(g_guiManager->GetElements().empty());
}

TEST_F(LoaderFixture, AMalformedSlotFileShowsOneBoxWithTheParsersDescription)
{
    const char* const path = "Data/Gui/Authorize/AuthorizeInterface.xml";
    const char* const text = "<gui><Resources>r</Resources><ctrls><ctrl></ctrls></gui>";
    // The folders exist in lower case; the file system finds them.
    Write("data/gui/Authorize/AuthorizeInterface.xml", text);
    pugi::xml_document reference;
    const std::string description = reference.load_string(text).description();
    ASSERT_NE(description, "No error");

    testing::internal::CaptureStderr();
    Load(1, path);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(LoaderCount(err, "Error opening XML file"), 1u) << err;
    EXPECT_NE(err.find(std::string("Error opening XML file: File ") + path + " corrupted.\nErrore: " + description),
              std::string::npos)
        << err;
    EXPECT_EQ(platform::LastMessageBoxIcon(), platform::MessageIcon::Warning);

    // A nested file is read without the box.
    Write("data/gui/broken.xml", text);
    Write("data/gui/outer.xml", R"(<gui><Resources>r</Resources><ctrls>
        <ctrl><type>Button</type><name>o</name><ext_path>data/gui/broken.xml</ext_path></ctrl></ctrls></gui>)");
    testing::internal::CaptureStderr();
    Load(1, "data/gui/outer.xml");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(LoaderFixture, AFailedSwitchKeepsTheOldInterfaceButMakesTheSlotCurrent)
{
    const char* const path = "data/gui/Authorize/AuthorizeInterface.xml";
    Write(path, R"(<gui name="first"><Resources>r</Resources><ctrls>
        <ctrl><class_name>CBackGround</class_name><name>kept</name></ctrl></ctrls></gui>)");
    g_guiManager->SwitchInterface(1);
    CInterface* first = g_guiManager->GetInterface(1);
    ASSERT_EQ(first->m_srName, "first");
    ASSERT_NE(g_guiManager->GetControl(1, "kept"), nullptr);

    // What parses before the fault has no controls: no interface comes of it.
    Write(path, "<gui><Resources>r</Resourcez><ctrls/></gui>");
    g_guiManager->SetCurrentInterface(0);
    testing::internal::CaptureStderr();
    g_guiManager->SwitchInterface(1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(LoaderCount(err, "Error opening XML file"), 1u) << err;
    EXPECT_EQ(g_guiManager->GetCurrentInterface(), 1);
    EXPECT_EQ(g_guiManager->GetInterface(1), first);
    EXPECT_NE(g_guiManager->GetControl(1, "kept"), nullptr);
    EXPECT_TRUE(m_engine->Input_IsEnabled());
    EXPECT_FALSE(g_guiManager->IsLoadingInterface());
}

TEST_F(LoaderFixture, ChildsControlsDieWithTheInterfaceThatLoadedThem)
{
    const int before = g_loaderLiveProbes;
    Write("data/gui/Authorize/AuthorizeInterface.xml", R"(<gui><Resources>r</Resources><ctrls>
        <ctrl><type>Button</type><name>panel</name><childs>
          <ctrl><type>Button</type><name>gem_a</name></ctrl>
          <ctrl><type>Button</type><name>gem_b</name></ctrl>
        </childs></ctrl></ctrls></gui>)");
    g_guiManager->SwitchInterface(1);
    ASSERT_EQ(g_loaderLiveProbes, before + 3);
    CBaseGui* panel = g_guiManager->GetControl(1, "panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetChildren(false).size(), 2u);

    g_guiManager->ReleaseCurrentInterface();
    EXPECT_EQ(g_loaderLiveProbes, before) << "the panel's gems are freed with it";
}

TEST_F(LoaderFixture, APatchFileChangesNamedControlsOfTheCurrentSlot)
{
    ASSERT_TRUE(g_guiManager->LoadInterfaceSlot(1, "data/gui/main.xml"));
    CBaseGui* box = g_guiManager->GetControl(1, "box");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->IsVisible());
    Write("data/gui/patch.xml", R"(<gui>
        <ctrl name="box"><visible>0</visible><tooltip>tip_box</tooltip><note>plain text</note></ctrl>
        <ctrl name="nobody"><tooltip>lost</tooltip></ctrl>
        <other name="box"><tooltip>ignored</tooltip></other>
    </gui>)");

    EXPECT_TRUE(g_guiManager->LoadExternalControl("data/gui/patch.xml"));
    EXPECT_FALSE(box->IsVisible());
    EXPECT_EQ(box->GetTooltip(), "tip_box");
    EXPECT_EQ(box->GetParamValue("note"), "plain text");
    EXPECT_FALSE(g_guiManager->LoadExternalControl("data/gui/absent.xml"));
    Write("data/gui/rootless.xml", "<ctrls/>");
    EXPECT_FALSE(g_guiManager->LoadExternalControl("data/gui/rootless.xml"));
}

}  // namespace
