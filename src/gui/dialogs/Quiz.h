// The quiz: a dialog that asks questions from its "data_file" and keeps its
// progress in the current profile's resource counts. The question text and
// picture go to named controls, the answers to a row of answer controls; a
// click on an answer control is compared with the question's correct
// answer, and a right answer marks the question done in the profile. The
// quiz may close after a number of right answers; once its index says every
// question is done it opens the result dialog with the highest weight
// ("selected_" + name), ties broken by priority. A "Reset" control in a
// result dialog clears that progress and starts over. Interface files make
// it by the class name "Quiz"; the achievement dialogs open it by name.
//
// Profile resources: the quiz's own name (the question index at show
// time), each question's text token (answered right), "selected_" + result
// dialog (that result's weight) and the result dialog's name (earned, shown
// again at the next show). Every change is saved at once.
//
// Ownership: the quiz owns its question records; result dialogs belong to
// the current interface and are only remembered. Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gui/core/CXDialog.h"

struct QuizQuestion {
    std::string text;  // localisation token, also the "answered right" resource
    std::string image;
    std::vector<std::string> answers;
    // One per answer, from its "result" attribute; kept, not read.
    std::vector<std::string> results;
    std::string correctAnswer;
};

struct QuizControls {
    std::string text;
    std::string image;
    std::vector<std::string> answers;
};

class Quiz : public CXDialog {
public:
    static constexpr int kNoFinishCount = -1;

    Quiz() = default;
    ~Quiz() override;

    void Release() override;
    void Render(const RenderState& state) override;
    bool Init() override;
    void Update(float dt) override;
    void Animate(float dt) override;
    CBaseGui* Clone() override;
    void Close(int result) override;
    void Show() override;

    // Reads the questions; false (no questions) for an empty path, a file
    // that cannot be read or parsed, or one without "quiz".
    bool Load(const std::string& path);
    void ShowQuestion();
    void OnAnswerClicked(CBaseGui* control);
    void ShowResult();
    // The "Reset" control of a result dialog (null: from code).
    void ResetProgress(CBaseGui* control);

    const std::vector<QuizQuestion>& GetQuestions() const { return m_vQuestions; }
    const QuizControls& GetControls() const { return m_controls; }
    const std::map<std::string, int>& GetResults() const { return m_mapResults; }
    int GetCurrentIndex() const { return m_nCurrentIndex; }
    int GetRightAnswers() const { return m_nRightAnswers; }
    int GetFinishCount() const { return m_nFinishCount; }
    bool IsResultShown() const { return m_bResultShown; }
    CXDialog* GetResultDialog() const { return m_pResultDialog; }

private:
    static void OnAnswerEvent(void* sender, void* quiz);
    static void OnResetEvent(void* sender, void* quiz);
    bool HasQuestion() const;
    void ListenToReset(CXDialog* resultDialog);

    std::vector<QuizQuestion> m_vQuestions;
    QuizControls m_controls;
    int m_nCurrentIndex = 0;
    int m_nRightAnswers = 0;
    int m_nFinishCount = kNoFinishCount;
    std::map<std::string, int> m_mapResults;
    bool m_bResultShown = false;
    CXDialog* m_pResultDialog = nullptr;
};
