// The box: messages that open and shut it, opening by hovering with its
// objects shut in until the opening movie ends, and a clone's emitters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "ElemTestKit.h"
#include "gui/widgets/CBox.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "media/ParticleSystems.h"
#include "objects/GuiMessage.h"
#include "support/ParticleTreeKit.h"
#include "support/ScreenServicesKit.h"

namespace {

// Movies without templates, so that a test decides when they end.
class BoxTestMovies : public CMovieManager {
public:
    CMovieImpl* CreateMovie(const std::string& name) override
    {
        return name.empty() ? nullptr : AdoptLive(name, new CMovieImpl());
    }
};

hgeVector g_boxTestMouse;

class BoxTest : public ElemFixture {
protected:
    void SetUp() override
    {
        ElemFixture::SetUp();
        m_previousMovies = CMovieManager::SetInstance(&m_movies);
        g_boxTestMouse = hgeVector(500.0f, 500.0f);
    }

    void TearDown() override
    {
        for (CBaseGui* element : m_made)
            DestroyElement(element);
        m_movies.ReleaseAllPending();
        m_movies.ReleaseAllMovies();
        CMovieManager::SetInstance(m_previousMovies);
        ElemFixture::TearDown();
    }

    // A 100 x 100 box at (10, 10) with four empty state animations, so the
    // hover is its rectangle.
    CBox* MakeBox(const std::vector<std::pair<std::string, std::string>>& params, const char* xml = nullptr)
    {
        auto* box = new CBox();
        m_made.push_back(box);
        box->SetName("chest");
        box->SetPosition(hgeVector(10.0f, 10.0f));
        box->SetSize(100.0f, 100.0f);
        for (int i = 0; i < 4; ++i)
            box->AddAnimation({});
        for (const auto& [key, value] : params)
            box->SetParamValue(key.c_str(), value.c_str());
        if (xml) {
            pugi::xml_document doc;
            doc.load_string(xml);
            for (pugi::xml_node node : doc.children())
                box->ReadXmlParam(node);
        }
        box->Init();
        return box;
    }

    CBaseGui* MakeObject(const std::string& name)
    {
        CBaseGui* object = MakeElement(name);
        m_made.push_back(object);
        g_guiManager->RegisterElement(object);
        return object;
    }

    static GuiMessage Message(const char* name, int code)
    {
        GuiMessage message;
        message.name = name;
        message.code = code;
        return message;
    }

    BoxTestMovies m_movies;

private:
    CMovieManager* m_previousMovies = nullptr;
    test::BoundPointer m_pointer{[](float* x, float* y) {
        *x = g_boxTestMouse.x;
        *y = g_boxTestMouse.y;
    }};
    std::vector<CBaseGui*> m_made;
};

TEST_F(BoxTest, OpenAndCloseMessagesActOnlyOnABoxThatCanMove)
{
    const struct {
        const char* message;
        int code;
        bool startOpen;
        int stateAfter;
        bool handled;  // false: the element's own answer
    } cases[] = {
        {"BXM_OPEN", 59, false, CBox::kOpening, true},
        {"BXM_OPEN", 59, true, CBox::kOpen, false},
        {"BXM_CLOSE", 60, true, CBox::kClosing, true},
        {"BXM_CLOSE", 60, false, CBox::kClosed, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.message) + (c.startOpen ? " on an open box" : " on a closed box"));
        CBox* box = MakeBox({}, "<box_movies><movie_open>open</movie_open><movie_close>shut</movie_close></box_movies>");
        if (c.startOpen) {
            box->Open(CBox::kByCommand, nullptr);
            box->GetOpenMovie().movie->SetFinished(true);
            box->Update(0.0f);
            ASSERT_EQ(box->GetState(), CBox::kOpen);
        }
        const GuiMessage message = Message(c.message, c.code);
        ElemCopyable* plain = MakeElement("plain");
        const bool baseAnswer = plain->ProcessMessage(message);
        DestroyElement(plain);
        EXPECT_EQ(box->ProcessMessage(message), c.handled ? true : baseAnswer);
        EXPECT_EQ(box->GetState(), c.stateAfter);
        EXPECT_EQ(box->GetCurrentAnimationIndex(), c.stateAfter);
    }
}

TEST_F(BoxTest, HoveringOpensAfterThePauseAndTheObjectsWaitForTheOpeningMovie)
{
    CBaseGui* key = MakeObject("key");
    CBaseGui* coin = MakeObject("coin");
    CBox* box = MakeBox({{"style", "BXS_OPENINTERSECTMOUSE"}, {"pause_action", "1.5"}},
                        "<box_objects><object>key</object><object></object><object>coin</object>"
                        "<object>ghost</object></box_objects>"
                        "<box_movies><movie_open>open</movie_open></box_movies>");
    ASSERT_EQ(box->GetObjects().size(), 2u) << "the empty and the unknown names are skipped";
    EXPECT_TRUE(key->GetSpareByte());
    EXPECT_TRUE(coin->GetSpareByte());

    // Away from the box nothing happens, however long.
    box->Update(5.0f);
    EXPECT_EQ(box->GetState(), CBox::kClosed);

    g_boxTestMouse = hgeVector(60.0f, 60.0f);
    box->Update(1.0f);
    box->Update(0.5f);
    EXPECT_EQ(box->GetState(), CBox::kClosed) << "1.5 s of hover is not yet more than the pause";
    box->Update(0.01f);
    EXPECT_EQ(box->GetState(), CBox::kOpening);
    EXPECT_EQ(box->GetOpenReason(), CBox::kByHover);

    box->Update(3.0f);
    EXPECT_EQ(box->GetState(), CBox::kOpening) << "the opening movie still plays";
    EXPECT_TRUE(key->GetSpareByte());
    EXPECT_TRUE(coin->GetSpareByte());

    box->GetOpenMovie().movie->SetFinished(true);
    box->Update(0.01f);
    EXPECT_EQ(box->GetState(), CBox::kOpen);
    EXPECT_FALSE(key->GetSpareByte());
    EXPECT_FALSE(coin->GetSpareByte());

    // Leaving it: after the pause away it shuts, and its objects with it.
    g_boxTestMouse = hgeVector(500.0f, 500.0f);
    box->Update(1.0f);
    EXPECT_EQ(box->GetState(), CBox::kOpen);
    box->Update(0.6f);
    EXPECT_EQ(box->GetState(), CBox::kClosed) << "without a closing movie it shuts at once";
    EXPECT_TRUE(key->GetSpareByte());
    EXPECT_EQ(box->GetOpenReason(), CBox::kByCommand);
}

TEST_F(BoxTest, ABoxOpenedByCommandStaysOpenWhenTheMouseLeaves)
{
    CBox* box = MakeBox({{"style", "BXS_OPENINTERSECTMOUSE"}, {"pause_action", "0.5"}},
                        "<box_movies><movie_open>open</movie_open><movie_close>shut</movie_close></box_movies>");
    box->Toggle();
    box->Toggle();  // a second click while opening does nothing
    EXPECT_EQ(box->GetState(), CBox::kOpening);
    box->GetOpenMovie().movie->SetFinished(true);
    box->Update(0.0f);
    ASSERT_EQ(box->GetState(), CBox::kOpen);
    box->Update(5.0f);
    EXPECT_EQ(box->GetState(), CBox::kOpen);
    box->Toggle();
    EXPECT_EQ(box->GetState(), CBox::kClosing);
}

TEST_F(BoxTest, SwappingWithAnOpenBoxReleasesTheObjectsAtOnce)
{
    CBaseGui* key = MakeObject("key");
    CBox* closed = MakeBox({}, "<box_objects><object>key</object></box_objects>");
    CBox* open = MakeBox({});
    open->Open(CBox::kByCommand, nullptr);
    open->Update(0.0f);
    ASSERT_TRUE(key->GetSpareByte());
    closed->SwapWith(open, 0);
    EXPECT_EQ(closed->GetState(), CBox::kOpen);
    EXPECT_FALSE(key->GetSpareByte());
}

TEST_F(BoxTest, ACloneStartsWithoutTheHintEmittersAndEachFreesItsOwn)
{
    test::ParticleTree tree({{"spark", test::StillEffect("spark", ""), ""}});
    ASSERT_TRUE(tree.Ready());
    CBaseGui* target = MakeObject("lamp");
    target->SetParamValue("hint_particle", "spark");
    target->SetParamValue("hint_particle_offset", " 5 | 7 ");
    target->SetPosition(hgeVector(100.0f, 200.0f));

    CBox* box = MakeBox({}, "<box_movies><movie_open>open</movie_open></box_movies>");
    box->Open(CBox::kByHint, target);
    box->GetOpenMovie().movie->SetFinished(true);
    box->Update(0.0f);
    ASSERT_EQ(box->GetHintParticles().size(), 1u);
    const int handle = box->GetHintParticles()[0].handle;
    EXPECT_EQ(box->GetHintParticles()[0].position.x, 105.0f);
    EXPECT_EQ(box->GetHintParticles()[0].position.y, 207.0f);

    auto* copy = dynamic_cast<CBox*>(box->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetHintParticles().empty());
    ASSERT_NE(copy->GetOpenMovie().movie, nullptr);
    EXPECT_NE(copy->GetOpenMovie().movie, box->GetOpenMovie().movie) << "the copy plays a movie of its own";

    DestroyElement(copy);
    EXPECT_TRUE(ParticleSystems::IsAlive(handle)) << "the copy freed an emitter that was not its own";
    box->DestroyHintParticles();
    EXPECT_FALSE(ParticleSystems::IsAlive(handle));
}

}  // namespace
