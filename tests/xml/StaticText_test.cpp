// The GUI records: member names, defaults, attribute-and-element members,
// list item names on writing, nesting and round trips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoundRecordKit.h"
#include "xml/PuXmlBinding.h"
#include "xml/StaticText.h"

using boundkit::ExpectRoundTrip;
using boundkit::MemberRow;
using boundkit::Read;
using boundkit::ReadInto;
using boundkit::Text;
using boundkit::Write;

namespace {

template <class E>
std::string Join(const std::vector<E>& items, std::string (*one)(const E&))
{
    std::string out;
    for (const E& e : items)
        out += one(e) + ";";
    return out;
}

std::string RectText(const hgeRect& r)
{
    return Text(r.x1) + "," + Text(r.y1) + "," + Text(r.x2) + "," + Text(r.y2);
}
std::string RectText(const TRECT& r)
{
    return Text(r.left) + "," + Text(r.top) + "," + Text(r.right) + "," + Text(r.bottom);
}

// An object state's list of tween presets, declared as the state declares it.
struct PresetHolder {
    std::vector<TweenDefined> tweens_defined;
};

}  // namespace

void DeclareXml(pugi::XmlDecl<PresetHolder>& d)
{
    d.NamelessList("tweens_defined", &PresetHolder::tweens_defined);
}

// ---------------------------------------------------------------- StaticText

TEST(StaticText, EveryMemberHasItsName)
{
    using R = StaticText;
    boundkit::CheckMemberTable<R>({
        {"<text>hello</text>", "hello", &R::text},
        {"<font>arial</font>", "arial", &R::font},
        {"<pos x=\"1\" y=\"2\"/>", "1,2", &R::pos},
        {"<delta><x>3</x><y>4</y></delta>", "3,4", &R::delta},
        // A point element is read into a fresh (0, 0) point, not over the default.
        {"<size x=\"200\"/>", "200,0", &R::size},
        {"<angle>0.5</angle>", "0.5", &R::angle},
        {"<scale>2</scale>", "2", &R::scale},
        {"<align>TS_ALIGNCENTER</align>", "TS_ALIGNCENTER", &R::align},
        {"<skew x=\"5\" y=\"6\"/>", "5,6", &R::skew},
        {"<color>ff00ff00</color>", "ff00ff00", &R::color},
        {"<over_color>ffff0000</over_color>", "ffff0000", &R::over_color},
        {"<text_effect>3</text_effect>", "3", &R::text_effect},
        {"<time_effect>1.25</time_effect>", "1.25", &R::time_effect},
        {"<base_velocity>40</base_velocity>", "40", &R::base_velocity},
        {"<strikeout>1</strikeout>", "1", &R::strikeout},
        {"<absolute>1</absolute>", "1", &R::absolute},
        {"<force_wrap>1</force_wrap>", "1", &R::force_wrap},
        {"<line_height>20</line_height>", "20", &R::line_height},
    });
}

TEST(StaticText, DefaultsOfAnEmptyElement)
{
    StaticText t = Read<StaticText>("<static_text><text>caption</text><current_color>0</current_color></static_text>");
    EXPECT_EQ(t.text, "caption");
    EXPECT_EQ(Text(t.size), "400,16");
    EXPECT_EQ(t.scale, 1.0f);
    EXPECT_EQ(t.align, "TS_ALIGNLEFT | TS_ALIGNTOP");
    EXPECT_EQ(t.color, "ffffffff");
    EXPECT_EQ(t.over_color, "ffffffff");
    EXPECT_EQ(t.current_color, "ffffffff");  // not bound
    EXPECT_EQ(t.m_pResourceFont, nullptr);
    EXPECT_TRUE(t.m_wsDisplayText.empty());
    EXPECT_EQ(Write(t, "static_text"),
              "<static_text><absolute>0</absolute><align>TS_ALIGNLEFT | TS_ALIGNTOP</align>"
              "<angle>0</angle><base_velocity>0</base_velocity><color>ffffffff</color>"
              "<delta x=\"0\" y=\"0\"><x>0</x><y>0</y></delta><font></font><force_wrap>0</force_wrap>"
              "<line_height></line_height><over_color>ffffffff</over_color>"
              "<pos x=\"0\" y=\"0\"><x>0</x><y>0</y></pos><scale>1</scale>"
              "<size x=\"400\" y=\"16\"><x>400</x><y>16</y></size>"
              "<skew x=\"0\" y=\"0\"><x>0</x><y>0</y></skew><strikeout>0</strikeout>"
              "<text>caption</text><text_effect>0</text_effect><time_effect>0</time_effect>"
              "</static_text>");
}

// ----------------------------------------------------------------------- Msg

TEST(Msg, EveryMemberHasItsName)
{
    using R = Msg;
    boundkit::CheckMemberTable<R>({
        {"name=\"ENGINE\"", "ENGINE", &R::target},
        {"<msg>GBM_CLOSE</msg>", "GBM_CLOSE", &R::name},
        {"<int1>4</int1>", "4", &R::int1},
        {"<int2>-5</int2>", "-5", &R::int2},
        {"<float1>0.5</float1>", "0.5", &R::float1},
        {"<float2>1.5</float2>", "1.5", &R::float2},
        {"<str1>a</str1>", "a", &R::str1},
        {"<str2>b</str2>", "b", &R::str2},
        {"<str3>c</str3>", "c", &R::str3},
        {"<wstr1>caf\xC3\xA9</wstr1>", "caf\xC3\xA9", &R::wstr1},
    });
}

TEST(Msg, TargetIsAnAttributeOnlyAndOtherNamesAreParameters)
{
    Msg m = Read<Msg>("<message name=\"ENGINE\" delay=\"2\"><msg>GBM_CLOSE</msg><name>Button</name>"
                      "<wstr1>\xC3\xA9t\xC3\xA9</wstr1></message>");
    EXPECT_EQ(m.target, "ENGINE");
    EXPECT_EQ(m.name, "GBM_CLOSE");
    EXPECT_EQ(m.code, 0);
    EXPECT_EQ(m.int1, 0);
    EXPECT_EQ(m.int2, 0);
    EXPECT_EQ(m.float1, 0.0f);
    EXPECT_EQ(m.float2, 0.0f);
    EXPECT_EQ(m.str1, "");
    EXPECT_EQ(m.wstr1, std::wstring(L"\u00e9t\u00e9"));
    // The child "name" is not the target: it is kept as a named parameter.
    EXPECT_EQ(m.parameters.getMemberAsSrString("name"), "Button");
    EXPECT_EQ(m.parameters.GetAttributeAsInt("delay"), 2);
    EXPECT_EQ(Write(m, "message"),
              "<message name=\"ENGINE\" delay=\"2\"><float1>0</float1><float2>0</float2><int1>0</int1>"
              "<int2>0</int2><msg>GBM_CLOSE</msg><str1></str1><str2></str2><str3></str3>"
              "<wstr1>\xC3\xA9t\xC3\xA9</wstr1><name>Button</name></message>");
    ExpectRoundTrip(m, "message");

    std::vector<Msg> list(1, m);
    EXPECT_EQ(Write(list, "messages").rfind("<messages size=\"1\"><message name=\"ENGINE\"", 0), 0u);
}

// ------------------------------------------------------------------ CParams

TEST(CParams, AttributeAndElementFormsReadTheSamePair)
{
    const char* forms[] = {
        "<options parameter=\"speed\" value=\"2\"/>",
        "<options><parameter>speed</parameter><value>2</value></options>",
        "<options parameter=\"slow\" value=\"9\"><parameter>speed</parameter><value>2</value></options>",
    };
    for (const char* xml : forms) {
        SCOPED_TRACE(xml);
        CParams p = Read<CParams>(xml);
        EXPECT_EQ(p.parameter, "speed");
        EXPECT_EQ(p.value, "2");
        EXPECT_EQ(Write(p, "options"),
                  "<options parameter=\"speed\" value=\"2\"><parameter>speed</parameter><value>2</value></options>");
    }
    CParams empty = Read<CParams>("<options/>");
    EXPECT_EQ(empty.parameter, "");
    EXPECT_EQ(empty.value, "");
    std::vector<CParams> list(2);
    EXPECT_EQ(Write(list, "additional_params"),
              "<additional_params size=\"2\"><options parameter=\"\" value=\"\"><parameter></parameter>"
              "<value></value></options><options parameter=\"\" value=\"\"><parameter></parameter>"
              "<value></value></options></additional_params>");
}

// ------------------------------------------------ popup dialogs and sprites

TEST(CPopupDialog, EveryMemberHasItsName)
{
    using R = CPopupDialog;
    boundkit::CheckMemberTable<R>({
        {"<name>hint</name>", "hint", &R::name},
        {"<sprite>back</sprite>", "back", &R::sprite},
        {"<font>big</font>", "big", &R::font},
        {"<scale>0.75</scale>", "0.75", &R::scale},
        {"<rect_top_left><x1>1</x1><y1>2</y1><x2>3</x2><y2>4</y2></rect_top_left>", "1,2,3,4",
         [](const R& r) { return RectText(r.rect_top_left); }},
        {"<rect_bottom_right><x2>7</x2></rect_bottom_right>", "0,0,7,0",
         [](const R& r) { return RectText(r.rect_bottom_right); }},
        {"<delta_text x=\"8\" y=\"9\"/>", "8,9", &R::delta_text},
        {"<offset>12</offset>", "12", &R::offset},
        {"<additional_sprites><s><sprite>a</sprite></s><s><sprite>b</sprite></s></additional_sprites>", "a;b;",
         [](const R& r) {
             return Join<CAdditionalSprite>(r.additional_sprites, [](const CAdditionalSprite& s) { return s.sprite; });
         }},
    });
}

TEST(CAdditionalSprite, EveryMemberHasItsNameAndZeroDefaults)
{
    using R = CAdditionalSprite;
    boundkit::CheckMemberTable<R>({
        {"<sprite>star</sprite>", "star", &R::sprite},
        {"<x_flag>1</x_flag>", "1", &R::x_flag},
        {"<x>10</x>", "10", &R::x},
        {"<y_flag>2</y_flag>", "2", &R::y_flag},
        {"<y>-3.5</y>", "-3.5", &R::y},
    });
    CAdditionalSprite s = Read<CAdditionalSprite>("<additional_sprite><sprite>star</sprite></additional_sprite>");
    EXPECT_EQ(s.x_flag, 0);
    EXPECT_EQ(s.x, 0.0f);
    EXPECT_EQ(s.y_flag, 0);
    EXPECT_EQ(s.y, 0.0f);
}

TEST(CPopupDialog, WritesRectsAndSpriteItems)
{
    CPopupDialog d = Read<CPopupDialog>("<PopupDialog><wobble>1</wobble></PopupDialog>");
    EXPECT_EQ(d.scale, 1.0f);
    EXPECT_TRUE(d.rect_top_left.bClean);  // the rectangle's empty mark is not in the file
    d.name = "tip";
    d.rect_top_left = hgeRect(1, 2, 3, 4);
    d.additional_sprites.resize(1);
    d.additional_sprites[0].sprite = "arrow";
    d.additional_sprites[0].x_flag = 1;
    d.additional_sprites[0].y = 2.5f;
    EXPECT_EQ(Write(d, "PopupDialog"),
              "<PopupDialog><additional_sprites size=\"1\"><additional_sprite><sprite>arrow</sprite>"
              "<x>0</x><x_flag>1</x_flag><y>2.5</y><y_flag>0</y_flag></additional_sprite>"
              "</additional_sprites><delta_text x=\"0\" y=\"0\"><x>0</x><y>0</y></delta_text>"
              "<font></font><name>tip</name><offset>0</offset>"
              "<rect_bottom_right><x1>0</x1><x2>0</x2><y1>0</y1><y2>0</y2></rect_bottom_right>"
              "<rect_top_left><x1>1</x1><x2>3</x2><y1>2</y1><y2>4</y2></rect_top_left>"
              "<scale>1</scale><sprite></sprite></PopupDialog>");
    ExpectRoundTrip(d, "PopupDialog");
    std::vector<CPopupDialog> file(1, d);
    EXPECT_EQ(Write(file, "PopupDialogs").rfind("<PopupDialogs size=\"1\"><PopupDialog><additional_sprites", 0), 0u);
}

// ------------------------------------------------------- game GUI visibility

TEST(CVisibleGameGui, MembersAndControlItems)
{
    using R = CVisibleGameGui;
    boundkit::CheckMemberTable<R>({
        {"<Location>Hall</Location>", "Hall", &R::Location},
        {"<free_play>1</free_play>", "1", &R::free_play},
        {"<n>3</n>", "3", &R::n},
        {"<ctrls><ctrl><name>Map</name></ctrl></ctrls>", "Map;",
         [](const R& r) {
             return Join<CPropertyGuiControl>(r.ctrls, [](const CPropertyGuiControl& c) { return c.name; });
         }},
    });
    // Names compare exactly: "location" is not "Location".
    CVisibleGameGui g = Read<CVisibleGameGui>("<game><location>Hall</location></game>");
    EXPECT_EQ(g.Location, "");
    EXPECT_EQ(g.n, -1);

    g.n = 2;
    g.ctrls.resize(1);
    g.ctrls[0].name = "Hint";
    g.ctrls[0].visible = false;
    EXPECT_EQ(Write(g, "game"),
              "<game><Location></Location><ctrls size=\"1\"><ctrl><enable>1</enable><name>Hint</name>"
              "<pos x=\"9999\" y=\"9999\"><x>9999</x><y>9999</y></pos><visible>0</visible></ctrl></ctrls>"
              "<free_play>0</free_play><n>2</n></game>");
    ExpectRoundTrip(g, "game");
}

TEST(CPropertyGuiControl, VisibleEnabledAndUnplacedByDefault)
{
    using R = CPropertyGuiControl;
    boundkit::CheckMemberTable<R>({
        {"<name>Map</name>", "Map", &R::name},
        {"<visible>0</visible>", "0", &R::visible},
        {"<enable>false</enable>", "0", &R::enable},
        {"<pos x=\"10\" y=\"20\"/>", "10,20", &R::pos},
    });
    CPropertyGuiControl c = Read<CPropertyGuiControl>("<ctrl><name>Map</name></ctrl>");
    EXPECT_TRUE(c.visible);
    EXPECT_TRUE(c.enable);
    EXPECT_EQ(Text(c.pos), "9999,9999");
}

// ------------------------------------------------- game-parameter list items

TEST(GameParameterRecords, EveryMemberHasItsName)
{
    {
        using R = CBuyResource;
        boundkit::CheckMemberTable<R>({
            {"<name>hint</name>", "hint", &R::name},
            {"<total_count>5</total_count>", "5", &R::total_count},
        });
    }
    {
        using R = CFrameHintExitPoint;
        boundkit::CheckMemberTable<R>({
            {"<frame_type>2</frame_type>", "2", &R::frame_type},
            {"<point_type>0</point_type>", "0", &R::point_type},
            {"<frame_side>3</frame_side>", "3", &R::frame_side},
            {"<position_offset x=\"1\" y=\"-1\"/>", "1,-1", &R::position_offset},
        });
    }
    {
        using R = CAnimation;
        boundkit::CheckMemberTable<R>({
            {"<anim_name>flag</anim_name>", "flag", &R::anim_name},
            {"<anim_rotation>1.5</anim_rotation>", "1.5", &R::anim_rotation},
            {"<anim_pos x=\"3\" y=\"4\"/>", "3,4", &R::anim_pos},
            {"<global_pos>1</global_pos>", "1", &R::global_pos},
            {"<inv_obj>key</inv_obj>", "key", &R::inv_obj},
        });
    }
    {
        using R = CMovieParam;
        boundkit::CheckMemberTable<R>({
            {"type=\"a\"", "a", &R::type},
            {"<font>f</font>", "f", &R::font},
            {"<text_box_position_offset x=\"1\" y=\"2\"/>", "1,2", &R::text_box_position_offset},
            {"<width>300</width>", "300", &R::width},
            {"<height>40</height>", "40", &R::height},
            {"<align>TS_ALIGNCENTER</align>", "TS_ALIGNCENTER", &R::align},
            {"<text_ctrl_offset x=\"5\" y=\"6\"/>", "5,6", &R::text_ctrl_offset},
            {"<btn_offset x=\"7\" y=\"8\"/>", "7,8", &R::btn_offset},
            {"<btn_sprite>s</btn_sprite>", "s", &R::btn_sprite},
            {"<btn_sprite_over>o</btn_sprite_over>", "o", &R::btn_sprite_over},
            {"<btn_sprite_pressed>p</btn_sprite_pressed>", "p", &R::btn_sprite_pressed},
            {"<btn_mask>m</btn_mask>", "m", &R::btn_mask},
            {"<common_alpha_coeff>0.5</common_alpha_coeff>", "0.5", &R::common_alpha_coeff},
            {"<common_alpha_coeff_dis>0.25</common_alpha_coeff_dis>", "0.25", &R::common_alpha_coeff_dis},
            {"<black_alpha_max>128</black_alpha_max>", "128", &R::black_alpha_max},
        });
    }
}

TEST(GameParameterRecords, DefaultsAndItemNames)
{
    CFrameHintExitPoint e = Read<CFrameHintExitPoint>("<hint_exit_point/>");
    EXPECT_EQ(e.frame_type, 0);
    EXPECT_EQ(e.point_type, 1);
    EXPECT_EQ(e.frame_side, 1);
    CMovieParam m = Read<CMovieParam>("<param/>");
    EXPECT_EQ(m.common_alpha_coeff, -1.0f);
    EXPECT_EQ(m.common_alpha_coeff_dis, -1.0f);
    EXPECT_EQ(m.black_alpha_max, -1);
    EXPECT_EQ(m.width, 0);

    // Attributes are read before child elements: the element wins.
    m = Read<CMovieParam>("<param type=\"a\"><type>b</type></param>");
    EXPECT_EQ(m.type, "b");
    std::string written = Write(m, "param");
    EXPECT_EQ(written.rfind("<param type=\"b\"><align></align><black_alpha_max>-1</black_alpha_max>", 0), 0u)
        << written;
    EXPECT_NE(written.find("<text_ctrl_offset x=\"0\" y=\"0\"><x>0</x><y>0</y></text_ctrl_offset><type>b</type>"
                           "<width>0</width></param>"),
              std::string::npos)
        << written;

    struct Case {
        std::string written;
        const char* prefix;
    };
    const Case cases[] = {
        {Write(std::vector<CBuyResource>(1), "resource_count"),
         "<resource_count size=\"1\"><buy_resourse><name></name><total_count>0</total_count></buy_resourse>"},
        {Write(std::vector<CFrameHintExitPoint>(1), "frame_hint_exit_points"),
         "<frame_hint_exit_points size=\"1\"><hint_exit_point><frame_side>1</frame_side>"},
        {Write(std::vector<CMovieParam>(1), "param_movie"), "<param_movie size=\"1\"><param type=\"\"><align>"},
        {Write(std::vector<CAnimation>(1), "animation_notebook"),
         "<animation_notebook size=\"1\"><animation><anim_name></anim_name>"
         "<anim_pos x=\"0\" y=\"0\"><x>0</x><y>0</y></anim_pos><anim_rotation>0</anim_rotation>"
         "<global_pos>0</global_pos><inv_obj></inv_obj></animation>"},
        {Write(std::vector<StaticText>(1), "static_text_list"), "<static_text_list size=\"1\"><static_text><absolute>"},
        {Write(std::vector<TTextBoxParams>(1), "l"), "<l size=\"1\"><text_box_param><ctrl_name>"},
        {Write(std::vector<TBackgroundCtrlParams>(1), "l"),
         "<l size=\"1\"><background><ctrl_name></ctrl_name><image_spt></image_spt></background></l>"},
        {Write(std::vector<GuiObjectTween>(1), "ctrls"), "<ctrls size=\"1\"><ctrl><default_alpha>255</default_alpha>"},
        {Write(std::vector<CVisibleGameGui>(1), "games"), "<games size=\"1\"><game><Location>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.written.rfind(c.prefix, 0), 0u) << c.written;

    CMovieParam filled;
    filled.type = "subtitle";
    filled.width = 640;
    filled.common_alpha_coeff = 0.5f;
    filled.btn_offset = hgeVector(3, 4);
    filled.btn_mask = "mask";
    ExpectRoundTrip(filled, "param");
}

// ---------------------------------------------------------- dialog pages

TEST(DialogPageRecords, EveryMemberHasItsName)
{
    {
        using R = TTextBoxParams;
        boundkit::CheckMemberTable<R>({
            {"<ctrl_name>Text1</ctrl_name>", "Text1", &R::ctrl_name},
            {"<text_token>TOK</text_token>", "TOK", &R::text_token},
            {"<vec_text_token><a>X</a><b>Y</b></vec_text_token>", "X;Y;",
             [](const R& r) {
                 return Join<std::string>(r.vec_text_token, [](const std::string& s) { return s; });
             }},
            {"<text_scale>0.8</text_scale>", "0.8", &R::text_scale},
            {"<text_strikeout>1</text_strikeout>", "1", &R::text_strikeout},
            {"<text_particle>p</text_particle>", "p", &R::text_particle},
            {"<text_typo_particle>t</text_typo_particle>", "t", &R::text_typo_particle},
            {"<text_particle_timer>2</text_particle_timer>", "2", &R::text_particle_timer},
            {"<text_particle_shift x=\"1\" y=\"2\"/>", "1,2", &R::text_particle_shift},
            {"<text_strike_out_delta x=\"3\" y=\"4\"/>", "3,4", &R::text_strike_out_delta},
            {"<text_strike_out_color>ff000000</text_strike_out_color>", "ff000000", &R::text_strike_out_color},
            {"<text_disappear_time_start>1.5</text_disappear_time_start>", "1.5", &R::text_disappear_time_start},
            {"<text_disappear_speed>3</text_disappear_speed>", "3", &R::text_disappear_speed},
        });
    }
    {
        using R = TBackgroundCtrlParams;
        boundkit::CheckMemberTable<R>({
            {"<ctrl_name>Back</ctrl_name>", "Back", &R::ctrl_name},
            {"<image_spt>page</image_spt>", "page", &R::image_spt},
        });
    }
    TTextBoxParams t = Read<TTextBoxParams>("<text_box_param><ctrl_name>T</ctrl_name></text_box_param>");
    EXPECT_EQ(t.text_particle_timer, 0.0f);
    EXPECT_EQ(t.text_scale, 1.0f);
    t.vec_text_token = {"A", "B"};
    t.text_strike_out_delta = hgeVector(1, 2);
    std::string written = Write(t, "text_box_param");
    EXPECT_NE(written.find("<vec_text_token size=\"2\"><action>A</action><action>B</action></vec_text_token>"),
              std::string::npos)
        << written;
    ExpectRoundTrip(t, "text_box_param");
}

// ------------------------------------------------------------------ TCredits

TEST(TCredits, MembersNestedRecordsAndValueItems)
{
    using R = TCredits;
    boundkit::CheckMemberTable<R>({
        {"<rect><left>1</left><top>2</top><right>3</right><bottom>4</bottom></rect>", "1,2,3,4",
         [](const R& r) { return RectText(r.rect); }},
        {"<rect_clip><right>9</right></rect_clip>", "0,0,9,0", [](const R& r) { return RectText(r.rect_clip); }},
        {"<params><int_value>5</int_value><ctrl_title>cap</ctrl_title></params>", "5cap",
         [](const R& r) { return Text(r.params.int_value) + r.params.ctrl_title; }},
        {"<pair_string_array><v><text_title>T1</text_title></v><v/></pair_string_array>", "T1/token;/token;",
         [](const R& r) {
             return Join<TUniVec>(r.pair_string_array,
                                  [](const TUniVec& u) { return u.text_title + "/" + u.ctrl_title; });
         }},
    });
    TCredits c = Read<TCredits>("<Credits><params><int_value>5</int_value></params></Credits>");
    EXPECT_EQ(c.params.ctrl_desc, "text");
    c.pair_string_array.resize(2);
    c.pair_string_array[1].text_desc = "DESC";
    std::string written = Write(c, "Credits");
    EXPECT_NE(written.find("<pair_string_array size=\"2\"><value><bool_value>0</bool_value>"), std::string::npos)
        << written;
    EXPECT_NE(written.find("</value><value>"), std::string::npos) << written;
    EXPECT_EQ(written.rfind("<Credits><pair_string_array", 0), 0u) << written;
    ExpectRoundTrip(c, "Credits");
}

// ---------------------------------------------------------------- tweens

TEST(GuiObjectTween, QueuesOfTransformItems)
{
    using R = GuiObjectTween;
    boundkit::CheckMemberTable<R>({
        {"<name>Play</name>", "Play", &R::name},
        {"<default_alpha>0</default_alpha>", "0", &R::default_alpha},
        {"<tweens_translate><queue><transform><type>alpha</type></transform></queue><q/></tweens_translate>",
         "alpha;||",
         [](const R& r) {
             std::string out;
             for (const auto& q : r.tweens_translate)
                 out += Join<TweenTransform>(q, [](const TweenTransform& t) { return t.type; }) + "|";
             return out;
         }},
        {"<sound>whoosh</sound>", "whoosh", &R::sound},
    });
    GuiObjectTween g = Read<GuiObjectTween>("<ctrl><name>Play</name></ctrl>");
    EXPECT_EQ(g.default_alpha, 255);
    EXPECT_EQ(g.m_pCtrl, nullptr);
    g.tweens_translate.resize(1);
    g.tweens_translate[0].resize(1);
    g.tweens_translate[0][0].type = "position";
    g.tweens_translate[0][0].duration = 500;
    std::string written = Write(g, "ctrl");
    EXPECT_NE(written.find("<tweens_translate size=\"1\"><queue size=\"1\"><transform><delay>0</delay>"
                           "<duration>500</duration>"),
              std::string::npos)
        << written;
    ExpectRoundTrip(g, "ctrl");
}

TEST(TweenDefined, NamelessListWritesItemsUnderTheListName)
{
    using R = TweenDefined;
    boundkit::CheckMemberTable<R>({
        {"<name>shake</name>", "shake", &R::name},
        {"<type>loop</type>", "loop", &R::type},
    });
    PresetHolder h = Read<PresetHolder>(
        "<state><tweens_defined size=\"9\"><a><name>one</name></a><tween><name>two</name><type>t</type></tween>"
        "</tweens_defined></state>");
    ASSERT_EQ(h.tweens_defined.size(), 2u);
    EXPECT_EQ(h.tweens_defined[1].type, "t");
    EXPECT_EQ(Write(h, "state"),
              "<state><tweens_defined><tweens_defined><name>one</name><type></type></tweens_defined>"
              "<tweens_defined><name>two</name><type>t</type></tweens_defined></tweens_defined></state>");
    ExpectRoundTrip(h, "state");
}

TEST(TStateGlobalSub, EveryMemberHasItsName)
{
    using R = TStateGlobalSub;
    boundkit::CheckMemberTable<R>({
        {"<sprite>lit</sprite>", "lit", &R::sprite},
        {"<font>small</font>", "small", &R::font},
    });
    TStateGlobalSub s{"a", "b"};
    EXPECT_EQ(Write(s, "state_over"), "<state_over><font>b</font><sprite>a</sprite></state_over>");
}

// ------------------------------------------------- a filled record, round trip

TEST(StaticText, FilledRecordRoundTrips)
{
    StaticText t;
    t.text = "Hello USERNAME";
    t.font = "font_big";
    t.pos = hgeVector(10, 20);
    t.delta = hgeVector(-1, 0.5f);
    t.size = hgeVector(320, 48);
    t.angle = 0.25f;
    t.scale = 1.5f;
    t.align = "TS_ALIGNCENTER | TS_ALIGNVCENTER";
    t.skew = hgeVector(2, 3);
    t.color = "ff112233";
    t.over_color = "ff445566";
    t.text_effect = 2;
    t.time_effect = 0.75f;
    t.base_velocity = 12;
    t.strikeout = true;
    t.absolute = true;
    t.force_wrap = true;
    t.line_height = "18";
    std::string first = Write(t, "static_text");
    StaticText back = Read<StaticText>(first);
    EXPECT_EQ(back.text, t.text);
    EXPECT_EQ(Text(back.delta), "-1,0.5");
    EXPECT_EQ(back.align, t.align);
    EXPECT_TRUE(back.force_wrap);
    EXPECT_EQ(Write(back, "static_text"), first);
}
