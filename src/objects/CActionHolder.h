// Object actions: small named actions that data files bind to events of
// GUI elements and of scene-object states ("when this button is clicked,
// start game 3"; "when the skin changes to 2, play this movie").
//
// CActionHolder owns a list of TAction records in file order and runs the
// ones bound to an event when its owner fires it. Every display object is an
// action holder (a base of BaseObject), and so is each state of a scene
// object description. What an action does outside the holder (games,
// skins, movies, scene objects, GUI messages) goes through CActionHooks
// (objects/CActionHooks.h). Lists are read from XML by the binding layer
// (xml/TActionXml.h).
//
// Event and action names map to codes through two process-wide tables that
// only grow; a name missing from a table gets code 0, so an unknown event
// behaves as "Click" and an unknown action type as "StartParallelGame".
//
// Threads: action lists may be read and copied wherever their record is
// bound (object states load on the loading thread); firing, running and the
// name tables are main thread only. Nothing here is locked.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "objects/UnregisteredMembers.h"

// One action bound to an event: one item of an "actions" element.
struct TAction {
    // XML attribute "event": the name of the event that runs the action.
    std::string event;
    // XML child element "type": the action's name.
    std::string type;
    // Every other attribute and child element of the action: its parameters
    // ("game_n", "movie_name", "msg" ...; "skin_id" as an attribute filters
    // OnSkinChanged).
    UnregisteredMembers params;
};

// Event codes of the holder's own name table.
enum ActionEventCode : int {
    ACTION_EVENT_CLICK = 0,                    // "Click"
    ACTION_EVENT_ON_SKIN_CHANGED = 1,          // "OnSkinChanged"
    ACTION_EVENT_ON_MOUSE_INTERSECT = 2,       // "OnMouseIntersect"
    ACTION_EVENT_ON_MOUSE_INTERSECT_LOST = 3,  // "OnMouseIntersectLost"
    ACTION_EVENT_PRESS = 4,                    // "Press"
};

// Action type codes of the holder's own name table.
enum ActionTypeCode : int {
    ACTION_START_PARALLEL_GAME = 0,  // "StartParallelGame"
    ACTION_START_GAME = 1,           // "StartGame"
    ACTION_SET_SKIN = 2,             // "SetSkin"
    ACTION_PLAY_MOVIE = 3,           // "PlayMovie"
    ACTION_STOP_MOVIE = 4,           // "StopMovie"
    ACTION_ITERATE_STATE = 5,        // "IterateState"
    ACTION_MESSAGE = 6,              // "message"
};

// GUI message codes that the movie actions send to their element.
constexpr int32_t GUI_MESSAGE_PLAY_MOVIE = 36;
constexpr int32_t GUI_MESSAGE_STOP_MOVIE = 37;

class CActionHolder {
public:
    // Holder kinds: every holder is 0 except GUI elements, whose constructor
    // sets 1. Several actions act on GUI elements only.
    static constexpr int32_t HOLDER_OBJECT = 0;
    static constexpr int32_t HOLDER_GUI = 1;

    CActionHolder();
    virtual ~CActionHolder();
    // Copies are deep: every action and its parameters.
    CActionHolder(const CActionHolder&) = default;
    CActionHolder& operator=(const CActionHolder&) = default;

    int32_t GetHolderKind() const { return m_holderKind; }
    void SetHolderKind(int32_t kind) { m_holderKind = kind; }
    bool IsGuiHolder() const { return m_holderKind == HOLDER_GUI; }

    // Runs, in list order, every action whose event name has this code. For
    // OnSkinChanged (1) an action runs only on a GUI element whose current
    // skin equals the action's "skin_id" attribute (0 when absent).
    void FireEvent(int eventCode);
    // The same; the GUI's name for it (its elements have a FireEvent of
    // their own that sends bus events).
    void OnEvent(int eventCode) { FireEvent(eventCode); }

    // Runs one action by its type code.
    void RunAction(const TAction& action);

    // Over the actions whose type is exactly `typeName`, in list order: the
    // first that has `key` as a child parameter or, failing that, as an
    // attribute puts its text into `out` and gives true; false when none has.
    bool GetActionParam(const std::string& typeName, const std::string& key, std::string& out) const;
    // The first action whose type is exactly `typeName` gets the child
    // parameter `key` set to `text` (added when absent); nothing when no
    // action has that type.
    void SetActionParam(const std::string& typeName, const std::string& key, const std::string& text);

    // The codes of the holder's own tables; a name not yet in a table is
    // added with code 0 and so gives 0. Exact, case-sensitive.
    static int EventCodeFromName(const std::string& name);
    static int ActionCodeFromName(const std::string& name);

    const std::vector<TAction>& GetActions() const { return actions; }

    // The actions in file order. Public so that bound records deriving from
    // the holder (object states) can declare it as their "actions" member.
    std::vector<TAction> actions;

private:
    void RunStartParallelGame(const TAction& action);
    void RunStartGame(const TAction& action);
    void RunSetSkin(const TAction& action);
    void RunPlayMovie(const TAction& action);
    void RunStopMovie(const TAction& action);
    void RunIterateState(const TAction& action);
    void RunMessage(const TAction& action);

    int32_t m_holderKind = HOLDER_OBJECT;
};
