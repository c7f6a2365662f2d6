#include "media/VoiceOverLog.h"

#include <cstdio>

#include "engine/core/StringUtils.h"
#include "gamedata/Localization.h"
#include "media/CLayer.h"
#include "media/CMovieImpl.h"
#include "platform/Platform.h"

namespace {

void AppendVoiceOverLine(const std::string& line)
{
    platform::CreateFolders(platform::ResolvePath("Logs"));
    std::FILE* file = std::fopen(platform::ResolvePath(kVoiceOverLogPath).c_str(), "a");
    if (!file)
        return;
    std::fprintf(file, "%s \n", line.c_str());
    std::fclose(file);
}

}  // namespace

std::string EscapeVoiceOverText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c; break;
        }
    }
    return out;
}

void AppendVoiceOverEntry(const std::string& token, const std::wstring& text)
{
    AppendVoiceOverLine("<Element>");
    AppendVoiceOverLine("\t<Token>" + EscapeVoiceOverText(token) + "</Token>");
    AppendVoiceOverLine("\t<Text>" + EscapeVoiceOverText(WideToUtf8(text)) + "</Text>");
    AppendVoiceOverLine("</Element>");
}

void AppendMovieVoiceOver(const CMovieImpl* movie)
{
    if (!movie)
        return;
    for (const CLayer* layer : movie->GetLayers()) {
        if (layer && !layer->m_textToken.empty())
            AppendVoiceOverEntry(layer->m_textToken, Localization::GetText(layer->m_textToken.c_str()));
    }
}
