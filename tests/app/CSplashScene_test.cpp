// The branding splash: the pictures of the branding folder with their fades
// and hold, the skip by a left-button release, the movies of the branding
// file afterwards, and what is passed over.
#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

#include <string>
#include <vector>

#include "app/CSplashScene.h"
#include "engine/core/CommandLine.h"
#include "engine/core/hge.h"
#include "objects/BaseObject.h"
#include "support/EngineFixture.h"
#include "support/PixelReadback.h"
#include "support/SoundDataKit.h"
#include "xml/GameParams.h"

namespace {

constexpr float kSplashTestDt = 0.1f;

class SplashSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_tree.Engine())
            GTEST_SKIP() << "no engine";
        m_savedFlags = g_appFlags;
        m_savedFolder = g_gameParams.branding_folder;
        g_gameParams.branding_folder.clear();
    }
    void TearDown() override
    {
        if (m_splash) {
            m_splash->RemoveFromParent();
            m_splash->Release();
        }
        m_splash = nullptr;
        m_root = nullptr;
        g_appFlags = m_savedFlags;
        g_gameParams.branding_folder = m_savedFolder;
    }

    // An 8 x 8 picture of one colour, bytes R, G, B, A.
    void WritePicture(const std::string& path, uint32_t rgbaBytes = 0xC0C0C0FF)
    {
        std::vector<uint8_t> rgba;
        for (int i = 0; i < 8 * 8; ++i) {
            for (int shift : {24, 16, 8, 0})
                rgba.push_back(static_cast<uint8_t>(rgbaBytes >> shift));
        }
        std::vector<uint8_t> bytes;
        stbi_write_png_to_func(
            [](void* ctx, void* data, int size) {
                auto* out = static_cast<std::vector<uint8_t>*>(ctx);
                out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
            },
            &bytes, 8, 8, 4, rgba.data(), 32);
        m_tree.WriteFile(path, bytes);
    }

    // Two pictures, a file the texture loader refuses and a sub-folder.
    void WriteBrandingFolder()
    {
        WritePicture("branding/a_first.png");
        WritePicture("branding/b_second.png");
        m_tree.WriteText("branding/notes.txt", "not a picture");
        WritePicture("branding/sub/c_inside.png");
    }

    void Start()
    {
        m_root = intrusive_ptr<BaseObject>(new BaseObject());
        m_splash = intrusive_ptr<CSplashScene>(new CSplashScene());
        ASSERT_TRUE(m_splash->Init());
        m_splash->AttachTo(m_root.get());
    }

    // One frame of the owning scene: its tree (which animates the splash's
    // fades) and with it the splash.
    void Step() { m_root->Update(kSplashTestDt); }

    // Seconds of frames until the picture count drops below `count` or the
    // splash leaves the picture state; -1 when that never happens.
    float SecondsUntilPictureGone(int count, float limit)
    {
        for (float t = 0.0f; t < limit; t += kSplashTestDt) {
            Step();
            if (m_splash->GetPictureCount() < count)
                return t + kSplashTestDt;
        }
        return -1.0f;
    }

    test::SoundDataTree m_tree;
    AppFlags m_savedFlags;
    std::string m_savedFolder;
    intrusive_ptr<BaseObject> m_root;
    intrusive_ptr<CSplashScene> m_splash;
};

TEST_F(SplashSceneTest, EachPictureFadesInHoldsAndFadesOut)
{
    WriteBrandingFolder();
    Start();
    // The first entry of the listing is a picture like the others.
    ASSERT_EQ(m_splash->GetPictureCount(), 2);

    Step();
    EXPECT_EQ(m_splash->GetState(), CSplashScene::kPictures);
    EXPECT_EQ(m_splash->GetAlpha(), 0);
    for (int i = 0; i < 8; ++i)
        Step();
    EXPECT_EQ(m_splash->GetPhase(), CSplashScene::kHolding);
    EXPECT_EQ(m_splash->GetAlpha(), 255);

    // 0.5 s in, 4 s held, 0.5 s out: the first picture goes after about 5 s
    // (counted from the first frame), the second 5 s later.
    const float first = SecondsUntilPictureGone(2, 8.0f) + 0.9f;
    EXPECT_NEAR(first, 5.2f, 0.35f);
    const float second = SecondsUntilPictureGone(1, 8.0f);
    EXPECT_NEAR(second, 5.2f, 0.35f);
    Step();
    EXPECT_TRUE(m_splash->IsFinished());
}

TEST_F(SplashSceneTest, DrawsThePictureOverTheWholeDesignAreaOnBlack)
{
    WritePicture("branding/red.png", 0xFF0000FF);
    Start();
    HGE* engine = m_tree.Engine();
    const int savedW = g_gameParams.default_window_width;
    const int savedH = g_gameParams.default_window_height;
    g_gameParams.default_window_width = 0;  // 1024 x 768
    g_gameParams.default_window_height = 0;

    auto drawn = [&](int x, int y) {
        EXPECT_TRUE(engine->Gfx_BeginScene());
        engine->Gfx_Clear(0xFFFFFFFF);
        m_splash->Render(RenderState());
        test::FlushBatch();
        const uint32_t pixel = test::BackBufferPixel(x, y);
        engine->Gfx_EndScene();
        return pixel;
    };
    EXPECT_EQ(drawn(1000, 700), 0xFF000000u) << "before the first update only the black fill";
    for (int i = 0; i < 8; ++i)  // faded in
        Step();
    EXPECT_EQ(drawn(1000, 700), 0xFFFF0000u) << "the 8 x 8 picture stretched to the corner";
    EXPECT_EQ(drawn(3, 3), 0xFFFF0000u);

    g_gameParams.default_window_width = savedW;
    g_gameParams.default_window_height = savedH;
}

TEST_F(SplashSceneTest, LeftReleaseDuringTheHoldStartsTheFadeOut)
{
    WriteBrandingFolder();
    Start();
    for (int i = 0; i < 20; ++i)  // 2 s: held
        Step();
    ASSERT_EQ(m_splash->GetPhase(), CSplashScene::kHolding);

    test::InjectButton(HGEK_LBUTTON, true);
    test::InjectButton(HGEK_LBUTTON, false);
    test::RunFrames(2, [this](int) { Step(); });
    EXPECT_EQ(m_splash->GetPhase(), CSplashScene::kFadingOut);
    // Another release while it fades changes nothing; the picture goes 0.5 s
    // after the first.
    test::InjectButton(HGEK_LBUTTON, true);
    test::InjectButton(HGEK_LBUTTON, false);
    test::RunFrames(2, [this](int) { Step(); });
    const float rest = SecondsUntilPictureGone(2, 2.0f);
    EXPECT_GT(rest, 0.0f);
    EXPECT_LT(rest, 0.5f);
}

TEST_F(SplashSceneTest, MoviesFollowAndUnknownOnesAreSkipped)
{
    WritePicture("branding/only.png");
    m_tree.WriteText(CSplashScene::kBrandingFile,
                     "<branding><actions>"
                     "<action><movie_name>no_such_movie</movie_name></action>"
                     "<action><movie_name>nor_this_one</movie_name></action>"
                     "</actions></branding>");
    Start();
    ASSERT_EQ(m_splash->GetConfig().actions.size(), 2u);
    EXPECT_GT(SecondsUntilPictureGone(1, 8.0f), 0.0f);
    EXPECT_EQ(m_splash->GetState(), CSplashScene::kMovies);
    EXPECT_EQ(m_splash->GetConfig().current, 0);
    Step();
    Step();
    EXPECT_TRUE(m_splash->IsFinished());
}

TEST_F(SplashSceneTest, NothingToShowFinishesOnTheFirstUpdate)
{
    struct Case {
        const char* name;
        bool noBranding;
        bool withPictures;
    };
    for (const Case& c : {Case{"empty folder", false, false}, Case{"no_branding", true, true}}) {
        g_appFlags.noBranding = c.noBranding;
        if (c.withPictures)
            WriteBrandingFolder();
        Start();
        EXPECT_TRUE(m_splash->HasNothingToShow()) << c.name;
        Step();
        EXPECT_TRUE(m_splash->IsFinished()) << c.name;
        m_splash->RemoveFromParent();
        m_splash->Release();
    }
}

TEST_F(SplashSceneTest, CorruptBrandingFileGivesNoMovies)
{
    m_tree.WriteText(CSplashScene::kBrandingFile, "<branding><actions><action>");
    Start();
    EXPECT_TRUE(m_splash->GetConfig().actions.empty());
    Step();
    EXPECT_TRUE(m_splash->IsFinished());
}

}  // namespace
