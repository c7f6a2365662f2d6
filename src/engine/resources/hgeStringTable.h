// A table of named strings read from a "[HGESTRINGTABLE]" file: lines of
// name = "value", with ";" comments, backslash escapes and values that may
// run over several lines (joined with one space).
//
// Made by resource entries (StringTable blocks of a resource script, or the
// manager's GetStringTable for a plain file name) and owned by its maker;
// holds an engine reference while it lives. Read completely by the
// constructor, read-only afterwards. Main thread.
#pragma once

#include <cstddef>
#include <forward_list>
#include <string>

class HGE;

class hgeStringTable {
public:
    // Names are cut at this many characters, values at this many bytes.
    static constexpr size_t kMaxNameLength = 63;
    static constexpr size_t kMaxValueLength = 8191;

    // Reads the file. A missing file gives an empty table; a malformed one
    // keeps the entries before the fault.
    explicit hgeStringTable(const char* filename);
    ~hgeStringTable();
    hgeStringTable(const hgeStringTable&) = delete;
    hgeStringTable& operator=(const hgeStringTable&) = delete;

    // The value of the entry named `name` (the one read last), or null.
    const char* GetString(const char* name) const;

    const std::string& GetFileName() const { return m_filename; }

private:
    struct Entry {
        std::string name;
        std::string value;
    };

    void Read();

    HGE* m_hge;
    std::string m_filename;
    // Newest first, so a name given twice finds its later value.
    std::forward_list<Entry> m_entries;
};
