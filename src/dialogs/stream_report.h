#pragma once
// The stream information report without widgets: the values of the playing stream gathered from
// a player's properties through fixed fallback chains, their formats, and the HTML document the
// window shows. Values are libmpv nodes as QVariant (text, whole, real, flag, list, map); an
// invalid or null QVariant is "nothing".

#include "theme/theme.h"

#include <QString>
#include <QVariant>
#include <optional>

class PlayerHandle;

namespace stream_report {

// A usable value is one `py_truth` (base/pysem.h) holds true: not nothing, and not false,
// zero, empty text, an empty list or an empty map.
// Text as it is, whole numbers in decimal, real numbers in their shortest form with at least
// one decimal (8.0), flags as True/False.
QString text_form(const QVariant& v);

// One property of `player` ("_" read as "-"), or `def` when there is no player or no value can
// be read for any reason (unavailable, missing, refused, player shut down).
QVariant mpv_prop(PlayerHandle* player, const QString& name, const QVariant& def = QVariant());

// Bits per pixel of a pixel format name (lower-cased, exact names only), or nothing.
std::optional<int> estimate_bpp_from_pixfmt(const QVariant& pixfmt);

// Value formats; `na` is the translated "N/A".
QString fmt_dim(const QVariant& w, const QVariant& h, const QString& na);
QString fmt_aspect(const QVariant& val, const QVariant& w, const QVariant& h, const QString& na);
QString fmt_bitrate(const QVariant& val, const QString& na);
QString sample_rate_text(const QVariant& rate, const QString& na);
// The labels of every track of `type` ("audio" or "sub") in list order: title / lang, else the
// numbered label; the translated "None" when there is none.
QString format_track_list(const QVariantList& track_list, const QString& type);

// The first track of `type` whose id reads `tid`, else the first of `type`, else an empty map.
QVariantMap pick_track(const QVariantList& track_list, const QString& type, const QString& tid);

// What one rendering gathers.
struct Values {
    QString na;
    QVariant url;
    QVariantList track_list;
    QString current_vid, current_aid, current_sid;
    QVariantMap v_track, a_track, s_track;
    QVariantMap v_params, a_params;
    QVariant demux_bitrate;
    QVariant v_codec, v_w, v_h, v_aspect, v_pixfmt, v_gamma, v_bpp, v_bitrate;
    QVariant a_codec, a_samplerate, a_format, a_channels, a_ch_count, a_bitrate;
    QVariant s_codec;
    bool s_default = false;
};
// Reads the values of `player` (never null). Throws std::runtime_error when the player gives a
// track list or parameter map of an unexpected kind.
Values gather(PlayerHandle* player, const std::optional<QString>& current_url);

// The colours a window takes once, when it opens.
struct Colours {
    ThemePalette pal; // panel, text, border, accent
    QString code_bg;
    QString subhead_color; // the Video and Audio headings
    QString heading_color; // the URL and Subtitles headings, and links: the accent as it reads
    QString copied_color;  // the clipboard note under the report
};
Colours colours_for(const ThemePalette& palette, const QString& theme);

// The short page without a player.
QString no_player_notice();
// The document of gathered values. Every value from the stream is escaped: it is the stream's
// text, never markup. The URL is shown with its credentials masked.
QString document(const Values& v, const Colours& c);
// The notice without a player, else the document of its values.
QString build_html(PlayerHandle* player, const std::optional<QString>& current_url,
                   const Colours& c);

} // namespace stream_report
