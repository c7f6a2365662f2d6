// The number readers and the float writer behind the binding layer's text
// converters and the store lookups, shared so both read numbers alike.
//
// Pure functions; any thread. Classic "." decimals whatever the locale.
#pragma once

#include <string>

namespace xmltext {

// Leading blanks, an optional sign, then digits up to the first other
// character; no digits give 0; clamped to the 32-bit limits. Null gives 0.
int ParseInt(const char* text);
// The same for unsigned values; a "-" wraps around, too large gives the
// maximum.
unsigned int ParseUnsigned(const char* text);
// Leading blanks, an optional sign, digits with an optional "." and an
// optional exponent, up to the first other character; no number gives 0.
double ParseDouble(const char* text);
// The standard streams' default output of a float or double: 6 significant
// digits, exponent form below 1e-4 and from 1e6 on ("1.23457e+06").
std::string FormatGeneral6(double value);

}  // namespace xmltext
