// The XML form of the tween descriptions of the object model: a step is
// an element of "transform" items, a preset one of "tween_queue" items.
// Undeclared names in their elements are dropped (they keep no store).
#pragma once

#include <vector>

#include "objects/TweensPool.h"
#include "xml/PuXmlBindingFwd.h"

void DeclareXml(pugi::XmlDecl<TweenTransform>& d);
void DeclareXml(pugi::XmlDecl<TweensPool>& d);

// Reads a tween preset file (root "tweens", one element per preset): the
// reader start-up lends the object model's preset tables. A corrupt file is
// reported with the loader's box.
bool ReadTweenPresetFile(const char* path, std::vector<TweensPool>& presets);
