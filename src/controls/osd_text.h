#pragma once
// Breaking an on-screen message into lines that fit the picture it is drawn on. libmpv draws
// its messages on one line, breaking only at spaces, so a long path runs off the picture.

#include <QSize>
#include <QString>

// `text` with line breaks put in so that every line fits a picture of `picture` pixels, as
// libmpv draws messages (sans-serif at 55 of its scaled pixels, 720 to the picture's height,
// 25 of them in from each side). Lines break after a space or a path separator where they
// can, else between characters. Only breaks are added: without them the text is unchanged.
// An empty picture leaves the text as it is.
QString fit_osd_text(const QString& text, const QSize& picture);
