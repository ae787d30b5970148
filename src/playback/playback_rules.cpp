/*
 * Turns names, times and player values into plain text, and picks the row that a channel step
 * lands on. Recording names combine a cleaned stem with a timestamp, while the filter and
 * deinterlace tests share render, so both read a value the same way. No playback state is touched,
 * but is_same_file depends on the file system and record_timestamp on the local time zone.
 */
#include "playback/playback_rules.h"

#include "base/debug.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace playback {

QString play_name(const QString& channel_name, const QString& url) {
    return channel_name.isEmpty() ? redact(url) : channel_name;
}

QString sanitize_filename(const QString& name) {
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]+"));
    // " News / HD " becomes "_News_HD_" and then "News_HD"; a name without a single permitted
    // character shrinks to nothing and takes the fixed stem.
    QString stem = name;
    stem.replace(unsafe, QStringLiteral("_"));
    qsizetype begin = 0;
    qsizetype end = stem.size();
    while (begin < end && stem.at(begin) == QLatin1Char('_'))
        ++begin;
    while (end > begin && stem.at(end - 1) == QLatin1Char('_'))
        --end;
    stem = stem.mid(begin, end - begin);
    if (stem.isEmpty())
        stem = QStringLiteral("channel");
    return stem.left(80);
}

QString record_timestamp(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    const auto us = duration_cast<microseconds>(when.time_since_epoch()).count();
    const qint64 ms = us / 1000;
    // QDateTime holds only milliseconds, so the six digits come from the raw count. Adding a
    // million before the second remainder keeps them within 0 to 999999 for a negative count too.
    const auto micro = static_cast<int>(((us % 1000000) + 1000000) % 1000000);
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms);
    return local.toString(QStringLiteral("yyyyMMdd_HHmmss_")) +
           QStringLiteral("%1").arg(micro, 6, 10, QLatin1Char('0'));
}

QString record_file_name(const QString& name, std::chrono::system_clock::time_point when) {
    return record_file_name_for_stem(sanitize_filename(name), when);
}

QString record_file_name_for_stem(const QString& stem, std::chrono::system_clock::time_point when) {
    const QString stamp = record_timestamp(when);
    return stem + QLatin1Char('_') + stamp + QStringLiteral(".ts");
}

namespace {

// Calls itself for nested maps and lists. A QVariantMap iterates in key order, so equal maps give
// equal text: name "yadif" with enabled true reads {enabled=true, name=yadif}.
QString render(const QVariant& value) {
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        QStringList parts;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            parts << it.key() + QLatin1Char('=') + render(it.value());
        return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    if (value.typeId() == QMetaType::QVariantList) {
        QStringList parts;
        for (const QVariant& v : value.toList())
            parts << render(v);
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return value.toString();
}

} // namespace

QStringList filter_entry_texts(const std::optional<QVariant>& value) {
    if (!value || !value->isValid() || value->isNull())
        return {};
    QStringList entries;
    if (value->typeId() == QMetaType::QVariantList) {
        for (const QVariant& v : value->toList())
            entries << render(v);
        return entries;
    }
    if (value->typeId() == QMetaType::QString) {
        for (const QString& piece : value->toString().split(QLatin1Char(','))) {
            // Blank pieces are dropped: "a, ,b" gives two entries.
            const QString trimmed = piece.trimmed();
            if (!trimmed.isEmpty())
                entries << trimmed;
        }
        return entries;
    }
    return {render(*value)};
}

bool deinterlace_value_on(const std::optional<QVariant>& value) {
    if (!value || !value->isValid())
        return false;
    // Comparing texts lets a bool true, a number 1 and the word "Yes" pass the same test.
    const QString text = render(*value).toLower();
    return text == QLatin1String("yes") || text == QLatin1String("on") ||
           text == QLatin1String("true") || text == QLatin1String("1");
}

bool is_same_file(const std::optional<QString>& url, const QString& offline_path) {
    if (!url || url->isEmpty() || offline_path.isEmpty())
        return false;
    const QString a = QFileInfo(*url).canonicalFilePath();
    const QString b = QFileInfo(offline_path).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist; without the first test two
    // missing files would count as the same.
    return !a.isEmpty() && a == b;
}

std::optional<int> channel_step_target(int count, int current, int step,
                                       const std::function<bool(int)>& holds_stream) {
    if (count <= 0 || step == 0)
        return std::nullopt;
    step = step > 0 ? 1 : -1;
    // In a list of 5, Next from row 4 reaches 5 and wraps to 0; from -1, Next starts at 0 and
    // Previous at 4.
    int row = current + step;
    if (row < 0 || row >= count)
        row = step > 0 ? 0 : count - 1;
    // The bound ends the walk when no row holds a stream. From a valid row the last one tried is
    // that row itself, so a lone playable channel is found again.
    for (int seen = 0; seen < count; ++seen) {
        if (holds_stream(row))
            return row;
        // Adding count keeps the remainder from going negative: one step back from row 0 of 5 is
        // (0 - 1 + 5) % 5 = 4.
        row = (row + step + count) % count;
    }
    return std::nullopt;
}

} // namespace playback
