/*
 * Writes playlist text and, in the same pass, the records that a correct reading of it must give.
 * One turn of the loop draws the parts of an entry, appends its lines to the text and fills an
 * Expected next to them; a URL line that starts with http then pushes a copy of it, while an rtmp
 * line adds text only. The random choices come from one engine, so adding, dropping or moving a
 * draw changes what follows for a given seed.
 */
#pragma once
// Generates playlists shaped like public IPTV lists, with the records the parser must give for
// them: quoted and unquoted attributes, commas in titles, group and option directives, blank
// lines, URLs with "|" options, duplicate and non-HTTP URLs, CRLF, a byte-order mark, and a
// missing header. Deterministic for a given seed.

#include <QString>
#include <QStringList>
#include <random>
#include <vector>

namespace playlist_gen {

struct Expected {
    // Null and empty differ here: no tvg-logo leaves logo null, tvg-logo="" makes it empty.
    // QString's == treats the two as equal, so a check that cares must compare isNull() as well.
    QString name, url, category, logo, tvg_id; // null = absent
};

struct Options {
    // Counts entry lines, not records: an entry gives none, one or two records, depending on its
    // URLs.
    int entries = 1000;
    unsigned seed = 1;
    bool crlf = false;
    bool bom = false;
    bool header = true;
};

struct Playlist {
    QString text;
    std::vector<Expected> records;
};

inline Playlist generate(const Options& o) {
    std::mt19937 rng(o.seed);
    // Gives 0 to n - 1 and needs n above zero. The plain remainder is the same with any standard
    // library, which std::uniform_int_distribution does not promise.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const QString nl = o.crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    static const QStringList groups = {QStringLiteral("UK | Entertainment"),
                                       QStringLiteral("Sports"),
                                       QStringLiteral("News"),
                                       QStringLiteral("Movies: Action"),
                                       QStringLiteral("Kids"),
                                       QStringLiteral("Música Latina"),
                                       QStringLiteral("Документальные"),
                                       QStringLiteral("VIP  "),
                                       QStringLiteral("24/7 Series"),
                                       QStringLiteral("ARABIC ☪ NILESAT")};
    static const QStringList words = {
        QStringLiteral("Sky"),      QStringLiteral("Sport"),    QStringLiteral("News"),
        QStringLiteral("HD"),       QStringLiteral("FHD"),      QStringLiteral("Cinema"),
        QStringLiteral("Première"), QStringLiteral("Noticias"), QStringLiteral("Канал"),
        QStringLiteral("1"),        QStringLiteral("+1"),       QStringLiteral("(Backup)")};
    const QString empty = QStringLiteral("");

    Playlist pl;
    QString& t = pl.text;
    t.reserve(o.entries * 260);
    if (o.bom)
        t += QChar(0xFEFF);
    // With a header, a byte-order mark lands on this line, which has no record, so no entry is
    // lost to it.
    if (o.header) {
        t += QStringLiteral("#EXTM3U url-tvg=\"http://epg.example.net/guide.xml.gz\" "
                            "x-tvg-url=\"http://epg.example.net/guide.xml.gz\" refresh=\"3600\"");
        t += nl;
    }
    // A byte-order mark right before the first entry line hides that line from the parser.
    const bool first_entry_hidden = o.bom && !o.header;
    for (int k = 0; k < o.entries; ++k) {
        QString title = words[pick(words.size())] + u' ' + words[pick(words.size())];
        if (pick(8) == 0)
            title += QStringLiteral(", Weather"); // a comma inside the title
        const QString group = groups[pick(groups.size())];
        const QString id = QStringLiteral("ch%1.example").arg(k);
        const QString logo =
            QStringLiteral("https://logos.example.net/images/%1/%2.png").arg(pick(500)).arg(k);
        Expected e;
        QString line = QStringLiteral("#EXTINF:-1");
        switch (pick(6)) {
        case 0: // unquoted guide id: not read
            line += QStringLiteral(" tvg-id=") + id;
            break;
        case 1:
            line += QStringLiteral(" TVG-ID=\"") + id + u'"';
            e.tvg_id = id;
            break;
        default:
            line += QStringLiteral(" tvg-id=\"") + id + u'"';
            e.tvg_id = id;
        }
        const bool named = pick(4) != 0;
        if (named) {
            line += QStringLiteral(" tvg-name=\"") + title + u'"';
            e.name = title;
        }
        switch (pick(5)) {
        case 0: // no logo attribute: absent
            break;
        case 1:
            line += QStringLiteral(" tvg-logo=\"\"");
            e.logo = empty;
            break;
        default:
            line += QStringLiteral(" tvg-logo=\"") + logo + u'"';
            e.logo = logo;
        }
        if (pick(7) == 0) { // unquoted group: not read, so the category is empty text
            line += QStringLiteral(" group-title=Sports");
            e.category = empty;
        } else {
            line += QStringLiteral(" group-title=\"") + group + u'"';
            // The text keeps the trailing spaces of "VIP  " inside the quotes, while the record
            // expects "VIP".
            e.category = group.trimmed();
        }
        if (pick(2) == 0)
            line += QStringLiteral(" tvg-country=\"UK\" tvg-language=\"English\" "
                                   "tvg-shift=\"0\" catchup=\"default\" catchup-days=\"7\"");
        line += u',';
        // Taken before the optional space, and used before the tab is prepended, which would shift
        // it by one. After ", Sky HD" the expected name is " Sky HD" with its space, and a comma
        // inside the title stays part of the name.
        const qsizetype title_at = line.size();
        if (pick(10) == 0)
            line += u' ';
        line += title;
        if (!named) {
            // Without tvg-name the name is all that follows the comma after the attributes.
            e.name = line.sliced(title_at);
        }
        // pick(3) stands first so that the hidden entry uses up a draw too; the sequence for a
        // seed then does not depend on bom or header.
        if (pick(3) == 0 && !(k == 0 && first_entry_hidden))
            line.prepend(u'\t');
        // The URL lines of the hidden entry still count, so their records have a url and null in
        // the other fields.
        if (k == 0 && first_entry_hidden)
            e = Expected();
        t += line + nl;
        if (pick(4) == 0)
            t += QStringLiteral("#EXTGRP:") + groups[pick(groups.size())] + nl;
        if (pick(4) == 0)
            t += QStringLiteral("#EXTVLCOPT:http-user-agent=Mozilla/5.0 (X11; Linux x86_64)") + nl;
        if (pick(6) == 0)
            t += nl;
        const int urls = pick(20) == 0 ? 2 : 1;
        // The URL lines of one entry share its attributes but draw their kind separately. Two
        // default URLs are identical and expect two equal records; two rtmp URLs leave the entry
        // without a record.
        for (int u = 0; u < urls; ++u) {
            QString url;
            switch (pick(8)) {
            case 0:
                url = QStringLiteral("rtmp://live.example.net/app/%1").arg(k);
                break; // not a stream line the parser takes
            case 1:
                url = QStringLiteral("http://cdn.example.net/hls/%1/index.m3u8|User-Agent="
                                     "Mozilla/5.0&Referer=http://example.net/")
                          .arg(k);
                break;
            case 2:
                url = QStringLiteral("https://secure.example.net:8443/live/%1/playlist.m3u8?"
                                     "token=ab12cd34")
                          .arg(k);
                break;
            default:
                url = QStringLiteral("http://stream.example.net:8080/live/user123/pass456/%1.ts")
                          .arg(10000 + k);
            }
            // The indent goes into the text only; the record has the bare URL.
            t += (pick(5) == 0 ? QStringLiteral("  ") : QString()) + url + nl;
            if (url.startsWith(u"http")) {
                Expected r = e;
                r.url = url;
                pl.records.push_back(r);
            }
        }
    }
    return pl;
}

} // namespace playlist_gen
