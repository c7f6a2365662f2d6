#include "gui/fonts/FontLibrary.h"

#include <memory>

namespace {

std::unique_ptr<FontLibrary> g_fontLibrary;

}  // namespace

FontLibrary* FontLibrary::Instance()
{
    if (!g_fontLibrary) {
        g_fontLibrary = std::make_unique<FontLibrary>();
    }
    return g_fontLibrary.get();
}

void FontLibrary::Destroy()
{
    g_fontLibrary.reset();
}

BitMapFont* FontLibrary::GetFont(const std::string& nameOrPath)
{
    (void)nameOrPath;
    return nullptr;
}

BitMapFont* GetFont(const std::string& nameOrPath)
{
    (void)nameOrPath;
    return nullptr;
}
