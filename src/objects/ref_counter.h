// Intrusive reference counting: the count lives inside the object and
// `intrusive_ptr` holds it.
//
// A new object has count 0; the first counted pointer makes it 1 and the
// release that brings it back to 0 deletes the object through its virtual
// destructor. Objects owned by an explicit list (scene objects, scene
// effects) set the not-counted flag: pointers then neither count nor delete
// them. Counting is plain integer arithmetic: main thread only.
//
// Beware: handing a fresh object to a function that takes an intrusive_ptr
// by value and keeps no copy deletes it when the call returns.
#pragma once

#include <cstdint>
#include <cstddef>
#include <utility>

class ref_counter {
public:
    ref_counter() = default;
    ref_counter(const ref_counter&) {}  // a copy starts uncounted
    ref_counter& operator=(const ref_counter&) { return *this; }
    virtual ~ref_counter() = default;

    int32_t GetRefCount() const { return m_refCount; }
    bool IsNotCounted() const { return m_notCounted != 0; }
    // Owners that destroy the object themselves call this at the end of the
    // constructor: one last increment, then counting stops.
    void MarkNotCounted()
    {
        ++m_refCount;
        m_notCounted = 1;
    }

    // Used by intrusive_ptr; do nothing for not-counted objects.
    void AddRef()
    {
        if (!m_notCounted)
            ++m_refCount;
    }
    // Gives up one count without ever deleting: a maker that counted its
    // object hands that reference to the next counted pointer, which may
    // then find the count at 0 like a fresh object's.
    void DisownRef()
    {
        if (!m_notCounted && m_refCount > 0)
            --m_refCount;
    }
    void ReleaseRef()
    {
        if (m_notCounted)
            return;
        if (--m_refCount == 0)
            delete this;
    }

private:
    int32_t m_refCount = 0;
    uint8_t m_notCounted = 0;
};

template <class T>
class intrusive_ptr {
public:
    intrusive_ptr() = default;
    intrusive_ptr(std::nullptr_t) {}
    intrusive_ptr(T* p) : m_p(p) { Add(m_p); }
    intrusive_ptr(const intrusive_ptr& o) : m_p(o.m_p) { Add(m_p); }
    intrusive_ptr(intrusive_ptr&& o) noexcept : m_p(o.m_p) { o.m_p = nullptr; }
    template <class U>
    intrusive_ptr(const intrusive_ptr<U>& o) : m_p(o.get())
    {
        Add(m_p);
    }
    ~intrusive_ptr() { Drop(m_p); }

    // The new pointee is counted before the old one is released, so
    // assigning a pointer to itself is harmless.
    intrusive_ptr& operator=(T* p)
    {
        Add(p);
        T* old = m_p;
        m_p = p;
        Drop(old);
        return *this;
    }
    intrusive_ptr& operator=(const intrusive_ptr& o) { return *this = o.m_p; }
    intrusive_ptr& operator=(intrusive_ptr&& o) noexcept
    {
        if (this != &o) {
            T* old = m_p;
            m_p = o.m_p;
            o.m_p = nullptr;
            Drop(old);
        }
        return *this;
    }
    template <class U>
    intrusive_ptr& operator=(const intrusive_ptr<U>& o)
    {
        return *this = o.get();
    }

    void reset() { *this = static_cast<T*>(nullptr); }
    void reset(T* p) { *this = p; }
    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    void swap(intrusive_ptr& o) noexcept { std::swap(m_p, o.m_p); }

private:
    static void Add(T* p)
    {
        if (p)
            static_cast<ref_counter*>(p)->AddRef();
    }
    static void Drop(T* p)
    {
        if (p)
            static_cast<ref_counter*>(p)->ReleaseRef();
    }

    T* m_p = nullptr;
};

template <class T, class U>
bool operator==(const intrusive_ptr<T>& a, const intrusive_ptr<U>& b)
{
    return a.get() == b.get();
}
template <class T>
bool operator==(const intrusive_ptr<T>& a, const T* b)
{
    return a.get() == b;
}
template <class T>
bool operator==(const intrusive_ptr<T>& a, std::nullptr_t)
{
    return a.get() == nullptr;
}

template <class T, class U>
intrusive_ptr<T> static_pointer_cast(const intrusive_ptr<U>& p)
{
    return intrusive_ptr<T>(static_cast<T*>(p.get()));
}
template <class T, class U>
intrusive_ptr<T> dynamic_pointer_cast(const intrusive_ptr<U>& p)
{
    return intrusive_ptr<T>(dynamic_cast<T*>(p.get()));
}
