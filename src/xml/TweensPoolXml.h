// The XML form of the tween descriptions of the object model: a step is
// an element of "transform" items, a preset one of "tween_queue" items.
// Undeclared names in their elements are dropped (they keep no store).
#pragma once

#include <vector>

#include "objects/TweensPool.h"
#include "objects/services/TweenPresetReader.h"
#include "xml/PuXmlBindingFwd.h"

void DeclareXml(pugi::XmlDecl<TweenTransform>& d);
void DeclareXml(pugi::XmlDecl<TweensPool>& d);

// Reads the tween preset files (root "tweens", one element per preset) for
// the object model's preset tables; start-up binds one for the whole run.
// A corrupt file is reported with the loader's box.
class TweenPresetFiles : public TweenPresetReader {
public:
    bool Read(const char* path, std::vector<TweensPool>& presets) override;
};
