#pragma once
// What the window has learnt, this run, of where streams belong, and the one lookup that may be
// running for a play that waits on it.

#include "library/load_gate.h"
#include "library/stream_placement.h"
#include "workers/worker_retirer.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>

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

    // What the players judge the entries they expand by: a copy of the lock's inputs and of
    // what was learnt, taken again when they change (`learnt` counts the answers merged).
    std::shared_ptr<placement::LoadGate> gate = std::make_shared<placement::LoadGate>();
    bool gate_active = false;
    std::string gate_inputs; // the PIN, the names and the accounts it was taken for
    quint64 learnt = 0;
    quint64 gate_learnt = 0;
    // The protected rows of the saved playlists' copies, read on a worker for `rows_for` (the
    // copies' name and the protected names); none until read.
    std::optional<QSet<QString>> rows;
    QString rows_for;
    XtreamRequestThread* rows_worker = nullptr;
    RequestSerial rows_serial;
};
