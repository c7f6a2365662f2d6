#include "objects/names/FixedControlNames.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/core/hge.h"

float ReadAnimationTimeParam(std::string_view paramName, const std::string& text)
{
    const char* begin = text.c_str();
    while (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r')
        ++begin;
    if (*begin == '\0')
        return 0.0f;
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(begin, &end);
    const char* problem = nullptr;
    if (end == begin)
        problem = "is not a number";
    else if (errno == ERANGE && (std::isinf(value) || value == 0.0f))
        problem = "is out of range";
    if (!problem)
        return value;
    if (HGE* hge = g_pHGE)
        hge->System_Log("Parameter \"%.*s\": \"%s\" %s, using 0", static_cast<int>(paramName.size()),
                        paramName.data(), text.c_str(), problem);
    return 0.0f;
}
