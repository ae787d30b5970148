// The Preferences dialog's Network tab: the global proxy, the library of saved proxies and
// the proxy connection test. The fields become the global proxy only on OK (_apply_network);
// Save and Delete write the library at once.
#include "base/debug.h"
#include "base/prompter.h"
#include "base/pysem.h"
#include "base/window_text.h"
#include "config/network_settings.h"
#include "dialogs/preferences_dialog.h"
#include "dialogs/preferences_host.h"
#include "dialogs/proxy_rules.h"
#include "dialogs/proxy_test_worker.h"
#include "screen_fit/screen_fit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

using json = nlohmann::ordered_json;

namespace {

// Matches the constant in preferences_dialog.cpp, which the other pages use.
constexpr int PAGE_MARGIN = 12;
const QString FAILED_STYLE = QStringLiteral("color: red; font-weight: bold;");
const QString PASSED_STYLE = QStringLiteral("color: green; font-weight: bold;");

// Puts a value into a translated text after translation, so the lookup works on the fixed text.
// For example "Error: HTTP %s" with 407 becomes "Error: HTTP 407". The text is taken by value, so
// the caller's string is not modified.
QString with_name(QString translated, const QString& name) {
    return translated.replace(QStringLiteral("%s"), name);
}

} // namespace

// Without a running test the pointer is null and there is nothing to end. The outcome handlers use
// this dialog as their connection context, so Qt disconnects them when it is destroyed.
PreferencesDialog::~PreferencesDialog() {
    // Its request ends at the next wait, and nothing of it reaches this dialog any more.
    if (_proxy_test)
        _proxy_test->terminate();
}

// The order matters here: the fields come before the record noted from them, the test button
// before _update_proxy_fields_enabled, and the combo before it is filled.
void PreferencesDialog::_build_network_tab() {
    network_tab = new QWidget;
    network_form = new QFormLayout(network_tab);
    network_form->setContentsMargins(PAGE_MARGIN, PAGE_MARGIN, PAGE_MARGIN, PAGE_MARGIN);

    proxy_header =
        new QLabel(QStringLiteral("<b>") + WindowText::tr("HTTP Proxy") + QStringLiteral("</b>"));
    proxy_header->setTextFormat(Qt::RichText);
    proxy_header->setStyleSheet(QStringLiteral("font-size: 13px; margin-bottom: 4px;"));
    network_form->addRow(proxy_header);

    // value() throws on anything but a JSON object, so the host has to return an object here, even
    // when no proxy is configured.
    const json proxy = host._get_proxy_settings();
    proxy_enabled_checkbox = new QCheckBox(WindowText::tr("Enable HTTP proxy for all connections"));
    // The flag is judged by truth instead of being read as a strict bool, so a stored value of
    // another type does not throw.
    proxy_enabled_checkbox->setChecked(py_truth(proxy.value("enabled", json(false))));

    proxy_host_input = new QLineEdit(proxy_rules::field_text(proxy, "host"));
    proxy_host_input->setPlaceholderText(WindowText::tr("e.g., 127.0.0.1 or ") +
                                         QStringLiteral("proxy.home.example"));
    proxy_port_input = new QLineEdit(proxy_rules::port_field_text(proxy));
    proxy_port_input->setPlaceholderText(WindowText::tr("e.g., 8080, 3128"));
    proxy_port_input->setMaximumWidth(100);
    proxy_username_input = new QLineEdit(proxy_rules::field_text(proxy, "username"));
    proxy_username_input->setPlaceholderText(WindowText::tr("Optional"));
    proxy_password_input = new QLineEdit(proxy_rules::field_text(proxy, "password"));
    proxy_password_input->setPlaceholderText(WindowText::tr("Optional"));
    proxy_password_input->setEchoMode(QLineEdit::Password);
    // What OK compares with: the record these fields make as they open.
    shown["proxySettings"] = proxy_rules::global_record(
        proxy_enabled_checkbox->isChecked(), proxy_host_input->text(), proxy_port_input->text(),
        proxy_username_input->text(), proxy_password_input->text());

    test_row = new QHBoxLayout;
    proxy_test_btn = new QPushButton(WindowText::tr("Test Connection"));
    proxy_test_result = new QLabel;
    proxy_test_result->setMinimumWidth(200);
    test_row->addWidget(proxy_test_btn);
    test_row->addWidget(proxy_test_result);
    test_row->addStretch();
    connect(proxy_test_btn, &QPushButton::clicked, this, [this] { _test_proxy(); });

    // Connected after the checkbox has its initial state, so the call below sets the button's
    // first state explicitly.
    connect(proxy_enabled_checkbox, &QCheckBox::toggled, this,
            [this] { _update_proxy_fields_enabled(); });
    _update_proxy_fields_enabled();

    saved_proxy_combo = new QComboBox;
    saved_proxy_combo->setMinimumWidth(180);
    // The handler overwrites the proxy fields. The fill further down blocks the combo's signals,
    // so opening the page keeps the global proxy in the fields.
    connect(saved_proxy_combo, &QComboBox::currentIndexChanged, this,
            &PreferencesDialog::_on_saved_proxy_selected);
    saved_proxy_save_btn = new QPushButton(WindowText::tr("Save"));
    saved_proxy_delete_btn = new QPushButton(WindowText::tr("Delete"));
    connect(saved_proxy_save_btn, &QPushButton::clicked, this,
            [this] { _save_proxy_to_library(); });
    connect(saved_proxy_delete_btn, &QPushButton::clicked, this, [this] { _delete_saved_proxy(); });
    saved_proxy_row = new QHBoxLayout;
    saved_proxy_row->addWidget(saved_proxy_combo, 1);
    saved_proxy_row->addWidget(saved_proxy_save_btn);
    saved_proxy_row->addWidget(saved_proxy_delete_btn);
    _reload_saved_proxy_combo();

    network_form->addRow(proxy_enabled_checkbox);
    network_form->addRow(WindowText::tr("Host:"), proxy_host_input);
    network_form->addRow(WindowText::tr("Port:"), proxy_port_input);
    network_form->addRow(WindowText::tr("Username:"), proxy_username_input);
    network_form->addRow(WindowText::tr("Password:"), proxy_password_input);
    network_form->addRow(test_row);
    network_form->addRow(WindowText::tr("Saved proxies:"), saved_proxy_row);
}

// The fields stay editable even when the proxy is switched off, so an entry can be typed, tested
// and saved to the library without enabling it. Runs when the checkbox is toggled and whenever a
// test starts or ends.
void PreferencesDialog::_update_proxy_fields_enabled() {
    for (QLineEdit* field :
         {proxy_host_input, proxy_port_input, proxy_username_input, proxy_password_input})
        field->setEnabled(true);
    // Only a test under way keeps its button off.
    proxy_test_btn->setEnabled(!proxy_test_running());
}

// ---- OK ----

void PreferencesDialog::_apply_network() {
    // Built by the same function and from the same fields as the record noted on opening, so the
    // two can be compared as whole records.
    const json fresh = proxy_rules::global_record(
        proxy_enabled_checkbox->isChecked(), proxy_host_input->text(), proxy_port_input->text(),
        proxy_username_input->text(), proxy_password_input->text());
    // Must be worked out before the write below. Afterwards the host would return the new record,
    // and a real change would look like none.
    const bool changed = proxy_rules::proxy_changed(fresh, host._get_proxy_settings());
    // As the other settings: written only when it differs from what the tab showed, so a
    // proxy another instance stored meanwhile survives an OK that changed nothing here.
    if (shown.value("proxySettings", json()) != fresh)
        host._update_config_value("proxySettings", fresh);
    // This depends on the host's settings, not on whether this dialog wrote anything. The call
    // carries no proxy record, so the host applies the settings it holds.
    if (changed)
        host._apply_proxy_settings(false);
}

// ---- Saved proxies ----

void PreferencesDialog::_reload_saved_proxy_combo(const QString& select_name) {
    // Clearing, filling and selecting would each emit currentIndexChanged and load a saved proxy
    // over what the user has typed. The block ends with this function.
    const QSignalBlocker blocker(saved_proxy_combo);
    saved_proxy_combo->clear();
    // The placeholder has no data, so currentData().toString() is empty. The handlers below take
    // that as "nothing selected".
    saved_proxy_combo->addItem(WindowText::tr("Select saved proxy..."), QVariant());
    for (const QString& name :
         proxy_rules::saved_proxy_names(host._get_config_dict("savedProxies")))
        saved_proxy_combo->addItem(name, name);
    if (!select_name.isEmpty()) {
        // Names are matched exactly and with case, so "Home" and "home" are two entries. If the
        // name is not found, the placeholder remains current.
        const int index = saved_proxy_combo->findData(select_name, Qt::UserRole,
                                                      Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            saved_proxy_combo->setCurrentIndex(index);
    }
}

// Copies a saved proxy into the fields. The index is not needed because the name is read from the
// combo's current data.
void PreferencesDialog::_on_saved_proxy_selected(int) {
    const QString name = saved_proxy_combo->currentData().toString();
    if (name.isEmpty())
        return;
    // Looked up afresh on each selection, so the fields get the entry as it is stored now and not
    // as it was when the combo was filled.
    const json library = host._get_config_dict("savedProxies");
    const auto it = library.find(name.toStdString());
    // An entry that has vanished or is not an object leaves the fields as they are.
    if (it == library.end() || !it->is_object())
        return;
    // The enable checkbox is not touched: picking a saved proxy does not switch the proxy on.
    proxy_host_input->setText(proxy_rules::field_text(*it, "host"));
    proxy_port_input->setText(proxy_rules::port_field_text(*it));
    proxy_username_input->setText(proxy_rules::field_text(*it, "username"));
    proxy_password_input->setText(proxy_rules::field_text(*it, "password"));
}

// Checks the host and port first, then asks for a name, then writes. The name prompt appears only
// for a proxy that can be stored.
void PreferencesDialog::_save_proxy_to_library() {
    const QString proxy_host = proxy_host_input->text().trimmed();
    if (proxy_host.isEmpty()) {
        prompter().warning(this, WindowText::tr("Saved Proxies"),
                           WindowText::tr("Host is required to save a proxy."));
        return;
    }
    // A port outside 1..65535 would make a proxy no entry naming it could reach.
    const auto port = proxy_rules::port_for_save(proxy_port_input->text());
    // Without a usable port the optional is empty; the dereference further down relies on this
    // exit.
    if (!port) {
        prompter().warning(this, WindowText::tr("Saved Proxies"), WindowText::tr("Invalid port."));
        return;
    }
    // The selected entry's name is offered, so editing a saved proxy and accepting the suggestion
    // updates it. With the placeholder selected the suggestion is empty.
    const QString default_name = saved_proxy_combo->currentData().toString();
    const std::optional<QString> entered = prompter().get_text(
        this, WindowText::tr("Save Proxy"), WindowText::tr("Proxy name:"), default_name, false);
    // No value means the prompt was cancelled. A name made only of spaces is treated the same way
    // below and ends without a message.
    if (!entered)
        return;
    const QString name = entered->trimmed();
    if (name.isEmpty())
        return;

    // Read after the name prompt, so entries saved while it was open are kept.
    json library = host._get_config_dict("savedProxies");
    // Something other than an object under this key is replaced by an empty library, since names
    // can only be added to an object.
    if (!library.is_object())
        library = json::object();
    // Confirmation is needed only when a different entry would be lost. With "Home" selected,
    // saving as "Home" goes through at once, while typing the name of an existing "Office" asks
    // first.
    if (library.contains(name.toStdString()) && name != default_name) {
        const auto answer = prompter().question(
            this, WindowText::tr("Overwrite?"),
            with_name(WindowText::tr("A proxy named \"%s\" already exists. Overwrite it?"), name),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        if (answer != QMessageBox::Yes)
            return;
    }
    library[name.toStdString()] = proxy_rules::saved_record(
        proxy_host, *port, proxy_username_input->text(), proxy_password_input->text());
    // The whole library is written back, not just the one entry.
    host._update_config_value("savedProxies", std::move(library));
    // Rebuilds the list and selects the saved name. Since signals are blocked there, the fields
    // keep their text.
    _reload_saved_proxy_combo(name);
}

// Deletes the selected entry after confirmation, then has the host drop references to its name, so
// these do not keep pointing at a missing entry.
void PreferencesDialog::_delete_saved_proxy() {
    const QString name = saved_proxy_combo->currentData().toString();
    if (name.isEmpty()) {
        prompter().information(this, WindowText::tr("Saved Proxies"),
                               WindowText::tr("Select a saved proxy to delete."));
        return;
    }
    const auto answer =
        prompter().question(this, WindowText::tr("Delete Proxy"),
                            with_name(WindowText::tr("Delete saved proxy \"%s\"?"), name),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    // Closing the question without choosing Yes counts as a refusal.
    if (answer != QMessageBox::Yes)
        return;
    json library = host._get_config_dict("savedProxies");
    // erase returns how many entries it removed, so an entry that is already gone causes no write.
    if (library.is_object() && library.erase(name.toStdString()) > 0)
        host._update_config_value("savedProxies", std::move(library));
    // Runs even when the entry was no longer in the library, since references to the name may
    // remain.
    host._strip_saved_proxy_references(name);
    // Called without a name, so the combo returns to the placeholder. The proxy fields still hold
    // the deleted entry's values.
    _reload_saved_proxy_combo();
}

// ---- Connection test ----

void PreferencesDialog::_show_proxy_test_outcome(const QString& text, bool ok) {
    // Text and colour are set together, so an outcome does not keep the colour of the one before.
    proxy_test_result->setText(text);
    proxy_test_result->setStyleSheet(ok ? PASSED_STYLE : FAILED_STYLE);
}

// Tests the proxy as typed, whether or not it is enabled or saved. Bad input is reported before a
// worker exists, so those exits have no running state to undo.
void PreferencesDialog::_test_proxy() {
    if (proxy_test_running())
        return;
    proxy_test_result->setText(WindowText::tr("Testing..."));
    // Removes the red or green of an earlier outcome while the new test runs.
    proxy_test_result->setStyleSheet(QString());

    const QString proxy_host = proxy_host_input->text().trimmed();
    const auto port = proxy_rules::read_port(proxy_port_input->text());
    if (!port) {
        _show_proxy_test_outcome(WindowText::tr("Invalid port"), false);
        return;
    }
    if (proxy_host.isEmpty()) {
        _show_proxy_test_outcome(WindowText::tr("Host required"), false);
        return;
    }
    // User name and password percent-encoded, so "@", ":" or "/" in them cannot change where
    // the request goes.
    const QString proxy_url = network::build_proxy_url(
        proxy_host, *port, proxy_username_input->text().trimmed(), proxy_password_input->text());
    // Only host and port are logged; the user name and password are left out, which is why
    // proxy_url itself is not printed.
    debug_print(QStringLiteral("[Proxy] Testing connection via http://") + proxy_host +
                QLatin1Char(':') + QString::number(*port));

    const QString echo = proxy_rules::echo_url(host._proxy_test_url_setting());
    auto worker = DaemonWorker::create<ProxyTestWorker>(echo, proxy_url);
    // The limits and the bundle are set before start(), so the worker has them from the beginning.
    worker->timeout = proxy_test_timeout;
    worker->deadline = proxy_test_deadline;
    worker->ca_file = proxy_test_ca_file;
    // Shared by the three outcomes. The pointer must be reset first: the button's state comes from
    // proxy_test_running, and in the reverse order the button would stay off after the test.
    const auto done = [this] {
        _proxy_test.reset();
        _update_proxy_fields_enabled();
    };
    connect(worker.get(), &ProxyTestWorker::succeeded, this, [this, done](const QString& ip) {
        done();
        _show_proxy_test_outcome(with_name(WindowText::tr("OK - IP: %s"), ip), true);
        debug_print(QStringLiteral("[Proxy] Test successful - IP: ") + ip);
    });
    // The request got an HTTP status back but not a successful one, so the number is shown: 407
    // gives "Error: HTTP 407".
    connect(worker.get(), &ProxyTestWorker::statusFailed, this, [this, done](int status) {
        done();
        _show_proxy_test_outcome(
            with_name(WindowText::tr("Error: HTTP %s"), QString::number(status)), false);
        debug_print(QStringLiteral("[Proxy] Test failed - HTTP ") + QString::number(status));
    });
    connect(worker.get(), &ProxyTestWorker::failed, this, [this, done](const QString& error) {
        done();
        QString reason;
        // Timeouts and refusals get a translated text. Other errors are shown in shortened form to
        // suit the label, while the log line below keeps the full text.
        switch (proxy_rules::classify_failure(error)) {
        case proxy_rules::FailureReason::TimedOut:
            reason = WindowText::tr("Connection timed out");
            break;
        case proxy_rules::FailureReason::Refused:
            reason = WindowText::tr("Connection refused");
            break;
        case proxy_rules::FailureReason::Other:
            reason = proxy_rules::shorten_failure(error);
            break;
        }
        _show_proxy_test_outcome(WindowText::tr("Error:") + QLatin1Char(' ') + reason, false);
        debug_print(QStringLiteral("[Proxy] Test failed: ") + error);
    });
    // Stored before start(), so the test counts as running and the button is off before an outcome
    // can arrive. This also keeps a second click from starting another worker.
    _proxy_test = worker;
    _update_proxy_fields_enabled();
    worker->start();
}
