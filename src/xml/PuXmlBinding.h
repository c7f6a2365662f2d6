// The XML binding layer: every data file and saved state of the game is
// read into plain records, and written back, through one binding object per
// bound type instead of hand-written parsing code per file format.
//
// It owns: the binding interface `PuXmlBinding<T>`; the primitive bindings
// of numbers, flags and texts with their text converters; the list bindings
// of `std::vector`; the record bindings with their member holders; the
// declaration vocabulary with which a record names its members; and the
// store of undeclared names (`UnregisteredMembers`).
//
// Declaring a record (one short line per member). The function is found by
// argument-dependent lookup, in the global namespace or in the record's own,
// or it may be a static member `T::DeclareXml`:
//
//     // in the record's header, with "xml/PuXmlBindingFwd.h":
//     struct TPlace {
//         std::string name;
//         int level = -1;
//         hgeVector pos;
//         std::vector<std::string> tags;
//         std::vector<TParam> params;
//         UnregisteredMembers store;
//     };
//     void DeclareXml(pugi::XmlDecl<TPlace>& d);
//
//     // in the record's .cpp, with "xml/PuXmlBinding.h":
//     void DeclareXml(pugi::XmlDecl<TPlace>& d)
//     {
//         d.Attribute("name", &TPlace::name);     // <place name="...">
//         d.Element("level", &TPlace::level);     // <level>3</level>
//         d.Alias("lvl", &TPlace::level);         // second name, same member
//         d.Both("pos", &TPlace::pos);            // attribute and element
//         d.List("tags", &TPlace::tags);          // items named by type ("action")
//         d.List("params", &TPlace::params, "param");  // explicit item name
//         d.Store(&TPlace::store);                // keeps undeclared names
//         d.ItemName("place");                    // name of TPlace items in lists
//     }
//
//     // reading and writing:
//     TPlace place;
//     pugi::fromXml(doc.child("place"), place);
//     pugi::toXml(doc.append_child("place"), place);
//
// Other forms: `d.OwnText(&T::m)` binds the element's own text (the record
// then reads no child elements), `d.NamelessList(...)` writes items under
// the list element's own name without a "size" attribute, `d.List(name,
// member, item, "state")` names another count attribute, and
// `d.StoreIsRecord()` is for a record that derives from its store.
//
// Rules: reading walks the file, not the declarations: first the element's
// attributes, then its child nodes, each in document order; names match
// exactly (letter case counts); a member that is absent or fails to read
// keeps its value; undeclared names go to the record's store when it has one
// and are dropped otherwise; reading a record never fails. Writing emits the
// declared attributes in byte order of their names, the stored attributes,
// the declared child elements in byte order, then the stored elements.
//
// Threads: a binding is created, with its members declared, under a
// thread-safe one-time initialisation on the first call of its getter and is
// never changed afterwards; the store is taken from the record being read or
// written. So any number of threads may read and write records at once,
// each on its own document and records. A declaration function must not ask
// for its own type's binding (that would re-enter the one-time set-up); it
// never needs to, as holders fetch bindings when they read or write.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "xml/PuXmlBindingFwd.h"
#include "objects/UnregisteredMembers.h"

struct hgeVector;
struct hgeRect;

// The declarations of the engine's point and rectangle.
void DeclareXml(pugi::XmlDecl<hgeVector>& d);  // "x", "y": attribute and element; items "hge_vector"
void DeclareXml(pugi::XmlDecl<hgeRect>& d);    // "x1", "y1", "x2", "y2": elements

namespace pugi {

// Travels unchanged with every call from a member holder down to the
// bindings of the member's type: the member's name and two option words
// that every declaration leaves 0. No binding reads it.
struct XmlParams {
    const char* name = nullptr;
    uint32_t option1 = 0;
    uint32_t option2 = 0;
};

// The binding interface of one value, record or list type T.
template <class T>
class PuXmlBinding {
public:
    virtual ~PuXmlBinding() = default;
    // Reads the value from the element that stands for it.
    virtual bool fromXml(xml_node element, T* value, const XmlParams& params) const = 0;
    // Reads the value from the element's own text; only primitive values
    // have that form.
    virtual bool fromXmlValue(xml_node, T*, const XmlParams&) const { return false; }
    // Writes the value into an element that the caller created and named.
    virtual bool intoXml(xml_node element, const T* value, const XmlParams& params) const = 0;
    // Writes the value as the element's own text.
    virtual bool intoXmlValue(xml_node, const T*, const XmlParams&) const { return false; }
};

// The process-wide binding of T, never null. The record argument is not
// needed (the store is taken from the record at each read and write); it is
// accepted so that `GetPuXmlBinding(&record)` deduces T.
template <class T>
PuXmlBinding<T>* GetPuXmlBinding(const T* record = nullptr);

// The binding of a vector type that writes its items under the list
// element's own name and no count attribute (nested vectors likewise).
template <class V>
PuXmlBinding<V>* GetNamelessPuXmlBinding();

// ---------------------------------------------------------------------------
// Text converters (classic "." decimals, never the user's locale).
//
// ConvertFromString: int (leading blanks, optional sign, digits up to the
// first other character; no number gives 0; clamped to 32 bits), unsigned
// int (the same, a "-" wraps), float and double (decimal number with
// optional exponent; no number gives 0), bool (true only for "1", "true"
// and "yes", exactly), narrow text (unchanged), wide text (from UTF-8).
// A null text leaves the value alone, except that numbers become 0 and a
// flag false.
// ConvertToString: decimal integers; floats in the streams' default format
// (6 significant digits, 1234567 gives "1.23457e+06"); flags "1"/"0"; texts
// unchanged; wide text as UTF-8. Returns its own string, so it is safe on
// any thread.
template <class T>
void ConvertFromString(const char* text, T* value);
template <class T>
std::string ConvertToString(const T* value);

template <>
void ConvertFromString<int>(const char* text, int* value);
template <>
void ConvertFromString<unsigned int>(const char* text, unsigned int* value);
template <>
void ConvertFromString<float>(const char* text, float* value);
template <>
void ConvertFromString<double>(const char* text, double* value);
template <>
void ConvertFromString<bool>(const char* text, bool* value);
template <>
void ConvertFromString<std::string>(const char* text, std::string* value);
template <>
void ConvertFromString<std::wstring>(const char* text, std::wstring* value);

template <>
std::string ConvertToString<int>(const int* value);
template <>
std::string ConvertToString<unsigned int>(const unsigned int* value);
template <>
std::string ConvertToString<float>(const float* value);
template <>
std::string ConvertToString<double>(const double* value);
template <>
std::string ConvertToString<bool>(const bool* value);
template <>
std::string ConvertToString<std::string>(const std::string* value);
template <>
std::string ConvertToString<std::wstring>(const std::wstring* value);

namespace detail {

// The text of a node: its own value when it is a text or CDATA node,
// otherwise the value of its first text or CDATA child, otherwise "".
const char_t* NodeText(xml_node node);
// ASCII letter case ignored.
bool NameEqualsIgnoreCase(const char_t* a, const char_t* b);
// Appends a text child holding `text`.
void AppendText(xml_node element, const char_t* text);

template <class T>
inline constexpr bool IsPrimitive =
    std::is_same_v<T, int> || std::is_same_v<T, unsigned int> || std::is_same_v<T, float> ||
    std::is_same_v<T, double> || std::is_same_v<T, bool> || std::is_same_v<T, std::string> ||
    std::is_same_v<T, std::wstring>;

template <class T>
struct IsVectorT : std::false_type {};
template <class E, class A>
struct IsVectorT<std::vector<E, A>> : std::true_type {};
template <class T>
inline constexpr bool IsVector = IsVectorT<T>::value;

template <class T>
inline constexpr bool AlwaysFalse = false;

// The element name of a list item when the declaration names none.
template <class E>
const char* DefaultItemName();

}  // namespace detail

// ---------------------------------------------------------------------------
// Primitive bindings: a value is the text of its element.

template <class T>
class GenericPuXmlBinding final : public PuXmlBinding<T> {
    static_assert(detail::IsPrimitive<T>, "no primitive binding for this type");

public:
    // An element without any child node (`<a/>` or `<a></a>`) fails and
    // leaves the value alone; otherwise the text of the first child node is
    // converted.
    bool fromXml(xml_node element, T* value, const XmlParams&) const override
    {
        xml_node first = element.first_child();
        if (!first)
            return false;
        ConvertFromString<T>(detail::NodeText(first), value);
        return true;
    }
    // The element's own text; never fails (no text reads as "").
    bool fromXmlValue(xml_node element, T* value, const XmlParams&) const override
    {
        ConvertFromString<T>(detail::NodeText(element), value);
        return true;
    }
    bool intoXml(xml_node element, const T* value, const XmlParams&) const override
    {
        if constexpr (std::is_same_v<T, std::string>)
            detail::AppendText(element, value->c_str());
        else
            detail::AppendText(element, ConvertToString<T>(value).c_str());
        return true;
    }
    bool intoXmlValue(xml_node element, const T* value, const XmlParams& params) const override
    {
        return intoXml(element, value, params);
    }
};

// The seven primitive bindings and their getters are compiled once, in
// PuXmlBinding.cpp, not in every file that binds a number or a text.
extern template class GenericPuXmlBinding<int>;
extern template class GenericPuXmlBinding<unsigned int>;
extern template class GenericPuXmlBinding<float>;
extern template class GenericPuXmlBinding<double>;
extern template class GenericPuXmlBinding<bool>;
extern template class GenericPuXmlBinding<std::string>;
extern template class GenericPuXmlBinding<std::wstring>;

template <>
PuXmlBinding<int>* GetPuXmlBinding<int>(const int*);
template <>
PuXmlBinding<unsigned int>* GetPuXmlBinding<unsigned int>(const unsigned int*);
template <>
PuXmlBinding<float>* GetPuXmlBinding<float>(const float*);
template <>
PuXmlBinding<double>* GetPuXmlBinding<double>(const double*);
template <>
PuXmlBinding<bool>* GetPuXmlBinding<bool>(const bool*);
template <>
PuXmlBinding<std::string>* GetPuXmlBinding<std::string>(const std::string*);
template <>
PuXmlBinding<std::wstring>* GetPuXmlBinding<std::wstring>(const std::wstring*);

// ---------------------------------------------------------------------------
// What the holders and lists need of one value type, as plain function
// pointers in one table per type. Every record and list that holds the type
// shares its table, and the walks over elements, attributes and items are
// ordinary functions in PuXmlBinding.cpp: a declared member adds data, not
// code. (The game declares some two thousand members; one class per member
// made the binding layer the slowest part of the build.)

namespace detail {

// A pointer to a data member with its types erased. Only the member's own
// access function turns it back; a reinterpret_cast there and back keeps
// the value.
struct ErasedRecord {};
using ErasedMemberPtr = char ErasedRecord::*;

struct XmlTypeOps {
    // The type's own binding, as `const PuXmlBinding<M>*`.
    const void* (*binding)();
    // `binding->fromXml` and `binding->intoXml` on a value of the type.
    bool (*read)(const void* binding, xml_node element, void* value, const XmlParams& params);
    bool (*write)(const void* binding, xml_node element, const void* value, const XmlParams& params);
    // Primitives only (null otherwise): a read into a default-constructed
    // value that is assigned only on success (records and lists get theirs
    // from the member that needs it, so list items cost no such code), the
    // own-text form through a fresh value, and the attribute form.
    bool (*readFresh)(const void* binding, xml_node element, void* value, const XmlParams& params);
    bool (*readOwnText)(xml_node element, void* value, const XmlParams& params);
    bool (*writeOwnText)(xml_node element, const void* value, const XmlParams& params);
    void (*fromText)(const char_t* text, void* value);
    void (*setAttribute)(xml_attribute attribute, const void* value);
    // The element name of the type's items in lists that name none.
    const char* (*itemName)();
};

// How one list is written: the item name (null: the item type's), whether
// items carry it at all (a nameless list names them like itself), the
// count attribute (null: none) and the items' binding (null: the item
// type's own, else a `const PuXmlBinding<E>*`).
struct XmlListShape {
    const char* itemName;
    bool useItemName;
    const char* countAttribute;
    const void* itemBinding;
};

// The vector operations of one list type.
struct XmlListOps {
    const XmlTypeOps* item;
    void (*clear)(void* list);
    void (*reserve)(void* list, size_t count);
    void* (*append)(void* list);  // a default item at the end
    size_t (*size)(const void* list);
    const void* (*at)(const void* list, size_t index);
    // Reads into a fresh vector and assigns it only on success.
    bool (*readFresh)(const XmlListShape& shape, const XmlListOps& ops, xml_node element, void* list,
                      const XmlParams& params);
};

// Replaces the content with one item per child element, whatever its name,
// in document order; the count attribute is not consulted and stray text is
// ignored. The first item that fails ends the read with false (the items so
// far, the failed one included, stay).
bool ReadList(const XmlListShape& shape, const XmlListOps& ops, xml_node element, void* list,
              const XmlParams& params);
// The count attribute (when named), then one element per item. An item that
// fails to write is removed again and ends the write with false.
bool WriteList(const XmlListShape& shape, const XmlListOps& ops, xml_node element, const void* list,
               const XmlParams& params);

extern const XmlTypeOps kIntOps;
extern const XmlTypeOps kUnsignedOps;
extern const XmlTypeOps kFloatOps;
extern const XmlTypeOps kDoubleOps;
extern const XmlTypeOps kBoolOps;
extern const XmlTypeOps kStringOps;
extern const XmlTypeOps kWideOps;

template <class M>
const void* BindingOf()
{
    return GetPuXmlBinding<M>();
}
template <class M>
bool ReadValue(const void* binding, xml_node element, void* value, const XmlParams& params)
{
    return static_cast<const PuXmlBinding<M>*>(binding)->fromXml(element, static_cast<M*>(value), params);
}
template <class M>
bool WriteValue(const void* binding, xml_node element, const void* value, const XmlParams& params)
{
    return static_cast<const PuXmlBinding<M>*>(binding)->intoXml(element, static_cast<const M*>(value), params);
}
template <class M>
bool ReadFreshValue(const void* binding, xml_node element, void* value, const XmlParams& params)
{
    M temp{};
    if (!static_cast<const PuXmlBinding<M>*>(binding)->fromXml(element, &temp, params))
        return false;
    *static_cast<M*>(value) = std::move(temp);
    return true;
}

// Records and lists.
template <class M>
inline constexpr XmlTypeOps kTypeOps{&BindingOf<M>, &ReadValue<M>, &WriteValue<M>, nullptr,
                                     nullptr,       nullptr,       nullptr,        nullptr,
                                     &DefaultItemName<M>};

template <class M>
constexpr const XmlTypeOps* TypeOps()
{
    if constexpr (std::is_same_v<M, int>)
        return &kIntOps;
    else if constexpr (std::is_same_v<M, unsigned int>)
        return &kUnsignedOps;
    else if constexpr (std::is_same_v<M, float>)
        return &kFloatOps;
    else if constexpr (std::is_same_v<M, double>)
        return &kDoubleOps;
    else if constexpr (std::is_same_v<M, bool>)
        return &kBoolOps;
    else if constexpr (std::is_same_v<M, std::string>)
        return &kStringOps;
    else if constexpr (std::is_same_v<M, std::wstring>)
        return &kWideOps;
    else
        return &kTypeOps<M>;
}

template <class V>
void ClearList(void* list)
{
    static_cast<V*>(list)->clear();
}
template <class V>
void ReserveItems(void* list, size_t count)
{
    static_cast<V*>(list)->reserve(count);
}
template <class V>
void* AppendItem(void* list)
{
    return &static_cast<V*>(list)->emplace_back();
}
template <class V>
size_t ListSize(const void* list)
{
    return static_cast<const V*>(list)->size();
}
template <class V>
const void* ListItem(const void* list, size_t index)
{
    return &(*static_cast<const V*>(list))[index];
}
template <class V>
bool ReadFreshList(const XmlListShape& shape, const XmlListOps& ops, xml_node element, void* list,
                   const XmlParams& params)
{
    V temp{};
    if (!ReadList(shape, ops, element, &temp, params))
        return false;
    *static_cast<V*>(list) = std::move(temp);
    return true;
}

template <class V>
inline constexpr XmlListOps kListOps{TypeOps<typename V::value_type>(), &ClearList<V>, &ReserveItems<V>,
                                     &AppendItem<V>, &ListSize<V>, &ListItem<V>, &ReadFreshList<V>};

}  // namespace detail

// ---------------------------------------------------------------------------
// List bindings: a vector is an element with one child element per item
// (see `detail::ReadList` and `detail::WriteList` for the rules).

template <class E, class V = std::vector<E>>
class StlContainerPuXmlBinding final : public PuXmlBinding<V> {
public:
    // `itemName` null in a named list means the item type's default name.
    // `itemBinding` null means the item type's own binding.
    StlContainerPuXmlBinding(const char* itemName, bool useItemName, const char* countAttributeName,
                             const PuXmlBinding<E>* itemBinding = nullptr)
        : m_shape{itemName, useItemName, countAttributeName, itemBinding}
    {
    }

    bool fromXml(xml_node element, V* value, const XmlParams& params) const override
    {
        return detail::ReadList(m_shape, detail::kListOps<V>, element, value, params);
    }
    bool intoXml(xml_node element, const V* value, const XmlParams& params) const override
    {
        return detail::WriteList(m_shape, detail::kListOps<V>, element, value, params);
    }

    const char* GetItemName() const { return m_shape.itemName; }
    bool UsesItemName() const { return m_shape.useItemName; }
    const char* GetCountAttributeName() const { return m_shape.countAttribute; }

private:
    detail::XmlListShape m_shape;
};

// ---------------------------------------------------------------------------
// Member holders: one declared member of a record type, tied to its place
// in the record's element.

// What every holder has, whatever the record: its name and option words,
// and the type-free entry points the record walks call.
class MemberHolderBase {
public:
    MemberHolderBase() = default;
    MemberHolderBase(const MemberHolderBase&) = delete;
    MemberHolderBase& operator=(const MemberHolderBase&) = delete;
    virtual ~MemberHolderBase();

    // `fromXml` and `intoXml` of the record's holder, on an untyped record.
    virtual bool ReadRecord(xml_node node, void* record) const = 0;
    virtual bool WriteRecord(xml_node element, const void* record) const = 0;
    virtual bool IsAttribute() const = 0;
    // The record walk's own calls, once it has found the holder by the
    // exact name: an attribute of the record's element, or a child element.
    // By default the same as ReadRecord.
    virtual bool ReadFoundAttribute(xml_node element, xml_attribute, void* record) const
    {
        return ReadRecord(element, record);
    }
    virtual bool ReadFoundChild(xml_node child, void* record) const { return ReadRecord(child, record); }

    // Registration gives the holder its name and option words.
    void SetDeclaration(const char* name, uint32_t option1, uint32_t option2)
    {
        m_name = name ? name : "";
        m_option1 = option1;
        m_option2 = option2;
    }
    const char* GetName() const { return m_name.c_str(); }
    // What the holder hands to the bindings of the member's type.
    XmlParams GetParams() const { return XmlParams{m_name.c_str(), m_option1, m_option2}; }

private:
    std::string m_name;
    uint32_t m_option1 = 0;
    uint32_t m_option2 = 0;
};

template <class T>
class IMemberHolder : public MemberHolderBase {
public:
    // Reads the member from the node it is handed: the child element for a
    // child-element holder, the record's element for the others.
    virtual bool fromXml(xml_node node, T* record) const = 0;
    // Writes the member into the record's element.
    virtual bool intoXml(xml_node element, const T* record) const = 0;

    bool ReadRecord(xml_node node, void* record) const final { return fromXml(node, static_cast<T*>(record)); }
    bool WriteRecord(xml_node element, const void* record) const final
    {
        return intoXml(element, static_cast<const T*>(record));
    }
};

enum class XmlMemberKind { ChildElement, Attribute, SelfElement };

namespace detail {

// One declared member of any record, whatever its type: where it lies in
// the record and how its value reads and writes.
//
// A child element is named after the member. A read builds a fresh default
// value and assigns it only when the read succeeds: an empty element of a
// record member resets the member to the record's defaults, while an empty
// number or text element leaves the member as it was. A member that fails
// to write takes its element away again.
// An attribute is converted with the text converters of its type; a
// missing or empty attribute leaves the member alone; it is always written,
// an empty text included.
// An own-text member is the record element's own text.
struct BoundMember {
    XmlMemberKind kind;
    ErasedMemberPtr member;
    void* (*address)(ErasedMemberPtr member, void* record);
    const XmlTypeOps* ops;   // every kind but lists
    // Child elements of a record type: its fresh read (null: the type's).
    bool (*readFresh)(const void* binding, xml_node element, void* value, const XmlParams& params);
    const XmlListOps* list;  // lists, else null
    XmlListShape shape;      // lists

    bool Read(const MemberHolderBase& holder, xml_node node, void* record) const;
    bool Write(const MemberHolderBase& holder, xml_node element, const void* record) const;
    // Read, for an attribute or a child element already found by its name.
    bool ReadAttribute(xml_attribute attribute, void* record) const;
    bool ReadChild(const MemberHolderBase& holder, xml_node child, void* record) const;
};

// Member access by pointer to member, so records need not be
// standard-layout and a member of a base class is reached as well.
template <class T, class M>
void* MemberAddress(ErasedMemberPtr member, void* record)
{
    return &(static_cast<T*>(record)->*reinterpret_cast<M T::*>(member));
}

template <class T, class V>
BoundMember BindList(V T::*member, const XmlListShape& shape)
{
    return BoundMember{XmlMemberKind::ChildElement, reinterpret_cast<ErasedMemberPtr>(member),
                       &MemberAddress<T, V>, nullptr, nullptr, &kListOps<V>, shape};
}

template <XmlMemberKind K, class T, class M>
BoundMember BindMember(M T::*member)
{
    if constexpr (K == XmlMemberKind::ChildElement && IsVector<M>) {
        return BindList(member, XmlListShape{nullptr, true, "size", nullptr});
    } else {
        static_assert(K != XmlMemberKind::Attribute || IsPrimitive<M>,
                      "attributes hold numbers, flags or texts only");
        bool (*readFresh)(const void*, xml_node, void*, const XmlParams&) = nullptr;
        if constexpr (K == XmlMemberKind::ChildElement && !IsPrimitive<M>)
            readFresh = &ReadFreshValue<M>;
        return BoundMember{K, reinterpret_cast<ErasedMemberPtr>(member), &MemberAddress<T, M>, TypeOps<M>(),
                           readFresh, nullptr, XmlListShape{}};
    }
}

}  // namespace detail

// The holder of a declared member of T: one class per record type, the
// member itself is data.
template <class T>
class MemberHolder : public IMemberHolder<T> {
public:
    explicit MemberHolder(const detail::BoundMember& bound) : m_bound(bound) {}

    bool fromXml(xml_node node, T* record) const override { return m_bound.Read(*this, node, record); }
    bool intoXml(xml_node element, const T* record) const override { return m_bound.Write(*this, element, record); }
    bool IsAttribute() const override { return m_bound.kind == XmlMemberKind::Attribute; }
    bool ReadFoundAttribute(xml_node, xml_attribute attribute, void* record) const override
    {
        return m_bound.kind == XmlMemberKind::Attribute && m_bound.ReadAttribute(attribute, record);
    }
    bool ReadFoundChild(xml_node child, void* record) const override
    {
        return m_bound.kind == XmlMemberKind::ChildElement ? m_bound.ReadChild(*this, child, record)
                                                           : m_bound.Read(*this, child, record);
    }

private:
    detail::BoundMember m_bound;
};

// A list member with its own list settings (item name, count attribute,
// item binding).
template <class T, class V>
class FromXmlListElement final : public MemberHolder<T> {
    using E = typename V::value_type;

public:
    FromXmlListElement(V T::*member, const char* itemName, bool useItemName, const char* countAttributeName,
                       const PuXmlBinding<E>* itemBinding = nullptr)
        : MemberHolder<T>(detail::BindList(member,
                                           detail::XmlListShape{itemName, useItemName, countAttributeName, itemBinding}))
    {
    }
};

// A new holder of the given kind with no name yet; the caller owns it until
// it registers it with a binding.
template <XmlMemberKind K, class T, class M>
std::unique_ptr<IMemberHolder<T>> CreateMemberHolder(M T::*member)
{
    return std::make_unique<MemberHolder<T>>(detail::BindMember<K, T, M>(member));
}

// ---------------------------------------------------------------------------
// Record bindings.

namespace detail {

// The member tables of one record type and the walks over them, shared by
// every record binding. Reading: the attributes, then the own text or the
// child nodes, each in document order. Writing: declared attributes, stored
// attributes, then the own text or declared elements and stored elements.
class RecordMembers {
public:
    RecordMembers();
    ~RecordMembers();
    RecordMembers(const RecordMembers&) = delete;
    RecordMembers& operator=(const RecordMembers&) = delete;

    // The binding owns the holder from now on. A second registration under
    // a name replaces (and destroys) the first holder.
    MemberHolderBase* Insert(bool attribute, const char* name, uint32_t option1, uint32_t option2,
                             std::unique_ptr<MemberHolderBase> holder);
    MemberHolderBase* SetOwnText(std::unique_ptr<MemberHolderBase> holder);

    MemberHolderBase* FindElement(const char_t* name) const;
    MemberHolderBase* FindAttribute(const char_t* name) const;
    MemberHolderBase* OwnText() const { return m_ownText.get(); }
    size_t ElementCount() const { return m_elements.entries.size(); }
    size_t AttributeCount() const { return m_attributes.entries.size(); }
    bool HasMembers() const { return !m_elements.entries.empty() || !m_attributes.entries.empty() || m_ownText; }

    void SetItemName(const char* name) { m_itemName = name ? name : ""; }
    const char* ItemName() const { return m_itemName.empty() ? "item" : m_itemName.c_str(); }

    bool Read(xml_node element, void* record, UnregisteredMembers* store) const;
    void Write(xml_node element, const void* record, const UnregisteredMembers* store) const;

private:
    struct Entry {
        std::string name;
        std::unique_ptr<MemberHolderBase> holder;
    };
    // Kept sorted by byte-wise name order for the writes, with an open
    // hash of the names beside it for the reads: a file names every member
    // of a record, and a record may declare a hundred and more.
    using Map = std::vector<Entry>;
    struct Table {
        Map entries;
        std::vector<int32_t> slots;  // index into entries, -1 when free; a power of two long
    };

    static MemberHolderBase* Insert(Table& table, const char* name, uint32_t option1, uint32_t option2,
                                    std::unique_ptr<MemberHolderBase> holder);
    static const Entry* Find(const Table& table, const char_t* name);

    Table m_elements;
    Table m_attributes;
    std::unique_ptr<MemberHolderBase> m_ownText;
    std::string m_itemName;
};

}  // namespace detail

// The binding of a record type: its declared child elements and attributes
// by exact name, where its store of undeclared names lives, and (for a
// record whose element carries a value as its own text) the own-text
// member. With an own-text member the binding reads the attributes and the
// own text and ignores child elements, and its read reports the own text's
// success. This record's own store is used, whatever nested records of the
// same type do meanwhile.
template <class T>
class MemberPuXmlBinding final : public PuXmlBinding<T> {
public:
    MemberPuXmlBinding() = default;
    // Declares the members of T through its declaration function.
    struct Declared {};
    explicit MemberPuXmlBinding(Declared);

    // Registration: the binding owns the holder from now on. A second
    // registration under a name replaces (and destroys) the first holder.
    IMemberHolder<T>* AddChildElement(const char* name, uint32_t option1, uint32_t option2,
                                      std::unique_ptr<IMemberHolder<T>> holder)
    {
        return static_cast<IMemberHolder<T>*>(m_members.Insert(false, name, option1, option2, std::move(holder)));
    }
    IMemberHolder<T>* AddChildElement(const char* name, std::unique_ptr<IMemberHolder<T>> holder)
    {
        return AddChildElement(name, 0, 0, std::move(holder));
    }
    IMemberHolder<T>* AddAttribute(const char* name, uint32_t option1, uint32_t option2,
                                   std::unique_ptr<IMemberHolder<T>> holder)
    {
        return static_cast<IMemberHolder<T>*>(m_members.Insert(true, name, option1, option2, std::move(holder)));
    }
    IMemberHolder<T>* AddAttribute(const char* name, std::unique_ptr<IMemberHolder<T>> holder)
    {
        return AddAttribute(name, 0, 0, std::move(holder));
    }
    IMemberHolder<T>* SetOwnText(std::unique_ptr<IMemberHolder<T>> holder)
    {
        return static_cast<IMemberHolder<T>*>(m_members.SetOwnText(std::move(holder)));
    }

    // Where the store of undeclared names lives in a record.
    template <class C>
    void SetStore(UnregisteredMembers C::*store)
    {
        m_storeMember = store;
    }
    void SetStoreIsRecord()
    {
        static_assert(std::is_base_of_v<UnregisteredMembers, T>, "the record must derive from its store");
        m_storeIsRecord = true;
    }
    bool HasStore() const { return m_storeMember || m_storeIsRecord; }
    UnregisteredMembers* StoreOf(T* record) const;
    const UnregisteredMembers* StoreOf(const T* record) const { return StoreOf(const_cast<T*>(record)); }

    // The element name of this record's items in lists that name none.
    void SetItemName(const char* name) { m_members.SetItemName(name); }
    const char* GetItemName() const { return m_members.ItemName(); }

    bool HasMembers() const { return m_members.HasMembers(); }
    IMemberHolder<T>* FindChildElement(const char* name) const
    {
        return static_cast<IMemberHolder<T>*>(m_members.FindElement(name));
    }
    IMemberHolder<T>* FindAttribute(const char* name) const
    {
        return static_cast<IMemberHolder<T>*>(m_members.FindAttribute(name));
    }
    IMemberHolder<T>* GetOwnText() const { return static_cast<IMemberHolder<T>*>(m_members.OwnText()); }
    size_t ChildElementCount() const { return m_members.ElementCount(); }
    size_t AttributeCount() const { return m_members.AttributeCount(); }

    bool fromXml(xml_node element, T* record, const XmlParams&) const override
    {
        return m_members.Read(element, record, StoreOf(record));
    }
    bool intoXml(xml_node element, const T* record, const XmlParams&) const override
    {
        m_members.Write(element, record, StoreOf(record));
        return true;
    }

private:
    // The declarations register their holders straight in the tables.
    template <class, class>
    friend class XmlDecl;

    detail::RecordMembers m_members;
    UnregisteredMembers T::*m_storeMember = nullptr;
    bool m_storeIsRecord = false;
};

// The own-text form is the same binding with an own-text member.
template <class T>
using SelfPuXmlBinding = MemberPuXmlBinding<T>;

// ---------------------------------------------------------------------------
// The declaration vocabulary: what a record's `DeclareXml` is handed. Every
// call makes one holder and registers it; members of a base class may be
// named (`&Base::member`).

template <class T, class Scope>
class XmlDecl {
public:
    explicit XmlDecl(MemberPuXmlBinding<T>& binding) : m_binding(binding) {}

    // A child element (a vector member becomes a list with its item type's
    // item name).
    template <class M, class C>
    XmlDecl& Element(const char* name, M C::*member)
    {
        return Add(false, name, detail::BindMember<XmlMemberKind::ChildElement, T, M>(Own(member)));
    }
    // An attribute (numbers, flags and narrow texts).
    template <class M, class C>
    XmlDecl& Attribute(const char* name, M C::*member)
    {
        return Add(true, name, detail::BindMember<XmlMemberKind::Attribute, T, M>(Own(member)));
    }
    // Both an attribute and a child element of one name: attributes are
    // read first, so the element wins; both are written.
    template <class M, class C>
    XmlDecl& Both(const char* name, M C::*member)
    {
        Attribute(name, member);
        return Element(name, member);
    }
    // A further element name for a member that already has one; either is
    // read, both are written.
    template <class M, class C>
    XmlDecl& Alias(const char* name, M C::*member)
    {
        return Element(name, member);
    }
    // The element's own text.
    template <class M, class C>
    XmlDecl& OwnText(M C::*member)
    {
        m_binding.m_members.SetOwnText(Holder(detail::BindMember<XmlMemberKind::SelfElement, T, M>(Own(member))));
        return *this;
    }
    // A list: items written under `itemName` (null: the item type's name)
    // and the item count in `countAttribute` (null: none).
    template <class E, class A, class C>
    XmlDecl& List(const char* name, std::vector<E, A> C::*member, const char* itemName = nullptr,
                  const char* countAttribute = "size")
    {
        return Add(false, name, detail::BindList(Own(member), detail::XmlListShape{itemName, true, countAttribute, nullptr}));
    }
    // A list whose items are written under the list element's own name,
    // without a count; inner lists of a list of lists likewise.
    template <class E, class A, class C>
    XmlDecl& NamelessList(const char* name, std::vector<E, A> C::*member)
    {
        const void* inner = nullptr;
        if constexpr (detail::IsVector<E>)
            inner = GetNamelessPuXmlBinding<E>();
        return Add(false, name, detail::BindList(Own(member), detail::XmlListShape{nullptr, false, nullptr, inner}));
    }
    // Undeclared names go to this store of the record.
    template <class C>
    XmlDecl& Store(UnregisteredMembers C::*store)
    {
        static_assert(std::is_base_of_v<C, T>, "the store must be a member of the record");
        m_binding.SetStore(static_cast<UnregisteredMembers T::*>(store));
        return *this;
    }
    XmlDecl& StoreIsRecord()
    {
        m_binding.SetStoreIsRecord();
        return *this;
    }
    XmlDecl& ItemName(const char* name)
    {
        m_binding.SetItemName(name);
        return *this;
    }

    MemberPuXmlBinding<T>& Binding() { return m_binding; }

private:
    template <class M, class C>
    static M T::*Own(M C::*member)
    {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the record or its base");
        return static_cast<M T::*>(member);
    }
    // Owned by the type-free pointer at once, so that a record instantiates
    // no smart pointer of its own.
    static std::unique_ptr<MemberHolderBase> Holder(const detail::BoundMember& bound)
    {
        return std::unique_ptr<MemberHolderBase>(new MemberHolder<T>(bound));
    }
    XmlDecl& Add(bool attribute, const char* name, const detail::BoundMember& bound)
    {
        m_binding.m_members.Insert(attribute, name, 0, 0, Holder(bound));
        return *this;
    }

    MemberPuXmlBinding<T>& m_binding;
};

namespace detail {

template <class T>
void InvokeDeclare(XmlDecl<T>& d)
{
    if constexpr (requires { T::DeclareXml(d); })
        T::DeclareXml(d);
    else if constexpr (requires { DeclareXml(d); })
        DeclareXml(d);
    else
        static_assert(AlwaysFalse<T>, "declare the record's members: void DeclareXml(pugi::XmlDecl<T>&), "
                      "at global scope or in T's namespace, or a static T::DeclareXml");
}

}  // namespace detail

// The one record binding of T, its members declared on the first call.
template <class T>
MemberPuXmlBinding<T>& GetMemberPuXmlBinding()
{
    static MemberPuXmlBinding<T> binding{typename MemberPuXmlBinding<T>::Declared{}};
    return binding;
}

// ---------------------------------------------------------------------------
// Bodies.

template <class T>
MemberPuXmlBinding<T>::MemberPuXmlBinding(Declared)
{
    XmlDecl<T> d(*this);
    detail::InvokeDeclare(d);
}

template <class T>
UnregisteredMembers* MemberPuXmlBinding<T>::StoreOf(T* record) const
{
    if (m_storeMember)
        return &(record->*m_storeMember);
    if constexpr (std::is_base_of_v<UnregisteredMembers, T>) {
        if (m_storeIsRecord)
            return static_cast<UnregisteredMembers*>(record);
    }
    return nullptr;
}

namespace detail {

template <class E>
const char* DefaultItemName()
{
    if constexpr (std::is_same_v<E, std::string> || std::is_same_v<E, std::wstring>)
        return "action";
    else if constexpr (IsPrimitive<E>)
        return "param";
    else if constexpr (IsVector<E>)
        return "item";
    else
        return GetMemberPuXmlBinding<E>().GetItemName();
}

}  // namespace detail

template <class T>
PuXmlBinding<T>* GetPuXmlBinding(const T*)
{
    static_assert(!detail::IsPrimitive<T>, "the primitive bindings live in PuXmlBinding.cpp");
    if constexpr (detail::IsVector<T>) {
        static StlContainerPuXmlBinding<typename T::value_type, T> binding(nullptr, true, "size");
        return &binding;
    } else {
        return &GetMemberPuXmlBinding<T>();
    }
}

template <class V>
PuXmlBinding<V>* GetNamelessPuXmlBinding()
{
    static_assert(detail::IsVector<V>, "nameless bindings are for vectors");
    using E = typename V::value_type;
    if constexpr (detail::IsVector<E>) {
        static StlContainerPuXmlBinding<E, V> binding(nullptr, false, nullptr, GetNamelessPuXmlBinding<E>());
        return &binding;
    } else {
        static StlContainerPuXmlBinding<E, V> binding(nullptr, false, nullptr);
        return &binding;
    }
}

// ---------------------------------------------------------------------------
// Entry points for a whole record (or any bound value).

// Reads `value` from `element` (the element that stands for it). A record
// read never fails; members the element does not mention keep their values.
template <class T>
bool fromXml(xml_node element, T& value)
{
    return GetPuXmlBinding<T>(&value)->fromXml(element, &value, XmlParams{});
}

// Writes `value` into `element`, which the caller created and named.
template <class T>
bool toXml(xml_node element, const T& value)
{
    return GetPuXmlBinding<T>(&value)->intoXml(element, &value, XmlParams{});
}

// Appends an element `name` to `parent` and writes `value` into it.
template <class T>
xml_node toXml(xml_node parent, const char* name, const T& value)
{
    xml_node element = parent.append_child(name);
    toXml(element, value);
    return element;
}

}  // namespace pugi
