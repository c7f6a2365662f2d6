// The GUI message names: the codes that interface and scene files reach by
// name.
#include <gtest/gtest.h>

#include "objects/names/GuiMessageNames.h"

namespace {

TEST(GuiMessageNames, NamesMatchExactlyAndUnknownNamesAreZero)
{
    struct Case {
        const char* name;
        int code;
    };
    const Case cases[] = {
        {"GBM_VISIBLE", 13},
        {"GM_SET_EXTRA_LEVEL", 92},  // the highest code
        {"GBM_CREATE", 1},           // the lowest code after the empty message
        {"GBM_EMPTY_MESSAGE", 0},
        {"GMB_MOVE", 43},
        {"GBM_MOVE", 0},  // only the GMB spelling exists
        {"IM_UNBLOCK", 67},
        {"GM_SETNEXTSTATE", 69},
        {"gbm_visible", 0},
        {"Gbm_Visible", 0},
        {"GBM_VISIBLE ", 0},
        {" GBM_VISIBLE", 0},
        {"GBM_VISIBL", 0},
        {"", 0},
        {nullptr, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GuiMessageCodeFromName(c.name), c.code) << (c.name ? c.name : "(null)");
}

TEST(GuiMessageNames, FillingTwiceKeepsOneEntryPerName)
{
    RegisterGuiMessageNames();
    RegisterGuiMessageNames();
    // A name listed twice, or a second fill adding rows, would show here.
    EXPECT_EQ(RegisteredGuiMessageNameCount(), 77);
    EXPECT_EQ(GuiMessageCodeFromName("BTM_FORCE_CLICK"), 49);
}

}  // namespace
