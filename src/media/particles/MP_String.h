// A name of the particle layer: an owned narrow text and its length.
//
// Main thread, like the whole particle layer.
#pragma once

#include <cstddef>
#include <string>

class MP_String {
public:
    MP_String() = default;
    MP_String(const char* text) : m_text(text ? text : "") {}  // NOLINT: texts convert freely
    MP_String(const MP_String&) = default;
    MP_String& operator=(const MP_String&) = default;
    MP_String& operator=(const char* text)
    {
        m_text = text ? text : "";
        return *this;
    }

    MP_String& operator+=(const MP_String& other)
    {
        m_text += other.m_text;
        return *this;
    }
    MP_String& operator+=(char c)
    {
        m_text += c;
        return *this;
    }
    // Same length and same bytes.
    bool operator==(const MP_String& other) const { return m_text == other.m_text; }
    bool operator!=(const MP_String& other) const { return !(*this == other); }

    bool IsEmpty() const { return m_text.empty(); }
    size_t Length() const { return m_text.size(); }
    const char* c_str() const { return m_text.c_str(); }

private:
    std::string m_text;
};
