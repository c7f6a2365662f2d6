// The automatic test's voice-over list "Logs/vo.xml": one entry per movie
// layer that carries a text token, with the token and its localised text,
// for the testers who check the recorded voices against the texts.
//
// Called by the main-menu scene for its intro movie and by world objects
// whose movie stops, only under the automatic test. Each line is appended
// on its own (the folder "Logs" is made when missing); a line that cannot
// be written is skipped. Texts are escaped, so any token or text leaves a
// well-formed list. Main thread only.
#pragma once

#include <string>

class CMovieImpl;

// Appends "<Element>", "\t<Token>...</Token>", "\t<Text>...</Text>" and
// "</Element>", each line followed by " \n".
void AppendVoiceOverEntry(const std::string& token, const std::wstring& text);
// One entry for each layer of the movie that carries a text token, in
// layer order, with the token's localised text. Nothing for no movie.
void AppendMovieVoiceOver(const CMovieImpl* movie);

// The text with '&', '<' and '>' written as XML entities.
std::string EscapeVoiceOverText(const std::string& text);

constexpr const char* kVoiceOverLogPath = "Logs/vo.xml";
