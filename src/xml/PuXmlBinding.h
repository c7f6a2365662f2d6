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
#include "xml/UnregisteredMembers.h"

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

// ---------------------------------------------------------------------------
// List bindings: a vector is an element with one child element per item.

template <class E, class V = std::vector<E>>
class StlContainerPuXmlBinding final : public PuXmlBinding<V> {
public:
    // `itemName` null in a named list means the item type's default name.
    // `itemBinding` null means the item type's own binding.
    StlContainerPuXmlBinding(const char* itemName, bool useItemName, const char* countAttributeName,
                             const PuXmlBinding<E>* itemBinding = nullptr)
        : m_itemName(itemName), m_useItemName(useItemName), m_countAttributeName(countAttributeName),
          m_itemBinding(itemBinding)
    {
    }

    // Replaces the content with one item per child element, whatever its
    // name, in document order; the count attribute is not consulted and
    // stray text is ignored. The first item that fails ends the read with
    // false (the items so far, the failed one included, stay).
    bool fromXml(xml_node element, V* value, const XmlParams& params) const override
    {
        value->clear();
        const PuXmlBinding<E>* binding = ItemBinding();
        for (xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (child.type() != node_element)
                continue;
            value->emplace_back();
            if (!binding->fromXml(child, &value->back(), params))
                return false;
        }
        return true;
    }

    // The count attribute (when named), then one element per item. An item
    // that fails to write is removed again and ends the write with false.
    bool intoXml(xml_node element, const V* value, const XmlParams& params) const override
    {
        if (m_countAttributeName) {
            unsigned int count = static_cast<unsigned int>(value->size());
            element.append_attribute(m_countAttributeName).set_value(ConvertToString(&count).c_str());
        }
        // A nameless list names its items like itself.
        const char* name = m_useItemName ? (m_itemName ? m_itemName : detail::DefaultItemName<E>())
                                         : element.name();
        const PuXmlBinding<E>* binding = ItemBinding();
        for (const E& item : *value) {
            xml_node child = element.append_child(name);
            if (!binding->intoXml(child, &item, params)) {
                element.remove_child(child);
                return false;
            }
        }
        return true;
    }

    const char* GetItemName() const { return m_itemName; }
    bool UsesItemName() const { return m_useItemName; }
    const char* GetCountAttributeName() const { return m_countAttributeName; }

private:
    const PuXmlBinding<E>* ItemBinding() const { return m_itemBinding ? m_itemBinding : GetPuXmlBinding<E>(); }

    const char* m_itemName;
    bool m_useItemName;
    const char* m_countAttributeName;
    const PuXmlBinding<E>* m_itemBinding;
};

// ---------------------------------------------------------------------------
// Member holders: one declared member of a record type T, tied to its place
// in the record's element.

template <class T>
class IMemberHolder {
public:
    IMemberHolder() = default;
    IMemberHolder(const IMemberHolder&) = delete;
    IMemberHolder& operator=(const IMemberHolder&) = delete;
    virtual ~IMemberHolder() = default;

    // Reads the member from the node it is handed: the child element for a
    // child-element holder, the record's element for the others.
    virtual bool fromXml(xml_node node, T* record) const = 0;
    // Writes the member into the record's element.
    virtual bool intoXml(xml_node element, const T* record) const = 0;
    virtual bool IsAttribute() const = 0;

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

// Finds the member inside a record and assigns to it.
template <class T, class M>
class IMemberValuePolicy {
public:
    virtual M* GetMemberAddress(T* record) const = 0;
    virtual const M* GetMemberAddress(const T* record) const = 0;
    virtual void SetMember(T* record, M&& value) const = 0;

protected:
    ~IMemberValuePolicy() = default;
};

// Member access by pointer to member, so records need not be
// standard-layout and a member of a base class is reached as well.
template <class T, class M>
class MemberPtrHolder final : public IMemberValuePolicy<T, M> {
public:
    explicit MemberPtrHolder(M T::*member) : m_member(member) {}
    M* GetMemberAddress(T* record) const override { return &(record->*m_member); }
    const M* GetMemberAddress(const T* record) const override { return &(record->*m_member); }
    void SetMember(T* record, M&& value) const override { record->*m_member = std::move(value); }

private:
    M T::*m_member;
};

// The member is a child element named after it. A read builds a fresh
// default value and assigns it only when the read succeeds: an empty
// element of a record member resets the member to the record's defaults,
// while an empty number or text element leaves the member as it was.
template <class T, class M>
class FromXmlChildElement : public IMemberHolder<T> {
public:
    explicit FromXmlChildElement(M T::*member, const PuXmlBinding<M>* binding = nullptr)
        : m_access(member), m_binding(binding)
    {
    }

    bool fromXml(xml_node node, T* record) const override
    {
        if (!detail::NameEqualsIgnoreCase(node.name(), this->GetName()))
            return false;
        M temp{};
        if (!Binding()->fromXml(node, &temp, this->GetParams()))
            return false;
        m_access.SetMember(record, std::move(temp));
        return true;
    }
    bool intoXml(xml_node element, const T* record) const override
    {
        xml_node child = element.append_child(this->GetName());
        if (!Binding()->intoXml(child, m_access.GetMemberAddress(record), this->GetParams())) {
            element.remove_child(child);
            return false;
        }
        return true;
    }
    bool IsAttribute() const override { return false; }

private:
    const PuXmlBinding<M>* Binding() const { return m_binding ? m_binding : GetPuXmlBinding<M>(); }

    MemberPtrHolder<T, M> m_access;
    const PuXmlBinding<M>* m_binding;
};

// A list member with its own list settings (item name, count attribute).
template <class T, class V>
class FromXmlListElement final : public FromXmlChildElement<T, V> {
    using E = typename V::value_type;

public:
    FromXmlListElement(V T::*member, const char* itemName, bool useItemName, const char* countAttributeName,
                       const PuXmlBinding<E>* itemBinding = nullptr)
        : FromXmlChildElement<T, V>(member, &m_list), m_list(itemName, useItemName, countAttributeName, itemBinding)
    {
    }

    const StlContainerPuXmlBinding<E, V>& GetListBinding() const { return m_list; }

private:
    StlContainerPuXmlBinding<E, V> m_list;
};

// The member is an attribute of the record's element, converted with the
// text converters of its type. A missing or empty attribute leaves the
// member alone.
template <class T, class M>
class FromXmlAttribute final : public IMemberHolder<T> {
    static_assert(detail::IsPrimitive<M>, "attributes hold numbers, flags or texts only");

public:
    explicit FromXmlAttribute(M T::*member) : m_access(member) {}

    bool fromXml(xml_node element, T* record) const override
    {
        xml_attribute attribute = element.attribute(this->GetName());
        if (!attribute)
            return false;
        const char_t* text = attribute.value();
        if (!*text)
            return false;
        M value{};
        ConvertFromString<M>(text, &value);
        m_access.SetMember(record, std::move(value));
        return true;
    }
    // Always written, an empty text included.
    bool intoXml(xml_node element, const T* record) const override
    {
        xml_attribute attribute = element.append_attribute(this->GetName());
        if constexpr (std::is_same_v<M, std::string>)
            attribute.set_value(m_access.GetMemberAddress(record)->c_str());
        else
            attribute.set_value(ConvertToString<M>(m_access.GetMemberAddress(record)).c_str());
        return true;
    }
    bool IsAttribute() const override { return true; }

private:
    MemberPtrHolder<T, M> m_access;
};

// The member is the record element's own text.
template <class T, class M>
class FromXmlSelfElement final : public IMemberHolder<T> {
public:
    explicit FromXmlSelfElement(M T::*member) : m_access(member) {}

    bool fromXml(xml_node element, T* record) const override
    {
        M temp{};
        if (!GetPuXmlBinding<M>()->fromXmlValue(element, &temp, this->GetParams()))
            return false;
        m_access.SetMember(record, std::move(temp));
        return true;
    }
    bool intoXml(xml_node element, const T* record) const override
    {
        return GetPuXmlBinding<M>()->intoXmlValue(element, m_access.GetMemberAddress(record), this->GetParams());
    }
    bool IsAttribute() const override { return false; }

private:
    MemberPtrHolder<T, M> m_access;
};

enum class XmlMemberKind { ChildElement, Attribute, SelfElement };

// A new holder of the given kind with no name yet; the caller owns it until
// it registers it with a binding.
template <XmlMemberKind K, class T, class M>
std::unique_ptr<IMemberHolder<T>> CreateMemberHolder(M T::*member)
{
    if constexpr (K == XmlMemberKind::Attribute)
        return std::make_unique<FromXmlAttribute<T, M>>(member);
    else if constexpr (K == XmlMemberKind::SelfElement)
        return std::make_unique<FromXmlSelfElement<T, M>>(member);
    else if constexpr (detail::IsVector<M>)
        return std::make_unique<FromXmlListElement<T, M>>(member, nullptr, true, "size");
    else
        return std::make_unique<FromXmlChildElement<T, M>>(member);
}

// ---------------------------------------------------------------------------
// Record bindings.

// The binding of a record type: its declared child elements and attributes
// by exact name, where its store of undeclared names lives, and (for a
// record whose element carries a value as its own text) the own-text
// member. With an own-text member the binding reads the attributes and the
// own text and ignores child elements, and its read reports the own text's
// success.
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
        return Insert(m_elements, name, option1, option2, std::move(holder));
    }
    IMemberHolder<T>* AddChildElement(const char* name, std::unique_ptr<IMemberHolder<T>> holder)
    {
        return AddChildElement(name, 0, 0, std::move(holder));
    }
    IMemberHolder<T>* AddAttribute(const char* name, uint32_t option1, uint32_t option2,
                                   std::unique_ptr<IMemberHolder<T>> holder)
    {
        return Insert(m_attributes, name, option1, option2, std::move(holder));
    }
    IMemberHolder<T>* AddAttribute(const char* name, std::unique_ptr<IMemberHolder<T>> holder)
    {
        return AddAttribute(name, 0, 0, std::move(holder));
    }
    IMemberHolder<T>* SetOwnText(std::unique_ptr<IMemberHolder<T>> holder)
    {
        if (holder)
            holder->SetDeclaration("", 0, 0);
        m_ownText = std::move(holder);
        return m_ownText.get();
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
    void SetItemName(const char* name) { m_itemName = name ? name : ""; }
    const char* GetItemName() const { return m_itemName.empty() ? "item" : m_itemName.c_str(); }

    bool HasMembers() const { return !m_elements.empty() || !m_attributes.empty() || m_ownText; }
    IMemberHolder<T>* FindChildElement(const char* name) const { return Holder(Find(m_elements, name)); }
    IMemberHolder<T>* FindAttribute(const char* name) const { return Holder(Find(m_attributes, name)); }
    IMemberHolder<T>* GetOwnText() const { return m_ownText.get(); }
    size_t ChildElementCount() const { return m_elements.size(); }
    size_t AttributeCount() const { return m_attributes.size(); }

    bool fromXml(xml_node element, T* record, const XmlParams& params) const override;
    bool intoXml(xml_node element, const T* record, const XmlParams& params) const override;

private:
    struct Entry {
        std::string name;
        std::unique_ptr<IMemberHolder<T>> holder;
    };
    // Kept sorted by byte-wise name order: lookups by binary search, writes
    // in name order.
    using Map = std::vector<Entry>;

    static IMemberHolder<T>* Insert(Map& map, const char* name, uint32_t option1, uint32_t option2,
                                    std::unique_ptr<IMemberHolder<T>> holder);
    static const Entry* Find(const Map& map, const char_t* name);
    static IMemberHolder<T>* Holder(const Entry* e) { return e ? e->holder.get() : nullptr; }

    Map m_elements;
    Map m_attributes;
    std::unique_ptr<IMemberHolder<T>> m_ownText;
    UnregisteredMembers T::*m_storeMember = nullptr;
    bool m_storeIsRecord = false;
    std::string m_itemName;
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
        m_binding.AddChildElement(name, CreateMemberHolder<XmlMemberKind::ChildElement, T, M>(Own(member)));
        return *this;
    }
    // An attribute (numbers, flags and narrow texts).
    template <class M, class C>
    XmlDecl& Attribute(const char* name, M C::*member)
    {
        m_binding.AddAttribute(name, CreateMemberHolder<XmlMemberKind::Attribute, T, M>(Own(member)));
        return *this;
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
        m_binding.SetOwnText(CreateMemberHolder<XmlMemberKind::SelfElement, T, M>(Own(member)));
        return *this;
    }
    // A list: items written under `itemName` (null: the item type's name)
    // and the item count in `countAttribute` (null: none).
    template <class E, class A, class C>
    XmlDecl& List(const char* name, std::vector<E, A> C::*member, const char* itemName = nullptr,
                  const char* countAttribute = "size")
    {
        using V = std::vector<E, A>;
        m_binding.AddChildElement(
            name, std::make_unique<FromXmlListElement<T, V>>(Own(member), itemName, true, countAttribute));
        return *this;
    }
    // A list whose items are written under the list element's own name,
    // without a count; inner lists of a list of lists likewise.
    template <class E, class A, class C>
    XmlDecl& NamelessList(const char* name, std::vector<E, A> C::*member)
    {
        using V = std::vector<E, A>;
        const PuXmlBinding<E>* inner = nullptr;
        if constexpr (detail::IsVector<E>)
            inner = GetNamelessPuXmlBinding<E>();
        m_binding.AddChildElement(
            name, std::make_unique<FromXmlListElement<T, V>>(Own(member), nullptr, false, nullptr, inner));
        return *this;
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

template <class T>
IMemberHolder<T>* MemberPuXmlBinding<T>::Insert(Map& map, const char* name, uint32_t option1, uint32_t option2,
                                                std::unique_ptr<IMemberHolder<T>> holder)
{
    std::string key = name ? name : "";
    if (holder)
        holder->SetDeclaration(key.c_str(), option1, option2);
    auto it = map.begin();
    while (it != map.end() && it->name < key)
        ++it;
    IMemberHolder<T>* result = holder.get();
    if (it != map.end() && it->name == key)
        it->holder = std::move(holder);  // the replaced holder is destroyed here
    else
        map.insert(it, Entry{std::move(key), std::move(holder)});
    return result;
}

template <class T>
auto MemberPuXmlBinding<T>::Find(const Map& map, const char_t* name) -> const Entry*
{
    size_t lo = 0, hi = map.size();
    while (lo < hi) {
        size_t mid = (lo + hi) / 2;
        int c = map[mid].name.compare(name);
        if (c == 0)
            return &map[mid];
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return nullptr;
}

template <class T>
bool MemberPuXmlBinding<T>::fromXml(xml_node element, T* record, const XmlParams&) const
{
    // This record's own store, whatever nested records of the same type do
    // meanwhile.
    UnregisteredMembers* store = StoreOf(record);
    if (!m_attributes.empty() || store) {
        for (xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
            if (const Entry* e = Find(m_attributes, a.name())) {
                if (e->holder && e->holder->IsAttribute())
                    e->holder->fromXml(element, record);
            } else if (store) {
                store->SetAttribute(a.name(), a.value());
            }
        }
    }
    if (m_ownText)
        return m_ownText->fromXml(element, record);
    for (xml_node child = element.first_child(); child; child = child.next_sibling()) {
        xml_node_type type = child.type();
        if (type != node_element && type != node_pcdata && type != node_cdata)
            continue;
        // Text between the members has the empty name.
        if (const Entry* e = Find(m_elements, child.name())) {
            if (e->holder && !e->holder->IsAttribute())
                e->holder->fromXml(child, record);
        } else if (store) {
            store->SetElement(child.name(), detail::NodeText(child));
        }
    }
    return true;
}

template <class T>
bool MemberPuXmlBinding<T>::intoXml(xml_node element, const T* record, const XmlParams&) const
{
    const UnregisteredMembers* store = StoreOf(record);
    for (const Entry& e : m_attributes)
        if (e.holder)
            e.holder->intoXml(element, record);
    if (store)
        for (const auto& [name, value] : store->m_attributes)
            element.append_attribute(name.c_str()).set_value(value.c_str());
    if (m_ownText) {
        m_ownText->intoXml(element, record);
        return true;
    }
    for (const Entry& e : m_elements)
        if (e.holder)
            e.holder->intoXml(element, record);
    if (store) {
        for (const auto& [name, text] : store->m_elements) {
            if (name.empty()) {
                // Text that stood between the members goes back as text.
                detail::AppendText(element, text.c_str());
                continue;
            }
            xml_node child = element.append_child(name.c_str());
            if (!text.empty())
                detail::AppendText(child, text.c_str());
        }
    }
    return true;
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
    if constexpr (detail::IsPrimitive<T>) {
        static GenericPuXmlBinding<T> binding;
        return &binding;
    } else if constexpr (detail::IsVector<T>) {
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
