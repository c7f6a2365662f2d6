// The game's prompts: which found object or count shows which prompt, and showing each prompt once per profile.
#include <string>
#include <vector>

#include "engine/core/StringUtils.h"
#include "game/CBaseGame.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/ProfileProgress.h"
#include "gui/core/CGuiManager.h"
#include "gui/dialogs/CPromtDialog.h"
#include "xml/TLocation.h"

namespace {

// The trigger kinds of "promts": a word in the text, a number in the map.
int PromptTriggerKind(const std::string& word)
{
    if (word == "time")
        return 0;
    if (word == "find")
        return 1;
    if (word == "count")
        return 2;
    return -1;
}

// The non-empty pieces of the text between any of the delimiters.
std::vector<std::string> PromptTextPieces(const std::string& text, const char* delimiters)
{
    std::vector<std::string> pieces;
    SplitString(pieces, text, delimiters);
    std::erase_if(pieces, [](const std::string& piece) { return piece.empty(); });
    return pieces;
}

}  // namespace

void CBaseGame::ParsePromptTriggers(const std::string& text)
{
    m_mapPromptTriggers.clear();
    if (text.empty())
        return;
    for (const std::string& piece : PromptTextPieces(text, "|")) {
        const std::vector<std::string> fields = PromptTextPieces(piece, "%#");
        if (fields.size() < 3)
            continue;
        const int kind = PromptTriggerKind(fields[0]);
        if (kind < 0)
            continue;
        // The token is what the location's prompt records are keyed by.
        m_mapPromptTriggers[kind][fields[2]] = fields[1] + "#" + fields[2];
    }
}

void CBaseGame::SetPromptRecords(const std::vector<TPromt>& records)
{
    m_vPromptRecords = records;
}

void CBaseGame::SetPromptKey(const std::string& keyText, int locationNumber, int gameNumber)
{
    m_srPromptKeyText = keyText;
    m_nLocationNumber = locationNumber;
    m_nGameNumber = gameNumber;
}

bool CBaseGame::QueuePrompt(int kind, const std::string& key)
{
    // Time triggers are kept with the others but nothing ever fires them.
    if (kind == 0)
        return false;
    const auto byKind = m_mapPromptTriggers.find(kind);
    if (byKind == m_mapPromptTriggers.end())
        return false;
    const auto trigger = byKind->second.find(key);
    if (trigger == byKind->second.end())
        return false;
    m_vPromptQueue.push_back(trigger->second);
    byKind->second.erase(trigger);
    return true;
}

bool CBaseGame::ShowNextPrompt()
{
    if (m_vPromptQueue.empty())
        return false;
    // A prompt never opens over a modal dialog: it waits for the next
    // frame without one.
    if (g_guiManager && g_guiManager->GetBlockingDialogCount() != 0)
        return false;
    const std::string token = m_vPromptQueue.front();
    m_vPromptQueue.erase(m_vPromptQueue.begin());
    ShowPrompt(token);
    return true;
}

void CBaseGame::ShowPrompt(const std::string& token)
{
    const std::string key = FormatString("%s_%d_%d_%s", m_srPromptKeyText.c_str(), m_nLocationNumber, m_nGameNumber,
                                         token.c_str());
    // Once per profile: the key goes into the profile before the prompt
    // shows, so that a prompt without a record or dialog is not tried
    // again either. Without a profile every firing shows it.
    if (Profile* profile = ProfileManager::GetCurrentProfile()) {
        ProfileProgress& progress = profile->GetProgress();
        if (progress.HasFlag(key))
            return;
        progress.AddFlag(key);
        profile->SaveGameState();
    }

    const TPromt* record = nullptr;
    for (const TPromt& candidate : m_vPromptRecords) {
        if (candidate.token == token) {
            record = &candidate;
            break;
        }
    }
    if (!record || !g_guiManager)
        return;
    auto* dialog = dynamic_cast<CPromtDialog*>(g_guiManager->FindGuiElement("promt_dialog"));
    if (!dialog)
        return;
    dialog->SetPrompt(*record);
    dialog->Show();
}
