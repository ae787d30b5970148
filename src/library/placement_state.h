#pragma once
// What the window has learnt, this run, of where streams belong, and the one lookup that may be
// running for a play that waits on it.

#include "library/stream_placement.h"
#include "workers/worker_retirer.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class XtreamRequestThread;

// One lookup a play waits on: an account's kind (`xtream`), or the saved playlists' copies at
// `paths` for the address `url`.
struct PlacementLookup {
    QString key;
    placement::XtreamLookup xtream;
    QString url;
    QStringList paths;
};

struct PlacementState {
    // Per account and kind (placement::kind_key).
    QHash<QString, placement::KindPlacement> xtream;
    // Per address (placement::address_key): the groups it has in the saved playlists' copies,
    // as learnt from the copies `playlist_copies` names (each saved playlist's source, its
    // copy's size and time). A playlist added, changed, removed, loaded or reloaded, or a copy
    // cleared, changes that name, and what was learnt goes.
    QHash<QString, QStringList> playlist_groups;
    QString playlist_copies;
    // Per playlist lookup (its key): the copies it read.
    QHash<QString, QString> asked_copies;
    // Lookups that failed, held only for the retry of the play that waited on them.
    QSet<QString> failed;

    XtreamRequestThread* worker = nullptr;
    QString worker_key; // what the running lookup is for
    RequestSerial serial;
    std::function<void()> waiting; // the play to retry once the lookup ends
    WorkerRetirer retirer;
};
