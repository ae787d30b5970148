/*
 * Builds the HTML report on a player's current stream in two stages: gather reads the player into
 * a Values record, and document lays that record out without touching the player again. Single
 * properties that cannot be read become defaults, but a track list or parameter map of an
 * unexpected kind throws, and the exception leaves build_html. Most values come from first_usable,
 * which tries several sources in order of preference. Values stay plain text until they are laid
 * out, where they are HTML-escaped.
 */
#include "dialogs/stream_report.h"

#include "base/debug.h"
#include "base/mpv_names.h"
#include "base/pysem.h"
#include "controls/track_labels.h"
#include "video/player_handle.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

namespace stream_report {

namespace names = mpv_names;

namespace {

QString tr_(const char* text) {
    // The texts belong to the "MainWindow" context, so lookups must name it. Callers wrap their
    // literals in QT_TRANSLATE_NOOP so that the extraction tool finds them, as this helper
    // receives just a pointer.
    return QCoreApplication::translate("MainWindow", text);
}

bool nothing(const QVariant& v) {
    // Zero and false are values, not nothing; code that treats them as missing has to test for
    // them itself.
    return !v.isValid() || v.isNull();
}

// Bool is left out on purpose: text_form writes it as a word and to_real turns it into 1 or 0,
// each by its own test.
bool is_whole(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool is_real(const QVariant& v) {
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

bool is_number(const QVariant& v) {
    return is_whole(v) || is_real(v);
}

bool is_text(const QVariant& v) {
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
}

// A value read as a real number, text as a decimal number.
std::optional<double> to_real(const QVariant& v) {
    if (nothing(v))
        return std::nullopt;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1.0 : 0.0;
    if (is_number(v))
        return v.toDouble();
    if (is_text(v)) {
        bool ok = false;
        // " 29.97 " gives 29.97, while "16:9" sets ok to false and so gives no number.
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? std::optional<double>(d) : std::nullopt;
    }
    return std::nullopt;
}

// The sources are functions so that they run only as needed: once one gives a usable value, the
// later ones, some of which query the player, are not called. The fallback is returned unchecked,
// so it may be empty.
QVariant first_usable(const std::vector<std::function<QVariant()>>& sources,
                      const QVariant& fallback) {
    for (const auto& source : sources) {
        QVariant v = source();
        if (py_truth(v))
            return v;
    }
    return fallback;
}

QVariantMap map_property(PlayerHandle* player, const QString& name) {
    const QVariant v = mpv_prop(player, name, QVariantMap());
    if (!py_truth(v))
        return {};
    // mpv_prop already turns a failed read into an empty map, so this concerns a value that
    // arrived but is no map. Throwing stops the whole report instead of showing rows built from a
    // misread value.
    if (v.typeId() != QMetaType::QVariantMap)
        throw std::runtime_error("unexpected kind of " + name.toStdString());
    return v.toMap();
}

// The current vid, aid and sid: empty text for an id without a value; all three empty when a
// read fails in any other way.
void read_track_ids(PlayerHandle* player, Values& out) {
    QString ids[3];
    const QString props[3] = {names::VID, names::AID, names::SID};
    try {
        for (int i = 0; i < 3; ++i) {
            try {
                // This bypasses mpv_prop, which would hide why a read failed; the reason matters
                // to the handler below.
                const std::optional<QVariant> v = player->get_property(props[i]);
                if (v && py_truth(*v))
                    ids[i] = text_form(*v);
            } catch (const MpvError& e) {
                // A missing property leaves just this id empty and the loop goes on. Any other
                // error is passed to the outer handler, which also clears ids already read: if sid
                // fails that way, a vid of "1" is dropped too.
                if (!e.property_missing())
                    throw;
            }
        }
    } catch (...) {
        ids[0] = ids[1] = ids[2] = QString();
    }
    out.current_vid = ids[0];
    out.current_aid = ids[1];
    out.current_sid = ids[2];
}

QString esc(const QString& s) {
    return s.toHtmlEscaped();
}

// Colour and title go into the markup unescaped, so pass only text that is fit to be HTML, such as
// the fixed headings used here.
QString section(const QString& color, const QString& title) {
    return QStringLiteral("<span style='color:") + color + QStringLiteral("; font-weight:700;'>") +
           title + QStringLiteral("</span><br>");
}

void add_row(QStringList& buf, const QString& label, const QVariant& value, const QString& na) {
    // Zero counts as a value here and is shown as "0"; a row that should show the placeholder for
    // it must pass its value through or_na first.
    const bool empty = nothing(value) || (is_text(value) && value.toString().isEmpty());
    // The value is escaped here, so callers pass plain text and must not escape it themselves. The
    // label is inserted as it is.
    buf << QStringLiteral("<b>") + label + QStringLiteral("</b><br>") +
               esc(empty ? na : text_form(value)) + QStringLiteral("<br><br>");
}

QVariant or_na(const QVariant& v, const QString& na) {
    return py_truth(v) ? v : QVariant(na);
}

QString sub_heading(const QString& text) {
    return QStringLiteral("<b>") + text + QStringLiteral("</b><br>");
}

} // namespace

// Gives one text for each kind of value, used both for display and for comparing ids in
// pick_track, so a change here can alter which track is found. Lists and maps are written
// recursively without quotes around texts: a list of 2, true and "fl" becomes [2, True, fl]. Map
// entries follow the key order of QVariantMap.
QString text_form(const QVariant& v) {
    if (nothing(v))
        return QStringLiteral("None");
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (is_whole(v))
        return v.toString();
    if (is_real(v))
        return py_float_repr(v.toDouble());
    if (v.typeId() == QMetaType::QVariantList || v.typeId() == QMetaType::QStringList) {
        QStringList parts;
        for (const QVariant& item : v.toList())
            parts << text_form(item);
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    if (v.typeId() == QMetaType::QVariantMap) {
        QStringList parts;
        const QVariantMap m = v.toMap();
        for (auto it = m.begin(); it != m.end(); ++it)
            parts << it.key() + QStringLiteral(": ") + text_form(it.value());
        return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    return v.toString();
}

QVariant mpv_prop(PlayerHandle* player, const QString& name, const QVariant& def) {
    if (!player)
        return def;
    QString prop = name;
    // mpv spells its properties with hyphens, so "video_params" is asked for as "video-params".
    prop.replace(QLatin1Char('_'), QLatin1Char('-'));
    try {
        const std::optional<QVariant> v = player->get_property(prop);
        if (!v || nothing(*v))
            return def;
        // An empty text or a zero is returned as read; the default replaces only a missing or null
        // value and a failed read.
        return *v;
    } catch (...) {
        // Errors of every kind end here, so one property that fails costs its own value and not
        // the report.
        return def;
    }
}

std::optional<int> estimate_bpp_from_pixfmt(const QVariant& pixfmt) {
    if (!py_truth(pixfmt))
        return std::nullopt;
    // The whole lower-cased name must match: "NV12" finds 12, but "yuv420p10le" matches no entry
    // and gives no estimate.
    const QString name = text_form(pixfmt).toLower();
    // For yuv420p, 8 bits of luma plus two chroma planes at a quarter of the resolution make 8 + 2
    // + 2 = 12. p010 keeps its samples in 16-bit words, hence 16 + 4 + 4 = 24.
    static const std::vector<std::pair<std::vector<const char*>, int>> groups = {
        {{"yuv420p", "nv12", "cuda", "vaapi", "d3d11", "mediacodec", "vdpau"}, 12},
        {{"p010", "p010le", "p010be", "p016", "p016le", "p016be"}, 24},
        {{"yuv422p", "uyvy422", "yuyv422"}, 16},
        {{"yuv444p", "nv24"}, 24},
        {{"rgb24", "bgr24"}, 24},
        {{"rgba", "rgba32", "bgra", "argb", "abgr", "0rgb", "0bgr"}, 32},
        {{"y8", "gray", "gbrp"}, 8},
    };
    for (const auto& [names_of_group, bpp] : groups)
        for (const char* n : names_of_group)
            if (name == QLatin1String(n))
                return bpp;
    return std::nullopt;
}

QString fmt_dim(const QVariant& w, const QVariant& h, const QString& na) {
    if (!py_truth(w) || !py_truth(h))
        return na;
    const auto whole = [](const QVariant& v) -> std::optional<qint64> {
        if (is_real(v))
            return whole_part(v.toDouble());
        bool ok = false;
        // Text must be a whole decimal number once trimmed: " 1080 " is read as 1080, while
        // "1080.5" fails and the row shows the placeholder. Reals take the branch above instead.
        const qint64 n = is_text(v) ? v.toString().trimmed().toLongLong(&ok) : v.toLongLong(&ok);
        return ok ? std::optional<qint64>(n) : std::nullopt;
    };
    const std::optional<qint64> iw = whole(w), ih = whole(h);
    if (!iw || !ih)
        return na; // no engine gives such a size
    return QString::number(*iw) + QLatin1Char('x') + QString::number(*ih);
}

QString fmt_aspect(const QVariant& val_in, const QVariant& w, const QVariant& h,
                   const QString& na) {
    QVariant val = val_in;
    // The ratio is computed only when none was supplied: 1920 and 1080 give 1.777..., shown as
    // "1.78".
    if (!py_truth(val) && py_truth(w) && py_truth(h)) {
        const std::optional<double> fw = to_real(w), fh = to_real(h);
        // A size that is not numeric, or a height of zero, leaves the value invalid, which ends in
        // the placeholder rather than a division by zero.
        val = fw && fh && *fh != 0.0 ? QVariant(*fw / *fh) : QVariant();
    }
    if (const std::optional<double> d = to_real(val))
        return py_fixed(*d, 2);
    // Text that is no decimal number, such as "16:9", is shown as it stands.
    return py_truth(val) ? text_form(val) : na;
}

QString fmt_bitrate(const QVariant& val, const QString& na) {
    if (nothing(val) || (is_text(val) && val.toString().isEmpty()))
        return na;
    // A numeric zero is taken as no measurement and shown as the placeholder, not as "0 kbps".
    if ((is_number(val) || val.typeId() == QMetaType::Bool) && val.toDouble() == 0.0)
        return na;
    const std::optional<double> bps = to_real(val);
    if (!bps)
        return text_form(val);
    const double kbps = *bps / 1000.0;
    // The unit is chosen before rounding. 2500000 gives 2500 kbps and so "2.50 Mbps", 128000 gives
    // "128 kbps", and 999999 stays below the limit and rounds to "1000 kbps".
    if (kbps >= 1000.0)
        return py_fixed(kbps / 1000.0, 2) + QStringLiteral(" Mbps");
    return py_fixed(kbps, 0) + QStringLiteral(" kbps");
}

QString sample_rate_text(const QVariant& rate, const QString& na) {
    // 44100 gives "44.1 KHz" and 48000 gives "48.0 KHz". A rate that arrives as text is not
    // converted and gets no unit.
    if (is_number(rate) && rate.toDouble() != 0.0)
        return py_fixed(rate.toDouble() / 1000.0, 1) + QStringLiteral(" KHz");
    if (py_truth(rate))
        return text_form(rate);
    return na;
}

QString format_track_list(const QVariantList& track_list, const QString& type) {
    QStringList labels;
    for (const QVariant& item : track_list) {
        const QVariantMap t = item.toMap();
        const QVariant kind = t.value(names::TRACK_TYPE);
        // An entry without a text type cannot be assigned to a kind and is left out.
        if (!is_text(kind) || kind.toString() != type)
            continue;
        const QVariant title = t.value(names::TRACK_TITLE);
        const QVariant lang = t.value(QStringLiteral("lang"));
        QStringList parts;
        if (py_truth(title))
            parts << text_form(title);
        if (py_truth(lang))
            parts << text_form(lang);
        // A track titled "Commentary" in "en" reads "Commentary / en"; with just one of the two,
        // that one stands alone. Only a track with neither is named by its number. The result is
        // not escaped here, as add_row does that.
        labels << (parts.isEmpty()
                       ? track_labels::track_number_label(type, t.value(names::TRACK_ID))
                       : parts.join(QStringLiteral(" / ")));
    }
    return labels.isEmpty() ? tr_(QT_TRANSLATE_NOOP("MainWindow", "None"))
                            : labels.join(QStringLiteral(", "));
}

// Looks for the track with the given id first, then settles for the first track of that type. The
// result is therefore empty only when the list has no track of the type, and a track returned here
// is not proof that it is the selected one.
QVariantMap pick_track(const QVariantList& track_list, const QString& type, const QString& tid) {
    if (!tid.isEmpty())
        for (const QVariant& item : track_list) {
            const QVariantMap t = item.toMap();
            if (!t.contains(names::TRACK_TYPE) || !t.contains(names::TRACK_ID))
                continue;
            if (t.value(names::TRACK_TYPE).toString() == type &&
                text_form(t.value(names::TRACK_ID)) == tid)
                return t;
        }
    for (const QVariant& item : track_list) {
        const QVariantMap t = item.toMap();
        if (t.contains(names::TRACK_TYPE) && t.value(names::TRACK_TYPE).toString() == type)
            return t;
    }
    return {};
}

// The player must not be null: mpv_prop would accept that, but read_track_ids calls through the
// pointer. The order matters, since picking tracks needs both the list and the current ids, and
// the lookups further down need the picked tracks and the parameter maps.
Values gather(PlayerHandle* player, const std::optional<QString>& current_url) {
    Values v;
    v.na = tr_(QT_TRANSLATE_NOOP("MainWindow", "N/A"));
    const QVariant url = current_url ? QVariant(*current_url) : QVariant();
    // The caller's address takes precedence; the player's own path is asked for only when that
    // address is absent or empty.
    v.url = py_truth(url) ? url : mpv_prop(player, names::PATH, QString());

    const QVariant tracks = mpv_prop(player, names::TRACK_LIST, QVariantList());
    if (py_truth(tracks)) {
        if (tracks.typeId() != QMetaType::QVariantList)
            throw std::runtime_error("unexpected kind of track-list");
        v.track_list = tracks.toList();
        // Checking every entry now means the later toMap calls work on real maps; on another kind
        // they would quietly give an empty one.
        for (const QVariant& t : v.track_list)
            if (t.typeId() != QMetaType::QVariantMap)
                throw std::runtime_error("unexpected track entry");
    }
    read_track_ids(player, v);
    v.v_track = pick_track(v.track_list, names::TRACK_VIDEO, v.current_vid);
    v.a_track = pick_track(v.track_list, names::TRACK_AUDIO, v.current_aid);
    // An id of "no" or "0" means no subtitle is selected. The empty id passed on makes pick_track
    // go straight to the first subtitle track, if there is one.
    const bool no_sub = v.current_sid.isEmpty() || v.current_sid == QLatin1String("no") ||
                        v.current_sid == QLatin1String("0");
    v.s_track = pick_track(v.track_list, names::TRACK_SUB, no_sub ? QString() : v.current_sid);
    v.v_params = map_property(player, names::VIDEO_PARAMS);
    v.a_params = map_property(player, names::AUDIO_PARAMS);
    // Serves as the last resort for the video and the audio bitrate alike, so both rows can show
    // this same figure when the stream reports nothing more specific.
    v.demux_bitrate = mpv_prop(player, names::DEMUXER_BITRATE);

    const auto key = [](const QVariantMap& m, const char* k) {
        // The map is captured by reference, so these sources must be used while it exists; the
        // maps passed below are members of `v`. An absent key gives an invalid value, which
        // first_usable skips.
        return [&m, k] { return m.value(QString::fromLatin1(k)); };
    };
    const auto prop = [player](const QString& name, const QVariant& def) {
        // Name and default are captured by value, because the default may be a temporary that is
        // gone before the source runs.
        return [player, name, def] { return mpv_prop(player, name, def); };
    };
    const QString empty;
    const QVariantMap &vp = v.v_params, &vt = v.v_track, &ap = v.a_params, &at = v.a_track,
                      &st = v.s_track;

    // The list order is the preference: the current parameters, then the track entry, then
    // separate player properties. These last ones are queried only when both maps have no codec.
    v.v_codec = first_usable({key(vp, "codec"), key(vt, "codec"), key(vt, "demux_codec"),
                              prop(names::VIDEO_CODEC, empty), prop(names::VIDEO_FORMAT, empty)},
                             v.na);
    v.a_codec =
        first_usable({key(ap, "codec"), key(at, "codec"), key(at, "demux_codec"),
                      prop(names::AUDIO_CODEC, empty), prop(names::AUDIO_CODEC_NAME, empty)},
                     v.na);
    // Both spellings are listed because map keys are looked up exactly; the underscore replacement
    // in mpv_prop applies to property names and does not reach keys inside a map.
    v.v_w = first_usable({key(vp, "w"), key(vt, "demux-w"), key(vt, "demux_w"),
                          key(vt, "demux-width"), key(vt, "demux_width")},
                         empty);
    v.v_h = first_usable({key(vp, "h"), key(vt, "demux-h"), key(vt, "demux_h"),
                          key(vt, "demux-height"), key(vt, "demux_height")},
                         empty);
    v.v_aspect = first_usable(
        {key(vp, "aspect"), key(vp, "par"), key(vt, "demux-par"), key(vt, "demux_par")}, empty);
    v.v_pixfmt = first_usable({key(vp, "pixelformat"), key(vt, "pixelformat"),
                               key(vt, "demux-pixelformat"), key(vt, "demux_pixelformat")},
                              empty);
    v.v_gamma = first_usable({key(vp, "gamma"), key(vp, "primaries"), key(vt, "gamma")}, empty);
    v.v_bpp =
        first_usable({key(vp, "bits-per-pixel"), key(vp, "average-bpp"), key(vt, "bits-per-pixel"),
                      key(vt, "bit-depth"), key(vt, "demux-bit-depth"),
                      [&vp] {
                          const QVariant hw = vp.value(QStringLiteral("hw-pixelformat"));
                          // The hardware format is preferred when present, and the plain pixel
                          // format is used otherwise.
                          const std::optional<int> bpp = estimate_bpp_from_pixfmt(
                              py_truth(hw) ? hw : vp.value(QStringLiteral("pixelformat")));
                          // No estimate becomes an invalid value, so first_usable moves on to the
                          // empty fallback.
                          return bpp ? QVariant(*bpp) : QVariant();
                      }},
                     empty);
    v.v_bitrate = first_usable({prop(names::VIDEO_BITRATE, QVariant()),
                                prop(names::PACKET_VIDEO_BITRATE, QVariant()), key(vp, "bitrate"),
                                key(vt, "demux-bitrate"), key(vt, "bitrate")},
                               v.demux_bitrate);
    v.a_samplerate = first_usable(
        {key(ap, "samplerate"), key(at, "demux-samplerate"), key(at, "samplerate")}, empty);
    v.a_format = first_usable({key(ap, "format"), key(ap, "layout"),
                               key(at, "demux-channel-layout"), key(at, "channel-layout")},
                              empty);
    v.a_channels = first_usable({key(ap, "channels"), key(at, "channels"),
                                 key(at, "demux-channel-layout"), key(at, "channel-layout")},
                                empty);
    v.a_ch_count = first_usable({key(ap, "channel-count"), key(at, "demux-channel-count"),
                                 key(at, "channel-count"), key(at, "channels")},
                                empty);
    v.a_bitrate = first_usable({prop(names::AUDIO_BITRATE, QVariant()),
                                prop(names::PACKET_AUDIO_BITRATE, QVariant()), key(ap, "bitrate"),
                                key(at, "demux-bitrate"), key(at, "bitrate")},
                               v.demux_bitrate);
    v.s_codec = first_usable({key(st, "codec"), key(st, "demux_codec")}, empty);
    // Either key is enough to mark the track as default. Without any subtitle track the map is
    // empty and the flag is false.
    v.s_default = py_truth(st.value(QStringLiteral("default"))) ||
                  py_truth(st.value(QStringLiteral("default-track")));
    return v;
}

Colours colours_for(const ThemePalette& palette, const QString& theme) {
    Colours c;
    // An empty palette is replaced by a light set, so that the colours computed below have a panel
    // to be judged against.
    if (!palette.empty()) {
        c.pal = palette;
    } else {
        c.pal.insert(QStringLiteral("panel"), QStringLiteral("#ffffff"));
        c.pal.insert(QStringLiteral("text"), QStringLiteral("#1a1c1f"));
        c.pal.insert(QStringLiteral("border"), QStringLiteral("#d9dce3"));
        c.pal.insert(QStringLiteral("accent"), QStringLiteral("#2b7cff"));
    }
    // The headings' hues, each as it reads on the report's panel.
    const theme::StreamInfoColours own = theme::stream_info_colours(c.pal, theme);
    c.code_bg = own.code_bg;
    c.subhead_color = own.media_heading;
    c.heading_color = own.accent_heading;
    c.copied_color = own.copied;
    return c;
}

// A complete page for the case without a player. Its texts are translations inserted as HTML,
// without escaping.
QString no_player_notice() {
    return QStringLiteral("<h3>") + tr_(QT_TRANSLATE_NOOP("MainWindow", "No active stream")) +
           QStringLiteral("</h3><p>") +
           tr_(QT_TRANSLATE_NOOP("MainWindow", "Select a cell with an active stream.")) +
           QStringLiteral("</p>");
}

// Rows appear in the order in which they are appended, and each one follows the heading before it,
// so a moved line changes the section it belongs to. Fixed markup and translations are written
// directly; values read from the stream have to pass through esc or add_row.
QString document(const Values& v, const Colours& c) {
    const QString& na = v.na;
    const QString& accent = c.heading_color;
    const QString text = c.pal.value(QStringLiteral("text"), QStringLiteral("#1a1c1f"));
    const QString border = c.pal.value(QStringLiteral("border"), QStringLiteral("#d9dce3"));
    const QString all_audio = format_track_list(v.track_list, mpv_names::TRACK_AUDIO);
    const QString all_subs = format_track_list(v.track_list, mpv_names::TRACK_SUB);
    // Redaction works on the plain address and so comes before esc, which would turn each "&" into
    // an entity. A missing address shows the placeholder.
    const QString url_display = py_truth(v.url) ? redact(text_form(v.url)) : na;

    QStringList html;
    html << QStringLiteral("<h3 style='margin-bottom:6px;'>") +
                tr_(QT_TRANSLATE_NOOP("MainWindow", "Stream Information")) +
                QStringLiteral("</h3>");
    html << section(accent, tr_(QT_TRANSLATE_NOOP("MainWindow", "URL")));
    html << QStringLiteral("<code style='background:") + c.code_bg + QStringLiteral("; color:") +
                text + QStringLiteral("; padding:8px; display:block; border:1px solid ") + border +
                QStringLiteral("; border-radius:6px;'>") + esc(url_display) +
                QStringLiteral("</code><br><br>");
    html << section(c.subhead_color, tr_(QT_TRANSLATE_NOOP("MainWindow", "Video"))) +
                QStringLiteral("<br>");
    html << sub_heading(tr_(QT_TRANSLATE_NOOP("MainWindow", "General")));
    add_row(html, tr_(QT_TRANSLATE_NOOP("MainWindow", "Dimensions")), fmt_dim(v.v_w, v.v_h, na),
            na);
    add_row(html, tr_(QT_TRANSLATE_NOOP("MainWindow", "Aspect")),
            fmt_aspect(v.v_aspect, v.v_w, v.v_h, na), na);
    add_row(html, tr_(QT_TRANSLATE_NOOP("MainWindow", "Codec")), or_na(v.v_codec, na), na);
    add_row(html, tr_(QT_TRANSLATE_NOOP("MainWindow", "Average Bitrate")),
            fmt_bitrate(v.v_bitrate, na), na);
    html << sub_heading(tr_(QT_TRANSLATE_NOOP("MainWindow", "Color")));
    // No or_na is needed: gather leaves an empty text when no format is known, and add_row itself
    // replaces that with the placeholder.
    add_row(html, tr_(QT_TRANSLATE_NOOP("MainWindow", "Pixel Format")), v.v_pixfmt, na);
    add_row(html, tr_(QT_TRANSLATE_NOOP("MainWindow", "Gamma")), or_na(v.v_gamma, na), na);
    add_row(html, tr_(QT_TRANSLATE_NOOP("MainWindow", "Bits Per Pixel")), or_na(v.v_bpp, na), na);
    html << section(c.subhead_color, tr_(QT_TRANSLATE_NOOP("MainWindow", "Audio"))) +
                QStringLiteral("<br>");
    html << sub_heading(tr_(QT_TRANSLATE_NOOP("MainWindow", "General")));
    add_row(html, tr_(QT_TRANSLATE_NOOP("MainWindow", "Sample Rate")),
            sample_rate_text(v.a_samplerate, na), na);
    add_row(html, tr_(QT_TRANSLATE_NOOP("MainWindow", "Format")), v.a_format, na);
    add_row(html, tr_(QT_TRANSLATE_NOOP("MainWindow", "Codec")), or_na(v.a_codec, na), na);
    add_row(html, tr_(QT_TRANSLATE_NOOP("MainWindow", "Average Bitrate")),
            fmt_bitrate(v.a_bitrate, na), na);
    html << sub_heading(tr_(QT_TRANSLATE_NOOP("MainWindow", "Layout")));
    add_row(html, tr_(QT_TRANSLATE_NOOP("MainWindow", "Audio Channels")), or_na(v.a_channels, na),
            na);
    // or_na matters for a count of zero, which add_row alone would print as "0".
    add_row(html, tr_(QT_TRANSLATE_NOOP("MainWindow", "Channel Count")), or_na(v.a_ch_count, na),
            na);
    add_row(html, tr_(QT_TRANSLATE_NOOP("MainWindow", "All Audio Tracks")), all_audio, na);
    html << section(accent, tr_(QT_TRANSLATE_NOOP("MainWindow", "Subtitles"))) +
                QStringLiteral("<br>");
    // A stream without subtitles shows the translated "None" here, not the placeholder, because
    // format_track_list does not return an empty text for an empty list.
    add_row(html, tr_(QT_TRANSLATE_NOOP("MainWindow", "Tracks")), all_subs, na);
    add_row(html, tr_(QT_TRANSLATE_NOOP("MainWindow", "Codec")), or_na(v.s_codec, na), na);
    add_row(html, tr_(QT_TRANSLATE_NOOP("MainWindow", "Default")),
            v.s_default ? tr_(QT_TRANSLATE_NOOP("MainWindow", "Yes"))
                        : tr_(QT_TRANSLATE_NOOP("MainWindow", "No")),
            na);
    return html.join(QString());
}

QString build_html(PlayerHandle* player, const std::optional<QString>& current_url,
                   const Colours& c) {
    // This test has to come before gather, which needs a real player.
    if (!player)
        return no_player_notice();
    return document(gather(player, current_url), c);
}

} // namespace stream_report
