// The translation table of level and setting titles.
//
// Answered by the application's translations, bound at start-up for the
// whole run; this body answers as no table loaded. Main thread.
#pragma once

#include <string>

class TranslationTable {
public:
    virtual ~TranslationTable() = default;

    // The table's word for a title; empty when the table is not loaded or
    // lacks it.
    virtual std::wstring Translate(const std::string& title)
    {
        (void)title;
        return {};
    }
};
