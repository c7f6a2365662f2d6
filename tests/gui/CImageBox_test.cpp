// The image box: the row layout, fixed items, the page, item counts, items
// leaving, the movies items give back, and a clone's row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ElemTestKit.h"
#include "gui/widgets/CImageBox.h"
#include "gui/widgets/CTextBox.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "objects/ref_counter.h"
#include "scene/CWorldObject.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"

namespace {

class ImgBoxTestMovies : public CMovieManager {
public:
    CMovieImpl* CreateMovie(const std::string& name) override
    {
        return name.empty() ? nullptr : AdoptLive(name, new CMovieImpl());
    }
};

// One collected object: its look is a movie of the given layout width.
struct ImgBoxObject {
    THidingObjectDesc description;
    intrusive_ptr<CWorldObject> object;
};

class ImageBoxTest : public ElemFixture {
protected:
    void SetUp() override
    {
        ElemFixture::SetUp();
        m_previousMovies = CMovieManager::SetInstance(&m_movies);
    }

    void TearDown() override
    {
        for (CBaseGui* element : m_made)
            DestroyElement(element);
        m_objects.clear();
        m_movies.ReleaseAllPending();
        m_movies.ReleaseAllMovies();
        CMovieManager::SetInstance(m_previousMovies);
        ElemFixture::TearDown();
    }

    CImageBox* MakeBox(float width, const std::vector<std::pair<std::string, std::string>>& params = {})
    {
        auto* box = new CImageBox();
        m_made.push_back(box);
        box->SetName("collected");
        box->SetPosition(hgeVector(20.0f, 30.0f));
        box->SetSize(width, 60.0f);
        for (const auto& [key, value] : params)
            box->SetParamValue(key.c_str(), value.c_str());
        box->Init();
        return box;
    }

    CWorldObject* MakeObject(const std::string& name, float width, hgeVector place = hgeVector(9999.0f, 9999.0f),
                             const char* text = "")
    {
        auto entry = std::make_unique<ImgBoxObject>();
        entry->description.name = name;
        entry->description.states.resize(1);
        TStateHidingObjDesc& state = entry->description.states[0];
        state.movie_inventory = "look_" + name;
        state.movie_inventory_width = width;
        state.sprite_inventory_pos = place;
        state.sprite_inventory_text = text;
        entry->object = intrusive_ptr<CWorldObject>(new CWorldObject(nullptr));
        entry->object->SetDescription(&entry->description);
        m_objects.push_back(std::move(entry));
        return m_objects.back()->object.get();
    }

    // Runs the items until they stand still.
    static void Settle(CImageBox* box)
    {
        for (int i = 0; i < 200; ++i)
            box->Animate(0.05f);
    }

    static std::vector<float> PageX(const CImageBox* box)
    {
        std::vector<float> xs;
        for (const ImageBoxItem* item : box->GetPage())
            xs.push_back(item->m_vPosition.x);
        return xs;
    }

    ImgBoxTestMovies m_movies;

private:
    CMovieManager* m_previousMovies = nullptr;
    std::vector<CBaseGui*> m_made;
    std::vector<std::unique_ptr<ImgBoxObject>> m_objects;
};

TEST_F(ImageBoxTest, ItemsSlideToACentredRowAndFixedItemsStayPut)
{
    const struct {
        const char* label;
        bool fixedMiddle;
        std::vector<float> xs;
    } cases[] = {
        // 40 + 50 + three gaps of 10 = 120; (300 - 120) / 2 = 90.
        {"three movable", false, {90.0f, 140.0f, 200.0f}},
        // The fixed 50 stays at 7 and takes no room: 40 + two gaps = 60.
        {"fixed middle", true, {120.0f, 7.0f, 170.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CImageBox* box = MakeBox(300.0f, {{"max_image", "0"}});
        EXPECT_EQ(box->GetMaxImages(), 1) << "\"max_image\" 0 keeps the default";
        box->SetPageParam1(0);  // every item
        box->SetPageParam2(10.0f);
        box->AddItem(MakeObject("cup", 40.0f));
        box->AddItem(MakeObject("pen", 50.0f, c.fixedMiddle ? hgeVector(7.0f, 3.0f) : hgeVector(9999.0f, 9999.0f)));
        box->AddItem(MakeObject("key", 60.0f));
        box->Relayout();
        Settle(box);
        EXPECT_EQ(PageX(box), c.xs);
        for (const ImageBoxItem* item : box->GetPage())
            EXPECT_EQ(item->m_nState, ImageBoxItem::kIdle);
    }
}

TEST_F(ImageBoxTest, OnlyThePageIsShownCountedAndPlaced)
{
    CImageBox* box = MakeBox(300.0f, {{"max_image", "1"}});
    box->AddItem(MakeObject("cup", 40.0f, hgeVector(9999.0f, 9999.0f), "3"));
    box->AddItem(MakeObject("pen", 50.0f, hgeVector(9999.0f, 9999.0f), "2"));
    box->AddItem(MakeObject("key", 60.0f));
    box->Relayout();
    ASSERT_EQ(box->GetPage().size(), 1u);
    EXPECT_TRUE(box->IsOnPage("cup"));
    EXPECT_FALSE(box->IsOnPage("pen"));
    EXPECT_FALSE(box->IsOnPage("key"));
    EXPECT_TRUE(box->IsOnPage("ghost")) << "an unknown name is not kept off the page";
    EXPECT_EQ(box->GetTotalCount(), 3) << "the text \"3\" counts 3; items off the page count nothing";

    hgeVector point;
    EXPECT_TRUE(box->GetItemScreenPosition("cup", &point));
    EXPECT_FALSE(box->GetItemScreenPosition("pen", &point));
    EXPECT_FALSE(box->GetItemScreenPosition("", &point));
    EXPECT_FALSE(box->GetItemScreenPosition("cup", nullptr));
}

TEST_F(ImageBoxTest, AnItemCountsItsLeadingNumberOrOne)
{
    const struct {
        const char* text;
        int count;
    } cases[] = {{"3", 3}, {"12 apples", 12}, {"0", 1}, {"", 1}, {"x5", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CImageBox* box = MakeBox(300.0f);
        box->AddItem(MakeObject("cup", 40.0f, hgeVector(9999.0f, 9999.0f), c.text));
        box->Relayout();
        EXPECT_EQ(box->GetTotalCount(), c.count);
    }
}

TEST_F(ImageBoxTest, ALeavingItemGoesAtTheNextAnimateAndGivesItsMovieBack)
{
    CImageBox* box = MakeBox(300.0f, {{"max_image", "2"}});
    box->SetPageParam2(10.0f);
    box->AddItem(MakeObject("cup", 40.0f));
    box->AddItem(MakeObject("pen", 50.0f));
    box->Relayout();
    Settle(box);
    CMovieImpl* cupMovie = box->FindItem("cup")->m_pMovie;
    ASSERT_NE(cupMovie, nullptr);
    ASSERT_TRUE(m_movies.IsLive(cupMovie));

    box->SetItemState("cup", false);
    EXPECT_NE(box->FindItem("cup"), nullptr) << "it leaves in the next Animate";
    box->Animate(0.0f);
    EXPECT_EQ(box->FindItem("cup"), nullptr);
    EXPECT_FALSE(m_movies.IsLive(cupMovie)) << "the item's movie outlived it";
    Settle(box);
    // One item alone takes only its gap: (300 - 10) / 2.
    EXPECT_EQ(PageX(box), std::vector<float>({145.0f})) << "the rest closes up";

    CMovieImpl* penMovie = box->FindItem("pen")->m_pMovie;
    box->ResetItems();
    EXPECT_FALSE(m_movies.IsLive(penMovie));
    EXPECT_TRUE(box->IsPageEmpty());
}

TEST_F(ImageBoxTest, ACloneStartsWithAnEmptyRowOfItsOwn)
{
    CImageBox* box = MakeBox(300.0f, {{"max_image", "2"}});
    box->SetPageParam2(10.0f);
    box->AddItem(MakeObject("cup", 40.0f));
    box->Relayout();
    auto* copy = dynamic_cast<CImageBox*>(box->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetItems().empty());
    EXPECT_TRUE(copy->IsPageEmpty());
    EXPECT_EQ(copy->GetMaxImages(), 2);

    copy->AddItem(MakeObject("pen", 50.0f));
    copy->Relayout();
    DestroyElement(copy);
    ASSERT_NE(box->FindItem("cup"), nullptr);
    EXPECT_TRUE(m_movies.IsLive(box->FindItem("cup")->m_pMovie)) << "the copy freed the source's item";
    EXPECT_EQ(box->FindItem("pen"), nullptr);
}

}  // namespace
