// Parameter groups: the record through which games, scene extensions,
// inventory settings and many scene objects receive their settings from
// XML. A group has a fixed set of declared members (a name, seven free
// values, five points, three text lists, three point lists, tween
// descriptions and nested groups); everything else in its element lands in
// its store of undeclared names, which the games query by key with the
// typed lookups below ("speed", "move_sound" ... are declared nowhere).
//
// A group is a plain bound value type: deep copies, a moved-from group is
// left empty. Groups are read once by the binding layer and then only
// queried, on the thread that owns them.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "xml/TweensPoolXml.h"
#include "xml/PuXmlBindingFwd.h"
#include "objects/UnregisteredMembers.h"

// One group; list items "param". In a file every declared member is a
// child element of the group's element, and so is every free key.
struct TParam {
    std::string m_Name;  // games pick groups by this, exactly
    std::string m_Value;
    std::string m_Value2;
    std::string m_Value3;
    std::string m_Value4;
    std::string m_Value5;
    std::string m_Value6;
    std::string m_Value7;
    hgeVector m_VecValue1;
    hgeVector m_VecValue2;
    hgeVector m_VecValue3;
    hgeVector m_VecValue4;
    hgeVector m_VecValue5;
    std::vector<std::string> m_Actions;
    std::vector<std::string> m_Actions2;
    std::vector<std::string> m_Actions3;
    std::vector<hgeVector> m_Points;
    std::vector<hgeVector> m_Points2;
    std::vector<hgeVector> m_Points3;
    std::vector<TweenTransform> m_TweenQueue;
    TweensPool m_TweenPool;
    std::vector<TweensPool> m_Tweens;
    std::vector<TParam> m_Params;  // nested groups
    // Every attribute and child element that is not a declared member.
    UnregisteredMembers m_unregisteredTParams;

    TParam();
    TParam(const TParam& other);
    TParam& operator=(const TParam& other);
    TParam(TParam&& other) noexcept;
    TParam& operator=(TParam&& other) noexcept;
    ~TParam();

    // The text of the free key, empty when absent. Keys compare exactly.
    std::string FindStrParam(const char* key) const;
    std::string FindStrParam(const std::string& key) const;
    // The text read as a base-10 integer; `def` only when the key is absent
    // (a present but empty or non-numeric text gives 0).
    int FindIntParam(const char* key, int def) const;
    int FindIntParam(const std::string& key, int def) const;
    // The text read as a decimal number; `def` only when the key is absent.
    float FindFloatParam(const char* key, float def) const;
    float FindFloatParam(const std::string& key, float def) const;
    // False when absent or when the text is "false" (any letter case) or
    // "0"; true for any other text, the empty one included.
    bool FindBoolParam(const char* key) const;
    bool FindBoolParam(const std::string& key) const;

private:
    // Takes every member over from `source`, member by member.
    void MoveFrom(TParam& source) noexcept;
    // Everything back to the defaults (what a moved-from group holds).
    void Clear() noexcept;
};
void DeclareXml(pugi::XmlDecl<TParam>& d);

// The lookups of the store over a plain name-to-text map (the extra
// parameters of some GUI elements and actions), with the same conversions
// and no caller default: absent gives "", null, 0, 0.0 and false.
std::string GetMapValueAsString(const UnregisteredMembers::Map& map, const char* key);
const char* GetMapValueAsCStr(const UnregisteredMembers::Map& map, const char* key);
int GetMapValueAsInt(const UnregisteredMembers::Map& map, const char* key);
float GetMapValueAsFloat(const UnregisteredMembers::Map& map, const char* key);
bool GetMapValueAsBool(const UnregisteredMembers::Map& map, const char* key);

// Copies the first group named exactly `name` into `out` and answers true;
// answers false and leaves `out` alone when there is none.
bool FindParamGroup(const std::vector<TParam>& groups, const std::string& name, TParam& out);
