// The GUI side of the movies' buttons: the continue button a movie makes
// from its "btn_click_to_continue" list (a plain push button the movie owns,
// updates and draws itself), and the answer buttons of a layer's dialog,
// found by name among the controls its show_gui interface built, with the
// "ButtonSkip" control of the current interface and the layer's text.
//
// Start-up fills the media layer's slots `g_movieContinueButton` and
// `g_movieAnswerGui` (InstallGuiMovieButtons); shutdown empties them after
// the movies went (ReleaseGuiMovieButtons). The extra-level controller's
// two answer slots are left to the layer that owns that controller.
// Main thread only.
#pragma once

// Fills the continue-button and answer-button slots of the movies.
void InstallGuiMovieButtons();
// Empties those slots; movies made afterwards get no buttons.
void ReleaseGuiMovieButtons();
