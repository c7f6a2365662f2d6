#include "engine/core/DebugStrings.h"

std::wstring ToLowerCopyW(const std::wstring& text)
{
    // Spelled out rather than through towlower/tolower so that no locale,
    // and no unit outside A..Z, can change a name.
    std::wstring lower = text;
    for (wchar_t& unit : lower) {
        if (unit >= L'A' && unit <= L'Z') {
            unit = static_cast<wchar_t>(unit - L'A' + L'a');
        }
    }
    return lower;
}
