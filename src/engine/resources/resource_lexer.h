// The tokenizer of resource scripts (".res").
//
// One lexer reads one script text: it hands the parser one token at a time
// (numbers, strings, booleans, punctuation and the keyword table below),
// converts the current token to the value types the parameters need, and
// posts parse errors with the script name and line to the engine log.
//
// Owned by the script parser for the time one script is parsed; the text it
// reads belongs to the caller and must outlive it. Main thread only.
#pragma once

#include <cstdint>
#include <string>

class HGE;

// Token kinds. A keyword token's kind is its keyword's code.
enum ScriptTokenKind : int {
    TOK_END = 1,
    TOK_NUMBER = 2,
    TOK_STRING = 3,
    TOK_BOOL = 4,

    TOK_EQUALS = 5,
    TOK_COLON = 6,
    TOK_COMMA = 7,
    TOK_OPENBLOCK = 8,
    TOK_CLOSEBLOCK = 9,

    // Statement keywords; the resource kind of a block is its code - 11.
    TOK_RES_INCLUDE = 11,
    TOK_RES_RESOURCE = 12,
    TOK_RES_TEXTURE = 13,
    TOK_RES_SOUND = 14,
    TOK_RES_MUSIC = 15,
    TOK_RES_STREAM = 16,
    TOK_RES_TARGET = 17,
    TOK_RES_SPRITE = 18,
    TOK_RES_ANIMATION = 19,
    TOK_RES_FONT = 20,
    TOK_RES_PARTICLE = 21,
    TOK_RES_DISTORTION = 22,
    TOK_RES_STRTABLE = 23,
    TOK_RES_SPTFOLDER = 24,

    // Parameter keywords.
    TOK_PAR_PATH = 27,
    TOK_PAR_FILENAME = 28,
    TOK_PAR_RESGROUP = 29,
    TOK_PAR_MIPMAP = 30,
    TOK_PAR_AMPLIFY = 31,
    TOK_PAR_SIZE = 32,
    TOK_PAR_ZBUFFER = 33,
    TOK_PAR_TEXTURE = 34,
    TOK_PAR_RECT = 35,
    TOK_PAR_HOTSPOT = 36,
    TOK_PAR_BLENDMODE = 37,
    TOK_PAR_COLOR = 38,
    TOK_PAR_ZORDER = 39,
    TOK_PAR_FLIP = 40,
    TOK_PAR_SCALE = 41,
    TOK_PAR_PROPORTION = 42,
    TOK_PAR_ROTATION = 43,
    TOK_PAR_FRAMES = 44,
    TOK_PAR_FPS = 45,
    TOK_PAR_MODE = 46,
    TOK_PAR_TRACKING = 47,
    TOK_PAR_SPACING = 48,
    TOK_PAR_SPRITE = 49,
    TOK_PAR_MESH = 50,
    TOK_PAR_MINLIMIT = 51,
    TOK_PAR_MAXLIMIT = 52,

    // Value keywords of the flag lists.
    TOK_VAL_COLORMUL = 55,
    TOK_VAL_COLORADD = 56,
    TOK_VAL_ALPHABLEND = 57,
    TOK_VAL_ALPHAADD = 58,
    TOK_VAL_ZWRITE = 59,
    TOK_VAL_NOZWRITE = 60,
    TOK_VAL_FORWARD = 61,
    TOK_VAL_REVERSE = 62,
    TOK_VAL_PINGPONG = 63,
    TOK_VAL_NOPINGPONG = 64,
    TOK_VAL_LOOP = 65,
    TOK_VAL_NOLOOP = 66,
    TOK_VAL_CIRCLE = 67,
    TOK_VAL_RECT = 68,
    TOK_VAL_ALPHA = 69,
};

// Statement keywords, "Include" included.
inline bool IsResourceToken(int kind)
{
    return kind >= TOK_RES_INCLUDE && kind <= TOK_RES_SPTFOLDER;
}
inline bool IsParameterToken(int kind)
{
    return kind >= TOK_PAR_PATH && kind <= TOK_PAR_MAXLIMIT;
}

class ScriptLexer {
public:
    // The longest token text; longer words are cut to it.
    static constexpr size_t kMaxTokenLength = 127;

    // Reads `text` (NUL-terminated); `scriptName` names the script in
    // messages. Takes an engine reference for its lifetime.
    ScriptLexer(const char* scriptName, const char* text);
    ~ScriptLexer();
    ScriptLexer(const ScriptLexer&) = delete;
    ScriptLexer& operator=(const ScriptLexer&) = delete;

    // Reads the next token into the current token.
    void GetToken();
    // Moves the read position back over the current token's text; the
    // current token stays as it is until the next read.
    void PutBack();

    int TokenKind() const { return m_kind; }
    const std::string& TokenText() const { return m_text; }

    bool TokenAsBool() const;
    uint32_t TokenAsHex() const;
    int TokenAsInt() const;
    float TokenAsFloat() const;

    // Logs "<script>, line <n>: <before>'<token text>'<after>".
    void PostError(const char* before, const char* after) const;

    const std::string& ScriptName() const { return m_scriptName; }
    int Line() const { return m_line; }
    // The engine has a log file: the overwrite diagnostics are wanted.
    bool LogEnabled() const { return m_logEnabled; }
    HGE* Engine() const { return m_hge; }

private:
    void Take(const char* from, const char* to);

    HGE* m_hge;
    std::string m_scriptName;
    const char* m_begin;
    const char* m_pos;
    int m_line = 1;
    bool m_logEnabled = false;

    int m_kind = TOK_END;
    std::string m_text;
    // Characters of the script the text was taken from; differs from the
    // text's length only for a word cut to kMaxTokenLength.
    size_t m_span = 0;
};
