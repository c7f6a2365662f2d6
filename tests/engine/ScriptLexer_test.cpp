// The resource script language: tokens, value conversions, every parser
// diagnostic word for word, the defaults of each kind, inheritance, Include
// and the recovery after errors.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/ResDesc.h"
#include "engine/resources/hgeResourceManager.h"
#include "engine/resources/resource_lexer.h"
#include "ResourceScriptKit.h"

namespace {

using Token = std::pair<int, std::string>;

std::vector<Token> Tokenize(const std::string& text, int* lines = nullptr)
{
    ScriptLexer lx("t.res", text.c_str());
    std::vector<Token> tokens;
    for (int guard = 0; guard < 100; ++guard) {
        lx.GetToken();
        if (lx.TokenKind() == TOK_END)
            break;
        tokens.emplace_back(lx.TokenKind(), lx.TokenText());
    }
    if (lines)
        *lines = lx.Line();
    return tokens;
}

// ------------------------------------------------------------- tokens --

struct TokenCase {
    const char* name;
    const char* text;
    std::vector<Token> tokens;
};

void PrintTo(const TokenCase& c, std::ostream* os)
{
    *os << c.name;
}

class ScriptLexerTokens : public ::testing::TestWithParam<TokenCase> {};

TEST_P(ScriptLexerTokens, SplitsTheTextAsTheScriptsExpect)
{
    EXPECT_EQ(Tokenize(GetParam().text), GetParam().tokens) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptLexerTokens,
    ::testing::Values(
        // Keywords match as prefixes, whatever follows them.
        TokenCase{"KeywordThenNumber", "Texture1", {{TOK_RES_TEXTURE, "Texture"}, {TOK_NUMBER, "1"}}},
        TokenCase{"ParameterKeywordThenWord", "sprite_bg", {{TOK_PAR_SPRITE, "sprite"}, {TOK_STRING, "_bg"}}},
        TokenCase{"ResourceKeywordThenWord", "Spritefoo", {{TOK_RES_SPRITE, "Sprite"}, {TOK_STRING, "foo"}}},
        TokenCase{"BooleanThenWord", "truex", {{TOK_BOOL, "true"}, {TOK_STRING, "x"}}},
        TokenCase{"QuotedKeepsItWhole", "\"sprite_bg\"", {{TOK_STRING, "sprite_bg"}}},
        // Case matters: the parameter and the resource kind.
        TokenCase{"CaseMatters", "texture Texture", {{TOK_PAR_TEXTURE, "texture"}, {TOK_RES_TEXTURE, "Texture"}}},
        // The longer value keyword is tried before its prefix.
        TokenCase{"LongerValueKeywordsFirst", "ALPHABLEND ALPHAADD ALPHA RECT CIRCLE",
                  {{TOK_VAL_ALPHABLEND, "ALPHABLEND"},
                   {TOK_VAL_ALPHAADD, "ALPHAADD"},
                   {TOK_VAL_ALPHA, "ALPHA"},
                   {TOK_VAL_RECT, "RECT"},
                   {TOK_VAL_CIRCLE, "CIRCLE"}}},
        TokenCase{"OtherKeywords", "min_limit max_limit StringTable SptFolder",
                  {{TOK_PAR_MINLIMIT, "min_limit"},
                   {TOK_PAR_MAXLIMIT, "max_limit"},
                   {TOK_RES_STRTABLE, "StringTable"},
                   {TOK_RES_SPTFOLDER, "SptFolder"}}},
        // Numbers, and numbers running into hexadecimal letters.
        TokenCase{"Numbers", "12 3.5 -4 .5", {{TOK_NUMBER, "12"}, {TOK_NUMBER, "3.5"}, {TOK_NUMBER, "-4"}, {TOK_NUMBER, ".5"}}},
        TokenCase{"ColourCutInPieces", "80FF00FF", {{TOK_STRING, "80FF"}, {TOK_STRING, "00FF"}}},
        TokenCase{"ShortHexPieces", "8F1F", {{TOK_STRING, "8F"}, {TOK_STRING, "1F"}}},
        TokenCase{"ColourStartingWithALetter", "FF00FF00", {{TOK_STRING, "FF00FF00"}}},
        TokenCase{"NumberThenWord", "1x2", {{TOK_NUMBER, "1"}, {TOK_STRING, "x2"}}},
        // Punctuation ends bare words; quotes and semicolons do not.
        TokenCase{"Punctuation", "a=b,c:d{e}f",
                  {{TOK_STRING, "a"},
                   {TOK_EQUALS, "="},
                   {TOK_STRING, "b"},
                   {TOK_COMMA, ","},
                   {TOK_STRING, "c"},
                   {TOK_COLON, ":"},
                   {TOK_STRING, "d"},
                   {TOK_OPENBLOCK, "{"},
                   {TOK_STRING, "e"},
                   {TOK_CLOSEBLOCK, "}"},
                   {TOK_STRING, "f"}}},
        TokenCase{"SemicolonInsideAWord", "a;b \"x\"y", {{TOK_STRING, "a;b"}, {TOK_STRING, "x"}, {TOK_STRING, "y"}}},
        // Quoted strings: no escapes; a line end cuts them short.
        TokenCase{"NoEscapes", "\"a b\\\" c", {{TOK_STRING, "a b\\"}, {TOK_STRING, "c"}}},
        TokenCase{"LineEndCutsAQuote", "\"open\nnext", {{TOK_STRING, "open"}, {TOK_STRING, "next"}}},
        TokenCase{"EmptyQuote", "\"\"", {{TOK_STRING, ""}}},
        // Comments run to the line end.
        TokenCase{"Comments", "; all of this\nTexture ; and this\r\n= ;", {{TOK_RES_TEXTURE, "Texture"}, {TOK_EQUALS, "="}}},
        TokenCase{"Empty", "", {}},
        TokenCase{"OnlyAComment", "  ; only a comment", {}}),
    [](const ::testing::TestParamInfo<TokenCase>& info) { return std::string(info.param.name); });

TEST(ScriptLexer, CountsLinesAndKeepsAnsweringTheEnd)
{
    int lines = 0;
    // The line end that cuts a quoted string short is eaten with it,
    // uncounted.
    Tokenize("a\nb\r\nc ; x\n\"d\n\" e", &lines);
    EXPECT_EQ(lines, 4);

    ScriptLexer lx("t.res", "x");
    lx.GetToken();
    for (int i = 0; i < 3; ++i) {
        lx.GetToken();
        EXPECT_EQ(lx.TokenKind(), TOK_END);
        EXPECT_EQ(lx.TokenText(), "");
    }
}

TEST(ScriptLexer, PutBackMovesBackOverTheTokenText)
{
    ScriptLexer lx("t.res", "Sprite name");
    lx.GetToken();
    lx.PutBack();
    EXPECT_EQ(lx.TokenText(), "Sprite") << "the current token stays until the next read";
    lx.GetToken();
    EXPECT_EQ(lx.TokenKind(), TOK_RES_SPRITE);
    lx.GetToken();
    EXPECT_EQ(lx.TokenText(), "name");

    // A quoted string's text is shorter than what it took from the script:
    // moving back by the text lands inside it.
    ScriptLexer quoted("t.res", "\"abc\" x");
    quoted.GetToken();
    quoted.PutBack();
    quoted.GetToken();
    EXPECT_EQ(quoted.TokenKind(), TOK_STRING);
    EXPECT_EQ(quoted.TokenText(), "bc\"");
}

TEST(ScriptLexer, CutsLongWordsToTheTokenLimitAndReadsPastThem)
{
    const std::string word(300, 'w');
    for (const std::string& text : {word + " next", "\"" + word + "\" next"}) {
        ScriptLexer lx("t.res", text.c_str());
        lx.GetToken();
        EXPECT_EQ(lx.TokenText(), std::string(127, 'w'));
        // Put back, the whole word is read again, never its tail alone.
        lx.PutBack();
        lx.GetToken();
        EXPECT_EQ(lx.TokenText().size(), 127u);
        if (text[0] != '"') {
            lx.GetToken();
            EXPECT_EQ(lx.TokenText(), "next");
        }
    }
    const std::string digits = std::string(200, '7') + "FF x";
    ScriptLexer lx("t.res", digits.c_str());
    lx.GetToken();
    EXPECT_EQ(lx.TokenKind(), TOK_STRING);
    EXPECT_EQ(lx.TokenText(), std::string(127, '7'));
    lx.GetToken();
    EXPECT_EQ(lx.TokenText(), "x");
}

// --------------------------------------------------------- conversions --

struct ValueCase {
    const char* name;
    const char* text;
    uint32_t hex;
    int integer;
    float real;
    bool boolean;
};

void PrintTo(const ValueCase& c, std::ostream* os)
{
    *os << c.name;
}

class ScriptLexerValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ScriptLexerValues, ConvertTheCurrentToken)
{
    const ValueCase& c = GetParam();
    ScriptLexer lx("t.res", c.text);
    lx.GetToken();
    EXPECT_EQ(lx.TokenAsHex(), c.hex) << c.text;
    EXPECT_EQ(lx.TokenAsInt(), c.integer) << c.text;
    EXPECT_FLOAT_EQ(lx.TokenAsFloat(), c.real) << c.text;
    EXPECT_EQ(lx.TokenAsBool(), c.boolean) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptLexerValues,
    ::testing::Values(ValueCase{"Colour", "FFFFFFFF", 0xFFFFFFFFu, 0, 0.0f, false},
                      ValueCase{"LowerCaseColour", "ff00ff00", 0xFF00FF00u, 0, 0.0f, false},
                      ValueCase{"ShortColour", "80FF", 0x80FFu, 80, 80.0f, false},
                      ValueCase{"Digits", "12", 0x12u, 12, 12.0f, false},
                      ValueCase{"Negative", "-2.5", 0xFFFFFFE5u, -2, -2.5f, false},
                      // Letters past F count as 15.
                      ValueCase{"LettersPastF", "\"GZ\"", 0xFFu, 0, 0.0f, false},
                      // A character below '0' spills into the high bits.
                      ValueCase{"Blank", "\" 1\"", 0xFFFFFF01u, 1, 1.0f, false},
                      ValueCase{"True", "true", 0xFFFEu, 0, 0.0f, true},
                      ValueCase{"TrueCapital", "\"True\"", 0xFFFEu, 0, 0.0f, true},
                      ValueCase{"TWord", "\"tx\"", 0xFFu, 0, 0.0f, true},
                      ValueCase{"False", "false", 0xFAEFEu, 0, 0.0f, false},
                      ValueCase{"One", "1", 0x1u, 1, 1.0f, false}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// -------------------------------------------------------- diagnostics --

struct DiagnosticCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> files;  // written before the parse
    const char* log;                                         // everything the parse logs
};

void PrintTo(const DiagnosticCase& c, std::ostream* os)
{
    *os << c.name;
}

class ResourceScriptDiagnostics : public ::testing::TestWithParam<DiagnosticCase> {};

TEST_P(ResourceScriptDiagnostics, LogsExactly)
{
    reskit::ScriptEnv env;
    for (const auto& [path, text] : GetParam().files)
        env.Write(path, text);
    env.ClearLog();
    hgeResourceManager rm("Data/main.res");
    EXPECT_EQ(env.Log(), GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResourceScriptDiagnostics,
    ::testing::Values(
        DiagnosticCase{"TopLevelNotFound", {}, "Script 'Data/main.res' not found.\n"},
        DiagnosticCase{"IncludedNotFound",
                       {{"Data/main.res", "\nInclude \"Data/none.res\""}},
                       "Data/main.res, line 2: Script 'Data/none.res' not found.\n"},
        DiagnosticCase{"IncludeAtTheEnd", {{"Data/main.res", "Include"}}, "Data/main.res, line 1: Script '<EOF>' not found.\n"},
        DiagnosticCase{"IncludesItself",
                       {{"Data/main.res", "Include \"Data/main.res\"\nTexture t { filename = \"a.png\" }"}},
                       "Data/main.res, line 1: Script 'Data/main.res' already has been parsed.\n"},
        DiagnosticCase{"IncludedTwice",
                       {{"Data/main.res", "Include \"Data/sub.res\"\nInclude \"Data/sub.res\""},
                        {"Data/sub.res", "Font f { }"}},
                       "Data/main.res, line 2: Script 'Data/sub.res' already has been parsed.\n"},
        DiagnosticCase{"DuplicateFont",
                       {{"Data/main.res", "Font fnt_a { filename = \"a.fnt\" }\nFont fnt_a { filename = \"b.fnt\" }"}},
                       "Data/main.res, line 2: Resource 'fnt_a' of the same type already has been defined.\n"},
        DiagnosticCase{"DuplicateAcrossAnInclude",
                       {{"Data/main.res", "Include \"Data/sub.res\"\n\nMusic m { }"}, {"Data/sub.res", "Music m { }"}},
                       "Data/main.res, line 3: Resource 'm' of the same type already has been defined.\n"},
        DiagnosticCase{"BaseNotDefined",
                       {{"Data/main.res", "Sprite b : a { }\nFont a { }\nFont c : \"a\" { }"}},
                       "Data/main.res, line 1: Base resource 'a' is not defined.\n"},
        DiagnosticCase{"NoOpeningBrace",
                       {{"Data/main.res", "Sprite a texture = \"x\" }\nTexture t { }"}},
                       "Data/main.res, line 1: Illegal resource syntax, 'texture' found; '{' expected.\n"},
        DiagnosticCase{"NoOpeningBraceAtTheEnd",
                       {{"Data/main.res", "Sprite a : b"}},
                       "Data/main.res, line 1: Base resource 'b' is not defined.\n"
                       "Data/main.res, line 1: Illegal resource syntax, '<EOF>' found; '{' expected.\n"},
        DiagnosticCase{"UnrecognizedStatement",
                       {{"Data/main.res", "foo = 1 { }\nTexture t { }\n}"}},
                       "Data/main.res, line 1: Unrecognized resource specificator 'foo'.\n"
                       "Data/main.res, line 3: Unrecognized resource specificator '}'.\n"},
        DiagnosticCase{"ColourCutInPieces",
                       {{"Data/main.res", "Sprite s {\n  color = 80FF00FF\n}"}},
                       "Data/main.res, line 2: Unsupported resource parameter '00FF'.\n"},
        DiagnosticCase{"ParameterOfAnotherKind",
                       {{"Data/main.res", "Texture t { mesh = 2, 2 filename = \"a.png\" }"}},
                       "Data/main.res, line 1: Unsupported resource parameter 'mesh'.\n"},
        DiagnosticCase{"StringWhereAParameterGoes",
                       {{"Data/main.res", "Sound s { loud 12 resgroup = 1 }"}},
                       "Data/main.res, line 1: Unsupported resource parameter 'loud'.\n"},
        DiagnosticCase{"ClosingBraceMissedBeforeNextStatement",
                       {{"Data/main.res", "Sprite s { rect = 1, 2, 3, 4\nTexture t { }"}},
                       "Data/main.res, line 2: '}' missed, 'Texture' encountered.\n"},
        DiagnosticCase{"ClosingBraceMissedAtTheEnd",
                       {{"Data/main.res", "Sprite s { rect = 1, 2, 3, 4\n"}},
                       "Data/main.res, line 2: '}' missed, '<EOF>' encountered.\n"},
        DiagnosticCase{"UnsupportedFlagValue",
                       {{"Data/main.res", "Sprite s { blendmode = COLORADD, LOOP, ZWRITE }\n"
                                          "Animation a { mode = REVERSE, ALPHA }"}},
                       "Data/main.res, line 1: Unsupported value 'LOOP'.\n"
                       "Data/main.res, line 2: Unsupported value 'ALPHA'.\n"},
        DiagnosticCase{"TextureOverwritten",
                       {{"Data/main.res", "Texture t { filename = \"a.png\" }\n\n"
                                          "Texture t\n{\n  filename = \"b.png\"\n}\n"
                                          "Texture t { filename = \"b.png\" }"}},
                       "TEX_OVERWRITE: Data/main.res, line 3: t\n   old path: a.png\n   new path: b.png\n"},
        DiagnosticCase{"SpriteOverwritten",
                       {{"Data/main.res", "Texture ta { filename = \"a.png\" }\n"
                                          "Texture tb { filename = \"b.png\" }\n"
                                          "Texture tc { filename = \"b.png\" }\n"
                                          "Sprite s { texture = ta }\n"
                                          "Sprite s { texture = tb }\n"
                                          "Sprite s { texture = tc }\n"
                                          "Sprite s { texture = \"c.png\" }\n"
                                          "Sprite s { texture = tb }\n"}},
                       "SPT_OVERWRITE: Data/main.res, line 4: s\n   old path: a.png\n   new path: b.png\n"}),
    [](const ::testing::TestParamInfo<DiagnosticCase>& info) { return std::string(info.param.name); });

TEST(ResourceScriptLog, OverwriteLinesNeedALogFileTheOtherMessagesDoNot)
{
    reskit::ScriptEnv env;
    env.Write("Data/main.res", "Texture t { filename = \"a.png\" }\nTexture t { filename = \"b.png\" }\nFont f { x }");
    // The lexer asks for the log file when it starts: without one, the
    // overwrite check is skipped altogether.
    env.LogOff();
    hgeResourceManager quiet("Data/main.res");
    auto* t = static_cast<RTexture*>(quiet.FindRes(RES_TEXTURE, "t"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->filename, "b.png") << "the later texture replaces the first";

    env.ClearLog();
    hgeResourceManager logged("Data/main.res");
    EXPECT_EQ(env.Log(),
              "TEX_OVERWRITE: Data/main.res, line 1: t\n   old path: a.png\n   new path: b.png\n"
              "Data/main.res, line 3: Unsupported resource parameter 'x'.\n");
}

// ----------------------------------------------------------- contents --

class ResourceScript : public ::testing::Test {
protected:
    // Parses `text` as Data/main.res into the manager.
    void Parse(const std::string& text)
    {
        env.Write("Data/main.res", text);
        env.ClearLog();
        rm.ChangeScript("Data/main.res");
    }
    template <class T>
    T* Entry(int kind, const char* name)
    {
        return static_cast<T*>(rm.FindRes(kind, name));
    }

    reskit::ScriptEnv env;
    hgeResourceManager rm;
};

TEST_F(ResourceScript, EmptyBlocksTakeEachKindsDefaults)
{
    Parse("Resource r {}\nTexture t {}\nSound e {}\nMusic m {}\nStream st {}\nTarget g {}\n"
          "Sprite s {}\nAnimation a {}\nFont f {}\nParticle p {}\nDistortion d {}\nStringTable tab {}");
    EXPECT_EQ(env.Log(), "");

    for (auto [kind, name] : std::vector<std::pair<int, const char*>>{{RES_RESOURCE, "r"},
                                                                      {RES_TEXTURE, "t"},
                                                                      {RES_EFFECT, "e"},
                                                                      {RES_MUSIC, "m"},
                                                                      {RES_STREAM, "st"},
                                                                      {RES_TARGET, "g"},
                                                                      {RES_SPRITE, "s"},
                                                                      {RES_ANIMATION, "a"},
                                                                      {RES_FONT, "f"},
                                                                      {RES_PARTICLE, "p"},
                                                                      {RES_DISTORT, "d"},
                                                                      {RES_STRTABLE, "tab"}}) {
        ResDesc* entry = rm.FindRes(kind, name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->name, name);
        EXPECT_EQ(entry->resgroup, 0) << name;
        EXPECT_EQ(rm.GetResCount(kind), 1u) << name;
    }
    EXPECT_EQ(rm.GetResCount(RES_SCRIPT), 0u) << "the script table is emptied after the parse";

    auto* t = Entry<RTexture>(RES_TEXTURE, "t");
    EXPECT_EQ(t->filename, "");
    EXPECT_FALSE(t->mipmap);
    EXPECT_EQ(Entry<RMusic>(RES_MUSIC, "m")->amplify, 50);
    auto* g = Entry<RTarget>(RES_TARGET, "g");
    EXPECT_EQ(g->width, 256);
    EXPECT_EQ(g->height, 256);
    EXPECT_FALSE(g->zbuffer);

    for (RSprite* s : {Entry<RSprite>(RES_SPRITE, "s"), static_cast<RSprite*>(Entry<RAnimation>(RES_ANIMATION, "a"))}) {
        EXPECT_EQ(s->texname, "");
        EXPECT_EQ(s->tx + s->ty + s->w + s->h + s->hotx + s->hoty, 0.0f);
        EXPECT_EQ(s->blend, 2);
        EXPECT_EQ(s->color, 0xFFFFFFFFu);
        EXPECT_FLOAT_EQ(s->z, 0.5f);
        EXPECT_FALSE(s->bXFlip);
        EXPECT_FALSE(s->bYFlip);
    }
    auto* a = Entry<RAnimation>(RES_ANIMATION, "a");
    EXPECT_EQ(a->frames, 1);
    EXPECT_FLOAT_EQ(a->fps, 12.0f);
    EXPECT_EQ(a->mode, 4);
    EXPECT_EQ(a->delayMin, 0.0f);
    EXPECT_EQ(a->delayMax, 0.0f);

    auto* f = Entry<RFont>(RES_FONT, "f");
    EXPECT_FALSE(f->mipmap);
    EXPECT_EQ(f->blend, 2);
    EXPECT_EQ(f->color, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(f->z, 0.5f);
    EXPECT_FLOAT_EQ(f->scale, 1.0f);
    EXPECT_FLOAT_EQ(f->proportion, 1.0f);
    EXPECT_EQ(f->rotation, 0.0f);
    EXPECT_EQ(f->tracking, 0.0f);
    EXPECT_FLOAT_EQ(f->spacing, 1.0f);

    EXPECT_EQ(Entry<RParticle>(RES_PARTICLE, "p")->spritename, "");
    auto* d = Entry<RDistort>(RES_DISTORT, "d");
    EXPECT_EQ(d->cols, 2);
    EXPECT_EQ(d->rows, 2);
    EXPECT_EQ(d->blend, 2);
    EXPECT_EQ(d->color, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(d->z, 0.5f);
}

TEST_F(ResourceScript, ReadsEveryParameterOfEveryKind)
{
    Parse(R"(; every parameter once
Resource r { filename = "raw.bin" resgroup = 3 }
Texture t { filename = "Data/a.png" mipmap = true resgroup = 1 }
Sound e { filename = "s.ogg" } Stream st { filename = "st.ogg" } StringTable tab { filename = "t.txt" }
Music m { filename = "m.ogg" amplify = 80 }
Target g { size = 512, 128 zbuffer = true }
Sprite s {
  texture = t
  rect = 10, 20, 32, 48
  hotspot = 16, 24
  blendmode = COLORADD, ALPHAADD, ZWRITE
  color = "80FF00FF"
  zorder = 0.25
  flip = true, false
}
Animation a {
  texture = "Data/b.png" rect : 1 : 2 : 3 : 4 frames = 8 fps = 24.5
  mode = REVERSE, PINGPONG, NOLOOP, FORWARD
  min_limit = 0.5 max_limit = 1.5 flip = False, True
}
Font f { filename = "f.fnt" mipmap = true blendmode = COLORADD color = FF102030 zorder = 0.1
  scale = 2 proportion = 0.5 rotation = 0.3 tracking = 1.5 spacing = 1.25 }
Particle p { filename = "p.psi" sprite = "s" }
Distortion d { texture = t rect = 1, 2, 30, 40 mesh = 4, 3 blendmode = NOZWRITE color = 11223344 zorder = 0.75 }
)");
    EXPECT_EQ(env.Log(), "");

    EXPECT_EQ(Entry<RResource>(RES_RESOURCE, "r")->filename, "raw.bin");
    EXPECT_EQ(Entry<RResource>(RES_RESOURCE, "r")->resgroup, 3);
    auto* t = Entry<RTexture>(RES_TEXTURE, "t");
    EXPECT_EQ(t->filename, "Data/a.png");
    EXPECT_TRUE(t->mipmap);
    EXPECT_EQ(t->resgroup, 1);
    EXPECT_EQ(Entry<REffect>(RES_EFFECT, "e")->filename, "s.ogg");
    EXPECT_EQ(Entry<RStream>(RES_STREAM, "st")->filename, "st.ogg");
    EXPECT_EQ(Entry<RStringTable>(RES_STRTABLE, "tab")->filename, "t.txt");
    EXPECT_EQ(Entry<RMusic>(RES_MUSIC, "m")->filename, "m.ogg");
    EXPECT_EQ(Entry<RMusic>(RES_MUSIC, "m")->amplify, 80);
    auto* g = Entry<RTarget>(RES_TARGET, "g");
    EXPECT_EQ(g->width, 512);
    EXPECT_EQ(g->height, 128);
    EXPECT_TRUE(g->zbuffer);

    auto* s = Entry<RSprite>(RES_SPRITE, "s");
    EXPECT_EQ(s->texname, "t");
    EXPECT_EQ(s->tx, 10.0f);
    EXPECT_EQ(s->ty, 20.0f);
    EXPECT_EQ(s->w, 32.0f);
    EXPECT_EQ(s->h, 48.0f);
    EXPECT_EQ(s->hotx, 16.0f);
    EXPECT_EQ(s->hoty, 24.0f);
    EXPECT_EQ(s->blend, 1 | 4) << "COLORADD sets bit 0, ALPHAADD clears bit 1, ZWRITE sets bit 2";
    EXPECT_EQ(s->color, 0x80FF00FFu) << "quoted, the colour is read whole";
    EXPECT_FLOAT_EQ(s->z, 0.25f);
    EXPECT_TRUE(s->bXFlip);
    EXPECT_FALSE(s->bYFlip);

    auto* a = Entry<RAnimation>(RES_ANIMATION, "a");
    EXPECT_EQ(a->texname, "Data/b.png");
    EXPECT_EQ(a->tx, 1.0f);
    EXPECT_EQ(a->ty, 2.0f);
    EXPECT_EQ(a->w, 3.0f);
    EXPECT_EQ(a->h, 4.0f);
    EXPECT_EQ(a->frames, 8);
    EXPECT_FLOAT_EQ(a->fps, 24.5f);
    EXPECT_EQ(a->mode, 2) << "the last mention of each bit wins";
    EXPECT_FLOAT_EQ(a->delayMin, 0.5f);
    EXPECT_FLOAT_EQ(a->delayMax, 1.5f);
    EXPECT_FALSE(a->bXFlip) << "only a leading t or T is true";
    EXPECT_TRUE(a->bYFlip);

    auto* f = Entry<RFont>(RES_FONT, "f");
    EXPECT_EQ(f->filename, "f.fnt");
    EXPECT_TRUE(f->mipmap);
    EXPECT_EQ(f->blend, 3);
    EXPECT_EQ(f->color, 0xFF102030u) << "beginning with a letter, the colour is one word";
    EXPECT_FLOAT_EQ(f->z, 0.1f);
    EXPECT_FLOAT_EQ(f->scale, 2.0f);
    EXPECT_FLOAT_EQ(f->proportion, 0.5f);
    EXPECT_FLOAT_EQ(f->rotation, 0.3f);
    EXPECT_FLOAT_EQ(f->tracking, 1.5f);
    EXPECT_FLOAT_EQ(f->spacing, 1.25f);

    auto* p = Entry<RParticle>(RES_PARTICLE, "p");
    EXPECT_EQ(p->filename, "p.psi");
    EXPECT_EQ(p->spritename, "s");
    auto* d = Entry<RDistort>(RES_DISTORT, "d");
    EXPECT_EQ(d->texname, "t");
    EXPECT_EQ(d->tx, 1.0f);
    EXPECT_EQ(d->ty, 2.0f);
    EXPECT_EQ(d->w, 30.0f);
    EXPECT_EQ(d->h, 40.0f);
    EXPECT_EQ(d->cols, 4);
    EXPECT_EQ(d->rows, 3);
    EXPECT_EQ(d->blend, 2);
    EXPECT_EQ(d->color, 0x11223344u);
    EXPECT_FLOAT_EQ(d->z, 0.75f);
}

TEST_F(ResourceScript, ColoursStartingWithADigitAreCutAtTheirFirstDigitAfterALetter)
{
    Parse("Sprite s { color = 80FF00FF zorder = 0.2 }");
    auto* s = Entry<RSprite>(RES_SPRITE, "s");
    EXPECT_EQ(s->color, 0x80FFu);
    EXPECT_FLOAT_EQ(s->z, 0.2f) << "parsing goes on at the next parameter";
}

TEST_F(ResourceScript, ABlockInheritsEveryParameterOfItsBase)
{
    Parse("Sprite a { texture = t rect = 1, 2, 3, 4 hotspot = 5, 6 blendmode = ZWRITE color = AABBCCDD zorder = 0.9\n"
          "  flip = true, true resgroup = 7 }\n"
          "Sprite b : a { }\n"
          "Sprite c : a { color = 11111111 blendmode = COLORADD }\n"
          "Sprite d : missing { }\n"
          "Animation x { frames = 5 fps = 3 mode = PINGPONG min_limit = 1 max_limit = 2 texture = y }\n"
          "Animation z : x { rect = 9, 9, 9, 9 }\n"
          "Sprite e : x { }\n"
          "Font f1 { filename = \"a.fnt\" scale = 3 tracking = 2 }\n"
          "Font f2 : f1 { filename = \"b.fnt\" }\n"
          "Target g1 { size = 64, 32 zbuffer = true }\n"
          "Target g2 : g1 { }\n");
    EXPECT_EQ(env.Log(),
              "Data/main.res, line 5: Base resource 'missing' is not defined.\n"
              "Data/main.res, line 8: Base resource 'x' is not defined.\n")
        << "a base must be of the block's own kind";

    auto* a = Entry<RSprite>(RES_SPRITE, "a");
    auto* b = Entry<RSprite>(RES_SPRITE, "b");
    EXPECT_EQ(b->name, "b");
    EXPECT_EQ(b->texname, a->texname);
    EXPECT_EQ(b->tx, 1.0f);
    EXPECT_EQ(b->ty, 2.0f);
    EXPECT_EQ(b->w, 3.0f);
    EXPECT_EQ(b->h, 4.0f);
    EXPECT_EQ(b->hotx, 5.0f);
    EXPECT_EQ(b->hoty, 6.0f);
    EXPECT_EQ(b->blend, 6);
    EXPECT_EQ(b->color, 0xAABBCCDDu);
    EXPECT_FLOAT_EQ(b->z, 0.9f);
    EXPECT_TRUE(b->bXFlip);
    EXPECT_TRUE(b->bYFlip);
    EXPECT_EQ(b->resgroup, 7);

    auto* c = Entry<RSprite>(RES_SPRITE, "c");
    EXPECT_EQ(c->color, 0x11111111u);
    EXPECT_EQ(c->blend, 7) << "flags start from the base's value";
    EXPECT_EQ(c->hotx, 5.0f);

    for (const char* name : {"d", "e"}) {
        auto* plain = Entry<RSprite>(RES_SPRITE, name);
        ASSERT_NE(plain, nullptr) << name;
        EXPECT_EQ(plain->texname, "") << name;
        EXPECT_EQ(plain->blend, 2) << name;
        EXPECT_EQ(plain->color, 0xFFFFFFFFu) << name;
    }

    auto* z = Entry<RAnimation>(RES_ANIMATION, "z");
    EXPECT_EQ(z->frames, 5);
    EXPECT_FLOAT_EQ(z->fps, 3.0f);
    EXPECT_EQ(z->mode, 6);
    EXPECT_FLOAT_EQ(z->delayMin, 1.0f);
    EXPECT_FLOAT_EQ(z->delayMax, 2.0f);
    EXPECT_EQ(z->texname, "y");
    EXPECT_EQ(z->tx, 9.0f);

    auto* f2 = Entry<RFont>(RES_FONT, "f2");
    EXPECT_EQ(f2->filename, "b.fnt");
    EXPECT_FLOAT_EQ(f2->scale, 3.0f);
    EXPECT_FLOAT_EQ(f2->tracking, 2.0f);
    auto* g2 = Entry<RTarget>(RES_TARGET, "g2");
    EXPECT_EQ(g2->width, 64);
    EXPECT_EQ(g2->height, 32);
    EXPECT_TRUE(g2->zbuffer);
}

TEST_F(ResourceScript, RedefinedSpritesReplaceRedefinedFontsAreSkipped)
{
    Parse("Sprite s { texture = one }\nSprite s { texture = two }\n"
          "Font f { filename = \"a.fnt\" }\nFont f { filename = \"b.fnt\" scale = 5 }\nTexture t { filename = \"c.png\" }");
    EXPECT_EQ(Entry<RSprite>(RES_SPRITE, "s")->texname, "two");
    EXPECT_EQ(rm.GetResCount(RES_SPRITE), 1u);
    auto* f = Entry<RFont>(RES_FONT, "f");
    EXPECT_EQ(f->filename, "a.fnt");
    EXPECT_FLOAT_EQ(f->scale, 1.0f) << "the whole refused block is skipped";
    EXPECT_NE(Entry<RTexture>(RES_TEXTURE, "t"), nullptr) << "parsing resumes at the next statement";
}

TEST_F(ResourceScript, IncludedScriptsAreReadDepthFirstWhereTheyAreIncluded)
{
    env.Write("Data/sub.res", "Include \"Data/leaf.res\"\nSprite base : leaf { zorder = 0.3 }");
    env.Write("Data/leaf.res", "Sprite leaf { color = 01020304 }\nInclude \"Data/main.res\"");
    Parse("Include \"Data/sub.res\"\nSprite top : base { }\n");
    EXPECT_EQ(env.Log(), "Data/leaf.res, line 2: Script 'Data/main.res' already has been parsed.\n");
    auto* top = Entry<RSprite>(RES_SPRITE, "top");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->color, 0x01020304u);
    EXPECT_FLOAT_EQ(top->z, 0.3f);
    EXPECT_EQ(rm.GetResCount(RES_SCRIPT), 0u);
    EXPECT_EQ(reskit::Counts().loads["Data/sub.res"], 1);

    // Every top-level parse starts with an empty script table.
    env.ClearLog();
    rm.ChangeScript("Data/main.res");
    EXPECT_EQ(env.Log(), "Data/leaf.res, line 2: Script 'Data/main.res' already has been parsed.\n");
    EXPECT_EQ(reskit::Counts().loads["Data/sub.res"], 2);
    EXPECT_EQ(reskit::Counts().freed.size(), reskit::Counts().order.size()) << "every script read is given back";
}

TEST_F(ResourceScript, RecoversAfterEveryKindOfError)
{
    Parse("garbage here\n"
          "Texture t1 : nobase { filename = \"a.png\" bogus = 1 mipmap = true }\n"
          "Sprite s1 name { }\n"
          "Sprite s2 { texture = t1 rect = 1, 2, 3, 4\n"
          "Font f1 { color = 80FF00FF00 scale = 2 }\n"
          "Font f1 { }\n"
          "Animation a1 { frames = 4 mode = LOOP, RECT, PINGPONG }\n");
    EXPECT_EQ(env.Log(),
              "Data/main.res, line 1: Unrecognized resource specificator 'garbage'.\n"
              "Data/main.res, line 2: Base resource 'nobase' is not defined.\n"
              "Data/main.res, line 2: Unsupported resource parameter 'bogus'.\n"
              "Data/main.res, line 3: Illegal resource syntax, 'name' found; '{' expected.\n"
              "Data/main.res, line 5: '}' missed, 'Font' encountered.\n"
              "Data/main.res, line 5: Unsupported resource parameter '00FF'.\n"
              "Data/main.res, line 6: Resource 'f1' of the same type already has been defined.\n"
              "Data/main.res, line 7: Unsupported value 'RECT'.\n");
    auto* t1 = Entry<RTexture>(RES_TEXTURE, "t1");
    ASSERT_NE(t1, nullptr);
    EXPECT_TRUE(t1->mipmap) << "parameters after an unsupported one are read";
    EXPECT_EQ(Entry<RSprite>(RES_SPRITE, "s1"), nullptr);
    auto* s2 = Entry<RSprite>(RES_SPRITE, "s2");
    ASSERT_NE(s2, nullptr) << "a block missing its '}' still adds its entry";
    EXPECT_EQ(s2->h, 4.0f);
    EXPECT_FLOAT_EQ(Entry<RFont>(RES_FONT, "f1")->scale, 2.0f);
    auto* a1 = Entry<RAnimation>(RES_ANIMATION, "a1");
    EXPECT_EQ(a1->frames, 4);
    EXPECT_EQ(a1->mode, 6);
}

TEST_F(ResourceScript, AnEmptyOrCommentOnlyScriptAddsNothing)
{
    for (const char* text : {"", "; nothing but a comment\n\n   ; another\r\n"}) {
        Parse(text);
        EXPECT_EQ(env.Log(), "");
        for (int kind = 0; kind < RES_KIND_COUNT; ++kind)
            EXPECT_EQ(rm.GetResCount(kind), 0u) << kind;
    }
}

}  // namespace
