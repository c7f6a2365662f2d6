// The quiz: it reads its questions, shows them on its controls, counts a
// click on the exactly right answer, records progress in the profile, closes
// after enough right answers or when none is left, and picks, reopens and
// resets its result dialogs.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ProfileDialogTestKit.h"
#include "engine/files/vfs/CVfs.h"
#include "gamedata/Localization.h"
#include "gamedata/Profile.h"
#include "gui/dialogs/Quiz.h"
#include "support/ProfileTestKit.h"

namespace {

// Tokens read as "text of <token>"; the answer tokens of question i are
// "Q<i>_A<j>", its right one "Q<i>_A0".
const char* const kQuizLocalization = R"(<L>
<Element><Token>PARIS_UP</Token><Text>PARIS</Text></Element>
<Element><Token>PARIS</Token><Text>Paris</Text></Element>
<Element><Token>ROME</Token><Text>Rome</Text></Element>
</L>)";

std::string QuizQuestionXml(int i, int answers)
{
    std::string xml = "<question><text>Q" + std::to_string(i) + "</text><answers>";
    for (int j = 0; j < answers; ++j)
        xml += "<answer result=\"r" + std::to_string(j) + "\">Q" + std::to_string(i) + "_A" + std::to_string(j) +
               "</answer>";
    return xml + "</answers><correct_answer>Q" + std::to_string(i) + "_A0</correct_answer></question>";
}

const char* const kQuizControls =
    "<controls><text>question</text><image_ctrl>picture</image_ctrl>"
    "<answers><answer>a0</answer><answer>a1</answer><answer>a2</answer></answers></controls>";

class QuizTest : public ProfDlgFixture {
protected:
    void SetUp() override
    {
        ProfDlgFixture::SetUp();
        test::ScratchDir(true);
        m_previousVfs = std::move(g_pVfs);
        g_pVfs = CVfs::Create();
        g_pVfs->Init();
        std::ofstream("loc.xml") << kQuizLocalization;
        Localization::Load("loc.xml");
        profile = &test::UseProfile(L"Tester");
    }

    void TearDown() override
    {
        g_guiManager->GetInterface(0)->m_vControls.clear();
        Localization::Reset();
        g_pVfs = std::move(m_previousVfs);
        ProfDlgFixture::TearDown();
    }

    // A quiz named "quiz" over the file's text, with its question, picture
    // and three answer controls, initialised and shown.
    DlgRecording<Quiz>* MakeQuiz(const std::string& fileText, bool show = true)
    {
        const std::string path = "quiz" + std::to_string(m_files++) + ".xml";
        std::ofstream(path) << fileText;
        answers.clear();
        for (const char* name : {"a0", "a1", "a2"})
            answers.push_back(Control(name));
        auto* quiz = Make<Quiz>("quiz", {{"data_file", path}},
                                {Control("question"), Control("picture"), answers[0], answers[1], answers[2]});
        if (show)
            quiz->Show();
        return quiz;
    }

    static CBaseGui* Control(const char* name)
    {
        auto* control = new CBaseGui();
        control->SetName(name);
        return control;
    }

    // A result dialog of the current interface with a "Reset" control.
    DlgRecording<CXDialog>* ResultDialog(const std::string& name)
    {
        auto* dialog = Make<CXDialog>(name, {}, {Control("Reset")});
        g_guiManager->GetInterface(0)->m_vControls.push_back(dialog);
        return dialog;
    }

    // Clicks the answer control showing the text, as the player would.
    void Click(const std::wstring& text)
    {
        for (CBaseGui* answer : answers) {
            if (answer->GetText() == text) {
                answer->FireEvent(1);
                return;
            }
        }
        ADD_FAILURE() << "no answer control shows the text";
    }

    int Count(const std::string& name) const { return profile->GetProgress().GetResourceCount(name, true); }

    Profile* profile = nullptr;
    std::vector<CBaseGui*> answers;

private:
    std::unique_ptr<CVfs> m_previousVfs;
    int m_files = 0;
};

TEST_F(QuizTest, TheQuizClosesAfterTheFinishCountOrWhenNoQuestionIsLeft)
{
    struct Case {
        int questions;
        const char* finish;
        int closesAfter;
    } cases[] = {
        {5, "<finish_on_right_questions_count>3</finish_on_right_questions_count>", 3},
        {2, "", 2},
    };
    for (const Case& c : cases) {
        std::string xml = std::string("<quiz>") + c.finish + kQuizControls;
        for (int i = 0; i < c.questions; ++i)
            xml += QuizQuestionXml(i, 3);
        DlgRecording<Quiz>* quiz = MakeQuiz(xml + "</quiz>");
        for (int round = 1; round <= c.closesAfter; ++round) {
            ASSERT_NE(quiz->GetState(), CXDialog::kClosed) << c.questions << " questions, before answer " << round;
            const std::string token = quiz->GetQuestions()[static_cast<size_t>(quiz->GetCurrentIndex())].text;
            Click(Localization::GetText((token + "_A0").c_str()));
            EXPECT_EQ(Count(token), 1) << "a right answer marks its question done";
        }
        EXPECT_EQ(quiz->GetState(), CXDialog::kClosed) << c.questions << " questions";
        EXPECT_EQ(quiz->GetResult(), 1);
        EXPECT_EQ(quiz->GetRightAnswers(), c.closesAfter);
        profile = &test::UseProfile(L"Tester");  // a fresh profile for the next case
    }
}

TEST_F(QuizTest, OnlyTheExactTextOfTheRightAnswerCounts)
{
    DlgRecording<Quiz>* quiz = MakeQuiz(std::string("<quiz>") + kQuizControls +
                                        "<question><text>CAPITAL</text><answers><answer>PARIS_UP</answer>"
                                        "<answer>ROME</answer><answer>PARIS</answer></answers>"
                                        "<correct_answer>PARIS</correct_answer></question></quiz>");
    ASSERT_EQ(answers[0]->GetText(), L"PARIS");
    // An answer control showing another text: only the very same units count.
    for (const wchar_t* wrong : {L"PARIS", L"paris", L"Paris ", L"Rome"}) {
        answers[1]->SetText(wrong);
        answers[1]->FireEvent(1);
        EXPECT_EQ(quiz->GetRightAnswers(), 0) << "clicked a wrong answer";
        EXPECT_EQ(Count("CAPITAL"), 0);
        EXPECT_NE(quiz->GetState(), CXDialog::kClosed) << "the question comes again";
    }
    Click(L"Paris");
    EXPECT_EQ(quiz->GetRightAnswers(), 1);
    EXPECT_EQ(Count("CAPITAL"), 1);
}

TEST_F(QuizTest, AnswersFillTheAnswerControlsAsFarAsBothGo)
{
    DlgRecording<Quiz>* quiz = MakeQuiz(std::string("<quiz>") + kQuizControls + QuizQuestionXml(0, 4) + "</quiz>");
    EXPECT_EQ(answers[0]->GetText(), L"Q0_A0");
    EXPECT_EQ(answers[1]->GetText(), L"Q0_A1");
    EXPECT_EQ(answers[2]->GetText(), L"Q0_A2");
    EXPECT_EQ(quiz->FindControl("question")->GetText(), L"Q0");
    ASSERT_EQ(quiz->GetQuestions()[0].results.size(), 4u);
    EXPECT_EQ(quiz->GetQuestions()[0].results[3], "r3");

    // Two answers on three controls: the third keeps what it showed.
    quiz = MakeQuiz(std::string("<quiz>") + kQuizControls + QuizQuestionXml(7, 2) + "</quiz>");
    answers[2]->SetText(L"before");
    quiz->ShowQuestion();
    EXPECT_EQ(answers[1]->GetText(), L"Q7_A1");
    EXPECT_EQ(answers[2]->GetText(), L"before");
}

TEST_F(QuizTest, TheResultWithTheMostWeightWinsAndPriorityBreaksTies)
{
    struct Case {
        int countA, priorityA, countB, priorityB;
        const char* winner;  // null: nothing opens
    } cases[] = {
        {2, 1, 2, 5, "res_b"},
        {2, 3, 2, 3, "res_a"},  // a full tie: the first by name
        {1, 9, 3, 0, "res_b"},
        {0, 0, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        profile = &test::UseProfile(L"Tester");
        ProfileProgress& progress = profile->GetProgress();
        progress.SetResource("selected_res_a", c.countA, 0);
        progress.SetResource("selected_res_b", c.countB, 0);
        g_guiManager->GetInterface(0)->m_vControls.clear();
        CXDialog* a = ResultDialog("res_a");
        CXDialog* b = ResultDialog("res_b");
        DlgRecording<Quiz>* quiz =
            MakeQuiz("<quiz>" + QuizQuestionXml(0, 3) + "<results><result dialog=\"res_b\" priority=\"" + std::to_string(c.priorityB) +
                         "\"/><result dialog=\"res_a\" priority=\"" + std::to_string(c.priorityA) +
                         "\"/></results></quiz>",
                     false);
        quiz->ShowResult();
        const std::string name = std::to_string(c.countA) + "/" + std::to_string(c.priorityA) + " vs " +
                                 std::to_string(c.countB) + "/" + std::to_string(c.priorityB);
        CXDialog* expected = !c.winner ? nullptr : std::string(c.winner) == "res_a" ? a : b;
        EXPECT_EQ(quiz->GetResultDialog(), expected) << name;
        EXPECT_EQ(quiz->IsResultShown(), expected != nullptr) << name;
        EXPECT_EQ(a->GetState() != CXDialog::kClosed, expected == a) << name;
        EXPECT_EQ(b->GetState() != CXDialog::kClosed, expected == b) << name;
        if (expected) {
            EXPECT_EQ(Count(c.winner), 1) << name << ": the result is earned";
        }
    }
}

class QuizDoneTest : public QuizTest {
protected:
    void SetUp() override
    {
        QuizTest::SetUp();
        result = ResultDialog("res_a");
        ProfileProgress& progress = profile->GetProgress();
        progress.SetResource("quiz", 2, 0);
        progress.SetResource("res_a", 1, 0);
        progress.SetResource("selected_res_a", 4, 0);
        quiz = MakeQuiz(std::string("<quiz>") + kQuizControls + QuizQuestionXml(0, 3) + QuizQuestionXml(1, 3) +
                            "<results><result dialog=\"res_a\" priority=\"1\"/></results></quiz>",
                        false);
        quiz->Show();
    }

    CXDialog* result = nullptr;
    DlgRecording<Quiz>* quiz = nullptr;
};

TEST_F(QuizDoneTest, AnEarnedResultComesBackAndClosingItClosesTheQuiz)
{
    EXPECT_NE(quiz->GetState(), CXDialog::kClosed);
    EXPECT_NE(result->GetState(), CXDialog::kClosed);
    EXPECT_TRUE(quiz->IsResultShown());
    quiz->Update(0.0f);
    EXPECT_NE(quiz->GetState(), CXDialog::kClosed) << "the result is still up";
    result->Close(1);
    quiz->Update(0.0f);
    EXPECT_EQ(quiz->GetState(), CXDialog::kClosed);
    EXPECT_EQ(quiz->GetResult(), 1);
}

TEST_F(QuizDoneTest, ResetInTheResultDialogStartsOverButKeepsAnsweredQuestions)
{
    profile->GetProgress().SetResource("Q0", 1, 0);
    result->FindControl("Reset")->FireEvent(1);
    EXPECT_EQ(result->GetState(), CXDialog::kClosed);
    EXPECT_EQ(result->GetResult(), 0);
    EXPECT_EQ(Count("quiz"), 0);
    EXPECT_EQ(Count("res_a"), 0);
    EXPECT_EQ(Count("selected_res_a"), 0);
    EXPECT_EQ(Count("Q0"), 1);
    EXPECT_FALSE(quiz->IsResultShown());
    EXPECT_EQ(quiz->GetCurrentIndex(), 1) << "the one question not yet answered";
    EXPECT_EQ(answers[0]->GetText(), L"Q1_A0");
    quiz->Update(0.0f);
    EXPECT_NE(quiz->GetState(), CXDialog::kClosed) << "the quiz goes on";
}

TEST_F(QuizTest, AFileThatIsNotAQuizLeavesNoQuestions)
{
    struct Case {
        const char* name;
        const char* text;  // null: no file
    } cases[] = {
        {"missing file", nullptr},
        {"not XML", "<quiz><question>"},
        {"another root", "<test><question/></test>"},
    };
    DlgRecording<Quiz>* quiz = MakeQuiz(std::string("<quiz>") + kQuizControls + QuizQuestionXml(0, 3) + "</quiz>", false);
    ASSERT_EQ(quiz->GetQuestions().size(), 1u);
    EXPECT_FALSE(quiz->Load(""));
    EXPECT_TRUE(quiz->GetQuestions().empty());
    for (const Case& c : cases) {
        ASSERT_TRUE(quiz->Load(quiz->GetParamValue("data_file")));
        if (c.text)
            std::ofstream("other.xml") << c.text;
        EXPECT_FALSE(quiz->Load(c.text ? "other.xml" : "nothing.xml")) << c.name;
        EXPECT_TRUE(quiz->GetQuestions().empty()) << c.name;
    }
}

}  // namespace
