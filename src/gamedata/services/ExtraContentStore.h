// The extra content's part of a profile: read when a profile is chosen and
// written into a fresh one. The extra content manager answers; with nobody
// bound a profile has no extra content part.
//
// Main thread.
#pragma once

class Profile;

class ExtraContentStore {
public:
    virtual ~ExtraContentStore() = default;

    virtual void LoadFromProfile(Profile* profile) { (void)profile; }
    virtual void SaveToProfile(Profile* profile) { (void)profile; }
};
