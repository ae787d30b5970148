// The Preferences dialog over a window with a fake player: what each tab shows at opening,
// what OK stores and applies, and what the Security tab writes at once.
#include "adverts/watermark_state.h"
#include "base/mpv_names.h"
#include "browser/sidebar_state.h"
#include "config/config_state.h"
#include "dialogs/preferences_dialog.h"
#include "guide/guide_state.h"
#include "library/profile_state.h"
#include "mainwindow/menu_state.h"
#include "mainwindow/overlay_state.h"
#include "platform/app_constants.h"
#include "playback/playback_fixture.h"
#include "recording/recording_state.h"
#include "theme/theme.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <deque>
#include <functional>

using json = nlohmann::ordered_json;
using namespace Qt::Literals::StringLiterals;

namespace {

// Drives the Preferences dialog through its widgets and compares the result with the window's
// config, its running state and the commands recorded by the fake player. Most tests build the
// dialog with open(), change widgets and click a button without running a modal loop; the tests
// that do enter such a loop queue a timer first to act inside it. PIN dialogs are answered by a
// replaced runner that takes its texts from pin_answers and notes each prompt in pin_titles, so
// answers must be queued before the click that asks. What a test puts into w->config before open()
// is what the dialog starts from.
QStringList combo_texts(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// Selects by the stored data, not by the shown text, so the tests use the same values that land in
// the config. Unknown data fails the test and leaves the combo as it was.
void choose(QComboBox* combo, const QVariant& data) {
    const int index = combo->findData(data);
    ASSERT_GE(index, 0) << data.toString().toStdString();
    combo->setCurrentIndex(index);
}

} // namespace

class Preferences : public PlaybackWindow {
protected:
    void SetUp() override {
        PlaybackWindow::SetUp();
        // The base SetUp has to come first, since it provides the window whose members are
        // replaced here.
        w->_guide->_epg_startup_sweep_delay_ms = 0;
        // PIN dialogs: each answer is the texts typed into its fields before OK; none cancels.
        w->_profile->_run_pin_dialog = [this](QDialog& d) {
            // The first label in the dialog is its prompt. Noting it before the answer is looked
            // up records cancelled prompts too.
            pin_titles << d.findChild<QLabel*>()->text();
            // The cast gives this return the type int, like d.result() below; a lambda without a
            // declared return type needs its returns to agree.
            if (pin_answers.empty())
                return static_cast<int>(QDialog::Rejected);
            const QStringList typed = pin_answers.front();
            pin_answers.pop_front();
            const QList<QLineEdit*> fields = d.findChildren<QLineEdit*>();
            // Stops at the shorter of the two lists, so a surplus field stays empty and a surplus
            // text is ignored.
            for (int i = 0; i < fields.size() && i < typed.size(); ++i)
                fields[i]->setText(typed[i]);
            // Clicking works without showing the dialog. If the dialog does not accept the texts,
            // its result stays at the initial Rejected, and the caller sees a cancelled prompt.
            d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            return d.result();
        };
    }
    // Only builds the dialog; it is neither shown nor run. A second call points d to a new dialog
    // and leaves the former one to its parent window.
    PreferencesDialog* open() {
        d = w->_build_preferences_dialog();
        return d;
    }
    void press_ok() { d->buttons->button(QDialogButtonBox::Ok)->click(); }
    // Tells whether a key is marked as changed. It looks at the marks, not at the values.
    bool dirty(const std::string& key) const { return w->_cfg->_config_dirty_keys.count(key) > 0; }
    // The first OK also hands the players the (unchanged) proxy; only deinterlacing counts here.
    QList<QStringList> deinterlace_sets() const {
        QList<QStringList> out;
        // The third word of a vf command carries the filter or its label. value(2) gives an empty
        // string for a shorter command, where indexing would go out of range.
        for (const QStringList& c : sent(u"vf"_s))
            if (c.value(2).startsWith(u"@deinterlace"_s))
                out << c;
        return out;
    }

    // Not owned here: the dialog's parent is the window.
    PreferencesDialog* d = nullptr;
    // Used from the front, one entry for each PIN dialog; an entry holds the texts for that
    // dialog's fields in order.
    std::deque<QStringList> pin_answers;
    QStringList pin_titles;
};

TEST_F(Preferences, OpensOnGeneralWithFiveTabsShowingTheDefaults) {
    open();
    EXPECT_EQ(d->windowTitle(), u"Preferences"_s);
    EXPECT_EQ(d->parentWidget(), w.get());
    ASSERT_EQ(d->tabs->count(), 5);
    QStringList titles;
    for (int i = 0; i < d->tabs->count(); ++i)
        titles << d->tabs->tabText(i);
    EXPECT_EQ(titles,
              (QStringList{u"General"_s, u"Playlists"_s, u"Video"_s, u"Security"_s, u"Network"_s}));
    EXPECT_EQ(d->tabs->currentIndex(), 0);
    // The tab widget holds the wrapped pages.
    EXPECT_NE(d->tabs->widget(0), d->general_tab);
    // Each page sits inside another widget, so code that looks for a page by tab index gets the
    // wrapper and not general_tab itself.
    EXPECT_TRUE(d->tabs->widget(0)->isAncestorOf(d->general_tab));

    EXPECT_TRUE(d->startup_playlist_radio->isChecked()); // "lastPlaylist" by default
    EXPECT_EQ(d->language_combo->currentData().toString(), u"en"_s);
    EXPECT_EQ(d->user_agent_input->text(), DEFAULT_PLAYLIST_USER_AGENT);
    EXPECT_EQ(d->user_agent_input->placeholderText(), DEFAULT_PLAYLIST_USER_AGENT);
    EXPECT_EQ(d->epg_offset_spin->value(), 0);
    EXPECT_EQ(d->epg_offset_spin->suffix(), u" h"_s);
    EXPECT_EQ(d->epg_reload_combo->currentText(), u"Every 24 Hours"_s);
    EXPECT_EQ(d->playlist_reload_combo->currentText(), u"Every 24 Hours"_s);
    EXPECT_EQ(combo_texts(d->epg_reload_combo),
              (QStringList{u"On Startup"_s, u"Every 6 Hours"_s, u"Every 12 Hours"_s,
                           u"Every 24 Hours"_s, u"Manual Only"_s}));
    EXPECT_EQ(d->rate_combo->count(), 14);
    EXPECT_EQ(d->rate_combo->currentText(), u"2 MB/s"_s);
    // Index 13 is the last of the 14 entries. "No limit" is stored as 0, so 0 is a real choice and
    // not an unset value.
    EXPECT_EQ(d->rate_combo->itemText(13), u"No limit"_s);
    EXPECT_EQ(d->rate_combo->itemData(13).toLongLong(), 0);
    EXPECT_EQ(d->category_sort_combo->currentText(), u"Playlist Order"_s);
    EXPECT_EQ(combo_texts(d->channel_sort_combo),
              (QStringList{u"Playlist Order"_s, u"A - Z"_s, u"Z - A"_s, u"Natural A - Z"_s,
                           u"Natural Z - A"_s}));
    EXPECT_TRUE(d->epg_reload_combo->toolTip().isEmpty());
    EXPECT_FALSE(d->playlist_reload_combo->toolTip().isEmpty());
    EXPECT_TRUE(d->deinterlace_checkbox->isChecked());
    // Filling the checkbox at opening must not count as a touch by the user, or OK would apply
    // deinterlacing without a change.
    EXPECT_FALSE(d->deinterlace_changed);
    EXPECT_EQ(d->watermark_checkbox->isChecked(), w->_watermark->watermark_enabled);
    EXPECT_EQ(d->record_indicator_checkbox->isChecked(), w->_recording->show_record_indicator);
    EXPECT_EQ(d->pin_status_label->text(), u"Parental PIN is not set"_s);
    EXPECT_EQ(d->set_pin_btn->text(), u"Set PIN"_s);
    EXPECT_FALSE(d->clear_pin_btn->isEnabled());
    EXPECT_FALSE(d->remove_protection_btn->isEnabled());
}

TEST_F(Preferences, TabsStartFromTheStoredSettings) {
    struct Case {
        const char* key;
        json stored;
        // Reads the shown value back from the widget as text, so that spin boxes, combos and check
        // boxes fit into one table.
        std::function<QString(PreferencesDialog*)> shown;
        QString expected;
    };
    const auto ua = [](PreferencesDialog* p) { return p->user_agent_input->text(); };
    const auto offset = [](PreferencesDialog* p) {
        return QString::number(p->epg_offset_spin->value());
    };
    const auto epg = [](PreferencesDialog* p) { return p->epg_reload_combo->currentText(); };
    const auto playlist = [](PreferencesDialog* p) {
        return p->playlist_reload_combo->currentText();
    };
    const auto rate = [](PreferencesDialog* p) { return p->rate_combo->currentText(); };
    const auto deint = [](PreferencesDialog* p) {
        return p->deinterlace_checkbox->isChecked() ? u"on"_s : u"off"_s;
    };
    // The rows cover values that are out of range, of the wrong type or unknown. The offset is
    // limited to -24 to 24 and cut toward zero, so -2.7 shows -2, and a numeric string is read as
    // a number. An unlisted policy or rate shows the default, and 524288 is 512 * 1024.
    const std::vector<Case> cases = {
        {"defaultPlaylistUserAgent", "  Agent/1  ", ua, u"Agent/1"_s},
        {"defaultPlaylistUserAgent", "   ", ua, DEFAULT_PLAYLIST_USER_AGENT},
        {"defaultPlaylistUserAgent", 12, ua, DEFAULT_PLAYLIST_USER_AGENT},
        {"defaultEpgOffset", 30, offset, u"24"_s},
        {"defaultEpgOffset", -30, offset, u"-24"_s},
        {"defaultEpgOffset", 2.7, offset, u"2"_s},
        {"defaultEpgOffset", -2.7, offset, u"-2"_s},
        {"defaultEpgOffset", "3", offset, u"3"_s},
        {"defaultEpgOffset", "abc", offset, u"0"_s},
        {"epgReloadPolicy", "6h", epg, u"Every 6 Hours"_s},
        {"epgReloadPolicy", "weekly", epg, u"Every 24 Hours"_s},
        {"playlistReloadPolicy", "manual", playlist, u"Manual Only"_s},
        {"backgroundRateBps", 0, rate, u"No limit"_s},
        {"backgroundRateBps", 524288, rate, u"512 KB/s"_s},
        {"backgroundRateBps", 123, rate, u"2 MB/s"_s},
        {"backgroundRateBps", "fast", rate, u"2 MB/s"_s},
        {"deinterlaceEnabled", false, deint, u"off"_s},
        {"deinterlaceEnabled", "no", deint, u"off"_s},
    };
    for (const Case& c : cases) {
        w->config[c.key] = c.stored;
        open();
        EXPECT_EQ(c.shown(d), c.expected) << c.key << " = " << c.stored.dump();
        // Removes the key again, so the next row starts from the defaults except for its own
        // value.
        w->config.erase(c.key);
    }
}

TEST_F(Preferences, GeneralTabShowsTheRunningStateAndLinksTheManual) {
    // Each row pairs a stored action with a pointer to the dialog member that must be checked.
    // Matching respects case, so "LASTCHANNEL" ends at "none" like the empty string.
    const std::vector<std::pair<json, QRadioButton* PreferencesDialog::*>> startup = {
        {"lastChannel", &PreferencesDialog::startup_channel_radio},
        {"lastMultiView", &PreferencesDialog::startup_multiview_radio},
        {"none", &PreferencesDialog::startup_none_radio},
        {"LASTCHANNEL", &PreferencesDialog::startup_none_radio},
        {"", &PreferencesDialog::startup_none_radio},
    };
    for (const auto& [action, radio] : startup) {
        // Set on the running state and not in the config, because that is where the dialog takes
        // the action from.
        w->_menus->startup_action = action;
        open();
        EXPECT_TRUE((d->*radio)->isChecked()) << action.dump();
        // Counts the checked buttons in the group, so a second one left on would also fail.
        int checked = 0;
        for (QRadioButton* r : d->startup_group->findChildren<QRadioButton*>())
            checked += r->isChecked() ? 1 : 0;
        EXPECT_EQ(checked, 1);
    }

    // The combo shows the language the program runs in, not the stored choice.
    w->config["language"] = "de";
    w->active_language = "en";
    open();
    EXPECT_EQ(d->language_combo->currentData().toString(), u"en"_s);
    // The dialog is not shown, so isVisible() would be false for any child. isHidden() tells
    // whether the hint itself was hidden.
    EXPECT_FALSE(d->restart_hint->isHidden());
    // A running language without a translation file leaves the first item current.
    w->active_language = "xx";
    open();
    EXPECT_EQ(d->language_combo->currentIndex(), 0);

    const std::vector<std::pair<QGroupBox*, QString>> dots = {
        {d->startup_group, u"#preferences-general-startup-action"_s},
        {d->language_group, u"#preferences-general-language"_s},
        {d->cleanup_group, u"#preferences-general-maintenance"_s},
    };
    for (const auto& [group, anchor] : dots) {
        bool found = false;
        // Looks at direct children only, since the help dot is placed straight into the group box
        // and not into an inner widget.
        for (QLabel* label : group->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            found = found || label->text().contains(anchor);
        EXPECT_TRUE(found) << anchor.toStdString();
    }
}

// Right to left, the title sits at the group's right edge and the dot goes to its left, inside
// the group; the dialog's grab shows each dot's grey ring where the dot is.
// The notes beside the settings ("Restart required", the rate note) are drawn in the theme's
// secondary colour, which reads on the dialog in both themes, not in one grey for both.
TEST_F(Preferences, NotesTakeTheThemesSecondaryColour) {
    for (const QString& name : {u"light"_s, u"dark"_s}) {
        // The theme is set before the dialog is built, so the notes take their colour from it at
        // creation.
        w->set_theme(name);
        open();
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        const ThemePalette p = theme::palette_for(name);
        for (QLabel* note : {d->restart_hint, d->rate_note}) {
            const QColor drawn = note->palette().color(QPalette::WindowText);
            // The first check pins the colour to the theme's hint colour. The second measures it
            // against the background, so a palette edit that changes both still has to keep the
            // text readable.
            EXPECT_EQ(drawn.name(), theme::hint_colour(p)) << name.toStdString();
            EXPECT_GE(theme::contrast_ratio(drawn.name(), p.value(u"bg"_s)), 4.5);
        }
        // Deletes the dialog before the theme changes, so no dialog from the earlier round is
        // there when the next theme is set.
        delete d;
        d = nullptr;
    }
}

TEST_F(Preferences, HelpDotsStayInsideTheirGroupsInEitherDirection) {
    const QColor ring(0x8a, 0x8a, 0x8a);
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        // Set on the application before open(), so the new dialog takes the direction over from
        // it.
        QApplication::setLayoutDirection(direction);
        open();
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        const QImage shot = d->grab().toImage();
        for (QGroupBox* group : {d->startup_group, d->language_group, d->cleanup_group}) {
            SCOPED_TRACE(group->title().toStdString());
            // The group may hold other labels, and the dot is known by the manual link in its
            // text.
            QLabel* dot = nullptr;
            for (QLabel* label : group->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (label->text().contains(u"#preferences-general-"_s))
                    dot = label;
            ASSERT_NE(dot, nullptr);
            EXPECT_TRUE(group->rect().contains(dot->geometry()))
                << dot->x() << "," << dot->y() << " in " << group->width();
            // Asks the style where it draws the title, with the same text and sub-controls as the
            // group box. The title has no widget of its own whose geometry could be read.
            QStyleOptionGroupBox opt;
            opt.initFrom(group);
            opt.text = group->title();
            opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &opt,
                                                               QStyle::SC_GroupBoxLabel, group);
            // The dot comes after the title in reading direction: to its right normally, to its
            // left when the layout is mirrored.
            if (direction == Qt::RightToLeft)
                EXPECT_LT(dot->geometry().right(), title.left());
            else
                EXPECT_GT(dot->x(), title.right());
            EXPECT_FALSE(dot->geometry().intersects(title));

            // The dot's position is relative to its group, while the picture covers the whole
            // dialog, so it is mapped first.
            const QRect on_shot(dot->mapTo(d, QPoint(0, 0)), dot->size());
            bool drawn = false;
            for (int y = on_shot.top(); y <= on_shot.bottom() && !drawn; ++y)
                for (int x = on_shot.left(); x <= on_shot.right() && !drawn; ++x) {
                    // On a display with a scale factor the picture has more pixels than the dialog
                    // has units. With a factor of 2, x = 100 in the dialog is column 200 in the
                    // picture.
                    const QColor c = shot.pixelColor(x * shot.width() / d->width(),
                                                     y * shot.height() / d->height());
                    // Edges are smoothed when drawn, so a channel may differ by up to 23 from 138
                    // (0x8a), which accepts 115 to 161. One such pixel is enough.
                    drawn = std::abs(c.red() - ring.red()) < 24 &&
                            std::abs(c.green() - ring.green()) < 24 &&
                            std::abs(c.blue() - ring.blue()) < 24;
                }
            EXPECT_TRUE(drawn);
        }
        d->hide();
    }
    // The direction belongs to the application and would otherwise carry over into the tests that
    // follow.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST_F(Preferences, OkStoresAndAppliesEveryChangedSetting) {
    // Without running playback OK would store the deinterlace choice and send nothing to the
    // player, and the vf check below would find no command.
    w->videoWidget->playback_started = true;
    // Kept so the test flips whatever the default is, instead of relying on one.
    const bool watermark_before = w->watermarkAction->isChecked();
    open();
    d->startup_channel_radio->setChecked(true);
    // The spaces around the text check that it is trimmed on storing as well as on opening.
    d->user_agent_input->setText(u"  Agent/2  "_s);
    d->epg_offset_spin->setValue(-3);
    choose(d->epg_reload_combo, u"6h"_s);
    choose(d->playlist_reload_combo, u"manual"_s);
    choose(d->rate_combo, QVariant::fromValue<qlonglong>(524288));
    choose(d->category_sort_combo, u"desc"_s);
    choose(d->channel_sort_combo, u"natural_asc"_s);
    d->deinterlace_checkbox->setChecked(false);
    d->watermark_checkbox->setChecked(!watermark_before);
    d->record_indicator_checkbox->setChecked(false);
    press_ok();

    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(w->_menus->startup_action, "lastChannel");
    EXPECT_EQ(w->config["startupAction"], "lastChannel");
    EXPECT_EQ(w->config["defaultPlaylistUserAgent"], "Agent/2");
    EXPECT_EQ(w->config["defaultEpgOffset"], -3);
    EXPECT_EQ(w->config["epgReloadPolicy"], "6h");
    EXPECT_EQ(w->config["playlistReloadPolicy"], "manual");
    EXPECT_EQ(w->config["backgroundRateBps"], 524288);
    // Reads the limit through the window's own function, which shows that the new rate is in force
    // and not just written.
    EXPECT_EQ(w->_background_rate_limit(), 524288);
    EXPECT_EQ(w->_sidebar_state->category_sort_order, "desc");
    EXPECT_EQ(w->_sidebar_state->channel_sort_order, "natural_asc");
    EXPECT_EQ(w->config["categorySortOrder"], "desc");
    EXPECT_EQ(w->config["channelSortOrder"], "natural_asc");
    EXPECT_EQ(w->config["deinterlaceEnabled"], false);
    EXPECT_TRUE(deinterlace_sets().contains(QStringList{u"vf"_s, u"remove"_s, u"@deinterlace"_s}));
    EXPECT_EQ(w->watermarkAction->isChecked(), !watermark_before);
    EXPECT_FALSE(w->recordIndicatorAction->isChecked());
    EXPECT_FALSE(w->_recording->show_record_indicator);
    EXPECT_EQ(w->config["showRecordIndicator"], false);
    // The guide timer runs again with the new policy's full interval.
    EXPECT_TRUE(w->_guide->_epg_auto_timer->isActive());
    // 6 hours * 3600 s * 1000 = 21600000 ms.
    EXPECT_EQ(w->_guide->_epg_auto_timer->interval(), 21600000);
    EXPECT_FALSE(w->_guide->_epg_startup_reload_pending);
    // The language box was not touched, so its key is not written, and the empty prompt list shows
    // that no restart was offered.
    EXPECT_FALSE(w->config.contains("language"));
    EXPECT_TRUE(prompts.calls.isEmpty());
}

TEST_F(Preferences, EmptyUserAgentStoresTheBuiltInOneAndManualStopsTheGuideTimer) {
    // A custom agent is stored first, so the check sees the built-in one replace it and not just
    // stand as a default.
    w->config["defaultPlaylistUserAgent"] = "Mine";
    open();
    d->user_agent_input->setText(u"   "_s);
    choose(d->epg_reload_combo, u"manual"_s);
    press_ok();
    EXPECT_EQ(w->config["defaultPlaylistUserAgent"], DEFAULT_PLAYLIST_USER_AGENT.toStdString());
    EXPECT_FALSE(w->_guide->_epg_auto_timer->isActive());
}

// OK writes only what the user changed: a value another instance stored while the dialog was
// open stays.
TEST_F(Preferences, OkWithoutChangesKeepsWhatAnotherInstanceStored) {
    w->videoWidget->playback_started = true;
    open();
    // Written after open(), so the widgets still show the earlier values. An OK that copied the
    // widgets into the config would overwrite these four.
    w->config["backgroundRateBps"] = 0;
    w->config["epgReloadPolicy"] = "manual";
    w->config["defaultPlaylistUserAgent"] = "Other/1";
    w->config["startupAction"] = "none";
    // Cleared right before OK, so a mark found afterwards can only come from OK.
    w->_cfg->_config_dirty_keys.clear();
    press_ok();

    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(w->config["backgroundRateBps"], 0);
    EXPECT_EQ(w->config["epgReloadPolicy"], "manual");
    EXPECT_EQ(w->config["defaultPlaylistUserAgent"], "Other/1");
    EXPECT_EQ(w->config["startupAction"], "none");
    for (const char* key :
         {"startupAction", "language", "defaultPlaylistUserAgent", "defaultEpgOffset",
          "epgReloadPolicy", "playlistReloadPolicy", "backgroundRateBps", "categorySortOrder",
          "channelSortOrder", "deinterlaceEnabled", "watermarkEnabled", "showRecordIndicator"})
        EXPECT_FALSE(dirty(key)) << key;
    EXPECT_TRUE(deinterlace_sets().isEmpty());
    // The timer follows the policy as stored now.
    EXPECT_FALSE(w->_guide->_epg_auto_timer->isActive());
}

TEST_F(Preferences, DeinterlaceFollowsTheTouchedBox) {
    // Not touched: nothing written or applied, whatever the box shows.
    w->videoWidget->playback_started = true;
    open();
    press_ok();
    EXPECT_FALSE(w->config.contains("deinterlaceEnabled"));
    EXPECT_TRUE(deinterlace_sets().isEmpty());

    // Ticked off and on again: the flag is set, the stored value is unchanged, the players
    // get the box's state.
    open();
    // Two clicks end where they began. The stored value therefore needs no write, but
    // deinterlace_changed remains set, and that flag decides whether the players are told.
    d->deinterlace_checkbox->setChecked(false);
    d->deinterlace_checkbox->setChecked(true);
    EXPECT_TRUE(d->deinterlace_changed);
    press_ok();
    EXPECT_FALSE(w->config.contains("deinterlaceEnabled"));
    EXPECT_TRUE(
        deinterlace_sets().contains(QStringList{u"vf"_s, u"pre"_s, mpv_names::DEINTERLACE_FILTER}));

    // Changed while nothing plays: stored for the next playback only.
    fake->commands.clear();
    // With playback off the choice still goes into the config, while the cleared command list must
    // stay free of deinterlace commands.
    w->videoWidget->playback_started = false;
    open();
    d->deinterlace_checkbox->setChecked(false);
    press_ok();
    EXPECT_EQ(w->config["deinterlaceEnabled"], false);
    EXPECT_TRUE(deinterlace_sets().isEmpty());
}

TEST_F(Preferences, LanguageChangeAsksToRestart) {
    // The same language as the running one: nothing stored, nothing asked.
    open();
    press_ok();
    EXPECT_FALSE(w->config.contains("language"));
    EXPECT_TRUE(prompts.calls.isEmpty());

    // Running in a language now missing; choosing English is a change. No keeps running.
    w->active_language = "xx";
    open();
    choose(d->language_combo, u"en"_s);
    // Queued before OK, because the question is asked while the click is being handled.
    prompts.question_answers.push_back(QMessageBox::No);
    press_ok();
    EXPECT_EQ(w->config["language"], "en");
    ASSERT_EQ(prompts.calls.size(), 1);
    EXPECT_EQ(prompts.calls[0].kind, u"question"_s);
    EXPECT_EQ(prompts.calls[0].title, u"Restart Required"_s);
    EXPECT_EQ(prompts.calls[0].text,
              u"Language changed to English.\n\nThe application needs to restart for the change "
              "to take effect.\n\nRestart now?"_s);
    EXPECT_FALSE(d->isVisible());
    // Answering No must leave no restart request behind, although the new language is already
    // stored.
    EXPECT_FALSE(w->config.contains("restartRequest"));
}

TEST_F(Preferences, SecurityWritesAtOnceAndCancelKeepsIt) {
    open();
    // Set PIN goes straight to the new-PIN dialog.
    pin_answers.push_back({u"1234"_s, u"1234"_s});
    // The queued answer has two texts, for the new PIN and its repetition. That a single prompt is
    // recorded shows that no current PIN was asked for.
    d->set_pin_btn->click();
    EXPECT_EQ(pin_titles, QStringList{u"Enter new PIN (4 digits):"_s});
    EXPECT_EQ(d->pin_status_label->text(), u"Parental PIN is set"_s);
    EXPECT_EQ(d->set_pin_btn->text(), u"Change PIN"_s);
    EXPECT_TRUE(d->clear_pin_btn->isEnabled());
    d->buttons->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(d->result(), QDialog::Rejected);
    // Copied so that the cancelled change below can be compared with it. Only a non-empty string
    // is required here; its form is left open.
    const json stored_pin = w->config["parentalPin"];
    ASSERT_TRUE(stored_pin.is_string());
    EXPECT_FALSE(stored_pin.get<std::string>().empty());

    // Change PIN asks for the current one first; cancelling it changes nothing.
    w->config["protectedCategories"] = json::array({"News", "Kids"});
    open();
    EXPECT_EQ(list_texts(d->protected_list), (QStringList{u"News"_s, u"Kids"_s}));
    pin_titles.clear();
    // No answer is queued, so the runner cancels the prompt for the current PIN, and the dialog
    // for a new one never appears.
    d->set_pin_btn->click();
    EXPECT_EQ(pin_titles, QStringList{u"Enter current PIN:"_s});
    EXPECT_EQ(w->config["parentalPin"], stored_pin);
    EXPECT_EQ(d->pin_status_label->text(), u"Parental PIN is set"_s);

    // Clear PIN takes every protection too, then tells so; Cancel keeps it cleared.
    pin_answers.push_back({u"1234"_s});
    d->clear_pin_btn->click();
    EXPECT_EQ(w->config["parentalPin"], "");
    // The key stays in the config as an empty array and is not removed.
    EXPECT_EQ(w->config["protectedCategories"], json::array());
    EXPECT_EQ(d->protected_list->count(), 0);
    EXPECT_EQ(d->pin_status_label->text(), u"Parental PIN is not set"_s);
    EXPECT_EQ(d->set_pin_btn->text(), u"Set PIN"_s);
    EXPECT_FALSE(d->clear_pin_btn->isEnabled());
    ASSERT_EQ(prompts.calls.size(), 1);
    EXPECT_EQ(prompts.calls[0].kind, u"information"_s);
    EXPECT_EQ(prompts.calls[0].title, u"PIN Cleared"_s);
    d->buttons->button(QDialogButtonBox::Cancel)->click();
    // Security changes do not wait for OK, so Cancel has nothing to take back.
    EXPECT_EQ(w->config["parentalPin"], "");
    EXPECT_EQ(w->config["protectedCategories"], json::array());
}

TEST_F(Preferences, RemovingAProtectionTakesTheFirstOccurrence) {
    // The name is there twice because the list and the config are treated differently: the widget
    // loses the chosen row, the stored array the first entry with that name.
    w->config["protectedCategories"] = json::array({"A", "B", "A"});
    open();
    EXPECT_EQ(list_texts(d->protected_list), (QStringList{u"A"_s, u"B"_s, u"A"_s}));
    EXPECT_FALSE(d->remove_protection_btn->isEnabled());
    d->protected_list->setCurrentRow(2);
    EXPECT_TRUE(d->remove_protection_btn->isEnabled());
    d->remove_protection_btn->click(); // no PIN stored: no prompt
    EXPECT_TRUE(pin_titles.isEmpty());
    // Row 2 was chosen, so the widget keeps A, B. The config drops its first "A" and keeps B, A,
    // the same names in another order.
    EXPECT_EQ(w->config["protectedCategories"], json::array({"B", "A"}));
    EXPECT_EQ(list_texts(d->protected_list), (QStringList{u"A"_s, u"B"_s}));

    // A row whose name is no longer stored only leaves the list.
    w->config["protectedCategories"] = json::array({"B"});
    // Cleared so the check below shows that removing a name the config does not hold marks nothing
    // as changed.
    w->_cfg->_config_dirty_keys.clear();
    d->protected_list->setCurrentRow(0);
    d->remove_protection_btn->click();
    EXPECT_EQ(list_texts(d->protected_list), QStringList{u"B"_s});
    EXPECT_FALSE(dirty("protectedCategories"));

    // With a PIN, a cancelled prompt keeps the row and the stored list.
    pin_answers.push_back({u"4321"_s, u"4321"_s});
    // Stores a PIN through the window's own prompt, which uses up the queued answer. The removal
    // below therefore finds none and is cancelled.
    ASSERT_TRUE(w->_prompt_set_parental_pin());
    pin_titles.clear();
    d->protected_list->setCurrentRow(0);
    d->remove_protection_btn->click();
    EXPECT_EQ(pin_titles, QStringList{u"Enter PIN to remove protection:"_s});
    EXPECT_EQ(list_texts(d->protected_list), QStringList{u"B"_s});
    EXPECT_EQ(w->config["protectedCategories"], json::array({"B"}));
}

// The PIN prompt runs a modal loop: whatever changes the list meanwhile, the row taken away
// afterwards is the one chosen, found by its name, and never a row that took its place.
TEST_F(Preferences, RemovingAProtectionFindsTheChosenRowAgainAfterThePrompt) {
    pin_answers.push_back({u"4321"_s, u"4321"_s});
    // From here on a PIN is set, so each removal in the loop goes through the prompt, where the
    // list can be changed.
    ASSERT_TRUE(w->_prompt_set_parental_pin());
    struct Case {
        const char* what;
        std::function<void(QListWidget*)> meanwhile;
        QStringList rows_after;
    };
    // "B" in row 1 is the chosen one throughout. When "A" goes, "B" moves to row 0, so removing by
    // the old number would take "C". In the last case "B" has left the list already, and no other
    // row may go in its place.
    const std::vector<Case> cases = {
        {"a row above it goes", [](QListWidget* l) { delete l->takeItem(0); }, {u"C"_s}},
        {"the list is filled again",
         [](QListWidget* l) {
             l->clear();
             l->addItems({u"C"_s, u"B"_s, u"A"_s});
         },
         {u"C"_s, u"A"_s}},
        {"the chosen row goes", [](QListWidget* l) { delete l->takeItem(1); }, {u"A"_s, u"C"_s}},
    };
    for (const Case& c : cases) {
        w->config["protectedCategories"] = json::array({"A", "B", "C"});
        open();
        d->protected_list->setCurrentRow(1);
        const auto runner = w->_profile->_run_pin_dialog;
        // Changes the list first and answers the PIN afterwards, as if the change came while the
        // prompt was open.
        w->_profile->_run_pin_dialog = [&](QDialog& dialog) {
            c.meanwhile(d->protected_list);
            return runner(dialog);
        };
        pin_answers.push_back({u"4321"_s});
        d->remove_protection_btn->click();
        // The wrapper holds references to this round's variables, so it has to be replaced before
        // they go out of scope.
        w->_profile->_run_pin_dialog = runner;
        // The cases touch just the widget, so the stored result is the same for each of them while
        // the rows differ.
        EXPECT_EQ(w->config["protectedCategories"], json::array({"A", "C"})) << c.what;
        EXPECT_EQ(list_texts(d->protected_list), c.rows_after) << c.what;
    }
}

TEST_F(Preferences, CleanupClosesTheDialogWithoutStoringAndOpensTheCleanupDialog) {
    open();
    // An unsaved change, made so the end of the test can show that it was dropped.
    d->startup_none_radio->setChecked(true);
    QString cleanup_title;
    bool preferences_hidden = false;
    // Queued before the click, because the click opens a modal dialog and returns only after that
    // has closed. The timer fires inside its loop.
    QTimer::singleShot(0, w.get(), [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        cleanup_title = modal->windowTitle();
        preferences_hidden = !d->isVisible();
        // Ends the modal loop; without it the click below would not return.
        static_cast<QDialog*>(modal)->reject();
    });
    d->cleanup_btn->click();
    EXPECT_EQ(cleanup_title, u"Cleanup"_s);
    EXPECT_TRUE(preferences_hidden);
    // The result is Accepted, yet neither the config nor the running state took the radio button's
    // change. The result alone does not tell that settings were stored.
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(w->config.contains("startupAction"));
    EXPECT_EQ(w->_menus->startup_action, "lastPlaylist");
}

TEST_F(Preferences, ViewMenuEntryRunsTheDialogModally) {
    QAction* entry = nullptr;
    // Menu texts contain '&' for the keyboard shortcut, so it is removed before the comparison
    // with the name.
    for (QAction* menu : w->menuBar()->actions())
        if (menu->menu() && menu->text().remove(u'&') == u"View"_s)
            for (QAction* a : menu->menu()->actions())
                if (a->text() == u"Preferences"_s)
                    entry = a;
    ASSERT_NE(entry, nullptr);

    // Becomes null by itself when the dialog is deleted, which the last check relies on.
    QPointer<PreferencesDialog> seen;
    int tab = -1;
    // Runs inside the dialog's modal loop, like the timer in the cleanup test, and has to be
    // queued before trigger() blocks.
    QTimer::singleShot(0, w.get(), [&] {
        seen = qobject_cast<PreferencesDialog*>(QApplication::activeModalWidget());
        if (!seen)
            return;
        tab = seen->tabs->currentIndex();
        seen->buttons->button(QDialogButtonBox::Cancel)->click();
    });
    entry->trigger();
    // The dialog still exists after trigger() because its deletion is only posted, so it can be
    // asked about its visibility here.
    ASSERT_TRUE(seen);
    EXPECT_EQ(tab, 0);
    EXPECT_FALSE(seen->isVisible());
    EXPECT_FALSE(w->config.contains("startupAction"));
    // Nothing of the dialog is kept once it has closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deferred deletions normally wait for an event loop. The call above delivers them at once, so
    // a pointer that is still set means the dialog was kept.
    EXPECT_FALSE(seen);
}
