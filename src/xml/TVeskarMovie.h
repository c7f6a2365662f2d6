// The bound records that describe scripted movies: the movie list (root
// "Movies" of "data/scripts/system/movies.xml"), one movie (root "Scene"
// of a movie file, and the templates of the file named by the game
// parameter "movie_settings_path") with its limit group and volume
// reductions, its layers with their answer dialogs and affine steps, and
// three small records that name a movie or a video for a GUI control or a
// dialog (`TVideoParams`, `SpecificDialog`, `TPlayMovieOnGUI`).
//
// Plain, copyable value types with their defaults in their member
// initialisers; the movie manager copies whole `TVeskarMovie` records when
// it applies a template. None keeps undeclared names (they are dropped when
// read). Reading and writing go through the binding layer
// ("xml/PuXmlBinding.h"); the movie manager and the movie player own what
// the records do. Any thread may bind them, one record per caller.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "xml/TweensPoolXml.h"
#include "xml/GenericRecords.h"
#include "xml/PuXmlBindingFwd.h"
#include "xml/StaticText.h"
#include "xml/TSoundDesc.h"

class CMovieImpl;

// One entry of the movie list; list items "Movie".
struct TMovieDesc {
    std::string Name;  // the name the movie is kept under
    std::string Dir;   // the movie's file, read through the virtual file system
};
void DeclareXml(pugi::XmlDecl<TMovieDesc>& d);

// The movie list (root element "Movies").
struct TMovieDescStr {
    std::vector<TMovieDesc> Movies_array;  // items "Movie"
};
void DeclareXml(pugi::XmlDecl<TMovieDescStr>& d);

// The limit group of a movie (child element "limit_group").
struct TVeskarMovieLimitGroup {
    std::string name;
    int max_count = 1;
    int close_type = 1;
};
void DeclareXml(pugi::XmlDecl<TVeskarMovieLimitGroup>& d);

// A volume reduction while a movie plays: two attributes and the element's
// own text, as in
// `<volume_back_music_reduce reduce_speed="2" restore_speed="2">40</...>`.
// -1 everywhere means "no reduction given"; a present element without text
// reads its value as 0.
struct TVeskarMovieVolumeReduce {
    int value = -1;  // the element's own text
    float reduce_speed = -1.0f;
    float restore_speed = -1.0f;
};
void DeclareXml(pugi::XmlDecl<TVeskarMovieVolumeReduce>& d);

// One answer of a layer's dialog; list items "answer".
struct TLayerMovieDialogAnswer {
    std::string button;       // the GUI control that shows the answer
    std::string text;         // localisation token of the button's text
    std::string movie;        // the movie played when the answer is chosen
    std::string last_phrase;  // localisation token written into the layer's text afterwards
};
void DeclareXml(pugi::XmlDecl<TLayerMovieDialogAnswer>& d);

// The answer dialog of a layer (child element "dialog").
struct TLayerMovieDialog {
    std::vector<TLayerMovieDialogAnswer> answers;  // items "answer"
    bool one_answer = false;
    int dop_fon_num = 0;
    bool extralevel_dialog = false;
    std::string extralevel_dialog_name;
};
void DeclareXml(pugi::XmlDecl<TLayerMovieDialog>& d);

// One affine step of a layer; list items "action".
struct TAffineBehavior {
    float on_time = 0.0f;
    bool on_end_last_action = false;
    std::string type;
    float coeff = 0.0f;
    hgeVector move_position;
    float rotation = 0.0f;
    float scale = 0.0f;
    float alpha = 255.0f;
};
void DeclareXml(pugi::XmlDecl<TAffineBehavior>& d);

// One layer of a movie; list items "Layer". (9999, 9999) marks a clip or
// video size that is not given.
struct TLayerMovie {
    std::string resource;
    int parent = 0;
    hgeVector create_position;
    std::string particle;
    hgeVector create_fx_position;
    std::string animation;
    bool anim_loop = false;
    std::string movie_avi;
    std::string movie_sprite_mask;
    int m_nReserved = 0;  // not bound
    hgeVector create_anim_position;
    bool hot_spot = false;
    hgeVector hot_spot_position;
    hgeVector hot_spot_position_fx;
    hgeVector movie_avi_hot_spot;
    float movie_avi_wait_min_limit = -1.0f;
    float movie_avi_wait_max_limit = -1.0f;
    float enable_time = 0.0f;
    std::vector<int> enable_condition_end_layer;  // layer numbers; items "param"
    float life_time = 0.0f;
    float alpha_enable_coeff = 100.0f;
    float alpha_disable_coeff = 100.0f;
    bool fix_movie_avi_sound_life_time = false;
    std::string start_global_music;
    std::string stop_global_music;
    bool fast_alpha = false;
    bool loop = false;
    bool affine_together = false;
    std::vector<TAffineBehavior> affine_behavior;  // items "action"
    TSoundDesc sound;
    std::string default_resource_text;
    std::string resource_text;
    bool resource_text_from_last_answer = false;
    std::string resource_text_font;
    std::string resource_text_align;
    hgeVector resource_text_pos_offset;
    hgeVector resource_text_size;
    int param_movie = -1;  // index of a movie preset; -1 takes the movie's
    std::string global_sound;
    std::vector<CParams> textbox;  // items "options"
    bool click_to_continue = false;
    std::string click_to_continue_cursor;
    TLayerMovieDialog dialog;
    // Tween queues: items "queue", each holding "transform" items.
    std::vector<std::vector<TweenTransform>> tweens_loop;
    std::vector<std::vector<TweenTransform>> tweens_play;
    hgeVector start_clip_pos = hgeVector(9999.0f, 9999.0f);
    hgeVector clip_param = hgeVector(9999.0f, 9999.0f);
    hgeVector virtual_video_size = hgeVector(9999.0f, 9999.0f);
    bool dimand_sound_stop = false;
    std::string show_gui;
};
void DeclareXml(pugi::XmlDecl<TLayerMovie>& d);

// One movie (root element "Scene" of a movie file). (9999, 9999) marks a
// clip or scale position that is not given; -1 an alpha or fade that is not.
struct TVeskarMovie {
    std::string name;
    std::string template_name;  // "template": the template movie copied in first
    bool top_video = false;
    bool always_play = false;
    float life_time = 0.0f;
    bool fast_stop = false;
    bool block_exit = false;
    bool hide_frame = false;
    bool hide_button_close = false;
    bool killer_click = false;
    std::string close_dialog;
    bool hide_gui_element = false;
    bool can_operate_with_hide_gui = false;
    std::string hide_gui_element_by_name;
    std::string disable_intersect_elements;
    std::string activate_bbt;
    std::string activate_bbt_start;
    std::string check_dialog_over;
    TActiveDialog activate_dialog_start;
    TActiveDialog activate_dialog_end;
    std::string no_bbt;
    bool block_scene = false;
    TVeskarMovieVolumeReduce volume_back_music_reduce;
    TVeskarMovieVolumeReduce volume_surround_sound_reduce;
    TVeskarMovieVolumeReduce volume_effects_sound_reduce;
    TVeskarMovieLimitGroup limit_group;
    float button_skip = 99999.0f;
    float button_continue = 0.0f;
    bool render_objects_lock = false;
    bool disable_game_object_test = false;
    std::string start_music_after_end;
    bool check_volume_music_after_end = false;
    bool cut_scene = false;
    unsigned int param_movie = 0;  // index of a movie preset; past the end: none
    std::vector<CParams> btn_click_to_continue;  // items "options"
    std::vector<TLayerMovie> Layers;             // items "Layer", in document order
    std::string start_music_after_start;
    float start_music_after_start_fade = -1.0f;
    bool continue_music = false;
    hgeVector render_clip_pos = hgeVector(9999.0f, 9999.0f);
    hgeVector render_clip_size = hgeVector(9999.0f, 9999.0f);
    std::vector<std::string> mute_sounds;            // sound names; items "action"
    std::vector<std::string> kill_sounds;            // sound names
    std::vector<std::string> kill_sounds_after_end;  // sound names
    bool is_zoom_scene = false;
    bool close_frames = false;
    hgeVector scene_scale_pos = hgeVector(9999.0f, 9999.0f);
    float scene_scale_max = 1.0f;
    float scene_scale_speed_open = 100.0f;
    float scene_scale_speed_close = 100.0f;
    int black_alpha_max = -1;
    float common_alpha_coeff = -1.0f;
    float common_alpha_coeff_dis = -1.0f;
    float HACK_LoadfadeSound = -1.0f;
    float time_hide_cursor = 2.0f;
    std::vector<std::string> keep_disable_ctrls;  // GUI control names
};
void DeclareXml(pugi::XmlDecl<TVeskarMovie>& d);

// A video shown in a GUI control; list items "video_param".
struct TVideoParams {
    std::string ctrl_name;
    hgeVector delta;
    std::string video;
};
void DeclareXml(pugi::XmlDecl<TVideoParams>& d);

// A movie played on a GUI control of a specific dialog (child element
// "play_movie_on_gui"; both members are attributes).
struct TPlayMovieOnGUI {
    std::string movie;
    std::string ctrl_name;
};
void DeclareXml(pugi::XmlDecl<TPlayMovieOnGUI>& d);

// A dialog, with an optional movie, opened for an object state; list items
// "specific_dlg".
struct SpecificDialog {
    std::string path_dlg;
    std::string path_dlg_after_movie;
    std::string name_object;
    int layer = -1;
    std::string movie;
    bool movie_hide_nameObject = false;
    std::string movie_hide_this;
    std::string movie_disable_interaction;
    bool hide_only_sprite = false;
    TPlayMovieOnGUI play_movie_on_gui;

    // Not bound: the dialog's movie while it runs (the world object that
    // started it asks the movie manager to release it).
    CMovieImpl* m_pMovie = nullptr;

    // When the dialog's movie is over: releases it at once and shows and
    // unlocks again the scene objects the movie hid or locked (names that
    // match no object are skipped). In scene/SpecificDialogEnd.cpp.
    void OnMovieEnd();
};
void DeclareXml(pugi::XmlDecl<SpecificDialog>& d);
