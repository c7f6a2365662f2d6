#include "xml/TParam.h"

#include <utility>

#include "xml/PuXmlBinding.h"
#include "objects/XmlNumberText.h"

TParam::TParam() = default;
TParam::TParam(const TParam& other) = default;
TParam& TParam::operator=(const TParam& other)
{
    // Copied first: the source may be a nested group of this one.
    if (this != &other) {
        TParam copy(other);
        *this = std::move(copy);
    }
    return *this;
}
TParam::~TParam() = default;

TParam::TParam(TParam&& other) noexcept
{
    MoveFrom(other);
    other.Clear();
}

TParam& TParam::operator=(TParam&& other) noexcept
{
    if (this == &other)
        return *this;
    // The source may live inside this group (a nested group moved out to
    // its parent): take it over completely before anything here goes.
    TParam taken(std::move(other));
    MoveFrom(taken);
    return *this;
}

void TParam::MoveFrom(TParam& source) noexcept
{
    m_Name = std::move(source.m_Name);
    m_Value = std::move(source.m_Value);
    m_Value2 = std::move(source.m_Value2);
    m_Value3 = std::move(source.m_Value3);
    m_Value4 = std::move(source.m_Value4);
    m_Value5 = std::move(source.m_Value5);
    m_Value6 = std::move(source.m_Value6);
    m_Value7 = std::move(source.m_Value7);
    m_VecValue1 = source.m_VecValue1;
    m_VecValue2 = source.m_VecValue2;
    m_VecValue3 = source.m_VecValue3;
    m_VecValue4 = source.m_VecValue4;
    m_VecValue5 = source.m_VecValue5;
    m_Actions = std::move(source.m_Actions);
    m_Actions2 = std::move(source.m_Actions2);
    m_Actions3 = std::move(source.m_Actions3);
    m_Points = std::move(source.m_Points);
    m_Points2 = std::move(source.m_Points2);
    m_Points3 = std::move(source.m_Points3);
    m_TweenQueue = std::move(source.m_TweenQueue);
    m_TweenPool = std::move(source.m_TweenPool);
    m_Tweens = std::move(source.m_Tweens);
    m_Params = std::move(source.m_Params);
    m_unregisteredTParams = std::move(source.m_unregisteredTParams);
}

void TParam::Clear() noexcept
{
    m_Name.clear();
    for (std::string* value : {&m_Value, &m_Value2, &m_Value3, &m_Value4, &m_Value5, &m_Value6, &m_Value7})
        value->clear();
    for (hgeVector* vec : {&m_VecValue1, &m_VecValue2, &m_VecValue3, &m_VecValue4, &m_VecValue5})
        *vec = hgeVector();
    m_Actions.clear();
    m_Actions2.clear();
    m_Actions3.clear();
    m_Points.clear();
    m_Points2.clear();
    m_Points3.clear();
    m_TweenQueue.clear();
    m_TweenPool.type = 0;
    m_TweenPool.name.clear();
    m_TweenPool.anchor = hgeVector();
    m_TweenPool.queue_array.clear();
    m_TweenPool.start_scale = kTweenValueUnset;
    m_TweenPool.start_alpha = kTweenValueUnset;
    m_TweenPool.iterate = false;
    m_Tweens.clear();
    m_Params.clear();
    m_unregisteredTParams.m_attributes.clear();
    m_unregisteredTParams.m_elements.clear();
}

std::string TParam::FindStrParam(const char* key) const
{
    return m_unregisteredTParams.getMemberAsSrString(key);
}

std::string TParam::FindStrParam(const std::string& key) const
{
    return FindStrParam(key.c_str());
}

int TParam::FindIntParam(const char* key, int def) const
{
    return m_unregisteredTParams.GetMemberAsInt(key, def);
}

int TParam::FindIntParam(const std::string& key, int def) const
{
    return FindIntParam(key.c_str(), def);
}

float TParam::FindFloatParam(const char* key, float def) const
{
    return m_unregisteredTParams.GetMemberAsFloat(key, def);
}

float TParam::FindFloatParam(const std::string& key, float def) const
{
    return FindFloatParam(key.c_str(), def);
}

bool TParam::FindBoolParam(const char* key) const
{
    return m_unregisteredTParams.GetMemberAsBool(key);
}

bool TParam::FindBoolParam(const std::string& key) const
{
    return FindBoolParam(key.c_str());
}

void DeclareXml(pugi::XmlDecl<TParam>& d)
{
    d.Element("name", &TParam::m_Name);
    d.Element("value", &TParam::m_Value);
    d.Element("value2", &TParam::m_Value2);
    d.Element("value3", &TParam::m_Value3);
    d.Element("value4", &TParam::m_Value4);
    d.Element("value5", &TParam::m_Value5);
    d.Element("value6", &TParam::m_Value6);
    d.Element("value7", &TParam::m_Value7);
    d.Element("vec_val1", &TParam::m_VecValue1);
    d.Element("vec_val2", &TParam::m_VecValue2);
    d.Element("vec_val3", &TParam::m_VecValue3);
    d.Element("vec_val4", &TParam::m_VecValue4);
    d.Element("vec_val5", &TParam::m_VecValue5);
    d.List("actions", &TParam::m_Actions);
    d.List("actions2", &TParam::m_Actions2);
    d.List("actions3", &TParam::m_Actions3);
    d.List("points", &TParam::m_Points);
    d.List("points2", &TParam::m_Points2);
    d.List("points3", &TParam::m_Points3);
    d.List("tween_queue", &TParam::m_TweenQueue);
    d.Element("tween_pool", &TParam::m_TweenPool);
    d.List("tweens", &TParam::m_Tweens);
    d.List("params", &TParam::m_Params);
    d.Store(&TParam::m_unregisteredTParams);
    d.ItemName("param");
}

bool FindParamGroup(const std::vector<TParam>& groups, const std::string& name, TParam& out)
{
    for (const TParam& group : groups) {
        if (group.m_Name == name) {
            // `out` may be one of the groups themselves.
            if (&group != &out)
                out = group;
            return true;
        }
    }
    return false;
}

const char* GetMapValueAsCStr(const UnregisteredMembers::Map& map, const char* key)
{
    auto it = map.find(key ? key : "");
    return it == map.end() ? nullptr : it->second.c_str();
}

std::string GetMapValueAsString(const UnregisteredMembers::Map& map, const char* key)
{
    const char* text = GetMapValueAsCStr(map, key);
    return text ? std::string(text) : std::string();
}

int GetMapValueAsInt(const UnregisteredMembers::Map& map, const char* key)
{
    return xmltext::ParseInt(GetMapValueAsCStr(map, key));
}

float GetMapValueAsFloat(const UnregisteredMembers::Map& map, const char* key)
{
    const char* text = GetMapValueAsCStr(map, key);
    return text ? static_cast<float>(xmltext::ParseDouble(text)) : 0.0f;
}

bool GetMapValueAsBool(const UnregisteredMembers::Map& map, const char* key)
{
    return UnregisteredMembers::TextAsFlag(GetMapValueAsCStr(map, key));
}
