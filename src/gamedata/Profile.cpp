#include "gamedata/Profile.h"

void Profile::Save()
{
}

void ApplyProfileSettings(Profile* profile)
{
    (void)profile;
}
