#pragma once
// The fixed entries of the Play, Video and Audio menus, shared by every menu that lists them.

#include <QtGlobal>

namespace menu_tables {

struct SeekEntry {
    const char* title; // translated in the window's context
    const char* key;
    double seconds;
};

inline constexpr SeekEntry SEEKS[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "-10 seconds"), "Ctrl+Left", -10},
    {QT_TRANSLATE_NOOP("MainWindow", "+10 seconds"), "Ctrl+Right", 10},
    {QT_TRANSLATE_NOOP("MainWindow", "-1 minute"), "Ctrl+Down", -60},
    {QT_TRANSLATE_NOOP("MainWindow", "+1 minute"), "Ctrl+Up", 60},
    {QT_TRANSLATE_NOOP("MainWindow", "-10 minutes"), "PgDown", -600},
    {QT_TRANSLATE_NOOP("MainWindow", "+10 minutes"), "PgUp", 600},
};

// Shown as written, untranslated.
inline constexpr double SPEED_PRESETS[] = {0.25, 0.5, 0.75, 1.25, 1.5, 1.75};

struct FilterEntry {
    const char* title; // translated in the window's context
    const char* name;  // names the toggle in its failure line
    const char* state_key;
    const char* filter;
};

// FFmpeg has no "dering" filter: its postprocessing filter's deringing does that job.
inline constexpr FilterEntry VIDEO_FILTERS[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Postprocessing"), "pp", "postprocessing", "lavfi=[pp]"},
    {QT_TRANSLATE_NOOP("MainWindow", "Deblock"), "deblock", "deblock", "lavfi=[deblock]"},
    {QT_TRANSLATE_NOOP("MainWindow", "Dering"), "dering", "dering", "lavfi=[pp=dr]"},
    {QT_TRANSLATE_NOOP("MainWindow", "Debanding (gradfun)"), "gradfun", "debanding",
     "lavfi=[gradfun]"},
    {QT_TRANSLATE_NOOP("MainWindow", "Add noise"), "noise", "add_noise",
     "lavfi=[noise=alls=20:allf=t]"},
    {QT_TRANSLATE_NOOP("MainWindow", "Add black borders"), "addborders", "add_borders",
     "lavfi=[pad=ceil(iw/2)*2+40:ceil(ih/2)*2+40:20:20:black]"},
    {QT_TRANSLATE_NOOP("MainWindow", "Software scaling"), "swscale", "software_scaling",
     "lavfi=[scale]"},
    {QT_TRANSLATE_NOOP("MainWindow", "Autodetect phase"), "phase", "autodetect_phase",
     "lavfi=[phase]"},
};

// FFmpeg's stereotools has no karaoke switch; a low middle level cancels the centred voice.
inline constexpr FilterEntry AUDIO_FILTERS[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Karaoke"), "karaoke", "karaoke",
     "lavfi=[stereotools=mlev=0.015625]"},
    {QT_TRANSLATE_NOOP("MainWindow", "Headphone optimization"), "headphone", "headphone",
     "lavfi=[bs2b]"},
    {QT_TRANSLATE_NOOP("MainWindow", "Volume normalization"), "volnorm", "volnorm",
     "lavfi=[dynaudnorm]"},
};

// Entries after this many are not listed.
inline constexpr int AUDIO_DEVICE_LIMIT = 30;

} // namespace menu_tables
