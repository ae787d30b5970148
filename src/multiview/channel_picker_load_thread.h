#pragma once
// One background load of the channel picker: a playlist file or URL, or an Xtream account's live
// categories or the live streams of one category. It runs once, reports at most one signal and
// none once cancelled. Its inputs are copies taken on the GUI thread; it reads nothing else.

#include "playlists/m3u_parser.h"
#include "workers/json_fetchers.h"
#include "xtream/xtream_api.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QThread>
#include <atomic>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

namespace channel_picker {

// How the Xtream loads reach the account's server and address its streams, as the catalogue
// does: the account's User-Agent (the fixed client identity when empty) and proxy, and the
// window's live extension.
struct XtreamRoad {
    QString user_agent;
    std::optional<std::map<QString, QString>> proxies;
    QString live_extension;
    http::DownloadPolicy download = xtream::XTREAM_API_DOWNLOAD; // tests shorten its deadline
};

} // namespace channel_picker

class ChannelPickerLoadThread : public QThread {
    Q_OBJECT
public:
    // `account` none or empty is kept as an empty record; `category_id` null is none.
    ChannelPickerLoadThread(const QString& load_type, const QString& source = QString(),
                            const nlohmann::ordered_json& account = nullptr,
                            const nlohmann::ordered_json& category_id = nullptr,
                            const channel_picker::XtreamRoad& road = {});

    // Returns at once; a request in progress runs to its end, and then nothing is emitted.
    void cancel() { _cancelled = true; }

    const QString load_type;
    const QString source;
    const nlohmann::ordered_json account;
    const nlohmann::ordered_json category_id;
    const channel_picker::XtreamRoad road;
    std::atomic<bool> _cancelled{false};

signals:
    void finished_loading(const QList<Channel>& channels);
    // `problem`: the kind of an unusable server reply ("XtreamNotData", ...), the name the
    // window's Xtream workers give it; empty for every other failure.
    void error_occurred(const QString& error, const QString& problem);
    void categories_loaded(const nlohmann::ordered_json& categories);

protected:
    void run() override;

private:
    void _load_m3u_file();
    void _load_m3u_url();
    void _load_xtream_categories();
    void _load_xtream_streams();
};

namespace channel_picker {

// The account's server without trailing slashes, its user name and password ("" when absent).
struct AccountParts {
    QString server;
    QString username;
    QString password;
};
AccountParts account_parts(const nlohmann::ordered_json& account);

// A `get_live_streams` answer -> Channel records in answer order: url = the live stream address
// the catalogue plays (xtream::build_stream_url with the row's extension, else
// `live_extension`); name "Unknown" when absent; logo "" when absent; category "". Rows without
// a stream id are left out. Throws std::runtime_error when the answer is not a list of records.
// `cancelled` is tested before every row; once it is set the rows so far come back.
QList<Channel> stream_channels(const nlohmann::ordered_json& answer, const AccountParts& account,
                               const QString& live_extension, const std::atomic<bool>& cancelled);

} // namespace channel_picker
