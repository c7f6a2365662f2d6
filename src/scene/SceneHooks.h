// What the scene objects ask of the layers above them: the game flow, the
// GUI and the hidden-object scene live higher up and fill these slots at
// start-up. A null slot answers as a game with nothing running would (no
// fade held, no scene zoom, no GUI target, no inventory on screen, no
// inventory settings, no scene root).
//
// Main thread.
#pragma once

#include <string>

#include "engine/geometry/hgeVector.h"

class BaseObject;
class CBaseGui;
class hgeSprite;
struct TParam;
struct TweensPool;

// One slot of the inventory strip as the flights see it.
struct InventorySlotInfo {
    hgeVector position;  // the point of the slot on screen that flights aim at and icons stand on
    float width = 0.0f;  // every slot's size
    float height = 0.0f;
    int alpha = 255;     // the strip's own opacity while it fades in or out
};
class hgeResourceManager;
class CWorldObject;
class HintGui;
class SceneGame;

struct SceneHooks {
    // True while a clearing screen fade must stay where it is: the game
    // flow is switching scenes behind the black.
    bool (*holdScreenFade)() = nullptr;
    // The hidden-object scene's zoom: true while it is active, with its
    // scale and zoom centre.
    bool (*getSceneZoom)(hgeVector* scale, hgeVector* centre) = nullptr;
    // The centre of a GUI element on screen (its position with its
    // parents plus half its size); false when it has none.
    bool (*getGuiElementCentre)(const CBaseGui* element, hgeVector* centre) = nullptr;

    // The inventory strip of the toolbar panel (or of the right menu) and
    // its slot `slot`; false while no inventory is on screen.
    bool (*getInventorySlot)(int slot, InventorySlotInfo* info) = nullptr;
    // True while the control center's toolbar flag is set: found objects
    // in flight are not drawn then.
    bool (*isToolbarFlagSet)() = nullptr;
    // True while the current profile has not yet had its first found item
    // shown in the opened inventory.
    bool (*isFirstInventoryItemPending)() = nullptr;
    // The inventory settings' parameter set of that name, or null.
    const TParam* (*findInventoryParam)(const std::string& name) = nullptr;
    // The object tween pool of that type number, or null.
    const TweensPool* (*findTweenPoolByType)(int type) = nullptr;
    // The inventory icon of the object description of that name, or null.
    hgeSprite* (*getItemIcon)(const std::string& objectName) = nullptr;
    // The current scene's root, or null.
    BaseObject* (*getSceneRoot)() = nullptr;
    // The map-levels view's developer flag, under which object files are
    // checked against the elements that name them.
    bool (*mapLevelsDeveloperFlag)() = nullptr;
    // Appends a line to the game control center's developer message queue.
    void (*pushDeveloperMessage)(const std::wstring& text) = nullptr;
    // Empties the hidden-object scenes' cache of parsed scene files.
    void (*clearSceneFileCache)() = nullptr;
    bool (*isDebugMaskView)() = nullptr;  // the debug mask view (Tab among the debug keys) is on
    bool (*getFindListTarget)(const std::string& type, hgeVector* point) = nullptr;  // find-list entry of a type
    void (*restyleFindListEntry)(const std::string& nameDesc) = nullptr;  // entry takes the "text_template" font
    bool (*isUpdatingNestedGame)() = nullptr;  // the control center updates a game nested in another
    bool (*isTaskDialogOpen)() = nullptr;  // the GUI element "task_dialog" is shown and enabled
    // The engine's main resource script; null: no sprites by name.
    hgeResourceManager* (*getResourceManager)() = nullptr;
    // The GUI control of that name in an interface slot; null: no such control.
    CBaseGui* (*findGuiControl)(int interfaceSlot, const char* name) = nullptr;
    // Shows and enables a GUI control, or hides and disables it.
    void (*showGuiControl)(CBaseGui* control, bool shown) = nullptr;
    // The screen position of the GUI control of that name; false when none.
    bool (*getGuiControlPosition)(const char* name, hgeVector* screen) = nullptr;
    // Tells the image box control of that name which object it shows.
    void (*setImageBoxObject)(const char* control, const char* objectName) = nullptr;
    // The control center refreshes its location-move indicator.
    void (*refreshMoveLocation)() = nullptr;
    // The control center shakes the screen with that strength.
    void (*startEarthquake)(const char* strength) = nullptr;
    // Marks (or unmarks) a game as a task on the map levels.
    void (*markGameTask)(const char* game, bool mark) = nullptr;
    // Grants an achievement and stores its progress with the player; false when refused.
    bool (*grantAchievement)(const char* name) = nullptr;
    // The name of the dialog on top of the screen; absent: none (empty).
    const char* (*getTopDialogName)() = nullptr;
    bool (*iterationLogOn)() = nullptr;  // the automatic test driver logs object iterations
    bool (*setToolbarHidden)(bool hidden) = nullptr;  // shows or hides "toolbar_panel"; false when there is none
    void (*resourcesAdded)(const std::string& list) = nullptr;  // the achievement manager hears of added resources
    void (*resourceObtained)(const std::string& name, int count, bool countGiven) = nullptr;  // dialogs that show an obtained resource
    void (*openExtraContent)(const std::string& name, int count) = nullptr;  // the extra content manager
    bool (*isCollectibleResource)(const std::string& name) = nullptr;  // map levels or collection dialogs take the name
    void (*autoPlayNextLocation)(bool withoutParam) = nullptr;  // the control center's next-location start
    void (*changePlayerMode)(int mode) = nullptr;  // the control center switches the game mode
    void (*saveGame)() = nullptr;  // the control center saves the game
    // Whether the game is the partner of one of the control center's mini-window games.
    bool (*isMiniWindowPartner)(const SceneGame* game) = nullptr;
    // The stage's pick list: emptied, and collected again when asked.
    void (*resetStagePickList)(bool collect) = nullptr;
    // The current scene's pick walk over the stage's pick list at a point.
    BaseObject* (*pickSceneObject)(const hgeVector& point, int argument) = nullptr;
    // The world object the player is dragging, or null.
    CWorldObject* (*getDraggedWorldObject)() = nullptr;
    // The hint button, the hint dialogs and the hint charge timer (ObjectHints.h).
    HintGui* hintGui = nullptr;
    CBaseGui* (*findGuiElement)(const char* name) = nullptr;  // the control center's GUI element of that name; null: none
    bool (*takeInventoryItem)(const std::string& name, hgeVector* start, hgeSprite** sprite) = nullptr;  // a flight out of the inventory takes its item: the strip's point and the item's picture (null when the strip lacks it); false: no strip
    bool (*getImageBoxItemTarget)(const std::string& name, hgeVector* point) = nullptr;  // a flight's point of an image-box item (else the strip's element); false: leave the target
    void (*removeAddedObject)(BaseObject* object) = nullptr;  // the running hidden-object game drops the object from its added objects
    bool (*canClampScreenOffset)() = nullptr;  // the control center has run its first update, is not moving the field and shows its game at scale 1 or less
    CBaseGui* (*findGuiChild)(CBaseGui* parent, const char* name) = nullptr;  // a control of that name anywhere below a GUI element; null: none
    void (*setGuiText)(CBaseGui* control, const std::string& text) = nullptr;  // a text control shows the text
    bool (*isGuiShown)(const CBaseGui* control) = nullptr;  // the element and its parents are visible
    bool (*isGuiControlAt)(const hgeVector& point, int lowestLayer) = nullptr;  // a GUI control on that layer or above is there
    int (*getCursorKind)() = nullptr;  // the current cursor kind (5: the transition arrow); absent: 0
    void (*hideFrameCursor)() = nullptr;  // no cursor is wanted for this frame
};

extern SceneHooks g_sceneHooks;

bool HookHoldScreenFade();
bool HookGetSceneZoom(hgeVector* scale, hgeVector* centre);
bool HookGetGuiElementCentre(const CBaseGui* element, hgeVector* centre);
bool HookGetInventorySlot(int slot, InventorySlotInfo* info);
bool HookIsToolbarFlagSet();
bool HookIsFirstInventoryItemPending();
const TParam* HookFindInventoryParam(const std::string& name);
const TweensPool* HookFindTweenPoolByType(int type);
hgeSprite* HookGetItemIcon(const std::string& objectName);
BaseObject* HookGetSceneRoot();
bool HookMapLevelsDeveloperFlag();
void HookPushDeveloperMessage(const std::wstring& text);
void HookClearSceneFileCache();
