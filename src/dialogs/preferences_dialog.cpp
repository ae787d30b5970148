/*
 * Builds the dialog's pages from the host's settings and hands the edited values back when OK is
 * pressed. Each page builder fills its controls and, for most stored settings, notes in `shown`
 * the value the control ended up with, not the raw setting. `_apply` compares the controls with
 * those notes and passes on what differs; the language, the watermark and the recording indicator
 * are compared with the host's current state instead. The PIN and protected category handlers skip
 * that comparison and call the host directly. `_apply` accepts the dialog before it offers a
 * restart, so its last steps rely on locals.
 */
#include "dialogs/preferences_dialog.h"

#include "base/prompter.h"
#include "base/window_text.h"
#include "dialogs/preferences_host.h"
#include "dialogs/preferences_rules.h"
#include "platform/app_constants.h"
#include "screen_fit/screen_fit.h"
#include "theme/theme.h"
#include "translations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

using json = nlohmann::ordered_json;

namespace {

// The Network page has its own constant of the same name and value in preferences_network.cpp;
// change both together or the pages stop lining up.
constexpr int PAGE_MARGIN = 12;

// A combo's value as stored: text data as text, whole numbers as integers.
json item_value(const QVariant& data) {
    // The type of the item's data decides the JSON type, so a combo filled with strings yields
    // "asc" as a string and one filled with qlonglong yields a number. The comparisons on OK
    // depend on that type staying the same.
    if (data.typeId() == QMetaType::QString)
        return data.toString().toStdString();
    if (data.typeId() == QMetaType::LongLong || data.typeId() == QMetaType::Int)
        return data.toLongLong();
    // Covers a combo with no current item as well, whose data is an invalid QVariant.
    return nullptr;
}

// Turns a text setting into combo data. Null, numbers and other non-text values give an invalid
// QVariant, which select_data ignores, so the combo stays on its first item instead of the
// conversion throwing.
QVariant json_text_data(const json& value) {
    return value.is_string() ? QVariant(QString::fromStdString(value.get<std::string>()))
                             : QVariant();
}

// Makes the item whose data equals `value` current; otherwise the first item stays current.
void select_data(QComboBox* combo, const QVariant& value) {
    // An invalid value means there is no usable setting, so no search is made.
    if (!value.isValid())
        return;
    // findData gives -1 when no item matches. Callers then read the combo's current data back into
    // `shown`, so a setting the combo doesn't offer survives an OK that leaves the combo alone.
    const int index = combo->findData(value);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

// Fills either sort combo. The second argument is what gets stored and must stay untranslated; the
// label is display text only. The first item doubles as the fallback for a missing or unknown
// setting, so moving another item to the top changes that fallback.
void add_sort_items(QComboBox* combo) {
    combo->addItem(WindowText::tr("Playlist Order"), QStringLiteral("playlist"));
    combo->addItem(WindowText::tr("A - Z"), QStringLiteral("asc"));
    combo->addItem(WindowText::tr("Z - A"), QStringLiteral("desc"));
    combo->addItem(WindowText::tr("Natural A - Z"), QStringLiteral("natural_asc"));
    combo->addItem(WindowText::tr("Natural Z - A"), QStringLiteral("natural_desc"));
}

} // namespace

// The builders run first because each creates the page widget that the following addTab call
// wraps. They also fill `shown`, which has to be complete before OK can be pressed.
PreferencesDialog::PreferencesDialog(PreferencesHost& preferences_host, QWidget* parent)
    : QDialog(parent), host(preferences_host) {
    setWindowTitle(WindowText::tr("Preferences"));
    setMinimumSize(520, 220);
    tabs = new QTabWidget;
    _build_general_tab();
    tabs->addTab(screen_fit::scroll_page(general_tab), WindowText::tr("General"));
    _build_playlists_tab();
    tabs->addTab(screen_fit::scroll_page(playlists_tab), WindowText::tr("Playlists"));
    _build_video_tab();
    tabs->addTab(screen_fit::scroll_page(video_tab), WindowText::tr("Video"));
    _build_security_tab();
    tabs->addTab(screen_fit::scroll_page(security_tab), WindowText::tr("Security"));
    _build_network_tab();
    tabs->addTab(screen_fit::scroll_page(network_tab), WindowText::tr("Network"));

    // The layout is created on the dialog itself, so adding the tabs and the button box makes the
    // dialog their parent and owner.
    layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    // OK goes to _apply rather than to accept, because _apply has to store the values first and
    // calls accept itself. Cancel goes straight to reject, and the noted values are simply
    // dropped.
    connect(buttons, &QDialogButtonBox::accepted, this, &PreferencesDialog::_apply);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// ---- General ----

void PreferencesDialog::_build_general_tab() {
    // Builds the startup, language and maintenance groups. Only the startup action is noted in
    // `shown`; the language is compared with the running one on OK, and the cleanup button stores
    // nothing.
    general_tab = new QWidget;
    auto* general_layout = new QVBoxLayout(general_tab);
    general_layout->setContentsMargins(PAGE_MARGIN, PAGE_MARGIN, PAGE_MARGIN, PAGE_MARGIN);

    startup_group = new QGroupBox(WindowText::tr("Startup Action"));
    auto* startup_layout = new QVBoxLayout(startup_group);
    startup_none_radio = new QRadioButton(WindowText::tr("Do nothing"));
    startup_playlist_radio = new QRadioButton(WindowText::tr("Load last playlist"));
    startup_channel_radio = new QRadioButton(WindowText::tr("Play last stream"));
    startup_multiview_radio = new QRadioButton(WindowText::tr("Restore last Multi-View"));
    // The setting passes through shown_startup_action before it is noted, so `shown` holds the
    // text the radio buttons are set from, not what the configuration literally contains.
    const QString startup = preferences::shown_startup_action(host._startup_action_setting());
    shown["startupAction"] = startup.toStdString();
    // Text that matches none of the three named actions ends at "Do nothing", so one button is
    // checked in every case.
    if (startup == QLatin1String("lastPlaylist"))
        startup_playlist_radio->setChecked(true);
    else if (startup == QLatin1String("lastChannel"))
        startup_channel_radio->setChecked(true);
    else if (startup == QLatin1String("lastMultiView"))
        startup_multiview_radio->setChecked(true);
    else
        startup_none_radio->setChecked(true);
    host._add_help_dot(startup_group, QStringLiteral("preferences-general-startup-action"));
    for (QRadioButton* radio : {startup_none_radio, startup_playlist_radio, startup_channel_radio,
                                startup_multiview_radio})
        startup_layout->addWidget(radio);
    general_layout->addWidget(startup_group);

    language_group = new QGroupBox(WindowText::tr("Language"));
    host._add_help_dot(language_group, QStringLiteral("preferences-general-language"));
    auto* language_layout = new QHBoxLayout(language_group);
    language_combo = new QComboBox;
    language_combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    language_combo->setMinimumWidth(120);
    // This is the language the program runs in, which may differ from the stored one while an
    // earlier change waits for a restart.
    const QString current = host._running_language();
    // The name is what the user sees and the code is the item's data. _apply reads the code back
    // and stores it.
    for (const auto& [name, code] :
         preferences::language_items(translations::get_available_languages()))
        language_combo->addItem(name, code);
    select_data(language_combo, current);
    restart_hint = new QLabel(WindowText::tr("(Restart required)"));
    restart_hint->setProperty(theme::HINT_PROPERTY, true);
    restart_hint->setStyleSheet(QStringLiteral("font-size: 11px;"));
    language_layout->addWidget(language_combo);
    language_layout->addStretch();
    language_layout->addWidget(restart_hint);
    general_layout->addWidget(language_group);

    cleanup_group = new QGroupBox(WindowText::tr("Maintenance"));
    host._add_help_dot(cleanup_group, QStringLiteral("preferences-general-maintenance"));
    auto* cleanup_layout = new QVBoxLayout(cleanup_group);
    cleanup_btn = new QPushButton(WindowText::tr("Cleanup..."));
    cleanup_btn->setToolTip(WindowText::tr("Remove unused cache files and data"));
    connect(cleanup_btn, &QPushButton::clicked, this, &PreferencesDialog::_on_cleanup_clicked);
    cleanup_layout->addWidget(cleanup_btn);
    general_layout->addWidget(cleanup_group);
    general_layout->addStretch();
}

// Closes Preferences before the cleanup dialog opens, so the two are not on screen together.
void PreferencesDialog::_on_cleanup_clicked() {
    // The dialog's own accept, not the button box's: nothing of the tabs is stored.
    accept();
    host.show_cleanup_dialog();
}

// ---- Playlists ----

void PreferencesDialog::_build_playlists_tab() {
    playlists_tab = new QWidget;
    auto* playlists_form = new QFormLayout(playlists_tab);
    playlists_form->setContentsMargins(PAGE_MARGIN, PAGE_MARGIN, PAGE_MARGIN, PAGE_MARGIN);

    // The note for this key is taken from the field after it is filled, so it holds the text
    // exactly as the user first sees it.
    user_agent_input = new QLineEdit(host._get_default_playlist_user_agent());
    user_agent_input->setPlaceholderText(DEFAULT_PLAYLIST_USER_AGENT);
    shown["defaultPlaylistUserAgent"] = user_agent_input->text().toStdString();

    epg_offset_spin = new QSpinBox;
    epg_offset_spin->setRange(-24, 24);
    // The stored offset is a long long, so it is clamped before the cast to int. A stored 30 is
    // shown as 24 and noted as 24; an OK without an edit then finds 24 equal to 24 and leaves the
    // stored 30 alone.
    epg_offset_spin->setValue(
        static_cast<int>(std::clamp<long long>(host._get_default_epg_offset(), -24, 24)));
    epg_offset_spin->setSuffix(QStringLiteral(" h"));
    shown["defaultEpgOffset"] = epg_offset_spin->value();

    // Both reload combos offer the same policy keys, with the key as data and the host's label as
    // text. The combo is created without a parent and gets one when addRow puts it into the form.
    const auto reload_combo = [this](const QString& policy) {
        auto* combo = new QComboBox;
        for (const QString& key : RELOAD_POLICY_KEYS)
            combo->addItem(host._reload_option_label(key), key);
        select_data(combo, policy);
        return combo;
    };
    epg_reload_combo = reload_combo(host._get_epg_reload_policy());
    // Read back from the combo, not from the host. If the stored policy is not among the keys,
    // this notes the first item, and an untouched combo causes no write.
    shown["epgReloadPolicy"] = item_value(epg_reload_combo->currentData());
    playlist_reload_combo = reload_combo(host._get_playlist_reload_policy());
    shown["playlistReloadPolicy"] = item_value(playlist_reload_combo->currentData());
    playlist_reload_combo->setToolTip(
        WindowText::tr("How often a cached playlist is re-downloaded. Between refreshes it opens "
                       "instantly from the cache."));
    playlists_form->addRow(WindowText::tr("Default User Agent:"), user_agent_input);
    playlists_form->addRow(WindowText::tr("Default TV Guide Offset:"), epg_offset_spin);

    rate_combo = new QComboBox;
    // A choice with an empty label is the unlimited one and gets a translated text. The rate is
    // kept as qlonglong so that item_value recognises it; another integer type could fall through
    // to null there.
    for (const auto& [rate, label] : BACKGROUND_RATE_CHOICES)
        rate_combo->addItem(label.isEmpty() ? WindowText::tr("No limit") : label,
                            QVariant::fromValue<qlonglong>(rate));
    // Converted to the same qlonglong type as the items' data, so findData compares like with
    // like. A rate outside the list leaves the first choice selected.
    select_data(rate_combo, QVariant::fromValue<qlonglong>(host._background_rate_limit()));
    shown["backgroundRateBps"] = item_value(rate_combo->currentData());
    rate_combo->setToolTip(WindowText::tr(
        "How fast playlists and TV guides may download in the background while you are watching "
        "something. It does not affect the picture quality of the stream, and it never applies "
        "when you press Reload yourself."));
    rate_note = new QLabel(
        WindowText::tr("Only applies while a channel is playing, so a background download cannot "
                       "make it stutter. Lower is gentler; No limit is fastest."));
    rate_note->setWordWrap(true);
    rate_note->setProperty(theme::HINT_PROPERTY, true);
    rate_note->setStyleSheet(QStringLiteral("font-size: 11px;"));
    playlists_form->addRow(WindowText::tr("TV Guide Reload:"), epg_reload_combo);
    playlists_form->addRow(WindowText::tr("Playlist Reload:"), playlist_reload_combo);
    playlists_form->addRow(WindowText::tr("Background Download Speed:"), rate_combo);
    playlists_form->addRow(QString(), rate_note);

    category_sort_combo = new QComboBox;
    add_sort_items(category_sort_combo);
    // The sort settings arrive as raw JSON and may hold something other than text, so they go
    // through json_text_data first. A null setting shows "Playlist Order", and that item's
    // "playlist" is what gets noted.
    select_data(category_sort_combo, json_text_data(host._category_sort_setting()));
    shown["categorySortOrder"] = item_value(category_sort_combo->currentData());
    channel_sort_combo = new QComboBox;
    add_sort_items(channel_sort_combo);
    select_data(channel_sort_combo, json_text_data(host._channel_sort_setting()));
    shown["channelSortOrder"] = item_value(channel_sort_combo->currentData());
    playlists_form->addRow(WindowText::tr("Category Default Sort:"), category_sort_combo);
    playlists_form->addRow(WindowText::tr("Channels Default Sort:"), channel_sort_combo);
}

// ---- Video ----

void PreferencesDialog::_build_video_tab() {
    video_tab = new QWidget;
    auto* video_form = new QFormLayout(video_tab);
    video_form->setContentsMargins(PAGE_MARGIN, PAGE_MARGIN, PAGE_MARGIN, PAGE_MARGIN);

    // With nothing stored, the filter counts as enabled.
    const bool deinterlace = host._get_config_bool("deinterlaceEnabled", true);
    shown["deinterlaceEnabled"] = deinterlace;
    deinterlace_checkbox = new QCheckBox(WindowText::tr("Enable deinterlace filter by default"));
    deinterlace_checkbox->setChecked(deinterlace);
    deinterlace_checkbox->setToolTip(WindowText::tr(
        "When enabled, deinterlacing is automatically applied when playback starts"));
    // Connected after the initial state, so setting it does not count as a change.
    deinterlace_changed = false;
    // The slot only raises a flag; the new state itself is read from the checkbox on OK.
    connect(deinterlace_checkbox, &QCheckBox::stateChanged, this,
            [this](int) { _on_deinterlace_changed(); });

    // These two checkboxes have no entry in `shown`. _apply compares them with what the host
    // reports at that moment and calls the host's setters.
    watermark_checkbox = new QCheckBox(WindowText::tr("Show watermark"));
    watermark_checkbox->setChecked(host._watermark_shown());
    watermark_checkbox->setToolTip(WindowText::tr("Display a watermark overlay on the video"));
    record_indicator_checkbox = new QCheckBox(WindowText::tr("Show recording indicator"));
    record_indicator_checkbox->setChecked(host._record_indicator_shown());
    record_indicator_checkbox->setToolTip(
        WindowText::tr("Show a blinking indicator when recording is active"));

    video_form->addRow(deinterlace_checkbox);
    video_form->addRow(watermark_checkbox);
    video_form->addRow(record_indicator_checkbox);
}

// The flag is never lowered again while the dialog is open. Ticking the box off and on again
// leaves it raised although the value is back where it began, and _apply sorts that case out.
void PreferencesDialog::_on_deinterlace_changed() {
    deinterlace_changed = true;
}

// ---- Security ----

void PreferencesDialog::_build_security_tab() {
    security_tab = new QWidget;
    auto* security_layout = new QVBoxLayout(security_tab);
    security_layout->setContentsMargins(PAGE_MARGIN, PAGE_MARGIN, PAGE_MARGIN, PAGE_MARGIN);

    pin_status_label = new QLabel;
    set_pin_btn = new QPushButton;
    clear_pin_btn = new QPushButton(WindowText::tr("Clear PIN"));
    // Must come after the label and both buttons exist, since it sets the text or state of all
    // three.
    _show_pin_state(host._parental_pin_is_set());
    auto* pin_buttons_layout = new QHBoxLayout;
    pin_buttons_layout->addWidget(set_pin_btn);
    pin_buttons_layout->addWidget(clear_pin_btn);
    pin_buttons_layout->addStretch();

    protected_label = new QLabel(WindowText::tr("Protected categories:"));
    protected_list = new QListWidget;
    protected_list->setMaximumHeight(120);
    // Only text names can be matched; anything else in a hand-edited file is not listed.
    protected_list->addItems(preferences::protected_names(host._get_protected_categories()));
    remove_protection_btn = new QPushButton(WindowText::tr("Remove protection from selected"));
    // Stays off until the list reports a selection, because removal acts on the list's current
    // item.
    remove_protection_btn->setEnabled(false);

    security_layout->addWidget(pin_status_label);
    security_layout->addLayout(pin_buttons_layout);
    security_layout->addSpacing(10);
    security_layout->addWidget(protected_label);
    security_layout->addWidget(protected_list);
    security_layout->addWidget(remove_protection_btn);
    security_layout->addStretch();

    // Connected after the list is filled, so filling it does not run the handler.
    connect(protected_list, &QListWidget::itemSelectionChanged, this,
            &PreferencesDialog::_on_protected_selection_changed);
    connect(set_pin_btn, &QPushButton::clicked, this, &PreferencesDialog::_set_pin);
    connect(clear_pin_btn, &QPushButton::clicked, this, &PreferencesDialog::_clear_pin);
    connect(remove_protection_btn, &QPushButton::clicked, this,
            &PreferencesDialog::_remove_selected_protection);
}

// Keeps the label and both buttons in step with whether a PIN exists. Used when the page is built
// and again after a PIN is set or cleared; the caller passes the state, and the host is not asked
// again here.
void PreferencesDialog::_show_pin_state(bool pin_set) {
    pin_status_label->setText(pin_set ? WindowText::tr("Parental PIN is set")
                                      : WindowText::tr("Parental PIN is not set"));
    set_pin_btn->setText(pin_set ? WindowText::tr("Change PIN") : WindowText::tr("Set PIN"));
    clear_pin_btn->setEnabled(pin_set);
}

void PreferencesDialog::_on_protected_selection_changed() {
    // Tests the current item because _remove_selected_protection works on that same item.
    remove_protection_btn->setEnabled(protected_list->currentItem() != nullptr);
}

// The host runs the whole PIN prompt and reports whether a PIN was set. On false the label and
// buttons keep their present state, so a cancelled change of an existing PIN still shows it as
// set.
void PreferencesDialog::_set_pin() {
    if (!host._prompt_set_parental_pin())
        return;
    _show_pin_state(true);
}

// The current PIN has to be confirmed before anything is touched. After that the PIN and the
// protected categories go together, in the configuration first and then on the page, so the list
// does not show categories that are no longer protected.
void PreferencesDialog::_clear_pin() {
    if (!host._verify_parental_pin(WindowText::tr("Enter current PIN to clear")))
        return;
    host._update_config_value("parentalPin", "");
    host._update_config_value("protectedCategories", json::array());
    _show_pin_state(false);
    protected_list->clear();
    prompter().information(this, WindowText::tr("PIN Cleared"),
                           WindowText::tr("Parental PIN and all category protections have been "
                                          "removed."));
}

// Removes one name from the stored list and one row from the widget. The two are handled
// separately because either may have changed while the PIN prompt was open.
void PreferencesDialog::_remove_selected_protection() {
    QListWidgetItem* item = protected_list->currentItem();
    if (!item)
        return;
    // Values, not the item: the prompt's modal loop may change the list meanwhile.
    const QString name = item->text();
    // Only a hint for later: the row may hold another name, or not exist, once the prompt returns.
    const int row = protected_list->row(item);
    if (!host._verify_parental_pin(WindowText::tr("Enter PIN to remove protection")))
        return;
    // Fetched after the prompt, so changes made while it was open are part of the copy that is
    // written back.
    json list = host._get_protected_categories();
    // Nothing is written when the name is already gone from the stored list; the row is still
    // taken out of the widget below.
    if (preferences::remove_first_name(list, name))
        host._update_config_value("protectedCategories", std::move(list));
    // The chosen row when it still holds the name, else the first that does.
    const auto named = [this, &name](int r) {
        // item() returns null for a row outside the list, so a list that has become shorter is
        // handled here.
        const QListWidgetItem* at = protected_list->item(r);
        return at && at->text() == name;
    };
    // With "News" chosen in row 2 and an earlier row removed during the prompt, row 2 no longer
    // matches, `taken` starts at -1 and the loop finds "News" in row 1. If no row holds the name,
    // `taken` stays -1 and nothing is removed.
    int taken = named(row) ? row : -1;
    for (int r = 0; taken < 0 && r < protected_list->count(); ++r)
        if (named(r))
            taken = r;
    // takeItem gives up the list's ownership of the item, so it has to be deleted here or it would
    // leak.
    if (taken >= 0)
        delete protected_list->takeItem(taken);
}

// ---- OK ----

void PreferencesDialog::_apply() {
    // The window: a restart accepted at the end may take the dialog away.
    PreferencesHost& window_host = host;
    // Read while the dialog certainly exists. It later serves as the parent of the restart
    // question, which is asked after the dialog has closed.
    QWidget* const window = parentWidget();
    // Writes `key` only when the dialog's value differs from the one it showed at opening.
    const auto store_changed = [this](const char* key, json value) {
        // A key with no note compares as null, so a real value for it is written. For a noted key,
        // an offset shown as 2 and still 2 is skipped, while 2 changed to 3 is stored.
        if (shown.value(key, json()) != value)
            host._update_config_value(key, std::move(value));
    };

    // The "Do nothing" button is not passed; three false values stand for it.
    const QString startup = preferences::chosen_startup_action(
        startup_channel_radio->isChecked(), startup_playlist_radio->isChecked(),
        startup_multiview_radio->isChecked());
    if (shown.value("startupAction", json()) != startup.toStdString())
        host.set_startup_action(startup);

    // Compared with the running language, not with a noted value. When an earlier choice still
    // waits for its restart, the combo shows the running language, and leaving it there neither
    // overwrites that choice nor asks about a restart again.
    const QVariant language_data = language_combo->currentData();
    const QString chosen = language_data.isValid() ? language_data.toString() : QString();
    const QString running = host._running_language();
    const bool language_changed = !chosen.isEmpty() && chosen != running;
    if (language_changed)
        host._update_config_value("language", chosen.toStdString());

    // Surrounding spaces are dropped, and a blank field means the default. Clearing a custom agent
    // therefore stores the default text, not an empty one.
    QString user_agent = user_agent_input->text().trimmed();
    if (user_agent.isEmpty())
        user_agent = DEFAULT_PLAYLIST_USER_AGENT;
    store_changed("defaultPlaylistUserAgent", user_agent.toStdString());
    store_changed("defaultEpgOffset", epg_offset_spin->value());
    store_changed("epgReloadPolicy", item_value(epg_reload_combo->currentData()));
    store_changed("playlistReloadPolicy", item_value(playlist_reload_combo->currentData()));
    store_changed("backgroundRateBps", item_value(rate_combo->currentData()));
    // Called on every OK, whether or not the rate changed, and after the rate has been handed
    // over, so the host works with the new value.
    host._update_playlist_refresh_rate_limits();

    // The sort orders follow the same changed-or-not rule but go through the host's own setters
    // instead of store_changed.
    const json category_sort = item_value(category_sort_combo->currentData());
    const json channel_sort = item_value(channel_sort_combo->currentData());
    if (category_sort != shown.value("categorySortOrder", json()))
        host._set_category_sort(category_sort);
    if (channel_sort != shown.value("channelSortOrder", json()))
        host._set_channel_sort(channel_sort);

    // Off and on again gets here with the original value: store_changed then writes nothing, but a
    // started playback still has the checkbox's state applied to it.
    if (deinterlace_changed) {
        const bool deinterlace = deinterlace_checkbox->isChecked();
        store_changed("deinterlaceEnabled", deinterlace);
        if (host._playback_started())
            host._apply_deinterlace(deinterlace);
    }

    // The actions' handlers store and show the change.
    if (watermark_checkbox->isChecked() != host._watermark_shown())
        host._set_watermark_shown(watermark_checkbox->isChecked());
    // The setter is skipped when the state already agrees, so an untouched box triggers nothing.
    if (record_indicator_checkbox->isChecked() != host._record_indicator_shown())
        host._set_record_indicator_shown(record_indicator_checkbox->isChecked());

    // The proxy is stored and applied before the TV guide calls below, so a reload they start
    // comes after the proxy change.
    _apply_network();
    host._configure_epg_auto_reload(true);
    host._maybe_run_startup_epg_reload();
    // Closes the dialog before the restart question, which then appears over the window alone. The
    // settings are already handed over at this point, so the answer affects only the restart.
    accept();
    if (!language_changed)
        return;

    // From here on only the window is used: a restart may take the dialog away.
    const QString name = translations::get_language_name(chosen);
    const QString text = preferences::fill_language(
        WindowText::tr("Language changed to {lang}.\n\nThe application needs to restart for the "
                       "change to take effect.\n\nRestart now?"),
        name);
    // Yes is the default button. Any other answer leaves the new language stored, to take effect
    // at a later start.
    if (prompter().question(window, WindowText::tr("Restart Required"), text,
                            QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::Yes) == QMessageBox::Yes)
        window_host._request_restart_all_instances();
}
