// Intrusive doubly linked lists of counted objects: display-object children
// and running tweens.
//
// Both links of an item are counted, so neighbours keep each other alive
// while linked; unlinking always clears the item's two links and its owner,
// which breaks those cycles. The list itself counts its first and last
// items. Main thread only.
//
// T derives from intrusive_list_item<T> and from ref_counter.
#pragma once

#include "objects/ref_counter.h"

template <class T>
class intrusive_list;

template <class T>
class intrusive_list_item {
public:
    intrusive_list_item() = default;
    // Links belong to the list an item is in, never to a copy.
    intrusive_list_item(const intrusive_list_item&) {}
    intrusive_list_item& operator=(const intrusive_list_item&) { return *this; }
    virtual ~intrusive_list_item() = default;

    virtual intrusive_ptr<T>* Next() { return &m_next; }
    virtual intrusive_ptr<T>* Prev() { return &m_prev; }

    T* GetNext() const { return m_next.get(); }
    T* GetPrev() const { return m_prev.get(); }
    intrusive_list<T>* GetOwnerList() const { return m_owner; }
    bool IsLinked() const { return m_owner != nullptr; }

private:
    friend class intrusive_list<T>;
    intrusive_ptr<T> m_prev;
    intrusive_ptr<T> m_next;
    intrusive_list<T>* m_owner = nullptr;
};

template <class T>
class intrusive_list {
public:
    intrusive_list() = default;
    intrusive_list(const intrusive_list&) = delete;
    intrusive_list& operator=(const intrusive_list&) = delete;
    ~intrusive_list() { unlink_all(); }

    T* front() const { return m_first.get(); }
    T* back() const { return m_last.get(); }
    bool empty() const { return !m_first; }
    bool contains(const T* item) const { return item && Item(item)->m_owner == this; }
    size_t size() const
    {
        size_t n = 0;
        for (T* p = front(); p; p = Item(p)->m_next.get())
            ++n;
        return n;
    }

    // An item already in a list is moved: it is unlinked there first.
    void push_front(T* item)
    {
        intrusive_ptr<T> keep(item);
        if (!Prepare(item))
            return;
        if (m_first)
            insert_before(m_first.get(), item);
        else
            LinkOnly(item);
    }
    void push_back(T* item)
    {
        intrusive_ptr<T> keep(item);
        if (!Prepare(item))
            return;
        if (m_last)
            insert_after(m_last.get(), item);
        else
            LinkOnly(item);
    }
    // `where` must be an item of this list.
    void insert_after(T* where, T* item)
    {
        intrusive_ptr<T> keep(item);
        if (!where || where == item || Item(where)->m_owner != this || !Prepare(item))
            return;
        auto* it = Item(item);
        auto* w = Item(where);
        it->m_prev = where;
        it->m_next = w->m_next;
        if (w->m_next)
            Item(w->m_next.get())->m_prev = item;
        else
            m_last = item;
        w->m_next = item;
        it->m_owner = this;
    }
    void insert_before(T* where, T* item)
    {
        intrusive_ptr<T> keep(item);
        if (!where || where == item || Item(where)->m_owner != this || !Prepare(item))
            return;
        auto* it = Item(item);
        auto* w = Item(where);
        it->m_next = where;
        it->m_prev = w->m_prev;
        if (w->m_prev)
            Item(w->m_prev.get())->m_next = item;
        else
            m_first = item;
        w->m_prev = item;
        it->m_owner = this;
    }
    // Unlinks one item of this list; an item of another list is left alone.
    // The item may be deleted here when the list held its last reference.
    void unlink(T* item)
    {
        if (!item || Item(item)->m_owner != this)
            return;
        intrusive_ptr<T> keep(item);
        auto* it = Item(item);
        T* prev = it->m_prev.get();
        T* next = it->m_next.get();
        if (prev)
            Item(prev)->m_next = next;
        else
            m_first = next;
        if (next)
            Item(next)->m_prev = prev;
        else
            m_last = prev;
        it->m_prev.reset();
        it->m_next.reset();
        it->m_owner = nullptr;
    }
    // Clears every item's links and owner, then the list's own links.
    void unlink_all()
    {
        intrusive_ptr<T> p = m_first;
        while (p) {
            auto* it = Item(p.get());
            intrusive_ptr<T> next = it->m_next;
            it->m_prev.reset();
            it->m_next.reset();
            it->m_owner = nullptr;
            p = next;
        }
        m_first.reset();
        m_last.reset();
    }

private:
    static intrusive_list_item<T>* Item(T* p) { return static_cast<intrusive_list_item<T>*>(p); }
    static const intrusive_list_item<T>* Item(const T* p) { return static_cast<const intrusive_list_item<T>*>(p); }

    // Takes the item out of any list it is in; false for null. Callers hold
    // a reference to the item across the call.
    bool Prepare(T* item)
    {
        if (!item)
            return false;
        if (auto* owner = Item(item)->m_owner)
            owner->unlink(item);
        return true;
    }
    void LinkOnly(T* item)
    {
        m_first = item;
        m_last = item;
        Item(item)->m_owner = this;
    }

    intrusive_ptr<T> m_first;
    intrusive_ptr<T> m_last;
};
