#include "gui/dialogs/Quiz.h"

#include <pugixml.hpp>

#include "engine/core/hge.h"
#include "engine/files/GameFiles.h"
#include "engine/resources/hgeResourceManager.h"
#include "gamedata/Localization.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gui/core/CGuiManager.h"
#include "objects/CEventsManager.h"

namespace {

constexpr int kQuizClickEvent = 1;
const char* const kQuizSelectedPrefix = "selected_";

ProfileProgress* QuizProgress()
{
    Profile* profile = ProfileManager::GetCurrentProfile();
    return profile ? &profile->GetProgress() : nullptr;
}

void QuizSaveProfile()
{
    if (Profile* profile = ProfileManager::GetCurrentProfile())
        profile->SaveOrLoadGameState(false);
}

// Spends the whole count, the paired profile's share included.
void QuizSpendAll(ProfileProgress& progress, const std::string& name)
{
    progress.SpendResource(name, progress.GetResourceCount(name, true), true);
}

CXDialog* QuizOwningDialog(CBaseGui* control)
{
    for (CBaseGui* element = control ? control->GetParentElement() : nullptr; element;
         element = element->GetParentElement()) {
        if (auto* dialog = dynamic_cast<CXDialog*>(element))
            return dialog;
    }
    return nullptr;
}

}  // namespace

Quiz::~Quiz()
{
    CEventsManager::RemoveContext(static_cast<CEventObject*>(this), -1);
}

void Quiz::Release()
{
    m_vQuestions.clear();
    CBaseGui::Release();
}

void Quiz::Render(const RenderState& state)
{
    CXDialog::Render(state);
}

void Quiz::Animate(float dt)
{
    CXDialog::Animate(dt);
}

bool Quiz::Load(const std::string& path)
{
    m_vQuestions.clear();
    if (path.empty())
        return false;
    uint32_t size = 0;
    void* buffer = VfsLoadFile(path.c_str(), &size);
    if (!buffer)
        return false;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(buffer, size);
    VfsFreeFile(buffer);
    if (!parsed)
        return false;
    const pugi::xml_node quiz = doc.first_child();
    if (!quiz || std::string(quiz.name()) != "quiz")
        return false;

    if (const pugi::xml_node finish = quiz.child("finish_on_right_questions_count"))
        m_nFinishCount = finish.text().as_int();
    const pugi::xml_node controls = quiz.child("controls");
    m_controls.text = controls.child_value("text");
    m_controls.image = controls.child_value("image_ctrl");
    m_controls.answers.clear();
    for (const pugi::xml_node answer : controls.child("answers").children("answer"))
        m_controls.answers.emplace_back(answer.child_value());

    for (const pugi::xml_node node : quiz.children("question")) {
        QuizQuestion question;
        question.text = node.child_value("text");
        question.image = node.child_value("image");
        question.correctAnswer = node.child_value("correct_answer");
        for (const pugi::xml_node answer : node.child("answers").children("answer")) {
            question.answers.emplace_back(answer.child_value());
            question.results.emplace_back(answer.attribute("result").value());
        }
        m_vQuestions.push_back(std::move(question));
    }
    m_mapResults.clear();
    for (const pugi::xml_node result : quiz.child("results").children("result"))
        m_mapResults[result.attribute("dialog").value()] = result.attribute("priority").as_int();
    return true;
}

bool Quiz::Init()
{
    CXDialog::Init();
    Load(m_srDataFile);
    for (const std::string& name : m_controls.answers) {
        if (CBaseGui* answer = FindControl(name.c_str()))
            CEventsManager::AddListener(0, kQuizClickEvent, answer, static_cast<CEventObject*>(this),
                                        &Quiz::OnAnswerEvent, false);
    }
    ShowQuestion();
    return true;
}

void Quiz::OnAnswerEvent(void* sender, void* quiz)
{
    auto* self = static_cast<Quiz*>(static_cast<CEventObject*>(quiz));
    self->OnAnswerClicked(static_cast<CBaseGui*>(static_cast<CEventObject*>(sender)));
}

void Quiz::OnResetEvent(void* sender, void* quiz)
{
    auto* self = static_cast<Quiz*>(static_cast<CEventObject*>(quiz));
    self->ResetProgress(static_cast<CBaseGui*>(static_cast<CEventObject*>(sender)));
}

bool Quiz::HasQuestion() const
{
    return m_nCurrentIndex >= 0 && static_cast<size_t>(m_nCurrentIndex) < m_vQuestions.size();
}

void Quiz::ListenToReset(CXDialog* resultDialog)
{
    if (CBaseGui* reset = resultDialog->FindControl("Reset"))
        CEventsManager::AddListener(0, kQuizClickEvent, reset, static_cast<CEventObject*>(this), &Quiz::OnResetEvent,
                                    false);
}

void Quiz::Show()
{
    m_nRightAnswers = 0;
    ProfileProgress* progress = QuizProgress();
    if (progress)
        m_nCurrentIndex = progress->GetResourceCount(GetName(), true);

    if (m_nCurrentIndex >= static_cast<int>(m_vQuestions.size())) {
        // Done before: the results already earned come up again.
        for (const auto& [name, priority] : m_mapResults) {
            (void)priority;
            if (!progress || progress->GetResourceCount(name, true) <= 0)
                continue;
            auto* dialog = g_guiManager ? dynamic_cast<CXDialog*>(g_guiManager->GetControl(
                                              g_guiManager->GetCurrentInterface(), name))
                                        : nullptr;
            if (!dialog)
                continue;
            ListenToReset(dialog);
            CXDialog::Show();
            dialog->Show();
            m_bResultShown = true;
            m_pResultDialog = dialog;
        }
        return;
    }

    const hgeVector delta = GetSecondDelta();
    if (delta.x != 0.0f || delta.y != 0.0f)
        SetSecondPosition(true, false);
    CXDialog::Show();
    ShowQuestion();
    m_bResultShown = false;
}

void Quiz::ShowQuestion()
{
    if (m_nCurrentIndex >= static_cast<int>(m_vQuestions.size())) {
        ShowResult();
        return;
    }
    if (m_nFinishCount != kNoFinishCount && m_nRightAnswers >= m_nFinishCount) {
        Close(1);
        return;
    }
    if (ProfileProgress* progress = QuizProgress()) {
        std::vector<int> open;
        for (size_t i = 0; i < m_vQuestions.size(); ++i) {
            if (progress->GetResourceCount(m_vQuestions[i].text, true) == 0)
                open.push_back(static_cast<int>(i));
        }
        if (open.empty()) {
            Close(1);
            return;
        }
        const int last = static_cast<int>(open.size()) - 1;
        m_nCurrentIndex = open[static_cast<size_t>(g_pHGE ? g_pHGE->Random_Int(0, last) : 0)];
    }
    if (!HasQuestion())
        return;
    const QuizQuestion& question = m_vQuestions[static_cast<size_t>(m_nCurrentIndex)];

    if (CBaseGui* text = FindControl(m_controls.text.c_str()))
        text->SetTextToken(question.text.c_str());
    if (CBaseGui* picture = FindControl(m_controls.image.c_str())) {
        hgeResourceManager* resources = GetSpriteSource();
        hgeSprite* sprite = !question.image.empty() && resources ? resources->GetSprite(question.image.c_str()) : nullptr;
        if (sprite && picture->GetKind() == 0) {
            picture->RemoveAllAnimations();
            picture->AddSingleFrameAnimation(FrameRecord{sprite}, nullptr);
            picture->SetAnimation(0);
            picture->SetCurrentFrameIndex(0);
        }
    }
    for (size_t i = 0; i < m_controls.answers.size() && i < question.answers.size(); ++i) {
        if (CBaseGui* answer = FindControl(m_controls.answers[i].c_str()))
            answer->SetTextToken(question.answers[i].c_str());
    }
}

void Quiz::OnAnswerClicked(CBaseGui* control)
{
    if (!control || !HasQuestion())
        return;
    const QuizQuestion& question = m_vQuestions[static_cast<size_t>(m_nCurrentIndex)];
    // Exact, unit by unit: "paris" does not answer "Paris".
    if (control->GetText() == Localization::GetText(question.correctAnswer.c_str())) {
        ++m_nRightAnswers;
        if (ProfileProgress* progress = QuizProgress()) {
            progress->AddResources(question.text, 0);
            QuizSaveProfile();
        }
    }
    ShowQuestion();
}

void Quiz::ShowResult()
{
    ProfileProgress* progress = QuizProgress();
    if (!progress)
        return;
    const std::string* best = nullptr;
    int bestCount = 0;
    int bestPriority = 0;
    for (const auto& [name, priority] : m_mapResults) {
        const int count = progress->GetResourceCount(kQuizSelectedPrefix + name, true);
        if (count > bestCount || (count == bestCount && bestPriority < priority)) {
            best = &name;
            bestCount = count;
            bestPriority = priority;
        }
    }
    if (!best || !g_guiManager)
        return;
    auto* dialog =
        dynamic_cast<CXDialog*>(g_guiManager->GetControl(g_guiManager->GetCurrentInterface(), *best));
    if (!dialog)
        return;
    ListenToReset(dialog);
    dialog->Show();
    m_bResultShown = true;
    m_pResultDialog = dialog;
    progress->AddResources(*best, 0);
    QuizSaveProfile();
}

void Quiz::ResetProgress(CBaseGui* control)
{
    ProfileProgress* progress = QuizProgress();
    if (!progress)
        return;
    QuizSpendAll(*progress, GetName());
    if (control) {
        m_nCurrentIndex = 0;
        m_bResultShown = false;
        if (CXDialog* owner = QuizOwningDialog(control)) {
            QuizSpendAll(*progress, owner->GetName());
            owner->Close(0);
        }
    }
    for (const auto& [name, priority] : m_mapResults) {
        (void)priority;
        QuizSpendAll(*progress, kQuizSelectedPrefix + name);
    }
    QuizSaveProfile();
    ShowQuestion();
}

void Quiz::Update(float dt)
{
    CXDialog::Update(dt);
    if (m_bResultShown && m_pResultDialog && (m_nState == kOpening || m_nState == kOpen) &&
        (!m_pResultDialog->IsVisible() || m_pResultDialog->GetState() == kClosed))
        Close(1);
}

void Quiz::Close(int result)
{
    // A quiz already shut (its first question step at load, say) has no
    // closing to announce.
    if (m_nState == kClosed)
        return;
    SetSecondPosition(false, false);
    CXDialog::Close(result);
}

CBaseGui* Quiz::Clone()
{
    // The copy reads its own questions from the same file at its Init.
    auto* copy = new Quiz();
    copy->CopyFrom(*this);
    FinishClone(copy);
    return copy;
}
