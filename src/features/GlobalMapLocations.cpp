#include "features/GlobalMapLocations.h"

namespace {

std::vector<std::string>& Levels()
{
    static std::vector<std::string> levels;
    return levels;
}

}  // namespace

void GlobalMapLocations::SetLevels(const std::vector<std::string>& levels)
{
    Levels() = levels;
}

const std::vector<std::string>& GlobalMapLocations::GetLevels()
{
    return Levels();
}

std::string GlobalMapLocations::GetPreviousLevel(const std::string& level)
{
    const std::vector<std::string>& levels = Levels();
    // Searched from the end, as the map's own lookup does.
    for (size_t i = levels.size(); i-- > 0;) {
        if (levels[i] == level) {
            return i > 0 ? levels[i - 1] : std::string();
        }
    }
    return {};
}
