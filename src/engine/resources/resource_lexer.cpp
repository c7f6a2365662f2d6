#include "engine/resources/resource_lexer.h"

#include <cstdlib>

#include "engine/core/hge.h"

namespace {

struct Keyword {
    const char* text;
    int kind;
};

// Tried in this order; a keyword matches whenever the text starts with it,
// whatever follows, so a longer keyword must come before a shorter one that
// is its prefix ("ALPHABLEND" before "ALPHA").
constexpr Keyword kKeywords[] = {
    {"=", TOK_EQUALS},
    {":", TOK_COLON},
    {",", TOK_COMMA},
    {"{", TOK_OPENBLOCK},
    {"}", TOK_CLOSEBLOCK},
    {"true", TOK_BOOL},
    {"false", TOK_BOOL},

    {"Include", TOK_RES_INCLUDE},
    {"Resource", TOK_RES_RESOURCE},
    {"Texture", TOK_RES_TEXTURE},
    {"Sound", TOK_RES_SOUND},
    {"Music", TOK_RES_MUSIC},
    {"Stream", TOK_RES_STREAM},
    {"Target", TOK_RES_TARGET},
    {"Sprite", TOK_RES_SPRITE},
    {"Animation", TOK_RES_ANIMATION},
    {"Font", TOK_RES_FONT},
    {"Particle", TOK_RES_PARTICLE},
    {"Distortion", TOK_RES_DISTORTION},
    {"StringTable", TOK_RES_STRTABLE},
    {"SptFolder", TOK_RES_SPTFOLDER},

    {"path", TOK_PAR_PATH},
    {"filename", TOK_PAR_FILENAME},
    {"resgroup", TOK_PAR_RESGROUP},
    {"mipmap", TOK_PAR_MIPMAP},
    {"amplify", TOK_PAR_AMPLIFY},
    {"size", TOK_PAR_SIZE},
    {"zbuffer", TOK_PAR_ZBUFFER},
    {"texture", TOK_PAR_TEXTURE},
    {"rect", TOK_PAR_RECT},
    {"hotspot", TOK_PAR_HOTSPOT},
    {"blendmode", TOK_PAR_BLENDMODE},
    {"color", TOK_PAR_COLOR},
    {"zorder", TOK_PAR_ZORDER},
    {"flip", TOK_PAR_FLIP},
    {"scale", TOK_PAR_SCALE},
    {"proportion", TOK_PAR_PROPORTION},
    {"rotation", TOK_PAR_ROTATION},
    {"frames", TOK_PAR_FRAMES},
    {"fps", TOK_PAR_FPS},
    {"mode", TOK_PAR_MODE},
    {"tracking", TOK_PAR_TRACKING},
    {"spacing", TOK_PAR_SPACING},
    {"sprite", TOK_PAR_SPRITE},
    {"mesh", TOK_PAR_MESH},
    {"min_limit", TOK_PAR_MINLIMIT},
    {"max_limit", TOK_PAR_MAXLIMIT},

    {"COLORMUL", TOK_VAL_COLORMUL},
    {"COLORADD", TOK_VAL_COLORADD},
    {"ALPHABLEND", TOK_VAL_ALPHABLEND},
    {"ALPHAADD", TOK_VAL_ALPHAADD},
    {"ZWRITE", TOK_VAL_ZWRITE},
    {"NOZWRITE", TOK_VAL_NOZWRITE},
    {"FORWARD", TOK_VAL_FORWARD},
    {"REVERSE", TOK_VAL_REVERSE},
    {"PINGPONG", TOK_VAL_PINGPONG},
    {"NOPINGPONG", TOK_VAL_NOPINGPONG},
    {"LOOP", TOK_VAL_LOOP},
    {"NOLOOP", TOK_VAL_NOLOOP},
    {"CIRCLE", TOK_VAL_CIRCLE},
    {"RECT", TOK_VAL_RECT},
    {"ALPHA", TOK_VAL_ALPHA},
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsHexLetter(char c)
{
    return (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool EndsBareWord(char c)
{
    switch (c) {
    case '\0':
    case ' ':
    case '\t':
    case '\n':
    case '\r':
    case ',':
    case '=':
    case '{':
    case '}':
    case ':':
        return true;
    default:
        return false;
    }
}

// Length of the keyword at p, 0 when it does not start there.
size_t MatchKeyword(const char* p, const char* keyword)
{
    size_t n = 0;
    while (keyword[n]) {
        if (p[n] != keyword[n])
            return 0;
        ++n;
    }
    return n;
}

}  // namespace

ScriptLexer::ScriptLexer(const char* scriptName, const char* text)
    : m_hge(HGE::Create(HGE_VERSION)),
      m_scriptName(scriptName ? scriptName : ""),
      m_begin(text ? text : ""),
      m_pos(m_begin)
{
    const char* log = m_hge ? m_hge->System_GetStateString(HGE_LOGFILE) : nullptr;
    m_logEnabled = log && *log;
    m_text.reserve(kMaxTokenLength + 1);
}

ScriptLexer::~ScriptLexer()
{
    if (m_hge)
        m_hge->Release();
}

void ScriptLexer::Take(const char* from, const char* to)
{
    // A word longer than the token limit still ends where it ends in the
    // script; only its text is cut.
    const size_t n = static_cast<size_t>(to - from);
    m_text.assign(from, n < kMaxTokenLength ? n : kMaxTokenLength);
    m_span = n;
}

void ScriptLexer::GetToken()
{
    // White space, line ends and comments.
    for (;;) {
        const char c = *m_pos;
        if (c == ' ' || c == '\t' || c == '\r') {
            ++m_pos;
        } else if (c == '\n') {
            ++m_pos;
            ++m_line;
        } else if (c == ';') {
            while (*m_pos && *m_pos != '\n' && *m_pos != '\r')
                ++m_pos;
        } else {
            break;
        }
    }

    const char c = *m_pos;
    if (c == '\0') {
        m_kind = TOK_END;
        m_text.clear();
        m_span = 0;
        return;
    }

    // A number, unless hexadecimal letters follow its digits: then the
    // token is a string (colours such as 80FF).
    if (IsDigit(c) || c == '.' || c == '-') {
        const char* start = m_pos;
        while (IsDigit(*m_pos) || *m_pos == '.' || *m_pos == '-')
            ++m_pos;
        m_kind = TOK_NUMBER;
        if (IsHexLetter(*m_pos)) {
            m_kind = TOK_STRING;
            while (IsHexLetter(*m_pos))
                ++m_pos;
        }
        Take(start, m_pos);
        return;
    }

    // A quoted string: no escapes; a line end cuts it short and is eaten
    // like the closing quote.
    if (c == '"') {
        const char* start = ++m_pos;
        while (*m_pos && *m_pos != '"' && *m_pos != '\n' && *m_pos != '\r')
            ++m_pos;
        Take(start, m_pos);
        if (*m_pos)
            ++m_pos;
        m_kind = TOK_STRING;
        return;
    }

    for (const Keyword& keyword : kKeywords) {
        if (const size_t n = MatchKeyword(m_pos, keyword.text)) {
            Take(m_pos, m_pos + n);
            m_pos += n;
            m_kind = keyword.kind;
            return;
        }
    }

    const char* start = m_pos;
    while (!EndsBareWord(*m_pos))
        ++m_pos;
    Take(start, m_pos);
    m_kind = TOK_STRING;
}

void ScriptLexer::PutBack()
{
    const size_t back = static_cast<size_t>(m_pos - m_begin);
    m_pos -= m_span < back ? m_span : back;
}

bool ScriptLexer::TokenAsBool() const
{
    return !m_text.empty() && (m_text[0] == 't' || m_text[0] == 'T');
}

uint32_t ScriptLexer::TokenAsHex() const
{
    // Every character counts as a digit: letters past F saturate at 15 and
    // characters below '0' give negative digits that spill into the high
    // bits, all in the 8-bit arithmetic the colours were always read with.
    uint32_t value = 0;
    for (const char ch : m_text) {
        auto c = static_cast<int8_t>(ch);
        if (c >= 'a')
            c = static_cast<int8_t>(c - 39);
        if (c >= 'A')
            c = static_cast<int8_t>(c - 7);
        c = static_cast<int8_t>(c - '0');
        if (c > 15)
            c = 15;
        value = (value << 4) | static_cast<uint32_t>(static_cast<int32_t>(c));
    }
    return value;
}

int ScriptLexer::TokenAsInt() const
{
    return std::atoi(m_text.c_str());
}

float ScriptLexer::TokenAsFloat() const
{
    return static_cast<float>(std::atof(m_text.c_str()));
}

void ScriptLexer::PostError(const char* before, const char* after) const
{
    if (!m_hge)
        return;
    m_hge->System_Log("%s, line %d: %s'%s'%s", m_scriptName.c_str(), m_line, before,
                      m_text.empty() ? "<EOF>" : m_text.c_str(), after);
}
