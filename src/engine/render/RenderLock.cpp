#include "engine/render/RenderLock.h"

#include <mutex>

namespace {

// Never destroyed: threads still running at exit may take it.
std::recursive_mutex& TheLock()
{
    static auto* lock = new std::recursive_mutex;
    return *lock;
}

}  // namespace

void RenderLock::Lock()
{
    TheLock().lock();
}

void RenderLock::Unlock()
{
    TheLock().unlock();
}

bool RenderLock::TryLock()
{
    return TheLock().try_lock();
}
