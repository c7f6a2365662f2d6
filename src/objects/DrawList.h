// The draw list of the root stage: display objects filed by layer, in
// ascending layer order and, within one layer, in the order they were
// filed. The drawing walk fills it each frame (the stage then draws it);
// the picking walk refills it and visits it from the highest layer down.
//
// Entries hold counted references, so an object taken out of the tree
// during a frame stays alive until the list is cleared. Each layer keeps
// its own array, reused from frame to frame: filing an object costs one
// look-up among the layers in use and an append, so a frame's cost grows
// with the number of objects, not with its logarithm.
//
// Main thread only.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "objects/ref_counter.h"

class BaseObject;

class DrawList {
public:
    DrawList() = default;
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;
    ~DrawList();

    // Files the object after every object already filed on that layer;
    // nothing for null.
    void Insert(int layer, BaseObject* object);
    // Drops every entry (and its reference).
    void Clear();
    // Drops every entry of that object, keeping the order of the others
    // (an object whose owner deletes it outright must not stay filed).
    void Remove(const BaseObject* object);
    int Count() const { return m_count; }
    bool Empty() const { return m_count == 0; }

    // Calls fn(layer, object) for each entry in drawing order: ascending
    // layer, filing order within a layer. fn returns false to stop. Entries
    // filed meanwhile on layers not yet reached are visited too.
    template <class Fn>
    void ForEach(Fn fn) const
    {
        for (auto it = m_layers.begin(); it != m_layers.end(); ++it) {
            const std::vector<intrusive_ptr<BaseObject>>& bucket = it->second;
            for (size_t i = 0; i < bucket.size(); ++i)
                if (!fn(it->first, bucket[i].get()))
                    return;
        }
    }
    // The same, from the last entry of the highest layer back to the first
    // entry of the lowest: the order in which picking looks for the
    // topmost object.
    template <class Fn>
    void ForEachReverse(Fn fn) const
    {
        for (auto it = m_layers.rbegin(); it != m_layers.rend(); ++it) {
            const std::vector<intrusive_ptr<BaseObject>>& bucket = it->second;
            for (size_t i = bucket.size(); i-- > 0;)
                if (!fn(it->first, bucket[i].get()))
                    return;
        }
    }

private:
    std::map<int, std::vector<intrusive_ptr<BaseObject>>> m_layers;
    int m_count = 0;
    // The layer filed last, which the next object usually shares.
    int m_lastLayer = 0;
    std::vector<intrusive_ptr<BaseObject>>* m_lastBucket = nullptr;
};
