#include "game/MenuReturn.h"

int MenuReturnCode = 0;
std::vector<std::string> DialogsToReopen;
