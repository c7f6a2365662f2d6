// Record bindings, member holders and list bindings: what a data file reads
// into and what a saved record looks like.
#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/geometry/hgeRect.h"
#include "engine/geometry/hgeVector.h"
#include "xml/GenericRecords.h"
#include "xml/PuXmlBinding.h"

namespace {

std::string DumpNode(pugi::xml_node node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

struct BindingSnippet {
    pugi::xml_document doc;
    explicit BindingSnippet(const std::string& xml) { EXPECT_TRUE(doc.load_string(xml.c_str())) << xml; }
    pugi::xml_node root() const { return doc.first_child(); }
};

template <class T>
std::string WriteXml(const T& record, const char* name = "r")
{
    pugi::xml_document doc;
    pugi::toXml(doc, name, record);
    return DumpNode(doc);
}

template <class T>
void ReadXmlInto(const std::string& xml, T& record)
{
    BindingSnippet s(xml);
    EXPECT_TRUE(pugi::fromXml(s.root(), record));
}

template <class T>
T ReadXml(const std::string& xml)
{
    T record;
    ReadXmlInto(xml, record);
    return record;
}

template <class T>
T ReadXml(const std::string& xml, const T& start)
{
    T record = start;
    ReadXmlInto(xml, record);
    return record;
}

}  // namespace

// ---------------------------------------------------------------------------
// Test records (global namespace, like the game's records).

struct Inner {
    int n = 7;
    std::string s = "def";
    bool operator==(const Inner&) const = default;
};
void DeclareXml(pugi::XmlDecl<Inner>& d)
{
    d.Element("n", &Inner::n);
    d.Element("s", &Inner::s);
    d.ItemName("inner");
}

// Names chosen to show byte order: capitals first, prefixes first.
struct Ordered {
    int comics = 1;
    int Promts = 2;
    int Name = 3;
    int value = 4;
    int value2 = 5;
    std::string b = "B";
    std::string A = "a";
    UnregisteredMembers store;
};
void DeclareXml(pugi::XmlDecl<Ordered>& d)
{
    d.Element("value2", &Ordered::value2);
    d.Element("comics", &Ordered::comics);
    d.Element("value", &Ordered::value);
    d.Element("Promts", &Ordered::Promts);
    d.Element("Name", &Ordered::Name);
    d.Attribute("b", &Ordered::b);
    d.Attribute("A", &Ordered::A);
    d.Store(&Ordered::store);
}

// A parameter group: nested groups of its own type, each with its store.
struct Group {
    std::string name;
    std::vector<Group> params;
    UnregisteredMembers store;
    bool operator==(const Group&) const = default;
};
void DeclareXml(pugi::XmlDecl<Group>& d)
{
    d.Element("name", &Group::name);
    d.List("params", &Group::params, "param");
    d.Store(&Group::store);
}

// No store: undeclared names are dropped.
struct Plain {
    int level = -1;
    Inner inner;
    hgeVector pos{9, 9};
    std::vector<int> ints{100};
    std::vector<std::string> texts;
    std::vector<Inner> inners;
    int flagAttr = 0;
};
void DeclareXml(pugi::XmlDecl<Plain>& d)
{
    d.Element("level", &Plain::level);
    d.Alias("lvl", &Plain::level);
    d.Element("inner", &Plain::inner);
    d.Element("pos", &Plain::pos);
    d.List("ints", &Plain::ints);
    d.List("texts", &Plain::texts);
    d.Element("inners", &Plain::inners);  // a vector as Element: a list with the item type's name
    d.Attribute("flag", &Plain::flagAttr);
}

// Own text plus two attributes, like a volume reduction.
struct Reduce {
    int reduce = -1;
    float reduce_speed = -1.0f;
    float restore_speed = -1.0f;
    bool operator==(const Reduce&) const = default;
};
void DeclareXml(pugi::XmlDecl<Reduce>& d)
{
    d.Attribute("reduce_speed", &Reduce::reduce_speed);
    d.Attribute("restore_speed", &Reduce::restore_speed);
    d.OwnText(&Reduce::reduce);
}

struct HasReduce {
    Reduce volume;
    std::vector<Reduce> all;
};
void DeclareXml(pugi::XmlDecl<HasReduce>& d)
{
    d.Element("volume", &HasReduce::volume);
    d.List("all", &HasReduce::all, "r");
}

// A member of the base class, declared through the base.
struct ActionBase {
    std::vector<std::string> actions;
};
struct WithBase : ActionBase {
    int state = 0;
    UnregisteredMembers m_unregisteredStateParams;
};
void DeclareXml(pugi::XmlDecl<WithBase>& d)
{
    d.List("actions", &ActionBase::actions, "actions");
    d.Element("state", &WithBase::state);
    d.Store(&WithBase::m_unregisteredStateParams);
}

// A record that is its own store and declares nothing.
struct Config : UnregisteredMembers {};
void DeclareXml(pugi::XmlDecl<Config>& d)
{
    d.StoreIsRecord();
}

// Every shape at once, for round trips.
struct Shapes {
    int i = 0;
    unsigned int u = 0;
    float f = 0;
    bool b = false;
    std::string s;
    std::wstring w;
    hgeVector v;
    hgeRect rect;
    TRECT irect;
    Inner inner;
    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<std::string> texts;
    std::vector<hgeVector> points;
    std::vector<Inner> inners;
    std::vector<std::vector<Inner>> queues;
    std::vector<std::vector<std::string>> grid;
    std::vector<std::string> nameless;
    int attrInt = 0;
    float attrFloat = 0;
    bool attrBool = false;
    std::string attrText;
    UnregisteredMembers store;
};
void DeclareXml(pugi::XmlDecl<Shapes>& d)
{
    d.Element("i", &Shapes::i);
    d.Element("u", &Shapes::u);
    d.Element("f", &Shapes::f);
    d.Element("b", &Shapes::b);
    d.Element("s", &Shapes::s);
    d.Element("w", &Shapes::w);
    d.Element("v", &Shapes::v);
    d.Element("rect", &Shapes::rect);
    d.Element("irect", &Shapes::irect);
    d.Element("inner", &Shapes::inner);
    d.List("ints", &Shapes::ints);
    d.List("floats", &Shapes::floats);
    d.List("texts", &Shapes::texts);
    d.List("points", &Shapes::points);
    d.List("inners", &Shapes::inners, "inner");
    d.List("queues", &Shapes::queues, "queue");
    d.NamelessList("grid", &Shapes::grid);
    d.NamelessList("nameless", &Shapes::nameless);
    d.Attribute("ai", &Shapes::attrInt);
    d.Attribute("af", &Shapes::attrFloat);
    d.Both("ab", &Shapes::attrBool);
    d.Attribute("at", &Shapes::attrText);
    d.Store(&Shapes::store);
}

bool operator==(const hgeRect& a, const hgeRect& b)
{
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.bClean == b.bClean;
}
bool operator==(const TRECT& a, const TRECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void ExpectSame(const Shapes& a, const Shapes& b)
{
    EXPECT_EQ(a.i, b.i);
    EXPECT_EQ(a.u, b.u);
    EXPECT_EQ(a.f, b.f);
    EXPECT_EQ(a.b, b.b);
    EXPECT_EQ(a.s, b.s);
    EXPECT_EQ(a.w, b.w);
    EXPECT_EQ(a.v, b.v);
    EXPECT_TRUE(a.rect == b.rect);
    EXPECT_TRUE(a.irect == b.irect);
    EXPECT_EQ(a.inner, b.inner);
    EXPECT_EQ(a.ints, b.ints);
    EXPECT_EQ(a.floats, b.floats);
    EXPECT_EQ(a.texts, b.texts);
    EXPECT_EQ(a.points, b.points);
    EXPECT_EQ(a.inners, b.inners);
    EXPECT_EQ(a.queues, b.queues);
    EXPECT_EQ(a.grid, b.grid);
    EXPECT_EQ(a.nameless, b.nameless);
    EXPECT_EQ(a.attrInt, b.attrInt);
    EXPECT_EQ(a.attrFloat, b.attrFloat);
    EXPECT_EQ(a.attrBool, b.attrBool);
    EXPECT_EQ(a.attrText, b.attrText);
    EXPECT_EQ(a.store, b.store);
}

namespace {

// ---------------------------------------------------------------------------
// Reading

TEST(MemberPuXmlBinding, EmptyElementLeavesRecordAsItWas)
{
    Plain p;
    p.level = 5;
    BindingSnippet s("<r/>");
    EXPECT_TRUE(pugi::fromXml(s.root(), p));
    EXPECT_EQ(p.level, 5);
    EXPECT_EQ(p.inner, Inner{});
    EXPECT_EQ(p.ints, std::vector<int>{100});
}

TEST(MemberPuXmlBinding, ChildElementsAreReadAfterAttributes)
{
    hgeVector v = ReadXml<hgeVector>("<p y=\"2\" x=\"1\"><y>4</y><x>3</x></p>");
    EXPECT_EQ(v, hgeVector(3, 4));
    v = ReadXml<hgeVector>("<p x=\"1\"><x>2</x></p>", hgeVector(0, 8));
    EXPECT_EQ(v, hgeVector(2, 8));
    v = ReadXml<hgeVector>("<p x=\"5\" y=\"6\"/>");
    EXPECT_EQ(v, hgeVector(5, 6));
}

TEST(MemberPuXmlBinding, RepeatedElementsReadAgainLastWins)
{
    Plain p = ReadXml<Plain>("<r><level>1</level><lvl>2</lvl><level>3</level>"
                          "<texts><a>x</a></texts><texts><a>y</a><a>z</a></texts></r>");
    EXPECT_EQ(p.level, 3);
    EXPECT_EQ(p.texts, (std::vector<std::string>{"y", "z"}));
    p = ReadXml<Plain>("<r><level>1</level><lvl>2</lvl></r>");
    EXPECT_EQ(p.level, 2);  // the alias reads into the same member
}

TEST(MemberPuXmlBinding, NamesMatchExactlyInTheRecord)
{
    // A differently cased name is undeclared: dropped without a store...
    Plain p = ReadXml<Plain>("<r><Level>4</Level><LEVEL>5</LEVEL><level>6</level></r>");
    EXPECT_EQ(p.level, 6);
    p = ReadXml<Plain>("<r><Level>4</Level></r>");
    EXPECT_EQ(p.level, -1);
    // ...and stored with one.
    Group g = ReadXml<Group>("<g><Name>big</Name><name>small</name></g>");
    EXPECT_EQ(g.name, "small");
    EXPECT_EQ(g.store.getMemberAsSrString("Name"), "big");
}

TEST(MemberHolder, ChildElementHolderComparesNamesIgnoringCase)
{
    pugi::MemberPuXmlBinding<Plain>& b = pugi::GetMemberPuXmlBinding<Plain>();
    pugi::IMemberHolder<Plain>* level = b.FindChildElement("level");
    ASSERT_NE(level, nullptr);
    BindingSnippet s("<r><LeVeL>12</LeVeL><other>13</other></r>");
    Plain p;
    EXPECT_TRUE(level->fromXml(s.root().first_child(), &p));
    EXPECT_EQ(p.level, 12);
    EXPECT_FALSE(level->fromXml(s.root().child("other"), &p));
    EXPECT_EQ(p.level, 12);
    EXPECT_FALSE(level->IsAttribute());
    EXPECT_TRUE(b.FindAttribute("flag")->IsAttribute());
}

TEST(MemberPuXmlBinding, ChildElementReadsIntoAFreshTemporary)
{
    Plain p;
    p.level = 8;
    p.inner = Inner{1, "set"};
    p.pos = hgeVector(9, 9);
    // A present but empty record element resets the record to its defaults;
    // an empty number element changes nothing.
    p = ReadXml<Plain>("<r><inner/><level/></r>", p);
    EXPECT_EQ(p.inner, Inner{});
    EXPECT_EQ(p.level, 8);
    // A point rebuilt from (0, 0), whatever it held.
    p = ReadXml<Plain>("<r><pos x=\"5\"/></r>", p);
    EXPECT_EQ(p.pos, hgeVector(5, 0));
    // A record element naming one field keeps the others at their defaults.
    p.inner = Inner{1, "set"};
    p = ReadXml<Plain>("<r><inner><n>2</n></inner></r>", p);
    EXPECT_EQ(p.inner, (Inner{2, "def"}));
    // Absent elements keep the member.
    p.inner = Inner{1, "set"};
    p = ReadXml<Plain>("<r><level>12</level></r>", p);
    EXPECT_EQ(p.inner, (Inner{1, "set"}));
    EXPECT_EQ(p.level, 12);
}

TEST(MemberPuXmlBinding, AttributeHolderSkipsMissingAndEmptyValues)
{
    Plain p;
    p.flagAttr = 3;
    p = ReadXml<Plain>("<r flag=\"\"/>", p);
    EXPECT_EQ(p.flagAttr, 3);
    p = ReadXml<Plain>("<r Flag=\"9\"/>", p);  // attribute names are exact
    EXPECT_EQ(p.flagAttr, 3);
    p = ReadXml<Plain>("<r flag=\"5\"/>", p);
    EXPECT_EQ(p.flagAttr, 5);

    Shapes s;
    for (const char* t : {"1", "true", "yes"}) {
        s.attrBool = false;
        s = ReadXml<Shapes>(std::string("<r ab=\"") + t + "\"/>", s);
        EXPECT_TRUE(s.attrBool) << t;
    }
    for (const char* t : {"TRUE", "Yes", "0", "2"}) {
        s.attrBool = true;
        s = ReadXml<Shapes>(std::string("<r ab=\"") + t + "\"/>", s);
        EXPECT_FALSE(s.attrBool) << t;
    }
}

TEST(MemberPuXmlBinding, UndeclaredNamesGoToTheRecordsStore)
{
    Group g = ReadXml<Group>("<g a=\"1\" b=\"2\" a2=\"x\">"
                          "<speed>3</speed><speed>4</speed>"
                          "<sound volume=\"5\"><inner>lost</inner>kept</sound>"
                          "<empty/>loose text<![CDATA[cd]]></g>");
    EXPECT_EQ(g.store.m_attributes, (UnregisteredMembers::Map{{"a", "1"}, {"a2", "x"}, {"b", "2"}}));
    EXPECT_EQ(g.store.getMemberAsSrString("speed"), "4");
    EXPECT_EQ(g.store.getMemberAsSrString("sound"), "kept");
    ASSERT_NE(g.store.GetMemberAsCStr("empty"), nullptr);
    EXPECT_EQ(g.store.getMemberAsSrString("empty"), "");
    // Text directly inside the element is stored under the empty name; the
    // CDATA section after it wins.
    EXPECT_EQ(g.store.getMemberAsSrString(""), "cd");
    EXPECT_EQ(g.store.m_elements.size(), 4u);

    // A record without a store drops them.
    Plain p = ReadXml<Plain>("<r speed=\"1\"><speed>3</speed>text</r>");
    EXPECT_EQ(p.level, -1);
}

TEST(MemberPuXmlBinding, NestedRecordsOfOneTypeKeepTheirOwnStores)
{
    const char* xml = "<g><name>outer</name><k1>a</k1>"
                      "<params><param><name>in1</name><k2>b</k2></param>"
                      "<param><name>in2</name><k3>c</k3>"
                      "<params><p><name>deep</name><k4>d</k4></p></params></param></params>"
                      "<k5>e</k5></g>";
    Group g = ReadXml<Group>(xml);
    EXPECT_EQ(g.store.m_elements, (UnregisteredMembers::Map{{"k1", "a"}, {"k5", "e"}}));
    ASSERT_EQ(g.params.size(), 2u);
    EXPECT_EQ(g.params[0].store.m_elements, (UnregisteredMembers::Map{{"k2", "b"}}));
    EXPECT_EQ(g.params[1].store.m_elements, (UnregisteredMembers::Map{{"k3", "c"}}));
    ASSERT_EQ(g.params[1].params.size(), 1u);
    EXPECT_EQ(g.params[1].params[0].store.m_elements, (UnregisteredMembers::Map{{"k4", "d"}}));

    // Each record writes its own store after its declared members.
    EXPECT_EQ(WriteXml(g, "g"),
              "<g><name>outer</name><params size=\"2\">"
              "<param><name>in1</name><params size=\"0\"/><k2>b</k2></param>"
              "<param><name>in2</name><params size=\"1\"><param><name>deep</name><params size=\"0\"/>"
              "<k4>d</k4></param></params><k3>c</k3></param></params><k1>a</k1><k5>e</k5></g>");
}

TEST(MemberPuXmlBinding, RecordDerivedFromItsStoreKeepsEverything)
{
    Config c = ReadXml<Config>("<config mode=\"fast\"><delay>3</delay><name>x</name></config>");
    EXPECT_EQ(c.m_attributes, (UnregisteredMembers::Map{{"mode", "fast"}}));
    EXPECT_EQ(c.m_elements, (UnregisteredMembers::Map{{"delay", "3"}, {"name", "x"}}));
    EXPECT_EQ(WriteXml(c, "config"), "<config mode=\"fast\"><delay>3</delay><name>x</name></config>");
}

TEST(MemberPuXmlBinding, BaseClassMemberIsBoundThroughTheRecord)
{
    WithBase w = ReadXml<WithBase>("<s><state>2</state><actions><a>open</a><b>close</b></actions><x>1</x></s>");
    EXPECT_EQ(w.actions, (std::vector<std::string>{"open", "close"}));
    EXPECT_EQ(w.state, 2);
    EXPECT_EQ(w.m_unregisteredStateParams.getMemberAsSrString("x"), "1");
    EXPECT_EQ(WriteXml(w, "s"),
              "<s><actions size=\"2\"><actions>open</actions><actions>close</actions></actions>"
              "<state>2</state><x>1</x></s>");
}

// ---------------------------------------------------------------------------
// Writing

TEST(MemberPuXmlBinding, WriteOrderIsAttributesThenElementsByteWise)
{
    Ordered o;
    o.store.SetAttribute("0z", "za");
    o.store.SetAttribute("Zed", "zz");
    o.store.SetElement("Extra", "e1");
    o.store.SetElement("aaa", "e2");
    EXPECT_EQ(WriteXml(o),
              "<r A=\"a\" b=\"B\" 0z=\"za\" Zed=\"zz\">"
              "<Name>3</Name><Promts>2</Promts><comics>1</comics><value>4</value><value2>5</value2>"
              "<Extra>e1</Extra><aaa>e2</aaa></r>");
}

TEST(MemberPuXmlBinding, PointWritesBothFormsAndEmptyTextAttribute)
{
    EXPECT_EQ(WriteXml(ReadXml<hgeVector>("<pos x=\"1\"><x>2</x></pos>"), "pos"),
              "<pos x=\"2\" y=\"0\"><x>2</x><y>0</y></pos>");
    Shapes s;
    std::string out = WriteXml(s);
    EXPECT_NE(out.find("at=\"\""), std::string::npos) << out;
    EXPECT_NE(out.find("ab=\"0\""), std::string::npos) << out;
    EXPECT_NE(out.find("<ab>0</ab>"), std::string::npos) << out;
}

TEST(MemberPuXmlBinding, ReplacedRegistrationDestroysTheOldHolder)
{
    static int destroyed = 0;
    struct CountingHolder : pugi::IMemberHolder<Inner> {
        ~CountingHolder() override { ++destroyed; }
        bool fromXml(pugi::xml_node, Inner* r) const override
        {
            r->n = 99;
            return true;
        }
        bool intoXml(pugi::xml_node, const Inner*) const override { return true; }
        bool IsAttribute() const override { return false; }
    };
    {
        pugi::MemberPuXmlBinding<Inner> binding;
        auto first = std::make_unique<CountingHolder>();
        binding.AddChildElement("n", std::move(first));
        EXPECT_EQ(destroyed, 0);
        pugi::IMemberHolder<Inner>* second = binding.AddChildElement("n", std::make_unique<CountingHolder>());
        EXPECT_EQ(destroyed, 1);  // the replaced holder is gone, not leaked
        EXPECT_EQ(binding.FindChildElement("n"), second);
        EXPECT_STREQ(second->GetName(), "n");
        EXPECT_EQ(binding.ChildElementCount(), 1u);

        BindingSnippet s("<i><n>1</n></i>");
        Inner in;
        binding.fromXml(s.root(), &in, {});
        EXPECT_EQ(in.n, 99);
    }
    EXPECT_EQ(destroyed, 2);  // the binding owns its holders
}

TEST(MemberHolder, CreatedHolderReachesItsMemberAndHasNoNameYet)
{
    auto holder = pugi::CreateMemberHolder<pugi::XmlMemberKind::Attribute, Inner>(&Inner::n);
    EXPECT_STREQ(holder->GetName(), "");
    EXPECT_EQ(holder->GetParams().option1, 0u);
    holder->SetDeclaration("n", 0, 0);
    BindingSnippet s("<i n=\"31\"/>");
    Inner in;
    EXPECT_TRUE(holder->fromXml(s.root(), &in));
    EXPECT_EQ(in.n, 31);
    EXPECT_TRUE(holder->IsAttribute());
}

// ---------------------------------------------------------------------------
// Own text

TEST(MemberPuXmlBinding, OwnTextRecordReadsTextAndAttributes)
{
    HasReduce h = ReadXml<HasReduce>("<r><volume reduce_speed=\"0.5\" restore_speed=\"2\">40<x>9</x></volume></r>");
    EXPECT_EQ(h.volume, (Reduce{40, 0.5f, 2.0f}));
    h.volume = Reduce{7, 7, 7};
    h = ReadXml<HasReduce>("<r><volume/></r>", h);
    EXPECT_EQ(h.volume, (Reduce{0, -1, -1}));  // rebuilt from defaults, no text reads as 0
    h.volume = Reduce{7, 7, 7};
    h = ReadXml<HasReduce>("<r/>", h);
    EXPECT_EQ(h.volume, (Reduce{7, 7, 7}));

    h.volume = Reduce{40, 0.5f, 2.0f};
    h.all = {Reduce{1, 2, 3}};
    std::string out = WriteXml(h);
    EXPECT_EQ(out, "<r><all size=\"1\"><r reduce_speed=\"2\" restore_speed=\"3\">1</r></all>"
                   "<volume reduce_speed=\"0.5\" restore_speed=\"2\">40</volume></r>");
    HasReduce back = ReadXml<HasReduce>(out);
    EXPECT_EQ(back.volume, h.volume);
    EXPECT_EQ(back.all, h.all);
}

// ---------------------------------------------------------------------------
// Lists

TEST(StlContainerPuXmlBinding, ReadsEveryChildElementWhateverItsName)
{
    Plain p = ReadXml<Plain>("<r><texts size=\"5\"><a>one</a>stray<b>two</b><!-- c --></texts></r>");
    EXPECT_EQ(p.texts, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(WriteXml(p.texts, "puzzle_objects"),
              "<puzzle_objects size=\"2\"><action>one</action><action>two</action></puzzle_objects>");
    p = ReadXml<Plain>("<r><ints/></r>", p);
    EXPECT_TRUE(p.ints.empty());
}

TEST(StlContainerPuXmlBinding, AFailedItemKeepsTheMembersContent)
{
    Plain p = ReadXml<Plain>("<r><ints><param>1</param><param>2</param><param>3</param></ints></r>");
    EXPECT_EQ(p.ints, (std::vector<int>{1, 2, 3}));
    p = ReadXml<Plain>("<r><ints><param>4</param><param/><param>6</param></ints></r>", p);
    EXPECT_EQ(p.ints, (std::vector<int>{1, 2, 3}));

    // Straight through the list binding: the items up to the failed one.
    BindingSnippet s("<ints><param>4</param><param/><param>6</param></ints>");
    std::vector<int> v{9};
    EXPECT_FALSE(pugi::GetPuXmlBinding<std::vector<int>>()->fromXml(s.root(), &v, {}));
    EXPECT_EQ(v, (std::vector<int>{4, 0}));
    // Records never fail: an empty record item is a default item.
    p = ReadXml<Plain>("<r><inners><x/><y><n>3</n></y></inners></r>");
    EXPECT_EQ(p.inners, (std::vector<Inner>{Inner{}, Inner{3, "def"}}));
}

TEST(StlContainerPuXmlBinding, WritesCountAndItemNames)
{
    std::vector<int> ints{1, 2};
    EXPECT_EQ(WriteXml(ints, "l"), "<l size=\"2\"><param>1</param><param>2</param></l>");
    std::vector<float> floats;
    EXPECT_EQ(WriteXml(floats, "l"), "<l size=\"0\"/>");
    std::vector<hgeVector> points{hgeVector(1, 2)};
    EXPECT_EQ(WriteXml(points, "l"), "<l size=\"1\"><hge_vector x=\"1\" y=\"2\"><x>1</x><y>2</y></hge_vector></l>");
    std::vector<Inner> inners{Inner{}};
    EXPECT_EQ(WriteXml(inners, "l"), "<l size=\"1\"><inner><n>7</n><s>def</s></inner></l>");
    std::vector<TUniVec> values(1);
    EXPECT_EQ(WriteXml(values, "l").substr(0, 24), "<l size=\"1\"><value><bool");
    // No item name declared: "item".
    std::vector<Group> groups(1);
    EXPECT_EQ(WriteXml(groups, "l"), "<l size=\"1\"><item><name></name><params size=\"0\"/></item></l>");
}

// Writes items up to a limit, then fails.
class FailingIntBinding final : public pugi::PuXmlBinding<int> {
public:
    bool fromXml(pugi::xml_node, int* v, const pugi::XmlParams&) const override
    {
        *v = 1;
        return false;
    }
    bool intoXml(pugi::xml_node e, const int* v, const pugi::XmlParams& p) const override
    {
        if (*v >= 3)
            return false;
        return pugi::GetPuXmlBinding<int>()->intoXml(e, v, p);
    }
};

TEST(StlContainerPuXmlBinding, AFailedWriteRemovesTheFailedItemAndTheMember)
{
    FailingIntBinding failing;
    pugi::StlContainerPuXmlBinding<int> list("param", true, "size", &failing);
    std::vector<int> v{1, 2, 3, 4};
    pugi::xml_document doc;
    pugi::xml_node e = doc.append_child("l");
    EXPECT_FALSE(list.intoXml(e, &v, {}));
    EXPECT_EQ(DumpNode(doc), "<l size=\"4\"><param>1</param><param>2</param></l>");

    // Through a holder the whole member element goes, and the record still writes.
    struct R {
        std::vector<int> a{1, 5};
        int b = 2;
    };
    pugi::MemberPuXmlBinding<R> binding;
    binding.AddChildElement("a", std::make_unique<pugi::FromXmlListElement<R, std::vector<int>>>(
                                     &R::a, "param", true, "size", &failing));
    binding.AddChildElement("b", pugi::CreateMemberHolder<pugi::XmlMemberKind::ChildElement, R>(&R::b));
    pugi::xml_document out;
    R r;
    EXPECT_TRUE(binding.intoXml(out.append_child("r"), &r, {}));
    EXPECT_EQ(DumpNode(out), "<r><b>2</b></r>");

    // A failed item read keeps the member.
    BindingSnippet s("<r><a><x>7</x></a></r>");
    binding.fromXml(s.root(), &r, {});
    EXPECT_EQ(r.a, (std::vector<int>{1, 5}));
}

TEST(StlContainerPuXmlBinding, NamelessListsUseTheListsOwnName)
{
    Shapes s;
    s.nameless = {"a", "b"};
    s.grid = {{"x"}, {}};
    std::string out = WriteXml(s);
    EXPECT_NE(out.find("<nameless><nameless>a</nameless><nameless>b</nameless></nameless>"), std::string::npos)
        << out;
    EXPECT_NE(out.find("<grid><grid><grid>x</grid></grid><grid/></grid>"), std::string::npos) << out;
    Shapes back = ReadXml<Shapes>(out);
    EXPECT_EQ(back.nameless, s.nameless);
    EXPECT_EQ(back.grid, s.grid);
    // An empty nameless list is an empty element.
    s.nameless.clear();
    EXPECT_NE(WriteXml(s).find("<nameless/>"), std::string::npos);
}

TEST(StlContainerPuXmlBinding, ListOfListsCountsEveryLevel)
{
    Shapes s;
    s.queues = {{Inner{1, "a"}}, {Inner{2, "b"}, Inner{3, "c"}}};
    std::string out = WriteXml(s);
    EXPECT_NE(out.find("<queues size=\"2\"><queue size=\"1\"><inner><n>1</n><s>a</s></inner></queue>"
                       "<queue size=\"2\">"),
              std::string::npos)
        << out;
    BindingSnippet renamed("<r><queues><q1><i><n>5</n></i></q1><whatever/></queues></r>");
    Shapes back;
    pugi::fromXml(renamed.root(), back);
    ASSERT_EQ(back.queues.size(), 2u);
    EXPECT_EQ(back.queues[0], (std::vector<Inner>{Inner{5, "def"}}));
    EXPECT_TRUE(back.queues[1].empty());
}

TEST(StlContainerPuXmlBinding, CustomCountAttributeName)
{
    struct Obj {
        std::vector<int> objs;
        static void DeclareXml(pugi::XmlDecl<Obj>& d) { d.List("objs", &Obj::objs, "name", "state"); }
    };
    Obj o;
    o.objs = {4};
    EXPECT_EQ(WriteXml(o), "<r><objs state=\"1\"><name>4</name></objs></r>");
}

// ---------------------------------------------------------------------------
// Round trips

TEST(MemberPuXmlBinding, RoundTripsEveryShape)
{
    std::vector<Shapes> table(4);
    // 1: defaults. 2: scalars. 3: containers. 4: everything plus a store.
    table[1].i = -12;
    table[1].u = 4000000000u;
    table[1].f = 0.25f;
    table[1].b = true;
    table[1].s = "  spaced <&> text ";
    table[1].w = L"w\u00e9de";
    table[1].v = hgeVector(1.5f, -2);
    table[1].rect = hgeRect(1, 2, 3, 4);
    table[1].rect.bClean = true;  // the clean mark is not in the file
    table[1].irect = TRECT{1, 2, 3, 4};
    table[1].inner = Inner{3, "x"};
    table[1].attrInt = 5;
    table[1].attrFloat = -0.5f;
    table[1].attrBool = true;
    table[1].attrText = "q\"uote";
    table[2].ints = {1, -2, 3};
    table[2].floats = {0.5f, 100};
    table[2].texts = {"a", "b c"};
    table[2].points = {hgeVector(1, 2), hgeVector(3, 4)};
    table[2].inners = {Inner{1, "one"}, Inner{2, "two"}};
    table[2].queues = {{Inner{}}, {Inner{5, "five"}}};
    table[2].grid = {{"g1", "g2"}, {"g3"}};
    table[2].nameless = {"n1"};
    table[3] = table[2];
    table[3].i = 77;
    table[3].inner = Inner{8, "eight"};
    table[3].store.SetAttribute("extra", "1");
    table[3].store.SetElement("speed", "4.5");
    table[3].store.SetElement("Zeta", "z");

    for (size_t n = 0; n < table.size(); ++n) {
        SCOPED_TRACE(n);
        std::string first = WriteXml(table[n]);
        Shapes back = ReadXml<Shapes>(first);
        ExpectSame(back, table[n]);
        EXPECT_EQ(WriteXml(back), first);
    }
}

TEST(GenericRecords, DefaultsAndShapes)
{
    TUniVec u = ReadXml<TUniVec>("<v><rect1><left>3</left></rect1><int_value>2</int_value></v>");
    EXPECT_EQ(u.int_value, 2);
    EXPECT_EQ(u.rect1.left, 3);
    EXPECT_EQ(u.ctrl_title, "token");
    EXPECT_EQ(u.ctrl_desc, "text");

    TActiveDialog d = ReadXml<TActiveDialog>("<dlg name=\"shop\" params=\"a;b\" mode=\"2\"><tab>3</tab></dlg>");
    EXPECT_EQ(d.name, "shop");
    EXPECT_EQ(d.params, "a;b");
    EXPECT_EQ(d.m_unregistered.GetAttributeAsInt("mode"), 2);
    EXPECT_EQ(d.m_unregistered.GetMemberAsInt("tab", 0), 3);
    EXPECT_EQ(WriteXml(d, "dlg"), "<dlg name=\"shop\" params=\"a;b\" mode=\"2\"><tab>3</tab></dlg>");

    ObjectsGroup g = ReadXml<ObjectsGroup>("<g><first><o>a</o></first><second><o>b</o><o>c</o></second></g>");
    EXPECT_EQ(g.first, std::vector<std::string>{"a"});
    EXPECT_EQ(WriteXml(g, "g"),
              "<g><first size=\"1\"><action>a</action></first>"
              "<second size=\"2\"><action>b</action><action>c</action></second></g>");

    hgeRect r = ReadXml<hgeRect>("<r><x1>1</x1><y2>4</y2></r>");
    EXPECT_EQ(r.x1, 1);
    EXPECT_EQ(r.y2, 4);
    EXPECT_TRUE(r.bClean);  // not bound
    EXPECT_EQ(WriteXml(r), "<r><x1>1</x1><x2>0</x2><y1>0</y1><y2>4</y2></r>");
}

// ---------------------------------------------------------------------------
// Where declarations may live

}  // namespace

namespace {
struct LocalRecord {
    int v = 0;
};
}  // namespace

namespace scheme {
struct Spaced {
    int v = 0;
};
void DeclareXml(pugi::XmlDecl<Spaced>& d)
{
    d.Element("v", &Spaced::v);
}
}  // namespace scheme

// Global scope, for a record of an unnamed namespace.
void DeclareXml(pugi::XmlDecl<LocalRecord>& d)
{
    d.Element("v", &LocalRecord::v);
}

namespace {

TEST(XmlDecl, DeclarationsAreFoundGloballyOrBesideTheRecord)
{
    EXPECT_EQ(ReadXml<LocalRecord>("<r><v>3</v></r>").v, 3);
    EXPECT_EQ(ReadXml<scheme::Spaced>("<r><v>4</v></r>").v, 4);
}

// ---------------------------------------------------------------------------
// Threads

struct LateDeclared {
    int a = 0;
    std::string b;
    UnregisteredMembers store;
};
std::atomic<int> g_lateDeclarations{0};
void DeclareXml(pugi::XmlDecl<LateDeclared>& d)
{
    ++g_lateDeclarations;
    // Slow enough that racing first calls would overlap.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    d.Element("a", &LateDeclared::a);
    d.Attribute("b", &LateDeclared::b);
    d.Store(&LateDeclared::store);
}

TEST(MemberPuXmlBinding, ThreadsShareOneBindingAndKeepTheirOwnStores)
{
    constexpr int kThreads = 8;
    constexpr int kRounds = 300;
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &wrong] {
            std::string key = "k" + std::to_string(t);
            std::string xml = "<r b=\"" + key + "\"><a>" + std::to_string(t) + "</a><" + key + ">" +
                              std::to_string(t) + "</" + key + "><pad1/><pad2/><pad3/></r>";
            for (int round = 0; round < kRounds; ++round) {
                pugi::xml_document doc;
                doc.load_string(xml.c_str());
                LateDeclared rec;
                pugi::fromXml(doc.first_child(), rec);
                if (rec.a != t || rec.b != key || rec.store.m_elements.size() != 4 ||
                    rec.store.getMemberAsSrString(key.c_str()) != std::to_string(t))
                    ++wrong;
            }
        });
    }
    for (std::thread& th : threads)
        th.join();
    EXPECT_EQ(g_lateDeclarations.load(), 1);
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(pugi::GetMemberPuXmlBinding<LateDeclared>().ChildElementCount(), 1u);
    EXPECT_EQ(pugi::GetMemberPuXmlBinding<LateDeclared>().AttributeCount(), 1u);
}

}  // namespace
