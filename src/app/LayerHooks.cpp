#include "app/LayerHooks.h"

#include "app/DebugKeys.h"
#include "app/FpsOverlay.h"
#include "app/SceneSwitcher.h"
#include "engine/files/vfs/CVfs.h"
#include "objects/ObjectChecker.h"

void InstallLayerHooks()
{
    g_fpsOverlayHooks.hasControlCenter = [] { return SceneSwitcher::GetControlCenter() != nullptr; };
    g_debugKeyHooks.hasControlCenter = [] { return SceneSwitcher::GetControlCenter() != nullptr; };
    g_debugKeyHooks.switchScene = [](int kind) { SceneSwitcher::SwitchTo(kind, true); };
    g_debugKeyHooks.reloadFileSystem = [] {
        // The checker holds the old tree: it goes first, then takes the new one.
        ObjectChecker::Destroy();
        g_pVfs = CVfs::Create();
        g_pVfs->Init();
        ObjectChecker::Instance()->SetFileTree(g_pVfs.get());
    };
}
