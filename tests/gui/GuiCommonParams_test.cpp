// The common parameters as named steps: each parameter is read by exactly
// one step, that step alone changes the element, and the whole sequence
// does what the step does. The loader's own tests cover the parameters
// through interface files; these catch a parameter that lands in a step
// which does not read it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "ElemTestKit.h"
#include "gui/core/GuiCommonParams.h"

namespace {

using CpmStepFn = bool (*)(const pugi::xml_node&, CBaseGui&);

struct CpmNamedStep {
    const char* name;
    CpmStepFn read;
};

const CpmNamedStep kCpmSteps[] = {
    {"identity", &GuiCommonParams::ReadIdentity},   {"placement", &GuiCommonParams::ReadPlacement},
    {"glide", &GuiCommonParams::ReadGlide},         {"availability", &GuiCommonParams::ReadAvailability},
    {"look", &GuiCommonParams::ReadLook},           {"media", &GuiCommonParams::ReadMedia},
    {"behaviour", &GuiCommonParams::ReadBehaviour},
};

using GuiCommonParamsTest = ElemFixture;

TEST_F(GuiCommonParamsTest, EachParameterIsReadByItsOneStepAndTheSequenceDoesTheSame)
{
    // The first and last parameter of every step, where a misplaced one
    // would show, and what each leaves on a fresh element.
    struct Case {
        const char* xml;
        const char* step;
        std::function<bool(CBaseGui&)> applied;
    };
    const std::vector<Case> cases = {
        {"<name>door</name>", "identity", [](CBaseGui& e) { return e.GetName() == "door"; }},
        {"<game_type>4</game_type>", "identity", [](CBaseGui& e) { return e.GetGameType() == 4; }},
        {"<pos x=\"10\" y=\"20\"/>", "placement",
         [](CBaseGui& e) { return e.GetPosition() == hgeVector(10.0f, 20.0f) && e.GetOriginPosition() == hgeVector(10.0f, 20.0f); }},
        {"<textarea_rect padding-left=\"1\" padding-top=\"2\" padding-right=\"3\" padding-bottom=\"4\"/>", "placement",
         [](CBaseGui& e) { return e.HasContentAreas(); }},
        {"<coeff_int_second>7</coeff_int_second>", "glide",
         [](CBaseGui& e) { return e.GetSpeedToSecond() == 7.0f && e.GetSpeedBack() == 7.0f; }},
        {"<coeff_int_second_out>2</coeff_int_second_out>", "glide",
         [](CBaseGui& e) { return e.GetSpeedBack() == 2.0f && e.GetSpeedToSecond() != 2.0f; }},
        {"<enable>0</enable>", "availability", [](CBaseGui& e) { return !e.IsEnabled(); }},
        {"<visible>0</visible>", "availability", [](CBaseGui& e) { return !e.BaseObject::IsVisible(); }},
        {"<font>serif</font>", "look", [](CBaseGui& e) { return e.GetFontName() == "serif"; }},
        {"<cursor_angle>180</cursor_angle>", "look", [](CBaseGui& e) { return std::abs(e.GetCursorAngle() - 3.1415927f) < 1e-5f; }},
        {"<sounds><sound><name>click</name></sound></sounds>", "media",
         [](CBaseGui& e) { return e.GetSoundEntries().entries.size() == 1; }},
        {"<additional_params><options parameter=\"a\" value=\"1\"/></additional_params>", "behaviour",
         [](CBaseGui& e) { return e.GetAdditionalPairs().size() == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(c.xml));
        const pugi::xml_node node = doc.first_child();

        ElemCopyable* byStep = MakeElement("");
        for (const CpmNamedStep& step : kCpmSteps) {
            const bool mine = std::string(step.name) == c.step;
            EXPECT_EQ(step.read(node, *byStep), mine) << step.name;
            if (mine) {
                EXPECT_TRUE(c.applied(*byStep)) << "the step that claims it reads it";
            }
        }
        ElemCopyable* bySequence = MakeElement("");
        EXPECT_TRUE(GuiCommonParams::Read(node, *bySequence));
        EXPECT_TRUE(c.applied(*bySequence));
        DestroyElement(byStep);
        DestroyElement(bySequence);
    }
}

TEST_F(GuiCommonParamsTest, NoStepReadsTheNestedFileOrAClassParameter)
{
    for (const char* xml : {"<ext_path>data/gui/nested.xml</ext_path>", "<text_padding>1</text_padding>", "<x/>"}) {
        SCOPED_TRACE(xml);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(xml));
        ElemCopyable* element = MakeElement("kept");
        for (const CpmNamedStep& step : kCpmSteps)
            EXPECT_FALSE(step.read(doc.first_child(), *element)) << step.name;
        EXPECT_FALSE(GuiCommonParams::Read(doc.first_child(), *element));
        EXPECT_EQ(element->GetName(), "kept");
        EXPECT_TRUE(element->GetLooseParams().empty()) << "recording what is left is the loader's";
        EXPECT_EQ(element->GetChildInterfaceId(), -1);
        DestroyElement(element);
    }
}

}  // namespace
