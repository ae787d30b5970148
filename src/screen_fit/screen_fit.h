// Screen fitting: what dialogs and secondary windows call before they are shown.
//   fit_dialog(dialog, footer, anchor)  wraps a dialog's content in a scroll area, then fits it
//   fit_window(window, anchor)          sizes and places a window and keeps it on its screen
//   scroll_page(page)                   wraps a tab page so the fitter can squeeze it
//   max_client_size(window, anchor)     the largest client size the window may take
#pragma once

#include "screen_fit/dialog_fit.h"
#include "screen_fit/fit_scroll_area.h"
#include "screen_fit/fitter.h"
#include "screen_fit/screen.h"
#include "screen_fit/settings.h"
