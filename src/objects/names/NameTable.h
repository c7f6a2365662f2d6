// Fixed name tables: the names that data files write for small integer
// codes (tutorial events, object-state actions, game events, GUI element
// kinds, cursor slots, game-flow steps ...). The code of a name is its
// position in its table, so the order of every table is part of the data
// format and must never change.
//
// The tables are constant data, ready before anything runs and never
// written; any thread may read them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// A table of N names. Lookups compare whole names byte by byte (no case
// folding, no trimming). An empty name never matches: slots that hold no
// name are empty, and no code may be reached through them.
template <size_t N>
class FixedNameTable {
public:
    constexpr explicit FixedNameTable(const std::array<std::string_view, N>& names) : m_names(names) {}

    static constexpr int Count() { return static_cast<int>(N); }

    // The position of the name, or -1.
    constexpr int Find(std::string_view name) const
    {
        if (name.empty())
            return -1;
        for (size_t i = 0; i < N; ++i) {
            if (m_names[i] == name)
                return static_cast<int>(i);
        }
        return -1;
    }

    // The name at a position; empty outside the table.
    constexpr std::string_view Name(int code) const
    {
        return code >= 0 && static_cast<size_t>(code) < N ? m_names[static_cast<size_t>(code)] : std::string_view();
    }

private:
    std::array<std::string_view, N> m_names;
};
