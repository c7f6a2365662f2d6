#include "objects/XmlNumberText.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace xmltext {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Skips blanks and a sign; the magnitude of the digits that follow, capped
// just above the 32-bit range. False when no digit follows.
bool ReadMagnitude(const char* text, bool* negative, uint64_t* magnitude)
{
    while (IsBlank(*text))
        ++text;
    *negative = false;
    if (*text == '+' || *text == '-') {
        *negative = *text == '-';
        ++text;
    }
    if (!IsDigit(*text))
        return false;
    uint64_t m = 0;
    for (; IsDigit(*text); ++text) {
        if (m <= (uint64_t(1) << 33))
            m = m * 10 + static_cast<uint64_t>(*text - '0');
    }
    *magnitude = m;
    return true;
}

}  // namespace

int ParseInt(const char* text)
{
    bool negative = false;
    uint64_t m = 0;
    if (!text || !ReadMagnitude(text, &negative, &m))
        return 0;
    if (negative)
        return m >= uint64_t(1) << 31 ? INT_MIN : -static_cast<int>(m);
    return m > static_cast<uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(m);
}

unsigned int ParseUnsigned(const char* text)
{
    bool negative = false;
    uint64_t m = 0;
    if (!text || !ReadMagnitude(text, &negative, &m))
        return 0;
    if (m > UINT_MAX)
        return UINT_MAX;
    unsigned int v = static_cast<unsigned int>(m);
    return negative ? 0u - v : v;
}

double ParseDouble(const char* text)
{
    if (!text)
        return 0.0;
    while (IsBlank(*text))
        ++text;
    const char* p = text;
    if (*p == '+') {
        ++p;
        if (*p == '+' || *p == '-')
            return 0.0;
    }
    const char* end = p;
    while (*end)
        ++end;
    double value = 0.0;
    auto r = std::from_chars(p, end, value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range)
        return std::strtod(text, nullptr);  // infinity or the underflowed value, as the C library gives
    if (r.ec != std::errc())
        return 0.0;
    return value;
}

std::string FormatGeneral6(double value)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::general, 6);
    return std::string(buf, r.ptr);
}

}  // namespace xmltext
