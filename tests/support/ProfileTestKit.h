// Profiles for tests: a current profile held by the profile manager, and
// clearing every profile again.
#pragma once

#include <string>

class Profile;

namespace test {

// Makes (or replaces) a profile of that name in the manager and makes it
// current; the reference stays valid until the profiles are cleared.
Profile& UseProfile(const std::wstring& name = L"Tester");
// Forgets every profile (the files stay).
void ClearProfiles();

}  // namespace test
