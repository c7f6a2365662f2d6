#include "xml/PuXmlBinding.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "engine/geometry/hgeRect.h"
#include "engine/geometry/hgeVector.h"
#include "engine/core/StringUtils.h"
#include "objects/XmlNumberText.h"

namespace pugi {

namespace detail {

const char_t* NodeText(xml_node node)
{
    xml_node_type type = node.type();
    if (type == node_pcdata || type == node_cdata)
        return node.value();
    for (xml_node child = node.first_child(); child; child = child.next_sibling()) {
        type = child.type();
        if (type == node_pcdata || type == node_cdata)
            return child.value();
    }
    return "";
}

bool NameEqualsIgnoreCase(const char_t* a, const char_t* b)
{
    for (;; ++a, ++b) {
        unsigned char ca = static_cast<unsigned char>(*a);
        unsigned char cb = static_cast<unsigned char>(*b);
        if (ca >= 'A' && ca <= 'Z')
            ca = static_cast<unsigned char>(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z')
            cb = static_cast<unsigned char>(cb - 'A' + 'a');
        if (ca != cb)
            return false;
        if (ca == 0)
            return true;
    }
}

void AppendText(xml_node element, const char_t* text)
{
    element.append_child(node_pcdata).set_value(text);
}

}  // namespace detail

template <>
void ConvertFromString<int>(const char* text, int* value)
{
    *value = xmltext::ParseInt(text);
}

template <>
void ConvertFromString<unsigned int>(const char* text, unsigned int* value)
{
    *value = xmltext::ParseUnsigned(text);
}

template <>
void ConvertFromString<float>(const char* text, float* value)
{
    *value = static_cast<float>(xmltext::ParseDouble(text));
}

template <>
void ConvertFromString<double>(const char* text, double* value)
{
    *value = xmltext::ParseDouble(text);
}

template <>
void ConvertFromString<bool>(const char* text, bool* value)
{
    *value = text && (std::strcmp(text, "1") == 0 || std::strcmp(text, "true") == 0 || std::strcmp(text, "yes") == 0);
}

template <>
void ConvertFromString<std::string>(const char* text, std::string* value)
{
    if (text)
        value->assign(text);
}

template <>
void ConvertFromString<std::wstring>(const char* text, std::wstring* value)
{
    if (text)
        *value = Utf8ToWide(text);
}

template <>
std::string ConvertToString<int>(const int* value)
{
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof(buf), *value);
    return std::string(buf, r.ptr);
}

template <>
std::string ConvertToString<unsigned int>(const unsigned int* value)
{
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof(buf), *value);
    return std::string(buf, r.ptr);
}

template <>
std::string ConvertToString<float>(const float* value)
{
    return xmltext::FormatGeneral6(static_cast<double>(*value));
}

template <>
std::string ConvertToString<double>(const double* value)
{
    return xmltext::FormatGeneral6(*value);
}

template <>
std::string ConvertToString<bool>(const bool* value)
{
    return *value ? "1" : "0";
}

template <>
std::string ConvertToString<std::string>(const std::string* value)
{
    return *value;
}

template <>
std::string ConvertToString<std::wstring>(const std::wstring* value)
{
    return WideToUtf8(*value);
}


// ---------------------------------------------------------------------------
// The primitive bindings, compiled once for the whole game.

template class GenericPuXmlBinding<int>;
template class GenericPuXmlBinding<unsigned int>;
template class GenericPuXmlBinding<float>;
template class GenericPuXmlBinding<double>;
template class GenericPuXmlBinding<bool>;
template class GenericPuXmlBinding<std::string>;
template class GenericPuXmlBinding<std::wstring>;

namespace {

template <class M>
PuXmlBinding<M>* PrimitiveBinding()
{
    static GenericPuXmlBinding<M> binding;
    return &binding;
}

}  // namespace

template <>
PuXmlBinding<int>* GetPuXmlBinding<int>(const int*)
{
    return PrimitiveBinding<int>();
}
template <>
PuXmlBinding<unsigned int>* GetPuXmlBinding<unsigned int>(const unsigned int*)
{
    return PrimitiveBinding<unsigned int>();
}
template <>
PuXmlBinding<float>* GetPuXmlBinding<float>(const float*)
{
    return PrimitiveBinding<float>();
}
template <>
PuXmlBinding<double>* GetPuXmlBinding<double>(const double*)
{
    return PrimitiveBinding<double>();
}
template <>
PuXmlBinding<bool>* GetPuXmlBinding<bool>(const bool*)
{
    return PrimitiveBinding<bool>();
}
template <>
PuXmlBinding<std::string>* GetPuXmlBinding<std::string>(const std::string*)
{
    return PrimitiveBinding<std::string>();
}
template <>
PuXmlBinding<std::wstring>* GetPuXmlBinding<std::wstring>(const std::wstring*)
{
    return PrimitiveBinding<std::wstring>();
}

namespace detail {

namespace {

// The own-text form reads into a fresh value, like a child element.
template <class M>
bool ReadOwnText(xml_node element, void* value, const XmlParams& params)
{
    M temp{};
    if (!GetPuXmlBinding<M>()->fromXmlValue(element, &temp, params))
        return false;
    *static_cast<M*>(value) = std::move(temp);
    return true;
}

template <class M>
bool WriteOwnText(xml_node element, const void* value, const XmlParams& params)
{
    return GetPuXmlBinding<M>()->intoXmlValue(element, static_cast<const M*>(value), params);
}

template <class M>
void FromAttributeText(const char_t* text, void* value)
{
    M temp{};
    ConvertFromString<M>(text, &temp);
    *static_cast<M*>(value) = std::move(temp);
}

template <class M>
void SetAttributeText(xml_attribute attribute, const void* value)
{
    if constexpr (std::is_same_v<M, std::string>)
        attribute.set_value(static_cast<const std::string*>(value)->c_str());
    else
        attribute.set_value(ConvertToString<M>(static_cast<const M*>(value)).c_str());
}

template <class M>
constexpr XmlTypeOps PrimitiveOps()
{
    return XmlTypeOps{&BindingOf<M>,        &ReadValue<M>,         &WriteValue<M>,
                      &ReadFreshValue<M>,   &ReadOwnText<M>,       &WriteOwnText<M>,
                      &FromAttributeText<M>, &SetAttributeText<M>, &DefaultItemName<M>};
}

}  // namespace

constinit const XmlTypeOps kIntOps = PrimitiveOps<int>();
constinit const XmlTypeOps kUnsignedOps = PrimitiveOps<unsigned int>();
constinit const XmlTypeOps kFloatOps = PrimitiveOps<float>();
constinit const XmlTypeOps kDoubleOps = PrimitiveOps<double>();
constinit const XmlTypeOps kBoolOps = PrimitiveOps<bool>();
constinit const XmlTypeOps kStringOps = PrimitiveOps<std::string>();
constinit const XmlTypeOps kWideOps = PrimitiveOps<std::wstring>();

// ---------------------------------------------------------------------------
// Lists.

bool ReadList(const XmlListShape& shape, const XmlListOps& ops, xml_node element, void* list,
              const XmlParams& params)
{
    ops.clear(list);
    // Room for every item at once: records are large, and a growing vector
    // would move each one several times.
    size_t count = 0;
    for (xml_node child = element.first_child(); child; child = child.next_sibling())
        count += child.type() == node_element ? 1 : 0;
    ops.reserve(list, count);
    const void* binding = shape.itemBinding ? shape.itemBinding : ops.item->binding();
    for (xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != node_element)
            continue;
        void* item = ops.append(list);
        if (!ops.item->read(binding, child, item, params))
            return false;
    }
    return true;
}

bool WriteList(const XmlListShape& shape, const XmlListOps& ops, xml_node element, const void* list,
               const XmlParams& params)
{
    const size_t size = ops.size(list);
    if (shape.countAttribute) {
        unsigned int count = static_cast<unsigned int>(size);
        element.append_attribute(shape.countAttribute).set_value(ConvertToString(&count).c_str());
    }
    // A nameless list names its items like itself.
    const char* name = shape.useItemName ? (shape.itemName ? shape.itemName : ops.item->itemName())
                                         : element.name();
    const void* binding = shape.itemBinding ? shape.itemBinding : ops.item->binding();
    for (size_t i = 0; i < size; ++i) {
        xml_node child = element.append_child(name);
        if (!ops.item->write(binding, child, ops.at(list, i), params)) {
            element.remove_child(child);
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Member holders.

bool BoundMember::Read(const MemberHolderBase& holder, xml_node node, void* record) const
{
    switch (kind) {
    case XmlMemberKind::ChildElement:
        if (!NameEqualsIgnoreCase(node.name(), holder.GetName()))
            return false;
        return ReadChild(holder, node, record);
    case XmlMemberKind::Attribute:
        return ReadAttribute(node.attribute(holder.GetName()), record);
    case XmlMemberKind::SelfElement:
        // Records and lists have no own-text form.
        return ops->readOwnText && ops->readOwnText(node, address(member, record), holder.GetParams());
    }
    return false;
}

bool BoundMember::ReadAttribute(xml_attribute attribute, void* record) const
{
    if (!attribute)
        return false;
    const char_t* text = attribute.value();
    if (!*text)
        return false;
    ops->fromText(text, address(member, record));
    return true;
}

bool BoundMember::ReadChild(const MemberHolderBase& holder, xml_node child, void* record) const
{
    if (list)
        return list->readFresh(shape, *list, child, address(member, record), holder.GetParams());
    return (readFresh ? readFresh : ops->readFresh)(ops->binding(), child, address(member, record),
                                                    holder.GetParams());
}

bool BoundMember::Write(const MemberHolderBase& holder, xml_node element, const void* record) const
{
    const void* value = address(member, const_cast<void*>(record));
    switch (kind) {
    case XmlMemberKind::ChildElement: {
        xml_node child = element.append_child(holder.GetName());
        bool written = list ? WriteList(shape, *list, child, value, holder.GetParams())
                            : ops->write(ops->binding(), child, value, holder.GetParams());
        if (!written) {
            element.remove_child(child);
            return false;
        }
        return true;
    }
    case XmlMemberKind::Attribute:
        ops->setAttribute(element.append_attribute(holder.GetName()), value);
        return true;
    case XmlMemberKind::SelfElement:
        return ops->writeOwnText && ops->writeOwnText(element, value, holder.GetParams());
    }
    return false;
}

// ---------------------------------------------------------------------------
// Record bindings.

RecordMembers::RecordMembers() = default;
RecordMembers::~RecordMembers() = default;

MemberHolderBase* RecordMembers::Insert(bool attribute, const char* name, uint32_t option1, uint32_t option2,
                                        std::unique_ptr<MemberHolderBase> holder)
{
    return Insert(attribute ? m_attributes : m_elements, name, option1, option2, std::move(holder));
}

MemberHolderBase* RecordMembers::SetOwnText(std::unique_ptr<MemberHolderBase> holder)
{
    if (holder)
        holder->SetDeclaration("", 0, 0);
    m_ownText = std::move(holder);
    return m_ownText.get();
}

MemberHolderBase* RecordMembers::FindElement(const char_t* name) const
{
    const Entry* e = Find(m_elements, name);
    return e ? e->holder.get() : nullptr;
}

MemberHolderBase* RecordMembers::FindAttribute(const char_t* name) const
{
    const Entry* e = Find(m_attributes, name);
    return e ? e->holder.get() : nullptr;
}

namespace {

// FNV-1a over the name's bytes; the length comes with it.
uint32_t HashMemberName(const char_t* name, size_t* length)
{
    uint32_t hash = 2166136261u;
    const char_t* p = name;
    for (; *p; ++p)
        hash = (hash ^ static_cast<unsigned char>(*p)) * 16777619u;
    *length = static_cast<size_t>(p - name);
    return hash;
}

}  // namespace

MemberHolderBase* RecordMembers::Insert(Table& table, const char* name, uint32_t option1, uint32_t option2,
                                        std::unique_ptr<MemberHolderBase> holder)
{
    Map& map = table.entries;
    std::string key = name ? name : "";
    if (holder)
        holder->SetDeclaration(key.c_str(), option1, option2);
    auto it = map.begin();
    while (it != map.end() && it->name < key)
        ++it;
    MemberHolderBase* result = holder.get();
    if (it != map.end() && it->name == key) {
        it->holder = std::move(holder);  // the replaced holder is destroyed here
        return result;
    }
    map.insert(it, Entry{std::move(key), std::move(holder)});
    // The places moved: the hash is built again (declarations run once).
    size_t size = 8;
    while (size < map.size() * 2)
        size *= 2;
    table.slots.assign(size, -1);
    for (size_t i = 0; i < map.size(); ++i) {
        size_t length = 0;
        size_t slot = HashMemberName(map[i].name.c_str(), &length) & (size - 1);
        while (table.slots[slot] >= 0)
            slot = (slot + 1) & (size - 1);
        table.slots[slot] = static_cast<int32_t>(i);
    }
    return result;
}

auto RecordMembers::Find(const Table& table, const char_t* name) -> const Entry*
{
    if (table.slots.empty())
        return nullptr;
    const size_t mask = table.slots.size() - 1;
    size_t length = 0;
    for (size_t slot = HashMemberName(name, &length) & mask;; slot = (slot + 1) & mask) {
        const int32_t index = table.slots[slot];
        if (index < 0)
            return nullptr;
        const Entry& entry = table.entries[static_cast<size_t>(index)];
        if (entry.name.size() == length && std::memcmp(entry.name.data(), name, length) == 0)
            return &entry;
    }
}

bool RecordMembers::Read(xml_node element, void* record, UnregisteredMembers* store) const
{
    if (!m_attributes.entries.empty() || store) {
        for (xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
            if (const Entry* e = Find(m_attributes, a.name())) {
                if (e->holder && e->holder->IsAttribute())
                    e->holder->ReadFoundAttribute(element, a, record);
            } else if (store) {
                store->SetAttribute(a.name(), a.value());
            }
        }
    }
    if (m_ownText)
        return m_ownText->ReadRecord(element, record);
    for (xml_node child = element.first_child(); child; child = child.next_sibling()) {
        xml_node_type type = child.type();
        if (type != node_element && type != node_pcdata && type != node_cdata)
            continue;
        // Text between the members has the empty name.
        if (const Entry* e = Find(m_elements, child.name())) {
            if (e->holder && !e->holder->IsAttribute())
                e->holder->ReadFoundChild(child, record);
        } else if (store) {
            store->SetElement(child.name(), NodeText(child));
        }
    }
    return true;
}

void RecordMembers::Write(xml_node element, const void* record, const UnregisteredMembers* store) const
{
    for (const Entry& e : m_attributes.entries)
        if (e.holder)
            e.holder->WriteRecord(element, record);
    if (store)
        for (const auto& [name, value] : store->m_attributes)
            element.append_attribute(name.c_str()).set_value(value.c_str());
    if (m_ownText) {
        m_ownText->WriteRecord(element, record);
        return;
    }
    for (const Entry& e : m_elements.entries)
        if (e.holder)
            e.holder->WriteRecord(element, record);
    if (store) {
        for (const auto& [name, text] : store->m_elements) {
            if (name.empty()) {
                // Text that stood between the members goes back as text.
                AppendText(element, text.c_str());
                continue;
            }
            xml_node child = element.append_child(name.c_str());
            if (!text.empty())
                AppendText(child, text.c_str());
        }
    }
}

}  // namespace detail

MemberHolderBase::~MemberHolderBase() = default;

}  // namespace pugi

void DeclareXml(pugi::XmlDecl<hgeVector>& d)
{
    d.Both("x", &hgeVector::x);
    d.Both("y", &hgeVector::y);
    d.ItemName("hge_vector");
}

void DeclareXml(pugi::XmlDecl<hgeRect>& d)
{
    d.Element("x1", &hgeRect::x1);
    d.Element("y1", &hgeRect::y1);
    d.Element("x2", &hgeRect::x2);
    d.Element("y2", &hgeRect::y2);
}
