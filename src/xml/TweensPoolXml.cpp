#include "xml/TweensPoolXml.h"

#include "xml/PuXmlBinding.h"
#include "xml/bound_xml_loader.h"

void DeclareXml(pugi::XmlDecl<TweenTransform>& d)
{
    d.Element("delay", &TweenTransform::delay);
    d.Element("duration", &TweenTransform::duration);
    d.Element("type", &TweenTransform::type);
    d.Element("param1", &TweenTransform::param1);
    d.Element("param2", &TweenTransform::param2);
    d.Element("param3", &TweenTransform::param3);
    d.Element("param4", &TweenTransform::param4);
    d.Element("param5", &TweenTransform::param5);
    d.Element("type_int", &TweenTransform::type_int);
    d.Element("sound_end", &TweenTransform::sound_end);
    d.ItemName("transform");
}

void DeclareXml(pugi::XmlDecl<TweensPool>& d)
{
    d.Element("type", &TweensPool::type);
    d.Element("name", &TweensPool::name);
    d.Element("anchor", &TweensPool::anchor);
    d.List("queue_array", &TweensPool::queue_array, "queue");
    d.Element("start_alpha", &TweensPool::start_alpha);
    d.Element("start_scale", &TweensPool::start_scale);
    d.Element("iterate", &TweensPool::iterate);
    d.ItemName("tween_queue");
}

bool TweenPresetFiles::Read(const char* path, std::vector<TweensPool>& presets)
{
    return LoadBoundFile(presets, path, "tweens");
}
