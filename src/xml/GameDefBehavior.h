// The behaviour file of a game: the root element "Behavior" that tells a
// minigame, a hidden-object scene extension or the match-three component
// which scene objects it works on, under which object states it may run,
// which objects it clones, which object it moves on when it is done and
// which parameter groups it reads. Also the control point of the automatic
// test's options, which shares the object-and-state shape.
//
// Plain value types with their defaults in their member initialisers; none
// keeps undeclared names (they are dropped when read). The file is read
// through the binding layer ("xml/bound_xml_loader.h", root "Behavior") and
// never written back by the game. The scene-object references are filled
// by the game that resolves the names, on the main thread; binding a record
// may happen on any thread.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "xml/TParam.h"
#include "xml/PuXmlBindingFwd.h"

class CWorldObject;

// States that a named scene object must have; items "condition".
struct Condition {
    std::string object;  // "object": name of the scene object
    int min_state = 0;   // "min_satate", also read as "min_state": lowest allowed state
    int max_state = 0;   // "max_satate", also read as "max_state": highest allowed state
    // Not bound: the scene object, looked up when the condition is first
    // evaluated. Not owned.
    CWorldObject* m_pObject = nullptr;

    // Both bounds included.
    bool Holds(int state) const { return state >= min_state && state <= max_state; }
};
void DeclareXml(pugi::XmlDecl<Condition>& d);

// The object that is moved on to its next state when the game is done.
struct FinalObject {
    std::string object;  // "object"
    int state = 0;       // "state": the state in which it is moved on
    // Not bound: the scene object, resolved with the game's objects. Not
    // owned.
    CWorldObject* m_pObject = nullptr;
};
void DeclareXml(pugi::XmlDecl<FinalObject>& d);

// A scene object that the game clones, with the placement of the clones by
// clone index; items "object".
struct SpawnObject {
    std::string name;                         // "name": the object to clone
    int count = 0;                            // "count": number of clones
    std::vector<std::string> identificators;  // clone names (default: name + "_" + index)
    std::vector<hgeVector> clone_pos;
    std::vector<float> clone_rot;
    std::vector<hgeVector> clone_scale;
    std::vector<float> clone_alpha;
    std::vector<int> clone_states;
    std::vector<int> clone_layers;
    std::vector<std::string> clone_parents;   // names of the clones' parents
};
void DeclareXml(pugi::XmlDecl<SpawnObject>& d);

// The whole "Behavior" element. Fields in storage order.
struct GameDefBehavior {
    std::vector<Condition> conditions;        // "conditions", items "condition"
    std::vector<SpawnObject> spawn_objects;   // "spawn_objects", items "object"
    FinalObject final_object;                 // "final_object"
    // "puzzle_objects": "name", "name|state" or "name|state|XxY"; white
    // space anywhere is ignored.
    std::vector<std::string> puzzle_objects;
    // The condition objects are put into their states without running the
    // actions bound to those states.
    bool skip_condition_iterations = false;
    // Set: the final object is left in its final state while the game runs
    // instead of being moved on.
    bool do_not_iterate_before = false;
    std::vector<TParam> params;  // the first group also names a scene extension's kind
    std::vector<TParam> params2;
    std::vector<TParam> params3;
    std::vector<TParam> params4;
};
void DeclareXml(pugi::XmlDecl<GameDefBehavior>& d);

// A control point of the automatic test; items "point".
struct ControlObjectPoint {
    std::string object;  // "object": a scene object
    int state = 0;       // "state": the point is taken when the object reaches it
    bool stop = false;   // "stop": the automatic play stops here
};
void DeclareXml(pugi::XmlDecl<ControlObjectPoint>& d);
