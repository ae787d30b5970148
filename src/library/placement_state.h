#pragma once
// What the window has learnt, this run, of where streams belong, the copy of it the players
// judge by, and the lookups that may be running for the plays that wait on them.

#include "library/load_gate.h"
#include "library/lock_judge.h"
#include "workers/worker_retirer.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class MPVWidget;
class XtreamRequestThread;

struct PlacementState {
    // Per account and kind (placement::kind_key).
    QHash<QString, placement::KindPlacement> xtream;
    // Lookups that failed (placement::lookup_key), held only for the retry of the play that
    // waited on them.
    QSet<QString> failed;

    // The lookups running, by what each is for (placement::lookup_key: an account kind's list,
    // or a series of it): a lookup's answer counts while its number is the one held here.
    struct Lookup {
        XtreamRequestThread* worker = nullptr;
        quint64 number = 0;
    };
    QHash<QString, Lookup> lookups;
    RequestSerial serial;
    // The plays to run again once a lookup or the rows are in, by the place that waits (a
    // player's play, an entry it expanded, a grid's restore), in the order they came.
    std::vector<std::pair<QString, std::function<void()>>> waiting;
    WorkerRetirer retirer;

    // What the players judge the entries they expand by, and every road its streams: a copy of
    // the lock's inputs and of what was learnt, taken again when they change (`learnt` counts
    // the answers merged).
    std::shared_ptr<placement::LoadGate> gate = std::make_shared<placement::LoadGate>();
    bool gate_active = false;
    std::string gate_inputs; // the PIN, the names and the accounts it was taken for
    quint64 learnt = 0;
    quint64 gate_learnt = 0;
    // Every row of the saved playlists' copies, read on a worker for `rows_for` (the copies'
    // name, none before the first reading: no saved playlist is a name too); none until read.
    std::shared_ptr<const placement::RowIndex> rows;
    std::optional<QString> rows_for;
    XtreamRequestThread* rows_worker = nullptr;
    RequestSerial rows_serial;
    // The records stored under a protected category, as (address, category).
    std::vector<std::pair<std::string, std::string>> stored_records;
    std::shared_ptr<const placement::RowIndex> stored;
    // The series of episodes played from their series page this run (address -> series id),
    // and every series an episode's address is known with (stored records too), as (address,
    // series id) and as the judge reads them.
    std::vector<std::pair<std::string, std::string>> noted_series;
    // The series noted for `url`, "" for none.
    std::string noted_series_of(const std::string& url) const {
        for (const auto& [noted, series] : noted_series)
            if (noted == url)
                return series;
        return {};
    }
    std::vector<std::pair<std::string, std::string>> episode_records;
    std::shared_ptr<const QHash<QString, QStringList>> episode_series;

    // Per player: the play the PIN was given for.
    QHash<const MPVWidget*, std::shared_ptr<placement::PlayUnlock>> unlocks;
    // What a prompt at start-up is for ("Last stream: ..."), put before its question.
    QString prompt_for;
    // How often each player's place moved on: a play waits on a lookup for the place as it
    // was, and is dropped once it moved on.
    QHash<const MPVWidget*, quint64> place_moves;
};
