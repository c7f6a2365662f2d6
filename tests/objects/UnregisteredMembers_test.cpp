// The store of undeclared names and its typed lookups.
#include <gtest/gtest.h>

#include <climits>

#include "objects/UnregisteredMembers.h"

namespace {

TEST(UnregisteredMembers, TypedLookupsReadTheElementMapOnly)
{
    UnregisteredMembers store;
    store.SetElement("speed", " 12.5px");
    store.SetElement("count", "-7 apples");
    store.SetElement("empty", "");
    store.SetElement("huge", "99999999999");
    store.SetAttribute("attr", "42");

    EXPECT_EQ(store.GetMemberAsInt("count", 5), -7);
    EXPECT_EQ(store.GetMemberAsInt("empty", 5), 0);  // present but empty: 0, not the default
    EXPECT_EQ(store.GetMemberAsInt("missing", 5), 5);
    EXPECT_EQ(store.GetMemberAsInt("huge", 0), INT_MAX);
    EXPECT_EQ(store.GetMemberAsInt("attr", 5), 5);  // attributes are not searched
    EXPECT_EQ(store.GetAttributeAsInt("attr"), 42);
    EXPECT_EQ(store.GetAttributeAsInt("speed"), 0);

    EXPECT_FLOAT_EQ(store.GetMemberAsFloat("speed", 1.0f), 12.5f);
    EXPECT_FLOAT_EQ(store.GetMemberAsFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store.getMemberAsSrString("missing"), "");
    EXPECT_EQ(store.GetMemberAsCStr("missing"), nullptr);
    ASSERT_NE(store.GetMemberAsCStr("empty"), nullptr);

    // Later values replace earlier ones.
    store.SetMemberString("count", "3");
    EXPECT_EQ(store.GetMemberAsInt("count", 0), 3);
}

TEST(UnregisteredMembers, FlagIsFalseOnlyForFalseOrZero)
{
    UnregisteredMembers store;
    const char* falseTexts[] = {"false", "FALSE", "False", "0"};
    const char* trueTexts[] = {"", "1", "true", "no", "00", " 0", "off"};
    for (const char* t : falseTexts) {
        store.SetElement("f", t);
        EXPECT_FALSE(store.GetMemberAsBool("f")) << '"' << t << '"';
    }
    for (const char* t : trueTexts) {
        store.SetElement("f", t);
        EXPECT_TRUE(store.GetMemberAsBool("f")) << '"' << t << '"';
    }
    EXPECT_FALSE(store.GetMemberAsBool("missing"));
}

}  // namespace
