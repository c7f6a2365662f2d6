// The world-object registry: every world object of the running games, their
// descriptions and scene fields, and the conditions that scene objects wait
// for (an item leaving the inventory, a resource changing, ...).
//
// For now the least form: no world objects are registered yet, so the
// conditions handed in are kept in order in a pending list, which the
// scene objects will consume once they exist (and tests read); and the
// busy count stands for the world objects whose busy flag is set.
//
// One process-wide registry; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DescriptionCache;
class GlobalObjects;
class InventorySettings;
struct THidingObjectDesc;

class CWorldObjectRegistry {
public:
    // A condition handed to the waiting scene objects.
    struct PendingCall {
        int kind = 0;
        std::string name;
        std::string text;
        bool operator==(const PendingCall&) const = default;
    };

    // Hands a condition of that kind to the waiting conditions (kind 20: an
    // inventory item of that name was removed).
    static void AddTimedCall(int kind, const std::string& name, const std::string& text);
    // Hands (kind, name, value as decimal text) to the condition triggers
    // (kind 19: a resource changed to that count).
    static void NotifyCondition(int kind, const std::string& name, int32_t value);

    // True while any registered world object is busy; the profile's game
    // state is not stored then.
    static bool IsBusy();
    // World objects report their busy flag here (one up per busy object).
    static void SetBusyCount(int count);

    // The conditions handed in and not consumed yet, oldest first.
    static const std::vector<PendingCall>& GetPendingCalls();
    // Takes every pending condition out (the consumer's step).
    static std::vector<PendingCall> TakePendingCalls();
    // Forgets everything (scene change, tests).
    static void Clear();

    // The registry's companions: object descriptions (with the resource
    // script of their sprites), global objects, inventory settings.
    static DescriptionCache& GetDescriptionCache();
    static GlobalObjects& GetGlobalObjects();
    static InventorySettings& GetInventorySettings();
    // The description of an object name (null name: null), or of a type.
    static THidingObjectDesc* FindDescription(const char* name);
    static THidingObjectDesc* FindDescription2(const std::string& type);
};
