#pragma once
// Media files made with ffmpeg at test time, once per build tree (tests/generated/media).

#include <QString>
#include <QStringList>

namespace test_media {

// 5 s of MPEG-TS: a moving test pattern (320x240, 25 fps, MPEG-2) and two audio tracks
// (440 Hz "eng", 880 Hz "deu").
QString mpegts();
// 5 s of Matroska: the same video, two audio tracks ("eng" titled "English Stereo", "fra"
// titled "Commentaire") and one subtitle track ("eng").
QString matroska();
// A file made once by running ffmpeg with `args`, output path appended. Its name is `name`
// with a digest of `args` before the extension, so other arguments make another file.
QString make(const QString& name, const QStringList& args);
// Video packets that ffprobe reads from `path`; -1 when it cannot read the file.
int video_packets(const QString& path);
// Makes ALSA's default device its null device for this process and the programs it starts (a
// configuration written in `dir`): several players opening the default output at once with no
// sound server can otherwise crash libmpv in its fallback outputs.
void use_null_alsa_default(const QString& dir);

} // namespace test_media
