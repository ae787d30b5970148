/*
 * Lets the user pick one channel from the open playlist, a saved playlist or an Xtream account,
 * and reports it by a signal. Choosing a source fills current_channels, at once for the open
 * playlist and through a loader thread for the others; an Xtream account first loads its
 * categories, then the streams of the one chosen. _populate_tree draws the rows from
 * current_channels, and each channel row holds an index into that list, so the tree must be
 * rebuilt whenever the list changes. _loading blocks a second load, and _load_generation discards
 * replies from loaders that were given up.
 */
#include "multiview/channel_picker_dialog.h"

#include "base/debug.h"
#include "base/json_text.h"
#include "base/pysem.h"
#include "base/window_text.h"
#include "multiview/channel_picker_host.h"
#include "multiview/channel_picker_load_thread.h"
#include "screen_fit/fitter.h"
#include "theme/theme.h"
#include "workers/worker.h"
#include "xtream/xtream_api.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

using Json = nlohmann::ordered_json;

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// The pattern is taken by value because replace changes it in place. "Playlist: {name}" with
// "News" gives "Playlist: News".
QString with_name(QString pattern, const QString& name) {
    return pattern.replace(QStringLiteral("{name}"), name);
}

QString with_count(QString pattern, qsizetype count) {
    return pattern.replace(QStringLiteral("%d"), QString::number(count));
}

// Tree and category rows: the raw category name of a group row, and whether it is locked.
constexpr int CategoryRole = Qt::UserRole + 1;
// Both roles lie beside Qt::UserRole, which holds the channel index on a channel row. Group rows
// leave Qt::UserRole unset, and _row_channel tells the two kinds apart by that.
constexpr int LockedRole = Qt::UserRole + 2;

const QString LOCK_MARK = QStringLiteral("🔒 ");

QString protected_tip(const QString& name) {
    return with_name(WindowText::tr("{name} (Protected)"), name);
}

} // namespace

// A null name is stored as an invalid QVariant, so "no name", as for the open playlist, stays
// distinct from an empty name. source_pair reverses this and gives nothing for data that is not a
// list of two.
QVariant ChannelPickerDialog::source_data(const QString& type, const QString& name) {
    return QVariantList{type, name.isNull() ? QVariant() : QVariant(name)};
}

std::optional<std::pair<QString, QString>> ChannelPickerDialog::source_pair(const QVariant& data) {
    const QVariantList pair = data.toList();
    if (pair.size() != 2)
        return std::nullopt;
    return std::make_pair(pair[0].toString(), pair[1].isValid() ? pair[1].toString() : QString());
}

// Shared by all loads. The signal and the slot must take the same Arg, which ties each kind of
// reply to its handler at compile time. The connections are made before the thread starts, so no
// reply can be missed.
template <typename Arg>
void ChannelPickerDialog::_start_load(ChannelPickerLoadThread* thread,
                                      void (ChannelPickerLoadThread::*result)(Arg),
                                      void (ChannelPickerDialog::*on_result)(Arg)) {
    // Each load takes the next number and its handlers remember it. If load 4 is given up and the
    // counter moves to 5, a reply from 4 that is already queued no longer matches and is dropped.
    const int generation = ++_load_generation;
    connect(
        thread, result, this,
        [this, generation, on_result](Arg value) {
            if (generation == _load_generation)
                (this->*on_result)(value);
        },
        Qt::QueuedConnection);
    // Errors pass the same generation test, so a loader that was given up cannot overwrite the
    // status line or clear the busy flag of a newer load.
    connect(
        thread, &ChannelPickerLoadThread::error_occurred, this,
        [this, generation](const QString& error, const QString& problem) {
            if (generation == _load_generation)
                _on_load_error(error, problem);
        },
        Qt::QueuedConnection);
    _load_thread = thread;
    start_watched(thread);
}

// The constructor builds the widgets and lists the sources but loads nothing; the first load waits
// for the timer at the end. The category row stays hidden until an Xtream account's categories
// have arrived.
ChannelPickerDialog::ChannelPickerDialog(ChannelPickerHost& host, QWidget* parent)
    : QDialog(parent), host(host) {
    setWindowTitle(tr("Select Channel"));
    setMinimumSize(500, 600);
    resize(550, 650);

    auto* layout = new QVBoxLayout(this);

    header =
        new QLabel(QStringLiteral("<b>") + tr("Select a channel") + QStringLiteral("</b>"), this);
    layout->addWidget(header);

    auto* source_row = new QHBoxLayout();
    source_row->addWidget(new QLabel(tr("Source:"), this));
    source_combo = new QComboBox(this);
    connect(source_combo, &QComboBox::currentIndexChanged, this,
            &ChannelPickerDialog::_on_source_changed);
    source_row->addWidget(source_combo, 1);
    layout->addLayout(source_row);

    category_layout = new QHBoxLayout();
    category_label = new QLabel(tr("Category:"), this);
    category_combo = new QComboBox(this);
    connect(category_combo, &QComboBox::currentIndexChanged, this,
            &ChannelPickerDialog::_on_category_changed);
    category_layout->addWidget(category_label);
    category_layout->addWidget(category_combo, 1);
    layout->addLayout(category_layout);
    category_label->hide();
    category_combo->hide();

    auto* search_row = new QHBoxLayout();
    search_row->addWidget(new QLabel(tr("Search:"), this));
    search_input = new QLineEdit(this);
    search_input->setPlaceholderText(tr("Type to filter channels..."));
    connect(search_input, &QLineEdit::textChanged, this, &ChannelPickerDialog::_filter_channels);
    search_row->addWidget(search_input);
    layout->addLayout(search_row);

    status_label = new QLabel(QStringLiteral(""), this);
    status_label->setProperty(theme::HINT_PROPERTY, true);
    status_label->setStyleSheet(QStringLiteral("font-style: italic;"));
    layout->addWidget(status_label);

    tree = new QTreeWidget(this);
    tree->setColumnCount(1);
    tree->setHeaderHidden(true);
    tree->setIndentation(20);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows keep the order in which _populate_tree adds them.
    tree->setSortingEnabled(false);
    connect(tree, &QTreeWidget::itemDoubleClicked, this,
            &ChannelPickerDialog::_on_item_double_clicked);
    connect(tree, &QTreeWidget::itemSelectionChanged, this,
            &ChannelPickerDialog::_on_selection_changed);
    // Opening a locked group asks for its PIN once the view has finished expanding it.
    connect(tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        // The name is carried into the delayed call instead of the item, because
        // _open_locked_category rebuilds the tree and that deletes the row.
        const QString name = _locked_group(item);
        if (!name.isEmpty())
            QTimer::singleShot(0, this, [this, name] { _open_locked_category(name); });
    });
    layout->addWidget(tree);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    select_btn = new QPushButton(tr("Select"), this);
    // Enabled only by _on_selection_changed, once a channel row is selected.
    select_btn->setEnabled(false);
    connect(select_btn, &QPushButton::clicked, this, &ChannelPickerDialog::_on_select);
    cancel_btn = new QPushButton(tr("Cancel"), this);
    connect(cancel_btn, &QPushButton::clicked, this, &ChannelPickerDialog::reject);
    buttons->addWidget(cancel_btn);
    buttons->addWidget(select_btn);
    layout->addLayout(buttons);

    _create_loading_overlay();
    _populate_sources();
    screen_fit::fit_window(this);

    // The first load runs inside the opener's modal loop, with the dialog on screen.
    QTimer::singleShot(50, this, &ChannelPickerDialog::_load_initial_source);
}

// Covers a dialog destroyed while it still holds a loader. The number is raised so that nothing
// still queued is accepted, and the thread object is handed on instead of being deleted here,
// since deleting a running QThread ends the program.
ChannelPickerDialog::~ChannelPickerDialog() {
    if (_load_thread) {
        ++_load_generation;
        _load_retirer.retire(_load_thread.data(), this);
    }
}

// ---- Loading overlay ----

void ChannelPickerDialog::_create_loading_overlay() {
    // The overlay is a child of the dialog but outside its layout, so it can cover the other
    // widgets. Its geometry is therefore set by hand, in _show_loading and resizeEvent.
    loading_overlay = new QWidget(this);
    loading_overlay->setStyleSheet(QStringLiteral("QWidget {\n"
                                                  "    background-color: rgba(0, 0, 0, 150);\n"
                                                  "}"));
    loading_overlay->hide();
    auto* layout = new QVBoxLayout(loading_overlay);
    layout->setAlignment(Qt::AlignCenter);
    loading_label = new QLabel(tr("Loading..."), loading_overlay);
    loading_label->setStyleSheet(QStringLiteral("QLabel {\n"
                                                "    color: white;\n"
                                                "    font-size: 16px;\n"
                                                "    font-weight: bold;\n"
                                                "    background-color: rgba(50, 50, 50, 200);\n"
                                                "    padding: 20px 40px;\n"
                                                "    border-radius: 10px;\n"
                                                "}"));
    loading_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(loading_label);
}

// An empty message shows the general loading text. The Cancel button is left enabled, so a load
// can be given up while it runs.
void ChannelPickerDialog::_show_loading(const QString& message) {
    loading_label->setText(message.isEmpty() ? tr("Loading...") : message);
    loading_overlay->setGeometry(rect());
    loading_overlay->raise();
    loading_overlay->show();
    // The controls are disabled before the events are processed below; otherwise a waiting click
    // or key press could change the source, category or filter in the middle of starting a load.
    source_combo->setEnabled(false);
    category_combo->setEnabled(false);
    search_input->setEnabled(false);
    tree->setEnabled(false);
    select_btn->setEnabled(false);
    // Lets the overlay paint before the caller's work starts.
    QCoreApplication::processEvents();
}

// The Select button is not enabled again here, because a finished load does not mean that a
// channel is selected; _on_selection_changed decides that.
void ChannelPickerDialog::_hide_loading() {
    loading_overlay->hide();
    source_combo->setEnabled(true);
    category_combo->setEnabled(true);
    search_input->setEnabled(true);
    tree->setEnabled(true);
}

void ChannelPickerDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (loading_overlay)
        loading_overlay->setGeometry(rect());
}

// ---- Sources ----

void ChannelPickerDialog::_populate_sources() {
    // The first item added to an empty combo box becomes current and emits currentIndexChanged.
    // Blocked, it cannot start a load while the list is still being filled.
    const QSignalBlocker blocker(source_combo);
    source_combo->clear();
    const QString open_name = host._open_playlist_name();
    const std::vector<Channel>* open = host._open_playlist_channels(open_name);
    // An open playlist without channels is not offered.
    if (open && !open->empty()) {
        QString name = open_name;
        // The substitute is for display only. The entry stores no name, and _on_source_changed
        // asks the host again which playlist is open when it loads.
        if (name.isEmpty())
            name = tr("Current Playlist");
        source_combo->addItem(with_name(tr("Current: {name}"), name),
                              source_data(QStringLiteral("current"), QString()));
    }
    const Json playlists = host._get_config_dict("savedPlaylists");
    QStringList names;
    if (playlists.is_object())
        for (const auto& [key, value] : playlists.items())
            names << qs(key);
    std::sort(names.begin(), names.end(), py_less);
    for (const QString& name : names)
        source_combo->addItem(with_name(tr("Playlist: {name}"), name),
                              source_data(QStringLiteral("playlist"), name));
    const Json accounts = host._get_xtream_accounts();
    if (accounts.is_array())
        for (const Json& account : accounts) {
            QString key = json_text(account, "name");
            QString shown = key;
            if (key.isEmpty())
                key = shown = json_text(account, "server");
            if (key.isEmpty()) {
                key = QStringLiteral("Account");
                shown = tr("Account");
            }
            source_combo->addItem(with_name(tr("Xtream API: {name}"), shown),
                                  source_data(QStringLiteral("xtream"), key));
        }
    status_label->setText(source_combo->count() > 0 ? tr("Select a source to load channels...")
                                                    : tr("No playlists or accounts configured."));
}

// Returns to the source saved by _save_last_source if it is still listed, else takes the first.
// With no sources at all, the message from _populate_sources stays.
void ChannelPickerDialog::_load_initial_source() {
    if (source_combo->count() == 0)
        return;
    const Json last = host._get_config_dict("channelPickerLastSource");
    if (!last.empty()) {
        const Json type = last.contains("type") ? last["type"] : Json();
        const Json name = last.contains("name") ? last["name"] : Json();
        for (int i = 0; i < source_combo->count(); ++i) {
            const auto pair = source_pair(source_combo->itemData(i));
            if (!pair || !type.is_string() || pair->first != qs(type.get<std::string>()))
                continue;
            // A null saved name matches only an entry without a name, and a string only an entry
            // with exactly that name. A saved name of any other type matches nothing.
            const bool same_name = name.is_null() ? pair->second.isNull()
                                                  : name.is_string() && !pair->second.isNull() &&
                                                        pair->second == qs(name.get<std::string>());
            if (!same_name)
                continue;
            // Selecting may already start the load; the busy flag keeps the call below from
            // starting it twice.
            source_combo->setCurrentIndex(i);
            // Called directly as well, because setCurrentIndex emits nothing when row i is already
            // current, as row 0 is after the list is filled.
            _on_source_changed(i);
            // Setting this after the load has started is still in time: the categories arrive
            // through a queued connection, so _on_categories_loaded cannot run before control
            // returns to the event loop.
            if (pair->first == QLatin1String("xtream"))
                _pending_category_id = last.contains("category_id") ? last["category_id"] : Json();
            return;
        }
    }
    // Row 0 is already current and its signal was blocked during filling, so the load has to be
    // started by hand.
    _on_source_changed(0);
}

// The index is only tested for being negative; the source itself is read from the combo box. A
// direct caller must therefore make the wanted row current first.
void ChannelPickerDialog::_on_source_changed(int index) {
    if (index < 0 || _loading)
        return;
    const auto pair = source_pair(source_combo->currentData());
    if (!pair)
        return;
    // Set before anything below can process events. Each path has to clear it again: at once when
    // no loader starts, otherwise in the handler of the reply or the error.
    _loading = true;
    const auto& [type, name] = *pair;
    current_source_type = type;
    // Emptied before the search field, since clearing a field with text in it calls
    // _filter_channels, which would otherwise draw the old source's channels again.
    current_channels.clear();
    tree->clear();
    search_input->clear();
    category_label->hide();
    category_combo->hide();
    if (type == QLatin1String("current")) {
        _show_loading(tr("Loading channels..."));
        // The host's channels are copied, so the indexes stored in the rows refer to a list that
        // only this dialog changes.
        if (const std::vector<Channel>* channels =
                host._open_playlist_channels(host._open_playlist_name()))
            current_channels = QList<Channel>(channels->begin(), channels->end());
        _populate_tree();
        status_label->setText(with_count(tr("%d channels"), current_channels.size()));
        _hide_loading();
        _loading = false;
    } else if (type == QLatin1String("playlist")) {
        _load_m3u_playlist(name);
    } else if (type == QLatin1String("xtream")) {
        _load_xtream_categories(name);
    } else {
        _loading = false;
    }
}

// The two early exits clear _loading themselves, because no loader was started whose reply would
// do it. They come before _show_loading, so there is no overlay to take down.
void ChannelPickerDialog::_load_m3u_playlist(const QString& playlist_name) {
    const Json playlists = host._get_config_dict("savedPlaylists");
    const std::string key = playlist_name.toStdString();
    if (!playlists.is_object() || !playlists.contains(key) || !py_truth(playlists[key])) {
        status_label->setText(tr("Playlist not found."));
        _loading = false;
        return;
    }
    const QString source = host._playlist_entry_source(playlists[key]);
    if (source.isEmpty()) {
        status_label->setText(tr("No source URL for playlist."));
        _loading = false;
        return;
    }
    _show_loading(tr("Loading playlist:") + QLatin1Char('\n') + playlist_name);
    // Whatever exists on disk is read as a file and everything else is treated as a URL. A path
    // whose file has gone therefore takes the URL route.
    const bool is_file = QFileInfo::exists(source);
    auto* thread = new ChannelPickerLoadThread(
        is_file ? QStringLiteral("m3u_file") : QStringLiteral("m3u_url"), source);
    _start_load(thread, &ChannelPickerLoadThread::finished_loading,
                &ChannelPickerDialog::_on_channels_loaded);
}

// Takes the reply of a saved playlist, file or URL; the streams of an Xtream category go to
// _on_xtream_streams_loaded instead.
void ChannelPickerDialog::_on_channels_loaded(const QList<Channel>& channels) {
    current_channels = channels;
    _populate_tree();
    status_label->setText(with_count(tr("%d channels"), channels.size()));
    _hide_loading();
    _loading = false;
    _release_load();
}

void ChannelPickerDialog::_on_load_error(const QString& error, const QString& problem) {
    // A reply that cannot be used is told as the window tells it; the reader's own text is for
    // the debug line.
    const std::optional<xtream::ReplyProblem> unusable = xtream::reply_problem_of_kind(problem);
    // A known reply problem is shown in translated words, any other error as its own text passed
    // through redact.
    status_label->setText(
        tr("Error:") + QLatin1Char(' ') +
        (unusable ? WindowText::tr(xtream::reply_problem_words(*unusable)) : redact(error)));
    debug_print(QStringLiteral("[ChannelPicker] Load error: ") + error);
    // The same closing steps as after a good reply, so the user can choose another source after a
    // failure.
    _hide_loading();
    _loading = false;
    _release_load();
}

// ---- Loader ----

void ChannelPickerDialog::_release_load() {
    // Used once a reply or error has been taken. The generation stays as it is, since this load
    // has nothing left to reject and the next one raises the number itself.
    if (_load_thread)
        _load_retirer.retire(_load_thread.data(), this);
    _load_thread = nullptr;
}

// Gives up a load that may still be running, when the dialog is rejected or closed. Without a
// loader it does nothing, so calling it twice does no harm.
void ChannelPickerDialog::_cleanup_thread() {
    if (!_load_thread)
        return;
    ChannelPickerLoadThread* thread = _load_thread.data();
    ++_load_generation; // nothing it still emits is taken
    thread->cancel();
    // Waits at most two seconds for the loader to notice the cancel. One that is stuck longer is
    // handed to the retirer while still running, so closing is not held up further.
    if (thread->isRunning())
        thread->wait(2000);
    _load_thread = nullptr;
    // Freed once its thread has ended, never while it runs.
    _load_retirer.retire(thread, this);
}

void ChannelPickerDialog::reject() {
    _cleanup_thread();
    QDialog::reject();
}

// QDialog::closeEvent calls reject on a visible dialog, which leads to _cleanup_thread again; by
// then _load_thread is null and the second call returns at once.
void ChannelPickerDialog::closeEvent(QCloseEvent* event) {
    _cleanup_thread();
    QDialog::closeEvent(event);
}

// ---- Xtream categories and streams ----

void ChannelPickerDialog::_load_xtream_categories(const QString& account_name) {
    const Json accounts = host._get_xtream_accounts();
    // A default Json value is null, which stands for "not found" in the tests below.
    Json account;
    if (accounts.is_array()) {
        // Names are searched through all accounts before any server is compared. If one account is
        // named "tv.example" and a nameless one has that server, the named account is taken,
        // wherever it stands in the list.
        for (const Json& a : accounts)
            if (a.is_object() && json_text(a, "name") == account_name) {
                account = a;
                break;
            }
        // An account without a name is listed under its server.
        if (account.is_null())
            for (const Json& a : accounts)
                if (a.is_object() && json_text(a, "name").isEmpty() &&
                    json_text(a, "server") == account_name) {
                    account = a;
                    break;
                }
    }
    if (account.is_null()) {
        status_label->setText(tr("Account not found."));
        _loading = false;
        return;
    }
    // Stored before the loader is created, because _xtream_road reads it from the member, and kept
    // for the stream loads that follow when a category is chosen.
    xtream_account = account;
    const auto parts = channel_picker::account_parts(account);
    // Server, user name and password are all required; if one is empty, no request is started.
    if (parts.server.isEmpty() || parts.username.isEmpty() || parts.password.isEmpty()) {
        status_label->setText(tr("Invalid account credentials."));
        _loading = false;
        return;
    }
    _show_loading(tr("Loading categories:") + QLatin1Char('\n') + account_name);
    auto* thread = new ChannelPickerLoadThread(QStringLiteral("xtream_categories"), QString(),
                                               xtream_account, nullptr, _xtream_road());
    _start_load(thread, &ChannelPickerLoadThread::categories_loaded,
                &ChannelPickerDialog::_on_categories_loaded);
}

// Put together anew for each Xtream load from what the host says at that moment, so a changed
// setting applies from the next load on. Needs xtream_account to be set.
channel_picker::XtreamRoad ChannelPickerDialog::_xtream_road() const {
    return {host._entry_user_agent(xtream_account), host._entry_proxies(xtream_account),
            host._xtream_live_extension()};
}

void ChannelPickerDialog::_on_categories_loaded(const Json& categories) {
    // A reply that is not an array counts as an empty list, leaving just the prompt row in the
    // combo box.
    xtream_categories = categories.is_array() ? categories : Json::array();
    category_label->show();
    category_combo->show();
    {
        // The combo box changes its current row while it is cleared and refilled; blocked, those
        // changes do not reach _on_category_changed.
        const QSignalBlocker blocker(category_combo);
        category_combo->clear();
        category_combo->addItem(tr("-- Select a category --"));
        // Row 0 is the prompt, which is the row to return to if the first category chosen is
        // refused its PIN.
        _listed_category_index = 0;
        for (const Json& category : xtream_categories) {
            // A category_name that is a number is shown as its text, so 24 becomes "24". With no
            // usable name the row reads "Unknown".
            QString name = tr("Unknown");
            QVariant id;
            if (category.is_object()) {
                const auto n = category.find("category_name");
                if (n != category.end() && n->is_string())
                    name = qs(n->get<std::string>());
                else if (n != category.end() && n->is_number())
                    name = qs(n->dump());
                const auto i = category.find("category_id");
                // The id is kept as JSON with its type, since "5" and 5 are not equal there and
                // the same value is later passed to the loader and compared with the saved one.
                // Without an id the row's data stays invalid, and choosing it loads nothing.
                if (i != category.end() && !i->is_null())
                    id = QVariant::fromValue(*i);
            }
            // Marked as the sidebar marks it.
            const bool locked = host._is_category_protected(name);
            category_combo->addItem(locked ? LOCK_MARK + name : name, id);
            const int row = category_combo->count() - 1;
            // The raw name is stored separately because the visible text may begin with the lock
            // mark, while the protection test and the channels' category need the plain name.
            category_combo->setItemData(row, name, CategoryRole);
            if (locked)
                category_combo->setItemData(row, protected_tip(name), Qt::ToolTipRole);
        }
    }
    status_label->setText(
        with_count(tr("%d categories. Select one to see channels."), xtream_categories.size()));
    search_input->setPlaceholderText(tr("Search within category..."));
    _hide_loading();
    // Both the flag and the loader must be released before the saved category is selected below.
    // While busy, _on_category_changed would only clear the tree, and a release coming later would
    // drop the newly started stream loader.
    _loading = false;
    _release_load();

    if (_pending_category_id.is_null())
        return;
    // Taken out before it is used, so the saved category is applied once and not again when
    // categories are next loaded.
    const Json wanted = _pending_category_id;
    _pending_category_id = nullptr;
    // Starts at 1 to pass over the prompt row. Selecting the match calls _on_category_changed, so
    // a protected category asks for its PIN here too. If the saved id is no longer listed, the
    // prompt stays current.
    for (int i = 1; i < category_combo->count(); ++i) {
        const QVariant data = category_combo->itemData(i);
        if (data.isValid() && data.value<Json>() == wanted) {
            category_combo->setCurrentIndex(i);
            return;
        }
    }
}

void ChannelPickerDialog::_on_category_changed(int index) {
    // The prompt row, an emptied combo box (index -1) and a change during a load all leave an
    // empty list.
    if (index <= 0 || _loading) {
        tree->clear();
        current_channels = QList<Channel>();
        return;
    }
    const QVariant data = category_combo->currentData();
    if (!data.isValid())
        return;
    // A protected category is listed only with the PIN; refused, the list stays as it was.
    const QString name = category_combo->itemData(index, CategoryRole).toString();
    if (!_unlock_category(name)) {
        // Puts the combo box back on the category whose channels are listed; without the blocker
        // this would call the method again and reload that category.
        const QSignalBlocker blocker(category_combo);
        category_combo->setCurrentIndex(_listed_category_index);
        return;
    }
    // Moved on only after the PIN check has passed, so a later refusal returns to a category that
    // was allowed.
    _listed_category_index = index;
    _xtream_category_name = name;
    xtream_category_id = data.value<Json>();
    _load_xtream_streams(xtream_category_id);
}

// Unlike the source loads, this one sets _loading itself, since _on_category_changed does not.
void ChannelPickerDialog::_load_xtream_streams(const Json& category_id) {
    if (xtream_account.is_null())
        return;
    _loading = true;
    _show_loading(tr("Loading channels:") + QLatin1Char('\n') + category_combo->currentText());
    auto* thread = new ChannelPickerLoadThread(QStringLiteral("xtream_streams"), QString(),
                                               xtream_account, category_id, _xtream_road());
    _start_load(thread, &ChannelPickerLoadThread::finished_loading,
                &ChannelPickerDialog::_on_xtream_streams_loaded);
}

void ChannelPickerDialog::_on_xtream_streams_loaded(const QList<Channel>& channels) {
    current_channels = channels;
    // Each channel gets the chosen category's raw name, which is what _populate_tree tests against
    // the protected categories. The category was unlocked before the load, so its channels are
    // listed.
    for (Channel& ch : current_channels)
        ch.category = _xtream_category_name;
    _populate_tree(QString(), false);
    status_label->setText(with_count(tr("%d channels"), channels.size()));
    _hide_loading();
    _loading = false;
    _release_load();
}

// ---- Channel tree, filter and selection ----

bool ChannelPickerDialog::is_category_unlocked(const QString& name) const {
    // An empty name is reported as not unlocked, although _unlock_category lets it pass without a
    // PIN.
    return !name.isEmpty() && _unlocked_categories.contains(name);
}

// True means the category may be shown: it has no name, is not protected, or was unlocked earlier.
// Otherwise the PIN decides. An accepted category is remembered by this dialog and not asked for
// again, while a refusal is not recorded, so the next attempt asks anew.
bool ChannelPickerDialog::_unlock_category(const QString& name) {
    if (name.isEmpty() || !host._is_category_protected(name) || _unlocked_categories.contains(name))
        return true;
    if (!host._verify_parental_pin(WindowText::tr("Enter PIN to access this category")))
        return false;
    _unlocked_categories << name;
    return true;
}

// Gives the raw category name of a row still behind its PIN, and an empty string for a null item,
// a channel row or an open group. Callers take empty to mean that there is nothing to unlock.
QString ChannelPickerDialog::_locked_group(const QTreeWidgetItem* item) {
    return item && item->data(0, LockedRole).toBool() ? item->data(0, CategoryRole).toString()
                                                      : QString();
}

void ChannelPickerDialog::_open_locked_category(const QString& name) {
    // The PIN is asked for before the rebuild, since the new rows depend on the answer.
    const bool opened = _unlock_category(name);
    // Listed again either way: a refused group is drawn closed.
    _populate_tree(search_input->text(), current_source_type != QLatin1String("xtream"));
    if (!opened)
        return;
    // The rebuild replaced every row, so the group is found again by its name. Expanding it asks
    // for no second PIN, because the new row is no longer marked as locked.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = tree->topLevelItem(i);
        if (row->data(0, CategoryRole).toString() == name)
            row->setExpanded(true);
    }
}

// Draws current_channels either as a flat list or as groups by category, reduced to what matches
// the filter. An empty filter matches everything, and the comparison ignores case through
// py_lower. All earlier rows are deleted, so no item pointer may be kept across a call.
void ChannelPickerDialog::_populate_tree(const QString& filter_text, bool group_by_category) {
    tree->clear();
    const QString filter = py_lower(filter_text);
    if (current_channels.isEmpty())
        return;
    auto matches = [&filter](const QString& text) {
        return filter.isEmpty() || py_lower(text).contains(filter);
    };
    auto channel_row = [this](int index) {
        const Channel& ch = current_channels[index];
        auto* item = new QTreeWidgetItem(QStringList{ch.name.isNull() ? tr("Unknown") : ch.name});
        // The position in the full list is stored, not the position among the visible rows, so it
        // stays right under any filter.
        item->setData(0, Qt::UserRole, index);
        return item;
    };
    // A protected category's channels are neither listed nor found before its PIN was given.
    auto is_locked = [this](const QString& category) {
        return !category.isEmpty() && host._is_category_protected(category) &&
               !_unlocked_categories.contains(category);
    };

    // An Xtream list holds the streams of a single category, so it stays flat even if grouping is
    // asked for.
    if (!group_by_category || current_source_type == QLatin1String("xtream")) {
        for (int i = 0; i < current_channels.size(); ++i)
            if (matches(current_channels[i].name) && !is_locked(current_channels[i].category))
                tree->addTopLevelItem(channel_row(i));
        return;
    }

    const QString uncategorized = tr("Uncategorized");
    // The map keeps the groups sorted by py_less, while the channels within a group keep the order
    // of current_channels.
    std::map<QString, QList<int>, bool (*)(const QString&, const QString&)> buckets(py_less);
    for (int i = 0; i < current_channels.size(); ++i) {
        const Channel& ch = current_channels[i];
        const QString category = ch.category.isEmpty() ? uncategorized : ch.category;
        // The bucket is created before the filter is tested, so a category without matches still
        // exists, empty. The loop below needs this to consider a locked group by its name, and
        // buckets.size() therefore counts all categories of the source.
        QList<int>& bucket = buckets[category];
        // A match on the category brings in the whole group: "news" lists each channel of "News",
        // whatever the channels are called.
        if (matches(ch.name) || matches(category))
            bucket.append(i);
    }
    // Without a filter, three categories are drawn open and four are drawn closed. With a filter,
    // the open groups are expanded so that the matches can be seen.
    const bool expand_all = !filter.isEmpty() || buckets.size() <= 3;
    for (const auto& [category, indexes] : buckets) {
        const bool marked = host._is_category_protected(category);
        // Only the name of a locked group is compared with the filter. A channel inside it that
        // matches does not bring the group up, so a search does not give away what it contains.
        if (is_locked(category)) {
            // The group alone, closed, its channels behind the PIN.
            if (!matches(category))
                continue;
            auto* row = new QTreeWidgetItem(QStringList{LOCK_MARK + category});
            row->setToolTip(0, protected_tip(category));
            row->setData(0, CategoryRole, category);
            row->setData(0, LockedRole, true);
            // The row has no children, so by default it would show no arrow to open it with;
            // opening it is what asks for the PIN.
            row->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
            tree->addTopLevelItem(row);
            continue;
        }
        // Drops the empty buckets that the filter left behind.
        if (indexes.isEmpty())
            continue;
        auto* row = new QTreeWidgetItem(
            QStringList{(marked ? LOCK_MARK : QString()) + category + QStringLiteral(" (") +
                        QString::number(indexes.size()) + QLatin1Char(')')});
        row->setData(0, CategoryRole, category);
        if (marked)
            row->setToolTip(0, protected_tip(category));
        for (int i : indexes)
            row->addChild(channel_row(i));
        // Added before it is expanded, because setExpanded has no effect on an item that is not
        // yet in a tree.
        tree->addTopLevelItem(row);
        if (expand_all)
            row->setExpanded(true);
    }
}

// Runs at each change of the search text and redraws from the channels already loaded, without a
// new request.
void ChannelPickerDialog::_filter_channels(const QString& text) {
    _populate_tree(text, current_source_type != QLatin1String("xtream"));
}

// Gives null for no item, for a group row, which has no index, and for an index outside the list.
// The pointer leads into current_channels and holds only until that list changes, so callers copy
// the channel.
const Channel* ChannelPickerDialog::_row_channel(const QTreeWidgetItem* item) const {
    if (!item)
        return nullptr;
    const QVariant data = item->data(0, Qt::UserRole);
    if (!data.isValid())
        return nullptr;
    const int index = data.toInt();
    if (index < 0 || index >= current_channels.size())
        return nullptr;
    return &current_channels[index];
}

// Keeps a copy of the selected channel, not a pointer or an index. Selecting a group row clears
// the choice and disables the button.
void ChannelPickerDialog::_on_selection_changed() {
    const QList<QTreeWidgetItem*> items = tree->selectedItems();
    if (items.isEmpty()) {
        selected_channel.reset();
        select_btn->setEnabled(false);
        return;
    }
    const Channel* ch = _row_channel(items.first());
    if (ch)
        selected_channel = *ch;
    else
        selected_channel.reset();
    select_btn->setEnabled(ch != nullptr);
}

void ChannelPickerDialog::_on_item_double_clicked(QTreeWidgetItem* item, int /*column*/) {
    // Tested first, since a locked group has no channel and would otherwise be ignored. The method
    // returns straight after opening it, because the rebuild has deleted item.
    if (const QString locked = _locked_group(item); !locked.isEmpty()) {
        _open_locked_category(locked);
        return;
    }
    const Channel* ch = _row_channel(item);
    if (!ch)
        return;
    selected_channel = *ch;
    _on_select();
}

// The source is saved first, then the channel is reported, then the dialog closes, so receivers
// have the channel before exec returns. Without a selected channel nothing happens and the dialog
// stays open.
void ChannelPickerDialog::_on_select() {
    if (!selected_channel)
        return;
    _save_last_source();
    const Channel ch = *selected_channel;
    // Null strings are turned into empty ones, and a missing name into the translated "Unknown",
    // so receivers get no null string.
    const QString url = ch.url.isNull() ? QStringLiteral("") : ch.url;
    const QString name = ch.name.isNull() ? tr("Unknown") : ch.name;
    const QString logo = ch.logo.isEmpty() ? QStringLiteral("") : ch.logo;
    emit channel_selected(url, name, logo);
    accept();
}

void ChannelPickerDialog::_save_last_source() {
    const auto pair = source_pair(source_combo->currentData());
    if (!pair)
        return;
    // _load_initial_source reads this record back. A saved playlist gives {"type": "playlist",
    // "name": "News"}; the open playlist is stored with a null name, which again matches its
    // nameless entry.
    Json record = Json::object();
    record["type"] = pair->first.toStdString();
    record["name"] = pair->second.isNull() ? Json() : Json(pair->second.toStdString());
    if (pair->first == QLatin1String("xtream") && !xtream_category_id.is_null())
        record["category_id"] = xtream_category_id;
    host._update_config_value("channelPickerLastSource", std::move(record));
}
