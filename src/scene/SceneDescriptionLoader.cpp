#include "scene/SceneDescriptionLoader.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include <pugixml.hpp>

#include "engine/files/GameFiles.h"
#include "engine/services/Service.h"
#include "gamedata/PlayState.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "gamedata/ProfileProgress.h"
#include "objects/ObjectChecker.h"
#include "platform/Platform.h"
#include "scene/services/ControlCenterLink.h"
#include "xml/PuXmlBinding.h"
#include "xml/THOScene.h"
#include "xml/TGame.h"

namespace {

// Minigames of this type keep the top scene until they have been played.
constexpr int kSceneLoaderDeferredGameType = 3000;

std::map<std::string, THOScene>& SceneLoaderCache()
{
    static std::map<std::string, THOScene> cache;
    return cache;
}

// The disk first, then the virtual file system. Unlike the bound data
// files, a scene file that does not parse shows no box: the caller falls
// back to another source.
bool SceneLoaderReadDocument(pugi::xml_document& doc, const std::string& path)
{
    if (path.empty())
        return false;
    const std::string disk = platform::ResolvePath(path);
    if (platform::FileExists(disk) && doc.load_file(disk.c_str()))
        return true;
    uint32_t size = 0;
    void* buffer = VfsLoadFile(path.c_str(), &size);
    if (!buffer)
        return false;
    const bool parsed = static_cast<bool>(doc.load_buffer(buffer, size));
    VfsFreeFile(buffer);
    return parsed;
}

// Reads a "Scene" document into the cache under `path` and copies it out.
bool SceneLoaderBindAndCache(const pugi::xml_node& root, const std::string& path, THOScene& scene)
{
    THOScene read;
    if (!pugi::fromXml(root, read))
        return false;
    SceneLoaderCache()[path] = read;
    scene = std::move(read);
    return true;
}

bool SceneLoaderFromCache(const std::string& path, THOScene& scene)
{
    auto it = SceneLoaderCache().find(path);
    if (it == SceneLoaderCache().end())
        return false;
    scene = it->second;
    return true;
}

bool SceneLoaderTopPath(const TGame& entry, THOScene& scene)
{
    if (entry.path_top.empty())
        return false;
    if (SceneLoaderFromCache(entry.path_top, scene))
        return true;
    pugi::xml_document doc;
    if (!SceneLoaderReadDocument(doc, entry.path_top))
        return false;
    pugi::xml_node root = doc.document_element();
    if (std::string(root.name()) != "Scene")
        return false;
    return SceneLoaderBindAndCache(root, entry.path_top, scene);
}

// "h:m:s.ms : , text" with the local time, appended and closed at once so
// that a crash right after still leaves the line.
void SceneLoaderLogBadText(const std::string& text)
{
    const platform::LocalTime now = platform::GetLocalTime();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const long long millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
    char prefix[64];
    std::snprintf(prefix, sizeof(prefix), "%d:%d:%d.%d : , ", now.hour, now.minute, now.second,
                  static_cast<int>(millis));
    std::ofstream out(platform::ResolvePath(kSceneTextBugLog), std::ios::app | std::ios::binary);
    if (!out)
        return;
    out << prefix << text << " \n";
}

}  // namespace

bool LoadSceneDescription(const TGame& entry, THOScene& scene)
{
    if (SceneLoaderFromCache(entry.path, scene))
        return true;
    pugi::xml_document doc;
    if (!SceneLoaderReadDocument(doc, entry.path))
        return false;
    // The objects the scene names must be registered before it is laid out.
    ObjectChecker::Instance()->CheckFileFolder(entry.path);
    pugi::xml_node root = doc.document_element();
    const std::string rootName = root.name();
    if (rootName == "Scene") {
        if (entry.game_type == kSceneLoaderDeferredGameType) {
            const int status = Service<ControlCenterLink>::Get().GameStatus(entry.n);
            if (status == -1 || status == 0)
                return SceneLoaderTopPath(entry, scene);
        }
        return SceneLoaderBindAndCache(root, entry.path, scene);
    }
    if (rootName == "TWordsDesc" || rootName == "Behavior")
        return SceneLoaderTopPath(entry, scene);
    return false;
}

bool LoadSavedSceneText(const TGame& entry, THOScene& scene)
{
    const Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile)
        return false;
    std::string text;
    if (!profile->GetProgress().GetGameTextB(PlayState::currentSubLocation, entry.n, text) || text.empty())
        return false;
    pugi::xml_document doc;
    pugi::xml_node root;
    if (doc.load_string(text.c_str()))
        root = doc.child("Scene");
    THOScene read;
    if (root && pugi::fromXml(root, read)) {
        scene = std::move(read);
        return true;
    }
    SceneLoaderLogBadText("bad data inside:");
    SceneLoaderLogBadText(text);
    return false;
}

void ClearSceneDescriptionCache()
{
    SceneLoaderCache().clear();
}

size_t SceneDescriptionCacheSize()
{
    return SceneLoaderCache().size();
}
