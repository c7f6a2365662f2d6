#include "objects/ObjectChecker.h"

#include <memory>

#include "engine/files/vfs/CVfs.h"

namespace {

std::unique_ptr<ObjectChecker> g_checker;

}  // namespace

ObjectChecker* ObjectChecker::Instance()
{
    if (!g_checker) {
        g_checker = std::make_unique<ObjectChecker>();
    }
    return g_checker.get();
}

void ObjectChecker::Release()
{
    g_checker.reset();
}

TFSFolderObject* ObjectChecker::SetHierarchy(CVfs* fileSystem)
{
    m_hierarchy = fileSystem ? fileSystem->GetFileHierarchy() : nullptr;
    return m_hierarchy;
}
