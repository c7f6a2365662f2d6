#include "engine/resources/hgeStringTable.h"

#include <cstring>

#include "engine/core/hge.h"

namespace {

constexpr char kTag[] = "[HGESTRINGTABLE]";
constexpr size_t kTagLength = sizeof(kTag) - 1;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

hgeStringTable::hgeStringTable(const char* filename)
    : m_hge(HGE::Create(HGE_VERSION)), m_filename(filename ? filename : "")
{
    Read();
}

hgeStringTable::~hgeStringTable()
{
    m_entries.clear();
    if (m_hge)
        m_hge->Release();
}

void hgeStringTable::Read()
{
    if (!m_hge)
        return;
    uint32_t size = 0;
    void* data = m_hge->Resource_Load(m_filename.c_str(), &size);
    if (!data)
        return;
    const std::string text(static_cast<const char*>(data), size);
    m_hge->Resource_Free(data);

    auto fail = [this]() { m_hge->System_Log("String table %s has incorrect format.", m_filename.c_str()); };
    if (text.compare(0, kTagLength, kTag) != 0) {
        fail();
        return;
    }

    // The byte after the tag is the tag's line end.
    const size_t n = text.size();
    size_t p = kTagLength + 1;
    for (;;) {
        while (p < n && IsBlank(text[p]))
            ++p;
        if (p >= n)
            return;
        if (text[p] == ';') {
            while (p < n && text[p] != '\n')
                ++p;
            continue;
        }

        // A name longer than the limit leaves its tail where the "=" must
        // be, which makes the file malformed from there on.
        Entry entry;
        while (p < n && text[p] != '=' && !IsBlank(text[p]) && entry.name.size() < kMaxNameLength)
            entry.name.push_back(text[p++]);
        if (p >= n)
            return;
        while (p < n && IsBlank(text[p]))
            ++p;
        if (p >= n || text[p] != '=') {
            fail();
            return;
        }
        ++p;
        while (p < n && IsBlank(text[p]))
            ++p;
        if (p >= n || text[p] != '"') {
            fail();
            return;
        }
        ++p;

        // The value up to its closing quote. Past the length limit the
        // rest of the value is read but dropped, so the entries after it
        // still come out right. A line break in the value becomes one
        // space; the blanks written around it go, but characters the file
        // asked for with a backslash stay.
        std::string& value = entry.value;
        size_t escaped = 0;  // the value's length after its last escape
        bool full = false;
        auto put = [&](char c) {
            if (value.size() < kMaxValueLength)
                value.push_back(c);
            else
                full = true;
        };
        while (p < n && text[p] != '"') {
            const char c = text[p];
            if (c == '\\') {
                if (++p >= n)
                    break;
                put(text[p] == 'n' ? '\n' : text[p]);
                ++p;
                escaped = value.size();
            } else if (c == '\n' || c == '\r') {
                while (p < n && IsBlank(text[p]))
                    ++p;
                if (!full) {
                    while (value.size() > escaped && IsBlank(value.back()))
                        value.pop_back();
                    put(' ');
                }
            } else {
                put(c);
                ++p;
            }
        }
        if (p < n)
            ++p;  // the closing quote
        m_entries.push_front(std::move(entry));
    }
}

const char* hgeStringTable::GetString(const char* name) const
{
    if (!name)
        return nullptr;
    for (const Entry& entry : m_entries)
        if (entry.name == name)
            return entry.value.c_str();
    return nullptr;
}
