#include "app/CSplashScene.h"

#include <pugixml.hpp>

#include "app/RenderCallback.h"
#include "engine/core/CommandLine.h"
#include "engine/core/hge.h"
#include "engine/render/CursorSprites.h"
#include "engine/render/hgeSprite.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "objects/TweenT.h"
#include "platform/Platform.h"
#include "xml/GameParams.h"
#include "xml/bound_xml_loader.h"

namespace {

constexpr int kSplashEaseSinOutIn = 21;
constexpr int kSplashLeftButton = 1;
const char* const kSplashFadeUp = "fadeUpTween";
const char* const kSplashFadeDown = "fadeDownTween";

bool SplashLeftReleased()
{
    return g_pHGE && g_pHGE->Input_KeyUp(kSplashLeftButton);
}

}  // namespace

// ------------------------------------------------------------- actions --

void TSplashSceneAction::Bind(CSplashScene* splash)
{
    owner = splash;
    if (movie_name.empty())
        return;
    movie = CMovieManager::Instance().CreateMovie(movie_name);
    if (movie)
        movie->Update(0.0f);
}

void TSplashSceneAction::ReleaseMovie()
{
    if (movie)
        CMovieManager::Instance().ReleaseMovie(movie);
    movie = nullptr;
}

void TSplashSceneAction::Attach()
{
    if (movie && owner)
        movie->AttachTo(owner);
}

bool TSplashSceneAction::IsMovieDone() const
{
    return !movie || movie->IsFinished();
}

void TSplashSceneAction::CheckFinished()
{
    if (!movie)
        return;
    if (g_appFlags.autoTest && g_appFlags.debug)
        movie->SetFinished(true);
    if (movie->IsFinished() && movie->GetParent())
        movie->RemoveFromParent();
}

TSplashSceneAction* TSplashSceneConfig::Current()
{
    if (current < 0 || current >= static_cast<int>(actions.size()))
        return nullptr;
    return &actions[current];
}

bool TSplashSceneConfig::Next()
{
    if (TSplashSceneAction* action = Current())
        action->ReleaseMovie();
    if (current + 1 >= static_cast<int>(actions.size()))
        return false;
    ++current;
    actions[current].Attach();
    return true;
}

// -------------------------------------------------------------- splash --

CSplashScene::~CSplashScene()
{
    Release();
}

void CSplashScene::LoadPictures()
{
    const std::string folder = g_gameParams.branding_folder.empty() ? "branding" : g_gameParams.branding_folder;
    // The listing is sorted; "." and ".." are passed over by name, so the
    // first real picture is never lost.
    for (const platform::FolderEntry& entry : platform::ListFolder(platform::ResolvePath(folder), "*.*")) {
        if (entry.isFolder || entry.name == "." || entry.name == "..")
            continue;
        const std::string path = folder + "/" + entry.name;
        HTEXTURE texture = g_pHGE->Texture_Load(path.c_str(), 0, false);
        if (!texture)
            continue;
        m_pictures.push_back(new hgeSprite(texture, 0.0f, 0.0f,
                                           static_cast<float>(g_pHGE->Texture_GetWidth(texture, true)),
                                           static_cast<float>(g_pHGE->Texture_GetHeight(texture, true))));
        ++m_pictureCount;
    }
}

void CSplashScene::LoadBrandingFile()
{
    // Disk first, then the packs; a missing file is silent, a corrupt one
    // shows the corrupt-file box.
    pugi::xml_document doc;
    if (!bound_xml::LoadDocument(doc, kBrandingFile))
        return;
    const pugi::xml_node root = bound_xml::FindRoot(doc, nullptr);
    for (const pugi::xml_node action : root.child("actions").children()) {
        if (action.type() != pugi::node_element)
            continue;
        TSplashSceneAction entry;
        entry.movie_name = action.child("movie_name").text().get();
        m_config.actions.push_back(entry);
    }
}

bool CSplashScene::Init()
{
    if (!g_pHGE || g_appFlags.noBranding)
        return true;
    LoadPictures();
    LoadBrandingFile();
    for (TSplashSceneAction& action : m_config.actions)
        action.Bind(this);
    return true;
}

bool CSplashScene::HasNothingToShow() const
{
    return m_pictures.empty() && m_config.actions.empty();
}

void CSplashScene::FadeIn()
{
    if (m_phase == kFadingIn)
        return;
    StopAllTweens(false);
    intrusive_ptr<Tween> tween(CreateAlphaTween(255, kFadeMs, 1, false, 0, kSplashEaseSinOutIn));
    tween->SetName(kSplashFadeUp);
    AddTween(tween);
    m_phase = kFadingIn;
}

void CSplashScene::FadeOut()
{
    if (m_phase == kFadingOut)
        return;
    StopAllTweens(false);
    intrusive_ptr<Tween> tween(CreateAlphaTween(0, kFadeMs, 1, false, 0, kSplashEaseSinOutIn));
    tween->SetName(kSplashFadeDown);
    AddTween(tween);
    m_phase = kFadingOut;
}

void CSplashScene::StartMovies()
{
    SetAlpha(255);
    // Pictures without movies end here rather than wait for a movie that
    // never comes.
    m_state = m_config.Next() ? kMovies : kFinished;
}

void CSplashScene::Update(float dt)
{
    BaseObject::Update(dt);
    UpdateTweens(dt);
    CursorSprites::Select(-1);

    switch (m_state) {
    case kStart:
        if (!m_pictures.empty()) {
            SetAlpha(0);
            FadeIn();
            m_state = kPictures;
        } else if (m_config.actions.empty()) {
            m_state = kFinished;
        } else {
            StartMovies();
        }
        break;

    case kPictures:
        if (SplashLeftReleased())
            FadeOut();
        if (m_phase == kFadingIn) {
            if (!FindTween(kSplashFadeUp)) {
                m_phase = kHolding;
                m_holdTimer = kHoldSeconds;
            }
        } else if (m_phase == kHolding) {
            m_holdTimer -= dt;
            if (m_holdTimer <= 0.0f) {
                m_holdTimer = 0.0f;
                FadeOut();
            }
        } else if (m_phase == kFadingOut && !FindTween(kSplashFadeDown)) {
            hgeSprite* front = m_pictures.front();
            m_pictures.pop_front();
            --m_pictureCount;
            g_pHGE->Texture_Free(front->GetTexture());
            delete front;
            if (!m_pictures.empty())
                FadeIn();
            else
                StartMovies();
        }
        break;

    case kMovies: {
        TSplashSceneAction* action = m_config.Current();
        if (!action)
            break;
        if (action->IsMovieDone() || SplashLeftReleased()) {
            if (!m_config.Next()) {
                m_state = kFinished;
                break;
            }
        }
        if (TSplashSceneAction* now = m_config.Current())
            now->CheckFinished();
        break;
    }

    default:
        break;
    }
}

void CSplashScene::Render(const RenderState& state)
{
    (void)state;
    const float w = g_gameParams.default_window_width > 0 ? static_cast<float>(g_gameParams.default_window_width)
                                                          : 1024.0f;
    const float h = g_gameParams.default_window_height > 0 ? static_cast<float>(g_gameParams.default_window_height)
                                                           : 768.0f;
    DrawRect(0.0f, 0.0f, w, h, 0xFF000000);
    if (m_state != kPictures || m_pictures.empty())
        return;
    hgeSprite* front = m_pictures.front();
    front->SetColor((static_cast<uint32_t>(GetAlpha()) << 24) | 0xFFFFFF);
    front->RenderEx(0.0f, 0.0f, 0.0f, w / front->GetWidth(), h / front->GetHeight());
}

void CSplashScene::Release()
{
    for (hgeSprite* picture : m_pictures) {
        if (g_pHGE)
            g_pHGE->Texture_Free(picture->GetTexture());
        delete picture;
    }
    m_pictures.clear();
    m_pictureCount = 0;
    for (TSplashSceneAction& action : m_config.actions)
        action.ReleaseMovie();
    m_config.actions.clear();
    m_config.current = -1;
}
