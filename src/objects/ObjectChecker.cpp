#include "objects/ObjectChecker.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/path_token_utils.h"
#include "engine/files/GameFiles.h"
#include "engine/files/vfs/CVfs.h"
#include "engine/files/vfs/FileHierarchy.h"
#include "platform/Platform.h"
#include "engine/core/system_services.h"
#include "engine/services/Service.h"
#include "objects/services/DescriptionStore.h"
#include "objects/services/LoadingScreenProgress.h"

bool QaLoggingEnabled = false;

namespace {

ObjectChecker* g_objectChecker = nullptr;

// Every listed file moves the loading screen on by this much, up to full.
constexpr float kProgressPerObjectFile = 3.0f;

void LogRefusedObject(const std::string& name, const std::string& folder)
{
    platform::CreateFolders("Logs");
    std::ofstream out(ObjectChecker::kErrorLog, std::ios::app | std::ios::binary);
    if (!out) {
        return;
    }
    out << "Object BLOCKED! name and folder name mismatch: obj: \"" << name << "\", folder: \"" << folder
        << "\" \n";
}

}  // namespace

ObjectChecker* ObjectChecker::Instance()
{
    if (!g_objectChecker) {
        g_objectChecker = new ObjectChecker();
    }
    return g_objectChecker;
}

void ObjectChecker::Destroy()
{
    if (g_objectChecker) {
        g_objectChecker->Clear();
        delete g_objectChecker;
        g_objectChecker = nullptr;
    }
}

TFSFolderObject* ObjectChecker::SetFileTree(CVfs* fileSystem)
{
    m_fileTree = fileSystem ? fileSystem->GetFileHierarchy() : nullptr;
    return m_fileTree;
}

std::string ObjectChecker::NormaliseFolder(const std::string& folder)
{
    std::string normal = folder;
    for (char& c : normal) {
        c = c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    while (!normal.empty() && normal.back() == '/') {
        normal.pop_back();
    }
    return normal;
}

bool ObjectChecker::IsChecked(const std::string& folder) const
{
    return m_checkedFolders.count(NormaliseFolder(folder)) != 0;
}

void ObjectChecker::Check(const std::string& folder, bool includeSubfolders)
{
    if (!m_fileTree) {
        return;
    }
    const std::string normal = NormaliseFolder(folder);
    if (m_checkedFolders.count(normal)) {
        return;
    }
    std::vector<std::string> files;
    FileHierarchy::CollectFiles(m_fileTree, normal, &files, includeSubfolders);
    const bool common = normal == kCommonFolder;

    for (const std::string& path : files) {
        uint32_t size = 0;
        if (void* buffer = VfsLoadFile(path.c_str(), &size)) {
            pugi::xml_document doc;
            const pugi::xml_parse_result parsed = doc.load_buffer(buffer, size);
            VfsFreeFile(buffer);
            if (!parsed) {
                ReportCorruptFile(path.c_str(), parsed.description());
            } else if (std::string_view(doc.first_child().name()) == "object") {
                CheckObject(doc, path, common);
            }
        }
        LoadingScreenProgress& loading = Service<LoadingScreenProgress>::Get();
        if (loading.Percent() < 100.0f) {
            loading.Add(kProgressPerObjectFile);
        }
    }
    // Marked also when nothing was listed or all was refused: a refused
    // object stays out until the checker is cleared.
    m_checkedFolders[normal] = 1;
}

void ObjectChecker::CheckFileFolder(const std::string& filePath)
{
    Check(GetParentFolder(filePath), false);
}

bool ObjectChecker::CheckObject(const pugi::xml_document& doc, const std::string& filePath, bool common)
{
    const pugi::xml_node element = doc.first_child();
    const std::string name = element.attribute("name").as_string();
    if (name.empty()) {
        return false;
    }
    if (!common) {
        const std::string objectFolder = GetObjectFolder(name);
        if (!objectFolder.empty()) {
            // Only the end of the path counts: the objects folder itself may
            // sit anywhere.
            const std::string parent = GetParentFolder(filePath);
            if (parent.size() < objectFolder.size() ||
                parent.compare(parent.size() - objectFolder.size(), objectFolder.size(), objectFolder) != 0) {
                if (QaLoggingEnabled) {
                    LogRefusedObject(name, parent);
                }
                return false;
            }
        }
    }

    DescriptionStore& store = Service<DescriptionStore>::Get();
    void* entry = store.FindEntry(name);
    if (!entry) {
        const std::string type = element.attribute("type").as_string();
        if (type.empty()) {
            return false;
        }
        entry = store.CreateEntry(name, type, filePath);
        if (!entry) {
            return false;
        }
    }
    store.AdoptDescription(entry, doc);
    return true;
}
