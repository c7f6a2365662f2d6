// The QA text logger: one entry per control path with the kind of its first
// report, the check flags, and the file format, appended run after run.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ElemTestKit.h"
#include "gui/core/QATextCheck.h"
#include "objects/names/GuiTypeNames.h"
#include "support/EngineFixture.h"

namespace {

std::string QALogRead(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class QATextCheckTest : public ElemFixture {
protected:
    void SetUp() override
    {
        ElemFixture::SetUp();
        m_log = test::ScratchDir() + "/QA_textOutOfBounds.txt";
        QATextCheck::ClearEntriesForTest();
        QATextCheck::SetCheckFlags(3);
    }
    void TearDown() override
    {
        QATextCheck::SetSaver(nullptr);
        QATextCheck::ClearEntriesForTest();
        QATextCheck::SetCheckFlags(3);
        for (CBaseGui* element : m_made)
            DestroyElement(element);
        ElemFixture::TearDown();
    }
    void OpenLog()
    {
        auto saver = std::make_unique<QALogSaver_File>();
        ASSERT_TRUE(saver->Open(m_log));
        QATextCheck::SetSaver(std::move(saver));
    }
    CBaseGui* Control(const std::string& name, int kind, const wchar_t* text, CBaseGui* parent = nullptr)
    {
        ElemCopyable* element = MakeElement(name);
        m_made.push_back(element);
        element->SetKind(kind);
        element->SetText(text);
        element->SetParentElement(parent);
        return element;
    }

    std::string m_log;

private:
    std::vector<CBaseGui*> m_made;
};

TEST_F(QATextCheckTest, FirstReportOfAPathWinsAndTheFileShowsItOnce)
{
    OpenLog();
    CBaseGui* menu = Control("menu", EGT_Dialog, L"");
    CBaseGui* ok = Control("ok", EGT_Text, L"Continue \u00e9", menu);
    CBaseGui* twin = Control("ok", EGT_Text, L"other", menu);
    QATextCheck::ReportCtrlRect(ok);
    QATextCheck::ReportTextRect(ok);
    QATextCheck::ReportPaddingsRect(twin);
    QATextCheck::SetSaver(nullptr);  // closes the file

    ASSERT_EQ(QATextCheck::GetEntries().size(), 1u);
    EXPECT_EQ(QATextCheck::GetEntries().begin()->kind, QATextEntry::kCtrlRect);
    const std::string body = QALogRead(m_log);
    const std::string entry =
        "CTRL_RECT - Text don't fit in control's rect!\nControl name: menu->ok\nControl type: EGT_Text\n"
        "Text that don't fit: Continue \xc3\xa9\n";
    EXPECT_NE(body.find(":  QA tests logger started!\n" + entry + "\n"), std::string::npos) << body;
    EXPECT_EQ(body.find("Possible localization.xml token"), std::string::npos) << "no token, no token line";
    EXPECT_EQ(body.find("TEXTRECT"), std::string::npos);
}

TEST_F(QATextCheckTest, CheckFlagsGateTheKindsAndUnknownTypesSaySo)
{
    struct Case {
        int flags;
        int reportKind;
        bool recorded;
    } cases[] = {{1, 1, true}, {1, 2, false}, {1, 3, false}, {2, 1, false}, {2, 2, true}, {2, 3, true}, {0, 2, false}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        QATextCheck::ClearEntriesForTest();
        QATextCheck::SetCheckFlags(c.flags);
        CBaseGui* control = Control("c" + std::to_string(n++), 17, L"x");
        if (c.reportKind == 1)
            QATextCheck::ReportTextRect(control);
        else if (c.reportKind == 2)
            QATextCheck::ReportCtrlRect(control);
        else
            QATextCheck::ReportPaddingsRect(control);
        ASSERT_EQ(QATextCheck::GetEntries().size(), c.recorded ? 1u : 0u);
        if (c.recorded) {
            EXPECT_STREQ(QATextCheck::GetEntries().begin()->controlType,
                         "Unknown. Should add this type to EGuiType_to_str()");
        }
    }
}

TEST_F(QATextCheckTest, ASecondRunAppendsAfterANewStartLine)
{
    OpenLog();
    QATextCheck::SetSaver(nullptr);
    OpenLog();
    QATextCheck::SetSaver(nullptr);
    const std::string body = QALogRead(m_log);
    const size_t first = body.find("QA tests logger started!");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(body.find("QA tests logger started!", first + 1), std::string::npos) << body;
}

}  // namespace
