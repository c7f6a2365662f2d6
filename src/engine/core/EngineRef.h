// A scoped engine reference: HGE::Create on construction, Release on
// destruction. For code that needs the engine for the length of one
// operation and must not keep it alive longer (static objects that outlive
// the engine, parsers run on demand).
//
// Any thread that may use the engine; the object itself is not shared.
#pragma once

#include "engine/core/hge.h"

class EngineRef {
public:
    EngineRef() : m_hge(HGE::Create(HGE_VERSION)) {}
    ~EngineRef()
    {
        if (m_hge)
            m_hge->Release();
    }
    EngineRef(const EngineRef&) = delete;
    EngineRef& operator=(const EngineRef&) = delete;
    HGE* operator->() const { return m_hge; }
    HGE* get() const { return m_hge; }
    explicit operator bool() const { return m_hge != nullptr; }

private:
    HGE* m_hge;
};
