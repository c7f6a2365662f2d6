// The small bound records that GUI descriptions, object states and the game
// parameters embed: static texts, GUI messages, name and value pairs, popup
// dialogs with their extra sprites, per-game visibility of GUI controls,
// buyable resources, exit points of the hint frame, movie presentation
// presets, animation placements, text-box and background parameters of
// dialog pages, the credits layout, the main menu's start animations, named
// tween presets and the state look of a global-map sub-location.
//
// Plain value types with their defaults in their member initialisers.
// Only the GUI message keeps undeclared names (its named parameters); the
// others drop them. Reading and writing go through the binding layer
// ("xml/PuXmlBinding.h"); what the records do belongs to their owners. Any
// thread may bind them; their run-time fields are main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry/hgeRect.h"
#include "engine/geometry/hgeVector.h"
#include "xml/TweensPoolXml.h"
#include "objects/GuiMessage.h"
#include "xml/GenericRecords.h"
#include "xml/PuXmlBindingFwd.h"

class CBaseGui;
class hgeFont;
class hgeResourceManager;
class StaticTextBox;
struct RenderState;

// The text box that draws a static text in a font of the font library. The
// record owns it; a copy of a record starts without one and builds its own
// on its next rebuild. The box is made and destroyed by the text operations
// (gamedata/StaticTextBox.h), which hand the holder their deleter.
struct StaticTextBoxHolder {
    using Deleter = void (*)(StaticTextBox*);
    StaticTextBoxHolder() = default;
    StaticTextBoxHolder(const StaticTextBoxHolder&) {}
    StaticTextBoxHolder(StaticTextBoxHolder&& other) noexcept : box(other.box), deleter(other.deleter)
    {
        other.box = nullptr;
    }
    StaticTextBoxHolder& operator=(const StaticTextBoxHolder& other)
    {
        if (this != &other)
            Reset(nullptr, nullptr);
        return *this;
    }
    StaticTextBoxHolder& operator=(StaticTextBoxHolder&& other) noexcept
    {
        if (this != &other) {
            Reset(other.box, other.deleter);
            other.box = nullptr;
        }
        return *this;
    }
    ~StaticTextBoxHolder() { Reset(nullptr, nullptr); }
    void Reset(StaticTextBox* next, Deleter nextDeleter)
    {
        if (box && deleter)
            deleter(box);
        box = next;
        deleter = nextDeleter;
    }

    StaticTextBox* box = nullptr;
    Deleter deleter = nullptr;
};

// A static text; list items "static_text". Fields in storage order.
struct StaticText {
    // ---- bound
    std::string align = "TS_ALIGNLEFT | TS_ALIGNTOP";  // text style words joined by " | "
    std::string text;         // a text or a localisation token; "USERNAME" becomes the player's name
    std::string font;
    std::string line_height;
    hgeVector pos;
    hgeVector delta;          // added to pos where owners draw the text
    hgeVector size = hgeVector(400.0f, 16.0f);
    float angle = 0.0f;
    float scale = 1.0f;
    int text_effect = 0;
    float time_effect = 0.0f;
    float base_velocity = 0.0f;
    bool strikeout = false;
    bool absolute = false;
    bool force_wrap = false;
    hgeVector skew;
    std::string current_color = "ffffffff";  // not bound: the colour drawn now
    std::string color = "ffffffff";
    std::string over_color = "ffffffff";

    // ---- run time, not bound
    hgeFont* m_pResourceFont = nullptr;  // a resource-script font; not owned
    std::wstring m_wsDisplayText;        // the resolved text that is drawn
    StaticTextBoxHolder m_textBox;       // built by Rebuild for library fonts
    float m_fExtraRotation = 0.0f;       // radians; turned by the layout editor

    // ---- the text operations (gamedata/StaticTextRuntime.cpp and
    // gamedata/StaticTextRender.cpp): they reach the player's name, the
    // localisation and the fonts, which this layer does not see.

    // Resolves the display text ("USERNAME" becomes the player's name, a
    // token its localised text) and the font, and builds or updates the
    // text box. With a resource manager whose font is already found, it
    // stops after the text.
    void Rebuild(hgeResourceManager* resources = nullptr);
    // A different text is stored and rebuilt; an equal one changes nothing.
    void SetText(const std::string& utf8);
    void SetWideText(const std::wstring& wide);
    // Empty: nothing to show.
    const std::wstring* GetWideText() const { return &m_wsDisplayText; }
    // Where owners draw the text.
    hgeVector GetDrawPosition() const { return pos + delta; }
    void SetPos(float x, float y) { pos = hgeVector(x, y); }
    const hgeVector& GetPos() const { return pos; }
    float GetScale() const { return scale; }
    const hgeVector& GetSize() const { return size; }
    hgeFont* GetResourceFont() const { return m_pResourceFont; }
    StaticTextBox* GetTextBox() const { return m_textBox.box; }

    // Draws relative to the owner's position; the optional arguments are a
    // uniform scale, an extra rotation (radians) and an opacity byte.
    void Render(const hgeVector& ownerPos, const float* uniformScale = nullptr, const float* rotation = nullptr,
                const uint8_t* alpha = nullptr);
    // Draws the text box inside the owner's transform.
    void RenderWithState(const RenderState& ownerState);
};
void DeclareXml(pugi::XmlDecl<StaticText>& d);

// The GUI message of data files is the engine's GUI message itself; list
// items "message". In a file: the target is the attribute "name", the
// message name the element "msg", then the arguments; every other attribute
// and child element is kept as a named parameter.
using Msg = GuiMessage;
void DeclareXml(pugi::XmlDecl<GuiMessage>& d);

// One name and value pair, read from attributes or child elements of those
// names and written both ways; list items "options".
struct CParams {
    std::string parameter;
    std::string value;
};
void DeclareXml(pugi::XmlDecl<CParams>& d);

// An extra sprite of a popup dialog; list items "additional_sprite".
struct CAdditionalSprite {
    std::string sprite;
    int x_flag = 0;
    float x = 0.0f;
    int y_flag = 0;
    float y = 0.0f;
};
void DeclareXml(pugi::XmlDecl<CAdditionalSprite>& d);

// One popup dialog description; list items "PopupDialog".
struct CPopupDialog {
    std::string name;
    std::string sprite;
    std::string font;
    float scale = 1.0f;
    hgeRect rect_top_left;
    hgeRect rect_bottom_right;
    hgeVector delta_text;
    float offset = 0.0f;
    std::vector<CAdditionalSprite> additional_sprites;  // items "additional_sprite"
};
void DeclareXml(pugi::XmlDecl<CPopupDialog>& d);

// The properties of one GUI control in one game; list items "ctrl".
struct CPropertyGuiControl {
    std::string name;
    bool visible = true;
    bool enable = true;
    hgeVector pos = hgeVector(9999.0f, 9999.0f);  // (9999, 9999): stays where it is
};
void DeclareXml(pugi::XmlDecl<CPropertyGuiControl>& d);

// The GUI control properties of one game; list items "game".
struct CVisibleGameGui {
    std::string Location;  // empty: any location
    bool free_play = false;
    int n = -1;            // the game number
    std::vector<CPropertyGuiControl> ctrls;  // items "ctrl"
};
void DeclareXml(pugi::XmlDecl<CVisibleGameGui>& d);

// A buyable resource; list items "buy_resourse".
struct CBuyResource {
    std::string name;
    int total_count = 0;
};
void DeclareXml(pugi::XmlDecl<CBuyResource>& d);

// An exit point of the hint frame; list items "hint_exit_point".
struct CFrameHintExitPoint {
    int frame_type = 0;
    int point_type = 1;
    int frame_side = 1;
    hgeVector position_offset;
};
void DeclareXml(pugi::XmlDecl<CFrameHintExitPoint>& d);

// A movie presentation preset; list items "param". "type" is read from an
// attribute and a child element and written both ways.
struct CMovieParam {
    std::string type;
    std::string font;
    hgeVector text_box_position_offset;
    int width = 0;
    int height = 0;
    std::string align;
    hgeVector text_ctrl_offset;
    hgeVector btn_offset;
    std::string btn_sprite;
    std::string btn_sprite_over;
    std::string btn_sprite_pressed;
    std::string btn_mask;
    float common_alpha_coeff = -1.0f;
    float common_alpha_coeff_dis = -1.0f;
    int black_alpha_max = -1;
};
void DeclareXml(pugi::XmlDecl<CMovieParam>& d);

// An animation placement; list items "animation".
struct CAnimation {
    std::string anim_name;
    float anim_rotation = 0.0f;
    hgeVector anim_pos;
    bool global_pos = false;
    std::string inv_obj;
};
void DeclareXml(pugi::XmlDecl<CAnimation>& d);

// The parameters of one text box of a dialog page; list items
// "text_box_param".
struct TTextBoxParams {
    std::string ctrl_name;
    std::string text_token;
    std::vector<std::string> vec_text_token;  // items "action"
    float text_scale = 1.0f;
    bool text_strikeout = false;
    std::string text_particle;
    std::string text_typo_particle;
    float text_particle_timer = 0.0f;
    hgeVector text_particle_shift;
    hgeVector text_strike_out_delta;
    std::string text_strike_out_color;
    float text_disappear_time_start = 0.0f;
    float text_disappear_speed = 0.0f;
};
void DeclareXml(pugi::XmlDecl<TTextBoxParams>& d);

// The background image of one control of a dialog page; list items
// "background".
struct TBackgroundCtrlParams {
    std::string ctrl_name;
    std::string image_spt;
};
void DeclareXml(pugi::XmlDecl<TBackgroundCtrlParams>& d);

// The credits layout (root element "Credits").
struct TCredits {
    TRECT rect;
    TRECT rect_clip;
    TUniVec params;
    std::vector<TUniVec> pair_string_array;  // items "value"
};
void DeclareXml(pugi::XmlDecl<TCredits>& d);

// The start animation of one main-menu control; list items "ctrl".
struct GuiObjectTween {
    std::string name;  // a control of the main-menu interface
    int default_alpha = 255;
    // Tween queues: items "queue", each holding "transform" items.
    std::vector<std::vector<TweenTransform>> tweens_translate;
    std::string sound;
    // Not bound: the control found under `name` when the file is loaded,
    // and its position then.
    CBaseGui* m_pCtrl = nullptr;  // not owned
    hgeVector m_vCtrlPos;
};
void DeclareXml(pugi::XmlDecl<GuiObjectTween>& d);

// A named tween preset of an object state. Its lists are nameless: they
// are declared with `NamelessList`, so that items are written under the
// list element's own name and without a count.
struct TweenDefined {
    std::string name;
    std::string type;
};
void DeclareXml(pugi::XmlDecl<TweenDefined>& d);

// The look of a global-map sub-location in one state.
struct TStateGlobalSub {
    std::string sprite;
    std::string font;
};
void DeclareXml(pugi::XmlDecl<TStateGlobalSub>& d);
