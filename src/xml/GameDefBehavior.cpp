#include "xml/GameDefBehavior.h"

#include "xml/PuXmlBinding.h"

void DeclareXml(pugi::XmlDecl<Condition>& d)
{
    d.Element("object", &Condition::object);
    // The misspelt names came first; behaviour files use both spellings,
    // sometimes in one element (the later one then wins).
    d.Element("min_satate", &Condition::min_state);
    d.Element("max_satate", &Condition::max_state);
    d.Alias("min_state", &Condition::min_state);
    d.Alias("max_state", &Condition::max_state);
    d.ItemName("condition");
}

void DeclareXml(pugi::XmlDecl<FinalObject>& d)
{
    d.Element("object", &FinalObject::object);
    d.Element("state", &FinalObject::state);
}

void DeclareXml(pugi::XmlDecl<SpawnObject>& d)
{
    d.Element("name", &SpawnObject::name);
    d.Element("count", &SpawnObject::count);
    d.List("identificators", &SpawnObject::identificators);
    d.List("clone_pos", &SpawnObject::clone_pos);
    d.List("clone_rot", &SpawnObject::clone_rot);
    d.List("clone_scale", &SpawnObject::clone_scale);
    d.List("clone_alpha", &SpawnObject::clone_alpha);
    d.List("clone_states", &SpawnObject::clone_states);
    d.List("clone_layers", &SpawnObject::clone_layers);
    d.List("clone_parents", &SpawnObject::clone_parents);
    d.ItemName("object");
}

void DeclareXml(pugi::XmlDecl<GameDefBehavior>& d)
{
    d.List("conditions", &GameDefBehavior::conditions);
    d.Element("final_object", &GameDefBehavior::final_object);
    d.List("puzzle_objects", &GameDefBehavior::puzzle_objects);
    d.List("spawn_objects", &GameDefBehavior::spawn_objects);
    d.Element("skip_condition_iterations", &GameDefBehavior::skip_condition_iterations);
    d.Element("do_not_iterate_before", &GameDefBehavior::do_not_iterate_before);
    d.List("params", &GameDefBehavior::params);
    d.List("params2", &GameDefBehavior::params2);
    d.List("params3", &GameDefBehavior::params3);
    d.List("params4", &GameDefBehavior::params4);
}

void DeclareXml(pugi::XmlDecl<ControlObjectPoint>& d)
{
    d.Element("object", &ControlObjectPoint::object);
    d.Element("state", &ControlObjectPoint::state);
    d.Element("stop", &ControlObjectPoint::stop);
    d.ItemName("point");
}
