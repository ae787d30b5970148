/*
 * Finds causes by searching libmpv's English message texts for fixed phrases, ignoring case except
 * in the HTTP pattern. Text without a known phrase gives Unknown, which the merge lets a later
 * cause replace.
 */
#include "video/stream_failure.h"

#include <QRegularExpression>

StreamFailure stream_failure_from_log(const QString& message) {
    static const QRegularExpression http_error(QStringLiteral("HTTP error (\\d{3})"));
    // The first match counts: "HTTP error 404 Not Found" gives HttpStatus with 404, while fewer
    // than three digits match nothing.
    const QRegularExpressionMatch match = http_error.match(message);
    if (match.hasMatch())
        return {StreamFailureKind::HttpStatus, match.captured(1).toInt()};
    if (message.contains(QLatin1String("Connection refused"), Qt::CaseInsensitive))
        return {StreamFailureKind::Refused, 0};
    if (message.contains(QLatin1String("Failed to resolve hostname"), Qt::CaseInsensitive) ||
        message.contains(QLatin1String("Name or service not known"), Qt::CaseInsensitive) ||
        message.contains(QLatin1String("Temporary failure in name resolution"),
                         Qt::CaseInsensitive))
        return {StreamFailureKind::UnknownHost, 0};
    if (message.contains(QLatin1String("Failed to recognize file format"), Qt::CaseInsensitive))
        return {StreamFailureKind::NotMedia, 0};
    return {};
}

StreamFailure stream_failure_from_file_error(const QString& file_error) {
    if (file_error.contains(QLatin1String("unrecognized file format"), Qt::CaseInsensitive) ||
        file_error.contains(QLatin1String("no audio or video data"), Qt::CaseInsensitive))
        return {StreamFailureKind::NotMedia, 0};
    return {};
}

StreamFailure merge_stream_failure(const StreamFailure& kept, const StreamFailure& next) {
    // Only the kind decides: a kept HttpStatus 404 outlasts a later NotMedia, and two Unknowns
    // stay Unknown.
    if (kept.kind != StreamFailureKind::Unknown)
        return kept;
    return next;
}
