// What the scene objects ask of the hidden-object scene on screen: its find
// list, its image box, its zoom, the objects it added and its cache of
// parsed scene files. The scene answers while it is open; the neutral
// answers are those of no hidden-object scene (no target, no zoom).
//
// Main thread.
#pragma once

#include <string>

#include "engine/geometry/hgeVector.h"

class BaseObject;

class HiddenObjectView {
public:
    virtual ~HiddenObjectView() = default;

    // The point of the find-list entry of an object type; false: no entry.
    virtual bool FindListTarget(const std::string& type, hgeVector* point) { (void)type, (void)point; return false; }
    // The find-list entry of that description takes the "text_template" font.
    virtual void RestyleFindListEntry(const std::string& nameDesc) { (void)nameDesc; }
    // Tells the image box control of that name which object it shows.
    virtual void SetImageBoxObject(const char* control, const char* objectName) { (void)control, (void)objectName; }
    // A flight's point of an image-box item (else the strip's element);
    // false: leave the target.
    virtual bool ImageBoxItemTarget(const std::string& name, hgeVector* point) { (void)name, (void)point; return false; }
    // The running game drops the object from its added objects.
    virtual void RemoveAddedObject(BaseObject* object) { (void)object; }
    // True while the scene's zoom is active, with its scale and centre.
    virtual bool SceneZoom(hgeVector* scale, hgeVector* centre) { (void)scale, (void)centre; return false; }
    // Empties the cache of parsed scene files.
    virtual void ClearSceneFileCache() {}
};
