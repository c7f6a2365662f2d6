// The display object: the children's layer order, the local matrix, the
// per-frame update walk, the drawing walk (alpha, culling, the draw list)
// and hit tests on the matrix of the last drawing.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "objects/Material.h"
#include "engine/render/debug_draw.h"
#include "objects/BaseObject.h"
#include "objects/DrawList.h"
#include "objects/EaseKind.h"
#include "objects/Matrix23.h"
#include "objects/TweenQueue.h"
#include "objects/TweenT.h"

namespace {

// Records what the walks do to it in a shared log.
class Probe : public BaseObject {
public:
    Probe(std::vector<std::string>* log, const std::string& name, int* live = nullptr) : m_log(log), m_live(live)
    {
        SetName(name);
        if (m_live)
            ++*m_live;
    }
    ~Probe() override
    {
        if (m_live)
            --*m_live;
    }
    void Update(float dt) override
    {
        Note("update");
        if (onUpdate)
            onUpdate(this);
        BaseObject::Update(dt);
    }
    void Animate(float dt) override
    {
        (void)dt;
        Note("animate");
    }
    void Render(const RenderState& state) override
    {
        lastAlpha = state.alpha;
        if (m_log)
            m_log->push_back("draw " + GetName());
    }

    void (*onUpdate)(Probe*) = nullptr;
    int lastAlpha = -1;

private:
    void Note(const char* what)
    {
        if (m_log)
            m_log->push_back(std::string(what) + " " + GetName());
    }
    std::vector<std::string>* m_log;
    int* m_live;
};

intrusive_ptr<Probe> Make(std::vector<std::string>* log, const std::string& name, int layer = 0)
{
    intrusive_ptr<Probe> p(new Probe(log, name));
    p->SetLayer(layer);
    return p;
}

std::vector<std::string> ChildNames(const BaseObject& parent)
{
    std::vector<std::string> names;
    for (const intrusive_ptr<BaseObject>& c : parent.GetChildren(false))
        names.push_back(c->GetName());
    return names;
}

std::vector<std::string> Filed(const DrawList& list)
{
    std::vector<std::string> names;
    list.ForEach([&](int, BaseObject* o) {
        names.push_back(o->GetName());
        return true;
    });
    return names;
}

void ExpectMatrix(const Matrix23& m, const Matrix23& want)
{
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(m.m[i], want.m[i], 1e-5f) << "coefficient " << i;
}

// ------------------------------------------------------------------ tree --

TEST(BaseObjectTree, ChildrenAreOrderedByLayerLaterInsertionsBehindEqualOnes)
{
    intrusive_ptr<Probe> parent = Make(nullptr, "parent");
    const struct {
        const char* name;
        int layer;
    } adds[] = {{"5a", 5}, {"1", 1}, {"5b", 5}, {"3", 3}, {"-2", -2}};
    for (const auto& a : adds)
        AddChild(parent.get(), Make(nullptr, a.name, a.layer));
    EXPECT_EQ(ChildNames(*parent), (std::vector<std::string>{"-2", "1", "3", "5a", "5b"}));

    // Same layer again: no move. Same as the neighbours': behind all of them.
    intrusive_ptr<BaseObject> one = parent->FindChild("1");
    one->SetLayer(1);
    EXPECT_EQ(ChildNames(*parent), (std::vector<std::string>{"-2", "1", "3", "5a", "5b"}));
    parent->FindChild("5a")->SetLayer(5);
    EXPECT_EQ(ChildNames(*parent), (std::vector<std::string>{"-2", "1", "3", "5a", "5b"}));
    one->SetLayer(5);
    EXPECT_EQ(ChildNames(*parent), (std::vector<std::string>{"-2", "3", "5a", "5b", "1"}));
    EXPECT_EQ(one->GetParent(), parent.get());

    // Moving a child to another parent detaches it from the first.
    intrusive_ptr<Probe> other = Make(nullptr, "other");
    AttachTo(one.get(), other.get());
    EXPECT_EQ(ChildNames(*parent), (std::vector<std::string>{"-2", "3", "5a", "5b"}));
    EXPECT_EQ(ChildNames(*other), (std::vector<std::string>{"1"}));
}

TEST(BaseObjectTree, RemovingTheLastHolderDeletesTheChild)
{
    int live = 0;
    intrusive_ptr<Probe> parent(new Probe(nullptr, "parent", &live));
    Probe* child = new Probe(nullptr, "child", &live);
    AddChild(parent.get(), child);
    EXPECT_EQ(live, 2);
    EXPECT_EQ(child->RemoveFromParent(), parent.get());
    EXPECT_EQ(live, 1);

    intrusive_ptr<Probe> loose(new Probe(nullptr, "loose", &live));
    EXPECT_EQ(loose->RemoveFromParent(), nullptr);
    EXPECT_EQ(live, 2);

    // Destroying a parent lets go of its whole subtree.
    AddChild(loose.get(), new Probe(nullptr, "grandchild", &live));
    AddChild(parent.get(), loose);
    loose.reset();
    EXPECT_EQ(live, 3);
    parent.reset();
    EXPECT_EQ(live, 0);
}

TEST(BaseObjectTree, ActiveFlagsOneLevelDownAndExclusive)
{
    intrusive_ptr<Probe> root = Make(nullptr, "root");
    intrusive_ptr<Probe> a = Make(nullptr, "a");
    intrusive_ptr<Probe> b = Make(nullptr, "b");
    intrusive_ptr<Probe> c = Make(nullptr, "c");
    intrusive_ptr<Probe> a1 = Make(nullptr, "a1");
    intrusive_ptr<Probe> a11 = Make(nullptr, "a11");
    AddChild(root.get(), a.get());
    AddChild(root.get(), b.get());
    AddChild(root.get(), c.get());
    AddChild(a.get(), a1.get());
    AddChild(a1.get(), a11.get());

    SetActive(a.get(), false);
    EXPECT_FALSE(a->IsActive());
    EXPECT_FALSE(a1->IsActive());
    EXPECT_TRUE(a11->IsActive()) << "grandchildren keep their flag";

    SetActiveExclusive(b.get(), false);
    EXPECT_TRUE(b->IsActive());
    EXPECT_FALSE(a->IsActive());
    EXPECT_FALSE(c->IsActive());
    SetActiveExclusive(root.get(), false);  // no parent: nothing
    EXPECT_TRUE(root->IsActive());
}

TEST(BaseObjectTree, RecursiveChildrenListTheLastBranchFirst)
{
    intrusive_ptr<Probe> root = Make(nullptr, "root");
    for (const char* n : {"a", "b", "c"})
        AddChild(root.get(), Make(nullptr, n));
    AddChild(root->FindChild("a").get(), Make(nullptr, "a1"));
    AddChild(root->FindChild("a").get(), Make(nullptr, "a2"));
    AddChild(root->FindChild("c").get(), Make(nullptr, "c1"));
    AddChild(root->FindChild("c")->FindChild("c1").get(), Make(nullptr, "c11"));
    std::vector<std::string> names;
    for (const intrusive_ptr<BaseObject>& o : root->GetChildren(true))
        names.push_back(o->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "c1", "c11", "a1", "a2"}));
}

// ------------------------------------------------------------ transforms --

TEST(BaseObjectTransform, LocalMatrixRules)
{
    struct Case {
        const char* what;
        void (*setup)(BaseObject&);
        Matrix23 want;
    };
    const Case cases[] = {
        {"translation only by default: scale is ignored until a scale setter runs",
         [](BaseObject& o) {
             o.SetPos(7.0f, 8.0f);
             o.SetScale(3.0f, 3.0f);
             o.SetFlags(o.GetFlags() | BaseObject::kTranslationOnly);
         },
         Matrix23(1, 0, 0, 1, 7, 8)},
        {"rotation exactly 0 with scale (2, 3)",
         [](BaseObject& o) {
             o.SetPos(5.0f, 6.0f);
             o.SetScale(2.0f, 3.0f);
         },
         Matrix23(2, 0, 0, 3, 5, 6)},
        {"fractional anchor folded in: (0.5, 0.5) of 100 x 50 at (10, 10)",
         [](BaseObject& o) {
             o.SetSize(100.0f, 50.0f);
             o.SetPos(10.0f, 10.0f);
             o.SetAnchor(hgeVector(0.5f, 0.5f));
             o.SetFlags(o.GetFlags() & ~BaseObject::kAbsoluteAnchor);  // a fraction of the size
         },
         Matrix23(1, 0, 0, 1, -40, -15)},
        {"absolute anchor is the centre of a quarter turn",
         [](BaseObject& o) {
             o.SetPos(100.0f, 100.0f);
             o.SetAnchorXY(10.0f, 0.0f);
             o.SetRotation(1.5707964f);
         },
         Matrix23(0, 1, -1, 0, 100, 90)},
        {"anchor not in the matrix: left to the subclass's drawing",
         [](BaseObject& o) {
             o.SetPos(3.0f, 4.0f);
             o.SetAnchorXY(10.0f, 10.0f);
             o.SetFlags(o.GetFlags() & ~BaseObject::kAnchorInMatrix);
         },
         Matrix23(1, 0, 0, 1, 3, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        intrusive_ptr<Probe> o = Make(nullptr, "o");
        c.setup(*o);
        ExpectMatrix(o->GetLocalMatrix(), c.want);
    }
}

TEST(BaseObjectTransform, SettersMarkTheMatrixAndRotationEndsTranslationOnly)
{
    intrusive_ptr<Probe> o = Make(nullptr, "o");
    EXPECT_EQ(o->GetFlags(), BaseObject::kInitialFlags);
    o->GetLocalMatrix();
    EXPECT_FALSE(o->HasFlag(BaseObject::kLocalOutOfDate));
    o->SetX(1.0f);
    EXPECT_TRUE(o->HasFlag(BaseObject::kLocalOutOfDate | BaseObject::kTransformChanged));
    EXPECT_TRUE(o->HasFlag(BaseObject::kTranslationOnly)) << "position setters keep it";
    o->SetOpacityF(10.0f);
    o->SetRotation(0.5f);
    o->SetRotation(0.0f);
    EXPECT_FALSE(o->HasFlag(BaseObject::kTranslationOnly)) << "never set again";
    o->SetAnchorXY(1.0f, 2.0f);
    EXPECT_TRUE(o->HasFlag(0x31));
}

TEST(BaseObjectTransform, OpacityAccessors)
{
    intrusive_ptr<Probe> o = Make(nullptr, "o");
    const struct {
        float in;
        float stored;
        int alpha;
    } cases[] = {{300.0f, 255.0f, 255}, {-4.0f, 0.0f, 0}, {127.9f, 127.9f, 127}, {0.0f, 0.0f, 0}};
    for (const auto& c : cases) {
        o->SetOpacityF(c.in);
        EXPECT_FLOAT_EQ(o->GetOpacity(), c.stored) << c.in;
        EXPECT_EQ(o->GetAlpha(), c.alpha) << c.in;
    }
    o->SetAlpha(77);
    EXPECT_FLOAT_EQ(o->GetOpacity(), 77.0f);
}

TEST(BaseObjectTransform, ATweenDrivesTheDrawnPlace)
{
    intrusive_ptr<Probe> o = Make(nullptr, "o");
    o->SetPos(0.0f, 0.0f);
    o->AddTween(CreatePositionTween(hgeVector(100.0f, 50.0f), 100, 1, false, 0, kEaseLinear));
    o->UpdateTweens(0.05f);
    RenderState parent;
    RenderState out;
    ASSERT_TRUE(BaseObject::ComputeRenderState(o.get(), &out, parent));
    EXPECT_FLOAT_EQ(out.m[4], 50.0f);
    EXPECT_FLOAT_EQ(out.m[5], 25.0f);
}

// GUI elements and scene objects override the two-value SetPos; a tween
// writing a position reaches them through it.
TEST(BaseObjectTransform, PositionWritesGoThroughTheOverridableSetPos)
{
    struct Snapping : BaseObject {
        void SetPos(const float& x, const float& y) override
        {
            ++calls;
            BaseObject::SetPos(std::floor(x), std::floor(y));
        }
        using BaseObject::SetPos;
        int calls = 0;
    };
    intrusive_ptr<Snapping> o(new Snapping);
    o->SetPosition(hgeVector(1.7f, 2.2f));
    EXPECT_EQ(o->GetPosition(), hgeVector(1.0f, 2.0f));
    o->Move(hgeVector(0.9f, 0.9f));
    EXPECT_EQ(o->GetPosition(), hgeVector(1.0f, 2.0f));
    o->AddTween(CreatePositionTween(hgeVector(11.0f, 2.0f), 100, 1, false, 0, kEaseLinear));
    o->UpdateTweens(0.035f);
    EXPECT_EQ(o->GetPosition(), hgeVector(4.0f, 2.0f));
    EXPECT_EQ(o->calls, 4);
}

TEST(BaseObjectTransform, KeepingTheScreenPlaceAcrossParents)
{
    Material material;
    intrusive_ptr<Probe> from = Make(nullptr, "from");
    from->SetPos(200.0f, 100.0f);
    from->SetRotation(0.5f);
    from->SetUniformScale(2.0f);
    intrusive_ptr<Probe> to = Make(nullptr, "to");
    to->SetPos(-30.0f, 40.0f);
    to->SetRotation(-0.25f);
    to->SetUniformScale(0.5f);
    intrusive_ptr<Probe> o = Make(nullptr, "o");
    o->SetPos(10.0f, 20.0f);
    o->SetRotation(0.1f);
    AddChild(from.get(), o.get());
    for (BaseObject* p : {from.get(), to.get()}) {
        p->SetMaterial(&material);
        p->RenderTree(RenderState(), 1);
        p->UpdateInverseGlobalTransform();
    }
    const Matrix23 before = o->GetRenderMatrix();

    o->BakeParentTransform();
    EXPECT_EQ(o->GetParent(), nullptr);
    o->ReparentKeepTransform(to.get());
    EXPECT_EQ(o->GetParent(), to.get());
    to->RenderTree(RenderState(), 1);
    const Matrix23& after = o->GetRenderMatrix();
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(after.m[i], before.m[i], 1e-3f) << "coefficient " << i;
}

// ----------------------------------------------------------- update walk --

TEST(BaseObjectUpdate, WhoIsUpdatedAndWhoIsOnlyAnimated)
{
    std::vector<std::string> log;
    intrusive_ptr<Probe> root = Make(&log, "root");
    intrusive_ptr<Probe> hidden = Make(&log, "hidden");
    intrusive_ptr<Probe> inactive = Make(&log, "inactive");
    intrusive_ptr<Probe> active = Make(&log, "active");
    AddChild(root.get(), hidden.get());
    AddChild(hidden.get(), Make(&log, "under-hidden"));
    AddChild(root.get(), inactive.get());
    AddChild(inactive.get(), Make(&log, "under-inactive"));
    AddChild(inactive->FindChild("under-inactive").get(), Make(&log, "deep"));
    AddChild(root.get(), active.get());
    AddChild(active.get(), Make(&log, "under-active"));
    hidden->SetVisible(false);
    inactive->SetActiveFlag(false);

    root->BaseObject::Update(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"animate hidden", "animate inactive", "animate under-inactive",
                                             "animate deep", "animate active", "update active",
                                             "animate under-active", "update under-active"}));

    // An invisible root: nothing below it runs.
    log.clear();
    root->SetVisible(false);
    root->BaseObject::Update(0.016f);
    EXPECT_TRUE(log.empty());
}

TEST(BaseObjectUpdate, AChildLeavingDuringItsUpdateEndsTheWalkForThatFrame)
{
    std::vector<std::string> log;
    intrusive_ptr<Probe> root = Make(&log, "root");
    intrusive_ptr<Probe> leaver = Make(&log, "leaver");
    AddChild(root.get(), Make(&log, "first"));
    AddChild(root.get(), leaver.get());
    AddChild(root.get(), Make(&log, "last"));
    leaver->onUpdate = [](Probe* self) { self->RemoveFromParent(); };

    root->BaseObject::Update(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"animate first", "update first", "animate leaver", "update leaver"}));
    log.clear();
    root->BaseObject::Update(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"animate first", "update first", "animate last", "update last"}));
}

// ---------------------------------------------------------- drawing walk --

class DrawWalk : public ::testing::Test {
protected:
    void SetUp() override { BaseObject::SetRootDrawList(&list); }
    void TearDown() override
    {
        BaseObject::SetRootDrawList(nullptr);
        list.Clear();
    }
    // The walk as the root stage runs it: file, then nothing drawn yet.
    void Walk(BaseObject* root)
    {
        list.Clear();
        RenderState state;
        state.material = &material;
        root->RenderTree(state);
    }

    Material material;  // the base material's walk; it draws nothing itself
    DrawList list;
};

TEST_F(DrawWalk, IntegerAlphaDownTheTree)
{
    intrusive_ptr<Probe> root = Make(nullptr, "root");
    const struct {
        int parentOpacity;
        int childOpacity;
        int alpha;  // -1: not drawn
    } cases[] = {{128, 128, 64}, {255, 255, 255}, {255, 1, 1}, {1, 1, -1}, {254, 0, -1}, {200, 100, 78}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.parentOpacity) + " x " + std::to_string(c.childOpacity));
        root->RemoveAllChildren();
        intrusive_ptr<Probe> parent = Make(nullptr, "parent");
        intrusive_ptr<Probe> child = Make(nullptr, "child");
        intrusive_ptr<Probe> grandchild = Make(nullptr, "grandchild");
        AddChild(root.get(), parent.get());
        AddChild(parent.get(), child.get());
        AddChild(child.get(), grandchild.get());
        parent->SetOpacity(static_cast<uint8_t>(c.parentOpacity));
        child->SetOpacity(static_cast<uint8_t>(c.childOpacity));
        Walk(root.get());
        if (c.alpha < 0) {
            EXPECT_EQ(Filed(list), (std::vector<std::string>{"root", "parent"}))
                << "the child and its subtree are skipped";
        } else {
            ASSERT_EQ(Filed(list), (std::vector<std::string>{"root", "parent", "child", "grandchild"}));
            EXPECT_EQ(child->GetRenderState().alpha, c.alpha);
        }
    }
}

TEST_F(DrawWalk, DrawListByLayerThenTreeOrder)
{
    intrusive_ptr<Probe> root = Make(nullptr, "root");
    intrusive_ptr<Probe> parent = Make(nullptr, "parent", 7);
    AddChild(root.get(), parent.get());
    AddChild(parent.get(), Make(nullptr, "child10", 10));
    AddChild(parent.get(), Make(nullptr, "child5", 5));
    // Equal layers in different branches: the one met first in pre-order.
    intrusive_ptr<Probe> branchA = Make(nullptr, "branchA", 1);
    intrusive_ptr<Probe> branchB = Make(nullptr, "branchB", 1);
    AddChild(root.get(), branchA.get());
    AddChild(root.get(), branchB.get());
    AddChild(branchB.get(), Make(nullptr, "b-deep", 3));
    AddChild(branchA.get(), Make(nullptr, "a-deep", 3));
    // Not drawable, not visible: out of the list with the subtree.
    intrusive_ptr<Probe> off = Make(nullptr, "off", 2);
    off->SetDrawable(false);
    AddChild(off.get(), Make(nullptr, "under-off", 2));
    AddChild(root.get(), off.get());
    intrusive_ptr<Probe> hidden = Make(nullptr, "hidden", 2);
    hidden->SetVisible(false);
    AddChild(root.get(), hidden.get());

    Walk(root.get());
    EXPECT_EQ(Filed(list),
              (std::vector<std::string>{"root", "branchA", "branchB", "a-deep", "b-deep", "child5", "parent", "child10"}));
    EXPECT_EQ(list.Count(), 8);
}

TEST_F(DrawWalk, ModeOneDrawsAtOnceAndFilesNothing)
{
    std::vector<std::string> log;
    intrusive_ptr<Probe> root = Make(&log, "root");
    AddChild(root.get(), Make(&log, "high", 9));
    AddChild(root.get(), Make(&log, "low", -9));
    RenderState state;
    state.material = &material;
    root->RenderTree(state, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"draw root", "draw low", "draw high"})) << "tree order, not layers";
    EXPECT_TRUE(list.Empty());
}

TEST_F(DrawWalk, ClipCulling)
{
    ClipRect clip;
    clip.x = 100.0f;
    clip.y = 100.0f;
    clip.width = 50.0f;
    clip.height = 50.0f;
    const struct {
        const char* what;
        float x, y;
        bool drawn;
    } cases[] = {
        {"inside", 110, 110, true},
        {"overlapping the left edge", 81, 110, true},
        {"touching the left edge", 80, 110, false},
        {"touching the right edge", 150, 110, false},
        {"touching the bottom edge", 110, 150, false},
        {"overlapping the top edge by a pixel", 110, 81, true},
        {"far away", 500, 500, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        intrusive_ptr<Probe> root = Make(nullptr, "root");
        intrusive_ptr<Probe> o = Make(nullptr, "o");
        o->SetSize(20.0f, 20.0f);
        o->SetPos(c.x, c.y);
        o->SetFlags(o->GetFlags() | BaseObject::kClipCull);
        AddChild(o.get(), Make(nullptr, "under"));
        AddChild(root.get(), o.get());
        list.Clear();
        RenderState state;
        state.material = &material;
        state.clip = &clip;
        root->RenderTree(state);
        EXPECT_EQ(Filed(list).size(), c.drawn ? 3u : 1u);
    }

    // Without a clip rectangle in the state there is nothing to cull by.
    intrusive_ptr<Probe> o = Make(nullptr, "o");
    o->SetSize(20.0f, 20.0f);
    o->SetPos(500.0f, 500.0f);
    o->SetFlags(o->GetFlags() | BaseObject::kClipCull);
    Walk(o.get());
    EXPECT_EQ(Filed(list).size(), 1u);
}

TEST_F(DrawWalk, CollectVisibleFilesVisibleDescendantsOnly)
{
    intrusive_ptr<Probe> root = Make(nullptr, "root");
    intrusive_ptr<Probe> a = Make(nullptr, "a", 4);
    intrusive_ptr<Probe> hidden = Make(nullptr, "hidden", 1);
    intrusive_ptr<Probe> clear = Make(nullptr, "clear", 2);
    AddChild(root.get(), a.get());
    AddChild(a.get(), Make(nullptr, "a1", 0));
    AddChild(root.get(), hidden.get());
    AddChild(hidden.get(), Make(nullptr, "under-hidden", 0));
    AddChild(root.get(), clear.get());
    hidden->SetVisible(false);
    clear->SetOpacity(0);  // picking asks only the visible flag
    clear->SetDrawable(false);
    root->CollectVisible();
    EXPECT_EQ(Filed(list), (std::vector<std::string>{"a1", "clear", "a"}));
    std::vector<std::string> reverse;
    list.ForEachReverse([&](int, BaseObject* o) {
        reverse.push_back(o->GetName());
        return true;
    });
    EXPECT_EQ(reverse, (std::vector<std::string>{"a", "clear", "a1"}));
}

TEST_F(DrawWalk, TheListKeepsObjectsRemovedDuringTheFrameAlive)
{
    int live = 0;
    intrusive_ptr<Probe> root = Make(nullptr, "root");
    AddChild(root.get(), new Probe(nullptr, "child", &live));
    Walk(root.get());
    root->RemoveAllChildren();
    EXPECT_EQ(live, 1);
    list.Clear();
    EXPECT_EQ(live, 0);
}

// ------------------------------------------------------------- hit tests --

TEST_F(DrawWalk, HitTestsUseTheMatrixOfTheLastDrawing)
{
    intrusive_ptr<Probe> root = Make(nullptr, "root");
    root->SetPos(100.0f, 50.0f);
    root->SetUniformScale(2.0f);
    intrusive_ptr<Probe> o = Make(nullptr, "o");
    o->SetPos(10.0f, 10.0f);
    o->SetHitRect(ObjectRect{0, 0, 30, 20});
    AddChild(root.get(), o.get());

    // Never drawn: the identity of construction.
    EXPECT_TRUE(o->HitTest(hgeVector(30.0f, 20.0f)));
    EXPECT_FALSE(o->HitTest(hgeVector(150.0f, 90.0f)));

    Walk(root.get());
    // Local (0, 0) is at (120, 70), local (30, 20) at (180, 110); edges count.
    const struct {
        float x, y;
        bool hit;
    } cases[] = {{120, 70, true}, {180, 110, true}, {180.01f, 110, false}, {150, 110.01f, false},
                 {119.99f, 80, false}, {150, 90, true}};
    for (const auto& c : cases)
        EXPECT_EQ(o->HitTest(hgeVector(c.x, c.y)), c.hit) << c.x << ", " << c.y;

    // Moving the object does not move its hit area until the next drawing.
    o->SetPos(1000.0f, 1000.0f);
    EXPECT_TRUE(o->HitTest(hgeVector(150.0f, 90.0f)));
    Walk(root.get());
    EXPECT_FALSE(o->HitTest(hgeVector(150.0f, 90.0f)));

    // UpdateGlobalTransform: as if drawn right under an identity state.
    o->SetPos(0.0f, 0.0f);
    o->SetOpacity(0);
    o->UpdateGlobalTransform();
    EXPECT_TRUE(o->HitTest(hgeVector(30.0f, 20.0f)));
    EXPECT_EQ(o->GetAlpha(), 0) << "opacity restored";
}

TEST_F(DrawWalk, ASingularMatrixIsNeverHit)
{
    intrusive_ptr<Probe> root = Make(nullptr, "root");
    intrusive_ptr<Probe> o = Make(nullptr, "o");
    o->SetHitRect(ObjectRect{0, 0, 40, 40});
    o->SetPos(10.0f, 10.0f);
    AddChild(root.get(), o.get());
    for (const hgeVector scale : {hgeVector(0.0f, 0.0f), hgeVector(0.0f, 1.0f), hgeVector(1.0f, 0.0f)}) {
        SCOPED_TRACE(std::to_string(scale.x) + ", " + std::to_string(scale.y));
        o->SetScaleVector(scale);  // the first frame of a grow tween
        Walk(root.get());
        for (const hgeVector p : {hgeVector(10.0f, 10.0f), hgeVector(0.0f, 0.0f), hgeVector(20.0f, 20.0f)})
            EXPECT_FALSE(o->HitTest(p));
        const hgeVector local = o->GlobalToLocal(hgeVector(10.0f, 10.0f));
        EXPECT_FALSE(std::isnan(local.x) || std::isnan(local.y));
        for (float v : o->GetInverseRenderMatrix().m)
            EXPECT_TRUE(std::isfinite(v));
    }
    o->SetUniformScale(1.0f);
    Walk(root.get());
    EXPECT_TRUE(o->HitTest(hgeVector(10.0f, 10.0f)));

    // A child of a parent scaled to nothing cannot be placed on screen.
    root->SetUniformScale(0.0f);
    o->SetPos(3.0f, 4.0f);
    o->SetGlobalPosition(hgeVector(50.0f, 50.0f));
    EXPECT_EQ(o->GetPosition(), hgeVector(3.0f, 4.0f));
    Matrix23 inverse;
    EXPECT_FALSE(Invert(Matrix23(0, 0, 0, 0, 5, 5), &inverse));
    EXPECT_TRUE(Invert(Matrix23(2, 0, 0, 4, 10, 20), &inverse));
    ExpectMatrix(inverse, Matrix23(0.5f, 0, 0, 0.25f, -5, -5));
}

TEST(BaseObjectHit, CenterAndUntransformedSpans)
{
    intrusive_ptr<Probe> o = Make(nullptr, "o");
    o->SetPos(10.0f, 20.0f);
    o->SetHitRect(ObjectRect{0, 0, 5, 7});
    EXPECT_EQ(o->GetCenter(), hgeVector(12.0f, 23.0f));
    EXPECT_TRUE(o->HitTestX(15.0f, -1000.0f));
    EXPECT_FALSE(o->HitTestX(15.5f, 0.0f));
    EXPECT_TRUE(o->HitTestY(0.0f, 27.0f));
    EXPECT_FALSE(o->HitTestY(0.0f, 19.9f));
}

TEST(BaseObjectHit, SwappedObjectsTradeTheirDrawnPlaces)
{
    intrusive_ptr<Probe> a = Make(nullptr, "a");
    intrusive_ptr<Probe> b = Make(nullptr, "b");
    a->SetPos(10.0f, 10.0f);
    b->SetPos(90.0f, 40.0f);
    a->SetSize(5.0f, 5.0f);
    a->GetLocalMatrix();
    b->GetLocalMatrix();
    EXPECT_TRUE(a->SwapTransform(b.get(), 0));
    EXPECT_EQ(a->GetPosition(), hgeVector(90.0f, 40.0f));
    EXPECT_EQ(a->GetSize(), hgeVector(5.0f, 5.0f)) << "size stays";
    EXPECT_EQ(a->GetLocalMatrix().Translation(), hgeVector(90.0f, 40.0f));
    EXPECT_EQ(b->GetLocalMatrix().Translation(), hgeVector(10.0f, 10.0f));
}

// -------------------------------------------------------------- lifetime --

void TouchTarget(void* context, Event* event)
{
    // Listeners handle the event's counted target like any other pointer.
    intrusive_ptr<EventDispatcher> hold = event->target;
    ++*static_cast<int*>(context);
}

TEST(BaseObjectLifetime, DyingWithATweenThatReportsItsStopDeletesOnce)
{
    int live = 0;
    int told = 0;
    Probe* o = new Probe(nullptr, "o", &live);
    intrusive_ptr<BaseObject> holder(o);
    intrusive_ptr<Tween> tween(CreateAlphaTween(0, 1000, 1, false, 0, kEaseLinear));
    tween->SetNotifyOnStop(true);
    tween->OnComplete(EventListener(&told, &TouchTarget));
    o->AddTween(tween);
    holder.reset();
    EXPECT_EQ(live, 0);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(tween->GetOwner(), nullptr);
}

// A caller keeps a queue (with a queue inside) that moves an object; once the
// object is gone, syncing or stepping the kept queue must reach nothing of
// it, however deep the running tween sits.
TEST(BaseObjectLifetime, AKeptQueueForgetsTheObjectInEveryChild)
{
    int live = 0;
    intrusive_ptr<BaseObject> holder(new Probe(nullptr, "o", &live));
    intrusive_ptr<TweenQueue> outer(new TweenQueue);
    intrusive_ptr<TweenQueue> inner(new TweenQueue);
    outer->Add(inner);
    intrusive_ptr<Tween> move = inner->AddPositionTween(hgeVector(100.0f, 0.0f), 100, 1, false, 0, kEaseLinear);
    intrusive_ptr<Tween> fade = inner->AddAlphaTween(0, 100, 1, false, 0, kEaseLinear);
    intrusive_ptr<Tween> last = outer->AddPositionTween(hgeVector(0.0f, 100.0f), 100, 1, false, 0, kEaseLinear);
    holder->AddTween(outer);
    holder->UpdateTweens(0.05f);
    ASSERT_EQ(move->GetTarget(), holder.get());
    ASSERT_EQ(move->GetState(), Tween::kRunning);

    holder.reset();
    ASSERT_EQ(live, 0);
    for (Tween* t : {static_cast<Tween*>(outer.get()), static_cast<Tween*>(inner.get()), move.get(), fade.get(),
                     last.get()})
        EXPECT_EQ(t->GetTarget(), nullptr);
    // Under AddressSanitizer a write to the freed object stops the run here.
    outer->Sync(0);
    for (int frame = 0; frame < 8; ++frame)
        outer->Update(nullptr, 0.05f);
    EXPECT_EQ(move->GetTarget(), nullptr);
}

}  // namespace
