// What the scene objects tell the player's progress features: achievements,
// the tasks on the map levels, the resources obtained and collected, and the
// extra content. The neutral answers are those of a game without them
// (nothing granted, nothing collected).
//
// Main thread.
#pragma once

#include <string>

class ProgressFeatures {
public:
    virtual ~ProgressFeatures() = default;

    // Grants an achievement and stores its progress with the player; false when refused.
    virtual bool GrantAchievement(const char* name) { (void)name; return false; }
    // Marks (or unmarks) a game as a task on the map levels.
    virtual void MarkGameTask(const char* game, bool mark) { (void)game, (void)mark; }
    // The achievement manager hears of added resources (a comma list).
    virtual void ResourcesAdded(const std::string& list) { (void)list; }
    // The dialogs that show an obtained resource.
    virtual void ResourceObtained(const std::string& name, int count, bool countGiven) { (void)name, (void)count, (void)countGiven; }
    // The extra content manager opens content.
    virtual void OpenExtraContent(const std::string& name, int count) { (void)name, (void)count; }
    // The map levels or the collection dialogs take the name.
    virtual bool IsCollectibleResource(const std::string& name) { (void)name; return false; }
};
