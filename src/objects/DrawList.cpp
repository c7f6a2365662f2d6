#include "objects/DrawList.h"

#include <utility>

#include "objects/BaseObject.h"

DrawList::~DrawList()
{
    Clear();
}

void DrawList::Insert(int layer, BaseObject* object)
{
    if (!object)
        return;
    if (!m_lastBucket || m_lastLayer != layer) {
        m_lastBucket = &m_layers[layer];
        m_lastLayer = layer;
    }
    m_lastBucket->emplace_back(object);
    ++m_count;
}

void DrawList::Clear()
{
    m_lastBucket = nullptr;
    m_count = 0;
    // Layers that stayed empty for a whole frame are dropped, so the map
    // does not collect every layer ever used; the others keep their
    // arrays' capacity for the next frame. The references are dropped from
    // a moved-out array: a destructor that runs here finds the list
    // consistent.
    for (auto it = m_layers.begin(); it != m_layers.end();) {
        if (it->second.empty()) {
            it = m_layers.erase(it);
            continue;
        }
        std::vector<intrusive_ptr<BaseObject>> dropped;
        dropped.swap(it->second);
        dropped.clear();
        if (it->second.empty())
            dropped.swap(it->second);  // keep the storage
        ++it;
    }
}

void DrawList::Remove(const BaseObject* object)
{
    if (!object)
        return;
    for (auto& [layer, bucket] : m_layers) {
        const size_t before = bucket.size();
        std::erase_if(bucket, [object](const intrusive_ptr<BaseObject>& entry) { return entry.get() == object; });
        m_count -= static_cast<int>(before - bucket.size());
    }
}
