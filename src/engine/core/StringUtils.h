// Text helpers shared by the whole game: printf-style formatting into
// rotating buffers, splitting parameter strings and reading points, and the
// conversions between UTF-8, wide text and the ANSI code page.
//
// Wide text: a `std::wstring` holds UTF-16 code units, one unit per
// `wchar_t`, with characters beyond U+FFFF as surrogate pairs, exactly as
// the game's wide text has always been. So length(), indexing, comparison
// and map order are the UTF-16 ones, per-unit lower-casing works unit by
// unit, and limits counted in UTF-16 units are plain size() checks. Build
// wide text with Utf8ToWide (or from literals inside U+0000..U+FFFF);
// WideToUtf8 also accepts a whole code point in one unit, so a stray
// literal outside that range still converts.
//
// The ANSI code page is UTF-8 here: the system calls that wanted it on
// Windows take UTF-8 on this platform.
//
// Conversions cut their result at 4095 units or bytes, as the fixed
// buffers of stored texts always have (a profile name written to the save,
// localised texts); every cut is written to the engine log, so long texts
// do not vanish unnoticed (while the engine is up).
//
// The conversions and splitters are pure and safe on any thread. The
// format buffers are shared and unguarded: FormatString and FormatStringW
// belong to the main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct hgeVector;

// ------------------------------------------------------------------ log --

// Writes a printf-style line (cut at 511 bytes) to the engine log while the
// engine is up; nothing otherwise. Safe on the loading thread.
void LogDataLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

// ------------------------------------------------------------ formatting --

// Formats into the next of 16 narrow buffers of 4096 bytes and answers it;
// longer results are cut to 4095 bytes. The text stays valid until 16 more
// calls of FormatString have been made: callers that keep it copy it.
const char* FormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same with 16 wide buffers of 4096 units. Numbers use a point as the
// decimal separator. Narrow arguments (%s, %hs) must be ASCII: pass other
// text as wide text (%ls). A result longer than 4095 units is cut there and
// the cut is logged.
const wchar_t* FormatStringW(const wchar_t* format, ...);

// -------------------------------------------------------- parameter text --

// Appends the pieces of `text` split at any of the delimiter characters
// (a null or empty set splits nothing) to `pieces`, which is not cleared.
// With `removeWhiteSpace`, every space, tab, line feed, carriage return,
// vertical tab and form feed is removed first. A delimiter at the start or
// right after another adds no piece; the rest after the last delimiter is
// always added: "a|b|" gives "a", "b", ""; "a||b" gives "a", "b"; an empty
// text gives one empty piece.
void SplitParamString(const std::string& text, const char* delimiters, std::vector<std::string>& pieces,
                      bool removeWhiteSpace);
// The non-empty pieces of `text` split at any of the delimiter bytes, white
// space removed first (as SplitParamString removes it): " a | |b|" gives
// "a", "b"; an empty or blank text gives none.
std::vector<std::string> SplitNonEmpty(const std::string& text, const char* delimiters);
// Appends the pieces of `text` split at any of the delimiter bytes (null or
// empty: none) to `out`, which is not cleared. The same rule as
// SplitParamString without white-space removal: "a||b" gives "a", "b";
// "|a" gives "a"; "a|b|" gives "a", "b", ""; "|||" and "" give one empty
// piece. Lists whose empty last item means nothing filter it themselves.
void SplitString(std::vector<std::string>& out, const std::string& text, const char* delimiters);
// A yes/no parameter text: false only for null, "", "0" and exactly
// "false", "False" or "FALSE"; everything else ("no", "fAlse", "00",
// " 0") is true.
bool StringToBool(const char* text);
// Appends "0x" and eight upper-case hexadecimal digits of `value`, zero
// padded ("0x00AB12CD"): always ten characters. Element paths pass a
// pointer's low 32 bits.
void AppendHexAddress(uint32_t value, std::string& text);
// The value of a hexadecimal digit (either case), -1 for any other
// character.
int HexDigitValue(wchar_t c);
// Appends every non-empty piece of `text` split at any of the delimiter
// characters as its leading base-10 integer (0 when it starts with none):
// "3|x|-2a" gives 3, 0, -2; "1||2" gives 1, 2. `values` is not cleared.
void SplitToInts(const std::string& text, const char* delimiters, std::vector<int>& values);
// The name before its last dot: "a.b.ogg" gives "a.b"; a name without a
// dot (or an empty one) gives an empty text.
std::string StripExtension(const std::string& name);
// (baseX + first number, baseY + second number) when `text` splits (rule
// above, no white-space removal) into two or more pieces, each read as a
// C number from its start (0 when it starts with none); later pieces are
// ignored. Fewer than two pieces give (baseX, baseY).
hgeVector ParsePointString(const std::string& text, const char* delimiters, float baseX, float baseY);
// Splits `text` at the outer delimiters with white space removed and
// appends one point per piece, read by ParsePointString with the inner
// delimiters from (0, 0): "10x20 | 30x40" gives (10, 20), (30, 40); an
// empty text gives one point (0, 0). `points` is not cleared.
void ParsePointList(const std::string& text, const char* outerDelimiters, const char* innerDelimiters,
                    std::vector<hgeVector>& points);

// The older, position-keeping split used by mesh files: empty items stay,
// so item positions hold ("a||b" gives "a", "", "b"); an empty text gives
// no items.
std::vector<std::string> SplitParamString(const std::string& text, const std::string& delimiters,
                                          bool removeWhiteSpace);
// "A" delimiter "B" gives (base.x + atof(A), base.y + atof(B)), items as
// the position-keeping split above makes them ("x5" is (base.x, base.y +
// 5)); fewer than two items give the base point.
hgeVector ParsePointString(const std::string& text, const std::string& delimiter, const hgeVector& base);

// ----------------------------------------------------------- conversions --

// Longest result of a conversion, in UTF-16 units or bytes.
inline constexpr size_t kMaxConvertedLength = 4095;

// UTF-8 to wide text (UTF-16 units); invalid bytes become U+FFFD. The
// result ends at the first zero and holds at most 4095 units (never half
// a surrogate pair). Always true.
bool Utf8ToWide(const std::string& source, std::wstring& destination);
// Wide text to UTF-8; lone surrogates become U+FFFD. The result ends at the
// first zero and holds at most 4095 bytes (never half a character). Always
// true.
bool WideToUtf8(const std::wstring& source, std::string& destination);
// Appends one code point as UTF-8; surrogates and values past U+10FFFF
// become U+FFFD. The game's one UTF-8 encoder.
void AppendUtf8(std::string& out, uint32_t codePoint);
// Value-returning forms of the two above, same rules.
std::wstring Utf8ToWide(const std::string& text);
std::string WideToUtf8(const std::wstring& text);

// A zero-terminated UTF-8 text to the ANSI code page, through wide text
// (4095 units, then 4095 bytes). `maxLength` is the room the caller has,
// terminator included, as for a buffer of that many bytes: the result holds
// at most maxLength - 1 bytes, cut at a character boundary (the cut is
// logged). False, with the destination unchanged, for a null source or
// destination or a maxLength below 1.
bool Utf8ToAnsi(const char* source, std::string* destination, int maxLength);
// An empty source gives an empty result; otherwise Utf8ToAnsi with room for
// 512 bytes. Always true.
bool Utf8StringToAnsi(const std::string& source, std::string& destination);
