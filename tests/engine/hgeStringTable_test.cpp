// String tables: the file's tag, names, quoted values with escapes and
// line joins, comments, faults that stop reading, and the length limits.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ResourceScriptKit.h"
#include "engine/resources/hgeStringTable.h"

namespace {

struct TableCase {
    const char* label;
    std::string file;
    // name -> value; a null value means the name must not be found.
    std::vector<std::pair<std::string, const char*>> expect;
    bool malformed;
};

std::vector<TableCase> TableCases()
{
    const std::string tag = "[HGESTRINGTABLE]\n";
    return {
        {"plain", tag + "hello = \"world\"\nempty=\"\"\n", {{"hello", "world"}, {"empty", ""}, {"Hello", nullptr}}, false},
        {"escapes",
         tag + "nl=\"a\\nb\"\nquote=\"say \\\"hi\\\"\"\nslash=\"x\\\\y\"\nother=\"\\t\\q\"\n",
         {{"nl", "a\nb"}, {"quote", "say \"hi\""}, {"slash", "x\\y"}, {"other", "tq"}},
         false},
        {"value over several lines",
         tag + "long = \"first   \n     second\r\n\n\tthird\"\nnext=\"n\"",
         {{"long", "first second third"}, {"next", "n"}},
         false},
        {"an escaped line feed before a break stays", tag + "k=\"one\\n\n   two\"", {{"k", "one\n two"}}, false},
        {"comments and blank lines",
         tag + "; about the table\n\n  name=\"v\" ; after a value\n;last line without end",
         {{"name", "v"}, {";", nullptr}},
         false},
        {"the later of two entries wins", tag + "dup=\"first\"\ndup=\"second\"\n", {{"dup", "second"}}, false},
        {"blanks around the equals sign", tag + "a =\t\"x\"\nb= \n \"y\"\nc\t=\"z\"", {{"a", "x"}, {"b", "y"}, {"c", "z"}}, false},
        {"the byte after the tag is skipped whatever it is", "[HGESTRINGTABLE]xname=\"v\"", {{"name", "v"}, {"xname", nullptr}}, false},
        {"a file that ends at the tag", "[HGESTRINGTABLE]", {{"", nullptr}}, false},
        {"an unterminated value runs to the end", tag + "a=\"abc", {{"a", "abc"}}, false},
        {"a backslash at the very end ends the value", tag + "a=\"abc\\", {{"a", "abc"}}, false},
        {"a name at the end of the file ends reading", tag + "ok=\"1\"\nlonely", {{"ok", "1"}, {"lonely", nullptr}}, false},
        {"the tag must open the file", " [HGESTRINGTABLE]\na=\"1\"", {{"a", nullptr}}, true},
        {"a short file without the tag", "[HGESTRING", {{"a", nullptr}}, true},
        {"no equals sign: earlier entries stay",
         tag + "ok=\"1\"\nbad \"v\"\nlater=\"2\"",
         {{"ok", "1"}, {"bad", nullptr}, {"later", nullptr}},
         true},
        {"no opening quote", tag + "ok=\"1\"\na = v\nb=\"2\"", {{"ok", "1"}, {"a", nullptr}, {"b", nullptr}}, true},
        {"blanks then the end after a name", tag + "a \n", {{"a", nullptr}}, true},
    };
}

class StringTable : public ::testing::Test {
protected:
    reskit::ScriptEnv env;
};

TEST_F(StringTable, ReadsNamesValuesAndFaultsAsWritten)
{
    for (const TableCase& c : TableCases()) {
        SCOPED_TRACE(c.label);
        env.Write("strings.txt", c.file);
        env.ClearLog();
        hgeStringTable table("strings.txt");
        for (const auto& [name, value] : c.expect) {
            const char* got = table.GetString(name.c_str());
            if (!value) {
                EXPECT_EQ(got, nullptr) << name;
            } else {
                ASSERT_NE(got, nullptr) << name;
                EXPECT_STREQ(got, value) << name;
            }
        }
        EXPECT_EQ(env.Log(), c.malformed ? "String table strings.txt has incorrect format.\n" : "");
    }
}

TEST_F(StringTable, AMissingFileGivesAnEmptyTableQuietly)
{
    env.ClearLog();
    hgeStringTable table("Data/none.txt");
    EXPECT_EQ(table.GetString("anything"), nullptr);
    EXPECT_EQ(table.GetString(nullptr), nullptr);
    EXPECT_EQ(env.Log(), "");
    EXPECT_EQ(table.GetFileName(), "Data/none.txt");
}

TEST_F(StringTable, LongNamesAndValuesNeverOverrunAndStayWithinTheirLimits)
{
    const std::string name63(63, 'n');
    const std::string name64(64, 'm');
    std::string bigValue;
    for (int i = 0; i < 12000; ++i)
        bigValue.push_back(static_cast<char>('a' + i % 26));
    std::string exact(8191, 'e');
    env.Write("long.txt", "[HGESTRINGTABLE]\n" + name63 + "=\"short\"\n" + "big=\"" + bigValue + "\\\"tail\"\n" +
                              "exact=\"" + exact + "\"\n" + "after=\"kept\"\n" + name64 + "=\"never\"\n" +
                              "beyond=\"lost\"\n");
    env.ClearLog();
    hgeStringTable table("long.txt");

    ASSERT_NE(table.GetString(name63.c_str()), nullptr);
    EXPECT_STREQ(table.GetString(name63.c_str()), "short");

    // The value is cut at the limit; the rest of it, escapes and all, is
    // read past so the entries after it come out right.
    const char* big = table.GetString("big");
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(std::string(big), bigValue.substr(0, hgeStringTable::kMaxValueLength));
    ASSERT_NE(table.GetString("exact"), nullptr);
    EXPECT_EQ(std::string(table.GetString("exact")), exact);
    ASSERT_NE(table.GetString("after"), nullptr);
    EXPECT_STREQ(table.GetString("after"), "kept");

    // A name over the limit leaves its tail where the equals sign belongs.
    EXPECT_EQ(table.GetString(name64.c_str()), nullptr);
    EXPECT_EQ(table.GetString(name64.substr(0, 63).c_str()), nullptr);
    EXPECT_EQ(table.GetString("beyond"), nullptr);
    EXPECT_EQ(env.Log(), "String table long.txt has incorrect format.\n");
}

}  // namespace
