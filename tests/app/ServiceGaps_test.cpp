#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/RunServices.h"
#include "app/ServiceGaps.h"
#include "engine/core/HGE_Impl.h"
#include "engine/core/hge.h"
#include "engine/services/Service.h"
#include "scene/services/HintGui.h"
#include "support/EngineFixture.h"

namespace {

bool Lists(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string ReadLog()
{
    std::ifstream in(test::EngineLogPath());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

size_t CountOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST(ServiceGaps, TheRunsOwnServicesAreAnsweredAndTheMissingOwnersAreNamed)
{
    {
        const std::vector<std::string> none = UnboundServices();
        EXPECT_TRUE(Lists(none, "StageLink")) << "nothing bound outside a run";
    }
    RunServices run;
    const std::vector<std::string> gaps = UnboundServices();
    for (const char* bound : {"StageLink", "CurrentScene", "WorldConditions", "LogicalPointer", "CActionHooks"})
        EXPECT_FALSE(Lists(gaps, bound)) << bound;
    // The hint system is not built: its services answer neutrally. The
    // control center's are no gap: only a game scene binds them.
    EXPECT_TRUE(Lists(gaps, "HintGui"));
    EXPECT_FALSE(Lists(gaps, "ControlCenterLink"));

    class Hints : public HintGui {} hints;
    ScopedBind<HintGui> bind(hints);
    EXPECT_FALSE(Lists(UnboundServices(), "HintGui"));
}

TEST(ServiceGaps, TheLogNamesTheGapsOnceARun)
{
    HGE_Impl* engine = test::SharedEngine();
    ASSERT_NE(engine, nullptr);
    HGE* const previous = g_pHGE;
    g_pHGE = static_cast<HGE*>(engine);
    RunServices run;
    const std::string marker = "Services nobody answers yet";
    const size_t before = CountOf(ReadLog(), marker);
    LogUnboundServicesOnce();
    LogUnboundServicesOnce();
    const std::string log = ReadLog();
    EXPECT_EQ(CountOf(log, marker), before + 1);
    const size_t line = log.rfind(marker);
    ASSERT_NE(line, std::string::npos);
    const std::string text = log.substr(line, log.find('\n', line) - line);
    EXPECT_NE(text.find(" HintGui"), std::string::npos) << text;
    EXPECT_EQ(text.find(" StageLink"), std::string::npos) << text;
    g_pHGE = previous;
}

}  // namespace
