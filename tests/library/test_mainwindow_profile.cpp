// The window's parental PIN and protected categories, starred Xtream categories, configuration
// export and import, and the start-up action. PIN dialogs are answered through the window's
// dialog runner, message boxes and file dialogs through the fake prompter.
#include "app/run.h"
#include "base/json_text.h"
#include "browser/browser_state.h"
#include "browser/channel_model.h"
#include "browser/search_state.h"
#include "config/config_state.h"
#include "guide/guide_state.h"
#include "library/library_state.h"
#include "library/parental_rules.h"
#include "library/profile_state.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/menu_state.h"
#include "platform/app_paths.h"
#include "playback/playback_state.h"
#include "playback/resume_state.h"
#include "support/fake_prompter.h"
#include "support/wait_until.h"
#include "theme/theme.h"
#include "video/mpv_widget.h"
#include "xtream/xtream_state.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using json = nlohmann::ordered_json;

QString S(const char* s) {
    return QString::fromUtf8(s);
}

QList<Channel> news_and_sport() {
    return {Channel(S("Alpha News"), S("http://h/live/1.ts"), S("News")),
            Channel(S("Alpha Sport"), S("http://h/live/2.ts"), S("Sport")),
            Channel(S("Beta News"), S("http://h/live/3.ts"), S("News"))};
}

// One PIN dialog as the test saw it, and how it was answered.
struct SeenDialog {
    QString title;
    QString prompt;     // the first label
    QStringList errors; // the error label after each press of OK
};

class Profile : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(get_config_dir()).removeRecursively();
        installed = std::make_unique<FakePrompter::Installed>(fake);
        open_window();
    }
    void open_window() {
        w = std::make_unique<MainWindow>();
        w->_guide->_epg_startup_sweep_delay_ms = 0;
        w->resize(900, 500);
        w->show();
        // Each answer: the texts typed into the dialog's fields for one press of OK each
        // (a list of field texts per press); no presses at all cancels.
        w->_profile->_run_pin_dialog = [this](QDialog& d) {
            SeenDialog seen{d.windowTitle(), d.findChild<QLabel*>()->text(), {}};
            const std::vector<QStringList> presses =
                answers.empty() ? std::vector<QStringList>{} : answers.front();
            if (!answers.empty())
                answers.pop_front();
            const QList<QLineEdit*> fields = d.findChildren<QLineEdit*>();
            for (const QStringList& press : presses) {
                for (int i = 0; i < fields.size() && i < press.size(); ++i) {
                    fields[i]->clear();
                    fields[i]->insert(press[i]); // as typed: the length limit applies
                }
                d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                seen.errors << d.findChild<QLabel*>(QStringLiteral("pinError"))->text();
                if (d.result() == QDialog::Accepted)
                    break;
                field_texts_after.clear();
                for (QLineEdit* f : fields)
                    field_texts_after << f->text();
            }
            dialogs.push_back(seen);
            return d.result();
        };
    }
    void answer(std::vector<QStringList> presses) { answers.push_back(std::move(presses)); }
    void set_pin(const QString& pin) {
        answer({{pin, pin}});
        ASSERT_TRUE(w->_prompt_set_parental_pin());
    }
    QStringList rows() const {
        QStringList out;
        for (int i = 0; i < w->sidebar->count(); ++i)
            out << w->sidebar->item(i)->text();
        return out;
    }
    QListWidgetItem* row(const QString& text) const {
        for (int i = 0; i < w->sidebar->count(); ++i)
            if (w->sidebar->item(i)->text() == text)
                return w->sidebar->item(i);
        return nullptr;
    }
    void click(const QString& text) {
        QListWidgetItem* item = row(text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        Q_EMIT w->sidebar->itemClicked(item);
    }
    void load_playlist() {
        ASSERT_TRUE(
            w->_load_playlist_data(QString(), S("http://h/a.m3u"), std::nullopt, news_and_sport()));
    }
    bool settle() {
        return wait_until([this] {
            return !w->_search->_search_debounce_timer->isActive() && !w->_search->_scan_worker &&
                   !w->_search->_search_chunk_timer->isActive();
        });
    }
    static QByteArray file_bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Exports the configuration into `file`, the PIN that guards the export answered with
    // `pin`; the file's bytes, none when the export did not say it was done.
    QByteArray export_to(const QString& file, const QString& pin) {
        answer({{pin}});
        fake.file_answers.push_back(file);
        w->export_config();
        EXPECT_EQ(fake.count(S("information")), 1) << fake.calls.last().text.toStdString();
        return fake.count(S("information")) == 1 ? file_bytes(file) : QByteArray();
    }
    static void write_file(const QString& path, const QByteArray& data) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    QString config_json() const { return get_config_dir() + S("/config.json"); }

    FakePrompter fake;
    std::unique_ptr<FakePrompter::Installed> installed;
    std::unique_ptr<MainWindow> w;
    std::deque<std::vector<QStringList>> answers;
    std::vector<SeenDialog> dialogs;
    QStringList field_texts_after;
};

// ---- PIN ----

TEST_F(Profile, SettingAPinChecksItsFormAndStoresASaltedHash) {
    EXPECT_TRUE(w->_verify_parental_pin(S("Enter PIN"))) << "no PIN: no question";
    EXPECT_TRUE(dialogs.empty());

    answer({{S("123"), S("123")},
            {S("12a4"), S("12a4")},
            {S("123456"), S("1243")}, // the field keeps four characters: "1234"
            {S("5678"), S("5687")},
            {S("5678"), S("5678")}});
    ASSERT_TRUE(w->_prompt_set_parental_pin());
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, S("Set Parental PIN"));
    EXPECT_EQ(dialogs[0].prompt, S("Enter new PIN (4 digits):"));
    EXPECT_EQ(dialogs[0].errors,
              (QStringList{S("PIN must be exactly 4 digits"), S("PIN must be exactly 4 digits"),
                           S("PINs do not match"), S("PINs do not match"), S("PINs do not match")}))
        << "the message stays until the next press";

    const json stored = w->config["parentalPin"];
    ASSERT_TRUE(stored.is_string());
    EXPECT_TRUE(parental::is_pin_hash(stored.get<std::string>()));
    EXPECT_TRUE(parental::verify_pin(stored, S("5678")));

    // Changing it needs the current PIN; cancelling that prompt ends everything.
    dialogs.clear();
    answer({});
    EXPECT_FALSE(w->_prompt_set_parental_pin());
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, S("Parental PIN Required"));
    EXPECT_EQ(dialogs[0].prompt, S("Enter current PIN:"));
    EXPECT_EQ(w->config["parentalPin"], stored);
}

// Return (or the keypad's Enter) in the new PIN's field goes on to the confirmation, as the
// user typing both expects: no "PINs do not match" before the second was typed, nothing
// stored. Return in the confirmation presses OK.
TEST_F(Profile, ReturnInTheNewPinsFieldMovesToTheConfirmation) {
    for (const auto& [key, mods] :
         {std::pair{Qt::Key_Return, Qt::KeyboardModifiers()},
          std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
        SCOPED_TRACE(key);
        w->_update_config_value("parentalPin", "");
        QString error_after_first;
        bool confirm_focused = false;
        bool accepted_after_first = true;
        w->_profile->_run_pin_dialog = [&](QDialog& d) {
            d.show();
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            auto* pin = d.findChild<QLineEdit*>(S("newPin"));
            auto* confirm = d.findChild<QLineEdit*>(S("confirmPin"));
            auto* error = d.findChild<QLabel*>(S("pinError"));
            if (!pin || !confirm || !error)
                return int(QDialog::Rejected);
            pin->setFocus();
            QTest::keyClicks(pin, S("1357"));
            QTest::keyClick(pin, key, mods);
            error_after_first = error->text();
            confirm_focused = d.focusWidget() == confirm;
            accepted_after_first = d.result() == QDialog::Accepted || d.isHidden();
            QTest::keyClicks(d.focusWidget(), S("1357"));
            QTest::keyClick(d.focusWidget(), key, mods);
            return d.result();
        };
        EXPECT_TRUE(w->_prompt_set_parental_pin());
        EXPECT_TRUE(error_after_first.isEmpty()) << error_after_first.toStdString();
        EXPECT_TRUE(confirm_focused);
        EXPECT_FALSE(accepted_after_first);
        EXPECT_TRUE(parental::verify_pin(w->config["parentalPin"], S("1357")));
    }
}

TEST_F(Profile, ThePromptKeepsAskingUntilTheRightPinAndAcceptsALegacyPin) {
    w->_update_config_value("parentalPin", "4321"); // stored as typed by an older version
    answer({{S("1111")}, {S("abcd")}, {S("4321")}});
    EXPECT_TRUE(w->_verify_parental_pin(S("Enter PIN to access this category")));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].prompt, S("Enter PIN to access this category:"));
    // The last message stays up to the right entry.
    EXPECT_EQ(dialogs[0].errors,
              (QStringList{S("Incorrect PIN"), S("Incorrect PIN"), S("Incorrect PIN")}));
    EXPECT_EQ(field_texts_after, QStringList{QString()}) << "a wrong entry is cleared";

    answer({{S("1111")}});
    EXPECT_FALSE(w->_verify_parental_pin()) << "wrong, then cancelled";
    EXPECT_EQ(dialogs.back().prompt, S("Enter PIN:"));

    // The next set replaces the legacy PIN by its hash.
    answer({{S("4321")}});
    answer({{S("2468"), S("2468")}});
    ASSERT_TRUE(w->_prompt_set_parental_pin());
    EXPECT_TRUE(parental::is_pin_hash(w->config["parentalPin"].get<std::string>()));
    EXPECT_FALSE(parental::verify_pin(w->config["parentalPin"], S("4321")));
}

// After three wrong PINs every further try waits, 1 s, then 2 s, ...: the prompt counts down
// with its field and OK disabled, a new prompt waits out the same time, and only a right PIN
// lifts it.
// The "Incorrect PIN" line reads on the prompt in both themes.
TEST_F(Profile, TheWrongPinLineReadsInBothThemes) {
    set_pin(S("1234"));
    for (const QString& name : {S("light"), S("dark")}) {
        SCOPED_TRACE(name.toStdString());
        w->set_theme(name);
        w->_profile->_run_pin_dialog = [](QDialog& d) {
            QLineEdit* field = d.findChild<QLineEdit*>();
            field->insert(S("0000"));
            d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            auto* error = d.findChild<QLabel*>(S("pinError"));
            EXPECT_EQ(error->text(), S("Incorrect PIN"));
            d.show();
            QApplication::processEvents();
            const QString behind = QColor(error->grab().toImage().pixel(0, 0)).name();
            const QString text = error->palette().color(QPalette::WindowText).name();
            EXPECT_GE(theme::contrast_ratio(text, behind), 4.5)
                << text.toStdString() << " on " << behind.toStdString();
            return QDialog::Rejected;
        };
        EXPECT_FALSE(w->_verify_parental_pin(S("Enter PIN")));
    }
}

TEST_F(Profile, WrongPinsMakeTheFollowingTriesWaitAcrossPrompts) {
    set_pin(S("1234"));
    double now = 500;
    w->_profile->_pin_backoff = parental::PinBackoff([&now] { return now; });
    struct Look {
        bool field_enabled;
        bool ok_enabled;
        QString error;
        bool operator==(const Look&) const = default;
    };
    const auto look = [](QDialog& d) {
        return Look{d.findChild<QLineEdit*>()->isEnabled(),
                    d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled(),
                    d.findChild<QLabel*>(S("pinError"))->text()};
    };
    const auto press = [](QDialog& d, const QString& pin) {
        QLineEdit* field = d.findChild<QLineEdit*>();
        field->clear();
        field->insert(pin);
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
    const auto wait_s = [](int seconds) {
        return S("Too many incorrect PINs. Try again in %1 s.").arg(seconds);
    };
    std::function<void(QDialog&)> script;
    w->_profile->_run_pin_dialog = [&](QDialog& d) {
        script(d);
        return d.result();
    };

    script = [&](QDialog& d) {
        EXPECT_EQ(look(d), (Look{true, true, QString()}));
        press(d, S("0000"));
        press(d, S("1111"));
        EXPECT_EQ(look(d), (Look{true, true, S("Incorrect PIN")})) << "two wrong: no wait";
        press(d, S("2222"));
        EXPECT_EQ(look(d), (Look{false, false, wait_s(1)}));
        press(d, S("1234")); // OK is disabled: no try is made
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_EQ(w->_profile->_pin_backoff.wrong_tries(), 3);
        now += 1;
        EXPECT_TRUE(wait_until([&] { return d.findChild<QLineEdit*>()->isEnabled(); }));
        EXPECT_EQ(look(d), (Look{true, true, S("Incorrect PIN")}));
        press(d, S("3333"));
        EXPECT_EQ(look(d), (Look{false, false, wait_s(2)}));
    };
    EXPECT_FALSE(w->_verify_parental_pin(S("Enter PIN")));

    // A new prompt opened during the wait waits out the rest of it.
    script = [&](QDialog& d) {
        EXPECT_EQ(look(d), (Look{false, false, wait_s(2)}));
        now += 1.5;
        EXPECT_TRUE(wait_until([&] { return look(d).error == wait_s(1); }));
        EXPECT_FALSE(look(d).field_enabled);
        now += 0.5;
        EXPECT_TRUE(wait_until([&] { return d.findChild<QLineEdit*>()->isEnabled(); }));
        EXPECT_EQ(look(d), (Look{true, true, QString()}));
        press(d, S("1234"));
    };
    EXPECT_TRUE(w->_verify_parental_pin(S("Enter PIN to access this category")));

    // The right PIN counts afresh: two wrong tries cost nothing again.
    script = [&](QDialog& d) {
        press(d, S("0000"));
        press(d, S("0000"));
        EXPECT_EQ(look(d), (Look{true, true, S("Incorrect PIN")}));
        press(d, S("1234"));
    };
    EXPECT_TRUE(w->_verify_parental_pin(S("Enter PIN")));
}

// The wrong PINs are counted beyond one run of the program: started again, or opened a second
// time (File > New Player), it goes on with the wait, and the right PIN lifts it for all.
TEST_F(Profile, TheWaitGoesOnAfterARestartAndInASecondWindow) {
    set_pin(S("1234"));
    double now = 500;
    const auto clock = [&now] { return now; };
    std::function<void(QDialog&)> script;
    const auto scripted = [&](MainWindow& window) {
        window._profile->_pin_backoff = parental::PinBackoff(clock);
        window._profile->_run_pin_dialog = [&](QDialog& d) {
            script(d);
            return d.result();
        };
    };
    const auto press = [](QDialog& d, const QString& pin) {
        QLineEdit* field = d.findChild<QLineEdit*>();
        field->clear();
        field->insert(pin);
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
    const auto waiting = [](QDialog& d) {
        return std::make_pair(d.findChild<QLineEdit*>()->isEnabled(),
                              d.findChild<QLabel*>(S("pinError"))->text());
    };
    const auto wait_s = [](int seconds) {
        return std::make_pair(false, S("Too many incorrect PINs. Try again in %1 s.").arg(seconds));
    };
    scripted(*w);
    script = [&](QDialog& d) {
        for (const char* pin : {"0000", "1111", "2222"})
            press(d, S(pin));
        EXPECT_EQ(waiting(d), wait_s(1));
    };
    EXPECT_FALSE(w->_verify_parental_pin(S("Enter PIN")));

    // Started again during the wait.
    w->_flush_config_now();
    w.reset();
    open_window();
    scripted(*w);
    script = [&](QDialog& d) {
        EXPECT_EQ(waiting(d), wait_s(1)) << "the first prompt after the start waits";
        press(d, S("1234"));
        EXPECT_NE(d.result(), QDialog::Accepted);
        now += 1;
        EXPECT_TRUE(wait_until([&] { return d.findChild<QLineEdit*>()->isEnabled(); }));
        press(d, S("3333"));
        EXPECT_EQ(waiting(d), wait_s(2)) << "the fourth wrong PIN, counted on";
    };
    EXPECT_FALSE(w->_verify_parental_pin(S("Enter PIN")));

    // A second window of the program, open beside the first.
    auto second = std::make_unique<MainWindow>();
    scripted(*second);
    script = [&](QDialog& d) {
        EXPECT_EQ(waiting(d), wait_s(2));
        now += 2;
        EXPECT_TRUE(wait_until([&] { return d.findChild<QLineEdit*>()->isEnabled(); }));
        press(d, S("1234"));
    };
    EXPECT_TRUE(second->_verify_parental_pin(S("Enter PIN")));
    second.reset();

    // The right PIN given there counts afresh here.
    script = [&](QDialog& d) {
        press(d, S("0000"));
        press(d, S("0000"));
        EXPECT_EQ(waiting(d), std::make_pair(true, S("Incorrect PIN")));
    };
    EXPECT_FALSE(w->_verify_parental_pin(S("Enter PIN")));
}

// Another window or a second run of the program holds the record of wrong tries while it
// writes it (a write can wait long on a busy disk): the check waits for the record, and the
// window goes on answering meanwhile.
TEST_F(Profile, TheCheckWaitsForTheRecordOfTriesWithoutHoldingTheWindowUp) {
    set_pin(S("1234"));
    dialogs.clear();
    const QByteArray lock = QFile::encodeName(get_config_dir() + S("/pin_tries.json.lock"));
    const int fd = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    std::thread holder([fd] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        ::close(fd);
    });
    // A timer of the window's thread looks whether a check is under way each time it fires:
    // the prompt's field is read-only while its PIN is checked.
    bool turned_while_checking = false;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        for (const QDialog* prompt : w->findChildren<QDialog*>())
            for (const QLineEdit* field : prompt->findChildren<QLineEdit*>())
                turned_while_checking = turned_while_checking || field->isReadOnly();
    });
    tick.start(5);
    QElapsedTimer clock;
    clock.start();
    answer({{S("1234")}});
    const bool passed = w->_verify_parental_pin(S("Enter PIN"));
    const qint64 took = clock.elapsed();
    tick.stop();
    holder.join();
    EXPECT_TRUE(passed);
    EXPECT_GE(took, 350) << "the check waited for the record";
    EXPECT_TRUE(turned_while_checking) << "the window stood still while it waited";
    EXPECT_EQ(w->_profile->_pin_backoff.wrong_tries(), 0) << "the right PIN was counted";
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].errors, QStringList{QString()});
}

// A PIN set here leaves its count file: taken away or spoilt later, the program, started
// again or not, grants no try until the longest wait has run, counted from then.
TEST_F(Profile, ACountFileTakenAwayGivesNoFreeTries) {
    set_pin(S("1234"));
    const QString file = get_config_dir() + S("/pin_tries.json");
    ASSERT_TRUE(QFile::exists(file));
    double now = 500;
    const auto clock = [&now] { return now; };
    const QString longest = S("Too many incorrect PINs. Try again in 30 s.");
    for (const QByteArray& spoilt : {QByteArray(), QByteArray("{\"wrongTries\": 0")}) {
        SCOPED_TRACE(spoilt.isEmpty() ? "taken away" : "damaged");
        for (const bool restart : {true, false}) {
            if (restart) {
                w->_flush_config_now();
                w.reset();
            }
            if (spoilt.isEmpty())
                ASSERT_TRUE(QFile::remove(file));
            else
                write_file(file, spoilt);
            if (restart)
                open_window();
            w->_profile->_pin_backoff = parental::PinBackoff(clock);
            dialogs.clear();
            answer({{S("1234")}, {S("1234")}});
            EXPECT_FALSE(w->_verify_parental_pin(S("Enter PIN")));
            ASSERT_EQ(dialogs.size(), 1u);
            EXPECT_EQ(dialogs[0].errors, (QStringList{longest, longest}))
                << "not even the right PIN is tried";
            now += 29;
            answer({{S("1234")}});
            EXPECT_FALSE(w->_verify_parental_pin(S("Enter PIN")));
            EXPECT_EQ(dialogs.back().errors,
                      QStringList{S("Too many incorrect PINs. Try again in 1 s.")});
            now += 1;
            answer({{S("1234")}});
            EXPECT_TRUE(w->_verify_parental_pin(S("Enter PIN"))) << "once the wait is over";
            now += 100;
        }
    }
}

// A PIN stored before wrong PINs were counted (no count file, no mark): its count starts
// afresh once, and from then on the file taken away gives no free tries.
TEST_F(Profile, APinOfAnOlderVersionStartsItsCountOnceAndKeepsIt) {
    const QString file = get_config_dir() + S("/pin_tries.json");
    w->_update_config_value("parentalPin", parental::hash_pin(S("1234")));
    w->_flush_config_now();
    w.reset();
    ASSERT_FALSE(QFile::exists(file));
    open_window();
    double now = 500;
    w->_profile->_pin_backoff = parental::PinBackoff([&now] { return now; });
    answer({{S("0000")}, {S("1234")}});
    EXPECT_TRUE(w->_verify_parental_pin(S("Enter PIN")));
    EXPECT_EQ(dialogs.back().errors.value(0), S("Incorrect PIN"))
        << "the free tries of a PIN just set";
    EXPECT_TRUE(QFile::exists(file));
    const json saved = json::parse(file_bytes(config_json()).toStdString(), nullptr, false);
    EXPECT_EQ(json_member(saved, "parentalPinTriesKept"), true) << "marked on the disk at once";
    EXPECT_EQ(json_member(saved, "parentalPinTriesMachine"),
              parental::tries_record_mark(get_config_dir()))
        << "as this machine's";

    w.reset();
    ASSERT_TRUE(QFile::remove(file));
    open_window();
    w->_profile->_pin_backoff = parental::PinBackoff([&now] { return now; });
    answer({{S("1234")}});
    EXPECT_FALSE(w->_verify_parental_pin(S("Enter PIN")));
    EXPECT_EQ(dialogs.back().errors, QStringList{S("Too many incorrect PINs. Try again in 30 s.")});
}

// Shown on the screen: while the wait runs the keyboard is not handed to Cancel, so a Return
// typed then does nothing; and the countdown shows whole from the prompt's first showing.
TEST_F(Profile, DuringTheWaitReturnDoesNothingAndTheCountdownShowsWhole) {
    set_pin(S("1234"));
    double now = 500;
    w->_profile->_pin_backoff = parental::PinBackoff([&now] { return now; });
    std::function<void(QDialog&)> script;
    w->_profile->_run_pin_dialog = [&](QDialog& d) {
        // The window's own activation, still on its way after the PIN was set, comes first:
        // the check turns the events while it waits.
        spin(50);
        d.show();
        QApplication::setActiveWindow(&d);
        EXPECT_TRUE(wait_until([&] { return d.isActiveWindow(); }));
        script(d);
        const int result = d.result();
        d.hide();
        return result;
    };
    QPushButton* cancel = nullptr;
    const auto return_key = [](QDialog& d) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &d;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, S("\r"));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, S("\r"));
        QApplication::sendEvent(target, &release);
    };
    const auto type_and_return = [&](QDialog& d, const QString& pin) {
        QLineEdit* field = d.findChild<QLineEdit*>();
        field->clear();
        field->insert(pin);
        return_key(d);
    };
    const auto shows_whole = [](QDialog& d) {
        QLabel* error = d.findChild<QLabel*>(S("pinError"));
        QApplication::processEvents();
        const int needed = error->fontMetrics().horizontalAdvance(error->text());
        return error->contentsRect().width() >= needed &&
               error->geometry().right() < d.contentsRect().right() + 1;
    };
    script = [&](QDialog& d) {
        cancel = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
        const int first_width = d.width();
        for (const char* pin : {"0000", "1111"})
            type_and_return(d, S(pin));
        // The third by the keyboard on OK itself: OK, disabled then, hands the focus on too.
        d.findChild<QLineEdit*>()->insert(S("2222"));
        QPushButton* ok = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        ok->setFocus();
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent space(type, Qt::Key_Space, Qt::NoModifier, S(" "));
            QApplication::sendEvent(ok, &space);
        }
        ASSERT_TRUE(d.isVisible()) << "Return pressed OK, three wrong PINs";
        EXPECT_FALSE(d.findChild<QLineEdit*>()->isEnabled()) << "the wait runs";
        EXPECT_TRUE(shows_whole(d)) << d.findChild<QLabel*>(S("pinError"))->text().toStdString();
        EXPECT_EQ(d.width(), first_width)
            << "laid out for the countdown from its first showing, not grown when it came";
        EXPECT_NE(QApplication::focusWidget(), cancel);
        bool finished = false;
        QObject::connect(&d, &QDialog::finished, &d, [&finished] { finished = true; });
        return_key(d);
        EXPECT_FALSE(finished) << "Return during the wait closed the prompt";
        EXPECT_TRUE(d.isVisible());
        d.reject();
    };
    EXPECT_FALSE(w->_verify_parental_pin(S("Enter PIN")));

    // A prompt opened during the wait: the same from its first showing, then the field takes
    // the keyboard back when the wait is over.
    script = [&](QDialog& d) {
        cancel = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
        EXPECT_FALSE(d.findChild<QLineEdit*>()->isEnabled());
        EXPECT_NE(QApplication::focusWidget(), cancel);
        EXPECT_TRUE(shows_whole(d)) << d.findChild<QLabel*>(S("pinError"))->text().toStdString();
        return_key(d);
        EXPECT_TRUE(d.isVisible()) << "Return during the wait closed the prompt";
        now += 1;
        EXPECT_TRUE(wait_until([&] { return d.findChild<QLineEdit*>()->isEnabled(); }));
        EXPECT_EQ(QApplication::focusWidget(), d.findChild<QLineEdit*>());
        type_and_return(d, S("1234"));
    };
    EXPECT_TRUE(w->_verify_parental_pin(S("Enter PIN")));
}

// ---- Protected categories ----

TEST_F(Profile, AddingAProtectionWithoutAPinOffersToSetOne) {
    load_playlist();
    fake.question_answers.push_back(QMessageBox::No);
    EXPECT_FALSE(w->_add_category_protection(S("News")));
    ASSERT_EQ(fake.count(S("question")), 1);
    EXPECT_EQ(fake.last(S("question"))->title, S("Set PIN First"));
    EXPECT_TRUE(w->_get_protected_categories().empty());
    EXPECT_TRUE(dialogs.empty());

    // Yes: the new PIN, then typed once more for the protection.
    fake.question_answers.push_back(QMessageBox::Yes);
    answer({{S("1357"), S("1357")}});
    answer({{S("1357")}});
    EXPECT_TRUE(w->_add_category_protection(S("News")));
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].prompt, S("Enter PIN to add protection:"));
    EXPECT_EQ(w->_get_protected_categories(), json::array({"News"}));
    EXPECT_TRUE(w->_is_category_protected(S("News")));
    EXPECT_FALSE(w->_is_category_protected(S("news")));

    // The category list was redrawn with the mark.
    QListWidgetItem* news = row(S("🔒 News"));
    ASSERT_NE(news, nullptr) << rows().join(S(" | ")).toStdString();
    EXPECT_EQ(news->toolTip(), S("News (Protected)"));
    EXPECT_EQ(row(S("Sport"))->toolTip(), S("Sport"));

    // Removing needs the PIN; refused, the protection stays.
    answer({});
    EXPECT_FALSE(w->_remove_category_protection(S("News")));
    EXPECT_TRUE(w->_is_category_protected(S("News")));
    answer({{S("1357")}});
    EXPECT_TRUE(w->_remove_category_protection(S("News")));
    EXPECT_TRUE(w->_get_protected_categories().empty());
    EXPECT_NE(row(S("News")), nullptr);
}

TEST_F(Profile, AProtectedCategoryOpensAndItsChannelsPlayOnlyWithThePin) {
    load_playlist();
    set_pin(S("1234"));
    w->_update_config_value("protectedCategories", json::array({"News"}));
    w->show_categories();
    dialogs.clear();

    // Refused: the category list stays as it was.
    const QStringList before = rows();
    answer({});
    click(S("🔒 News"));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].prompt, S("Enter PIN to access this category:"));
    EXPECT_EQ(rows(), before);
    EXPECT_TRUE(w->_browser->showing_categories);

    // A search lists no channel of the protected category, and no PIN is asked for that.
    dialogs.clear();
    w->searchEdit->setText(S("alpha"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(rows(), QStringList{S("Alpha Sport (Sport)")});
    w->searchEdit->setText(S("news"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(rows(), QStringList{S("📁 News")}) << "the category itself, behind the PIN";
    EXPECT_TRUE(dialogs.empty());
    w->searchEdit->clear();
    ASSERT_TRUE(settle());

    // A stream row of the protected category outside it (a favourite, a recent entry) asks too.
    w->_browser->showing_categories = false;
    w->sidebar->clear();
    auto* fav = new QListWidgetItem(S("Alpha News"));
    fav->setData(browser::SidebarItemRoles::Url, S("http://h/live/1.ts"));
    fav->setData(browser::SidebarItemRoles::Record, QVariantMap{{S("category"), S("News")}});
    w->sidebar->addItem(fav);
    auto* recent = new QListWidgetItem(S("Beta News"));
    recent->setData(browser::SidebarItemRoles::Url, S("http://h/live/3.ts"));
    w->sidebar->addItem(recent);
    answer({});
    Q_EMIT w->sidebar->itemClicked(fav);
    answer({});
    Q_EMIT w->sidebar->itemClicked(recent);
    EXPECT_EQ(dialogs.size(), 2u);
    EXPECT_FALSE(w->_playback->current_channel_name.has_value()) << "nothing played";
    EXPECT_FALSE(w->config.contains("lastChannel"));

    // With the PIN the category opens; inside it, its channels play and are searched freely.
    w->show_categories();
    answer({{S("1234")}});
    click(S("🔒 News"));
    EXPECT_EQ(w->_browser->current_category, S("News"));
    EXPECT_EQ(rows(), (QStringList{S("Alpha News"), S("Beta News")}));
    dialogs.clear();
    click(S("Beta News"));
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(w->_playback->current_channel_name, S("Beta News"));
    w->searchEdit->setText(S("alpha"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(rows(), QStringList{S("Alpha News")});
}

// ---- Starred Xtream categories ----

// Every road that starts a stream of a protected category asks once, where the stream starts:
// a right PIN plays it, a wrong or cancelled one starts nothing and writes nothing. "Far" comes
// from another playlist and is judged by the category stored with its entries; "Alpha News"
// by the open playlist, its old entries having no category.
TEST_F(Profile, EveryRoadToAProtectedStreamAsksOnceAndARefusalWritesNothing) {
    load_playlist();
    set_pin(S("1234"));
    w->_update_config_value("protectedCategories", json::array({"News"}));
    const QString far = S("http://other.example/live/9.ts");
    const QString alpha = S("http://h/live/1.ts");
    const auto find_action = [](QMenu* menu, const QString& start) -> QAction* {
        for (QAction* a : menu->actions())
            if (a->text().startsWith(start))
                return a;
        return nullptr;
    };
    const struct Road {
        const char* name;
        QString url;
        std::function<void()> start;
        std::function<void()> prepare = {};
        // What a prompt at start-up says first.
        const char* lead = "";
    } roads[] = {
        {"menu bar Recent Streams", far,
         [&] {
             w->update_recent_menu();
             QAction* a = find_action(w->recentMenu, S("Far"));
             ASSERT_NE(a, nullptr);
             a->trigger();
         }},
        {"video menu Recent Streams", far,
         [&] {
             QMenu menu;
             w->_add_video_menu_view(&menu);
             QMenu* recent = nullptr;
             for (QAction* a : menu.actions())
                 if (a->menu() && a->text() == S("Recent Streams"))
                     recent = a->menu();
             ASSERT_NE(recent, nullptr);
             QAction* a = find_action(recent, S("Far"));
             ASSERT_NE(a, nullptr);
             a->trigger();
         }},
        {"sidebar recent row", far,
         [&] {
             w->show_recent_channels();
             click(S("Far")); // the card pass shows recent rows by their plain name
         }},
        {"sidebar favourite row", far,
         [&] {
             w->show_favorites();
             click(S("Far (News)"));
         }},
        {"start-up last stream", far,
         [&] {
             w->_menus->startup_action = "lastChannel";
             w->_run_startup_action();
         },
         [&] {
             w->config["lastChannel"] = {{"name", "Far"}, {"url", far.toStdString()}};
         },
         "Last stream: Far\n"},
        {"start-up old last stream", alpha,
         [&] {
             w->_menus->startup_action = "lastChannel";
             w->_run_startup_action();
         },
         [&] {
             w->config["lastChannel"] = {{"name", "Alpha News"}, {"url", alpha.toStdString()}};
         },
         "Last stream: Alpha News\n"},
        {"guide grid double click", alpha, [&] { w->_play_channel(alpha, S("Alpha News")); }},
        {"open stream", far, [&] { w->_play_single_source(far, S("Stream")); }},
    };
    const struct {
        const char* name;
        std::vector<QStringList> presses;
        bool plays;
    } answers_table[] = {
        {"right", {{S("1234")}}, true},
        {"wrong", {{S("0000")}}, false},
        {"cancel", {}, false},
    };
    for (const Road& road : roads)
        for (const auto& a : answers_table) {
            SCOPED_TRACE(std::string(road.name) + " / " + a.name);
            // Old entries without a category, and "Far" stored with its own.
            const json recents =
                json::array({{{"name", "Far"}, {"url", far.toStdString()}, {"category", "News"}},
                             {{"name", "Alpha News"}, {"url", alpha.toStdString()}}});
            w->_library->recent_channels = recents;
            w->config["recentChannels"] = recents;
            w->config["favorites"] =
                json::array({{{"name", "Far"}, {"url", far.toStdString()}, {"category", "News"}}});
            w->_library->favorites = w->config["favorites"];
            w->config.erase("lastChannel");
            // The PIN given for the last round's play lasts until the player stops.
            w->_stop_playback();
            w->_browser->current_category.reset();
            w->_playback->current_channel_name.reset();
            w->_resume->current_resume_key.reset();
            if (road.prepare)
                road.prepare();
            const json last_before = w->config.value("lastChannel", json());
            dialogs.clear();
            answer(a.presses);
            road.start();
            ASSERT_EQ(dialogs.size(), 1u) << "asked exactly once";
            EXPECT_EQ(dialogs[0].prompt,
                      S(road.lead) + S("Category: News\nEnter PIN to access this category:"));
            if (a.plays) {
                EXPECT_EQ(w->videoWidget->current_url.get(), road.url);
                EXPECT_EQ(json_text(w->config["lastChannel"], "url"), road.url);
                EXPECT_EQ(w->_library->recent_channels[0]["url"], road.url.toStdString());
                EXPECT_EQ(w->_library->recent_channels[0]["category"], "News")
                    << "the entry now carries its category";
            } else {
                EXPECT_FALSE(w->_playback->current_channel_name.has_value()) << "nothing played";
                EXPECT_EQ(w->config.value("lastChannel", json()), last_before);
                EXPECT_EQ(w->config["recentChannels"], recents);
                EXPECT_EQ(w->_library->recent_channels, recents);
                EXPECT_FALSE(w->_resume->current_resume_key.has_value());
            }
            answers.clear();
        }
}

// A film played from the detail page of an opened protected Xtream category plays without a
// second prompt, and its recent entry keeps the category: played later from elsewhere, it asks.
TEST_F(Profile, AFilmOfAProtectedXtreamCategoryKeepsItsCategoryInTheRecents) {
    set_pin(S("1234"));
    w->_update_config_value("protectedCategories", json::array({"Films"}));
    w->_xtream->enter_account({{"name", "Acc"}, {"server", "http://x"}, {"username", "u"}});
    w->_browser->current_category = S("Films"); // opened with the PIN
    w->_xtream->showing_detail = true;
    const QString film = S("http://x/movie/u/p/55.mp4");
    dialogs.clear();
    // As the page's Watch plays it: under the category the page was opened from.
    w->_play_single_source(film, S("Film"), S("Film"), std::nullopt, S("movie"), nullptr,
                           StreamRoad{S("Films"), true});
    EXPECT_TRUE(dialogs.empty());
    ASSERT_FALSE(w->_library->recent_channels.empty());
    EXPECT_EQ(w->_library->recent_channels[0]["category"], "Films");
    EXPECT_EQ(w->config["lastChannel"]["category"], "Films");

    w->_xtream->leave_account();
    w->_browser->current_category.reset();
    w->_playback->current_channel_name.reset();
    answer({});
    w->_play_single_source(film, S("Film"));
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_FALSE(w->_playback->current_channel_name.has_value());
}

TEST_F(Profile, StarredXtreamCategoriesComeFirstAndAreListedAtTheRoot) {
    w->_xtream->xtream_mode = true;
    w->show_xtream_root(false);
    w->_xtream->xtream_current_kind = S("live");
    // Stored in an older form: plain texts, and junk that is skipped.
    w->_update_config_value("xtreamFavoriteCategories", json::array({"Old", 5}));
    EXPECT_TRUE(w->_is_xtream_category_favorite(S("Old")));

    w->star_xtream_category(S("Sport"), S("7"));
    const json stored = w->config["xtreamFavoriteCategories"];
    EXPECT_EQ(stored,
              json::array({json{{"name", "Old"}, {"kind", nullptr}, {"category_id", nullptr}},
                           json{{"name", "Sport"}, {"kind", "live"}, {"category_id", "7"}}}));
    // The root was redrawn: the header and the one record with a kind.
    const QStringList root = rows();
    ASSERT_GE(root.size(), 2);
    EXPECT_EQ(root.mid(root.size() - 2),
              (QStringList{S("─── Favorite Categories ───"), S("⭐ Sport")}));
    QListWidgetItem* header = row(S("─── Favorite Categories ───"));
    EXPECT_EQ(header->flags(), Qt::NoItemFlags);
    const QVariantMap data = row(S("⭐ Sport"))->data(browser::SidebarItemRoles::RowData).toMap();
    EXPECT_EQ(data.value(S("type")), S("xtream-fav-category"));
    EXPECT_EQ(data.value(S("category_id")), S("7"));
    EXPECT_EQ(data.value(S("kind")), S("live"));

    // A second star of the name, under any kind, changes nothing.
    w->star_xtream_category(S("Sport"), S("9"), S("vod"));
    EXPECT_EQ(w->config["xtreamFavoriteCategories"], stored);

    // The category list: starred ones first, protected ones locked; a category that is both
    // starred and protected: the star first.
    w->_update_config_value("protectedCategories", json::array({"Adult", "Sport"}));
    w->show_xtream_categories(S("live"), json::array({json{{"id", "1"}, {"name", "Adult"}},
                                                      json{{"id", "3"}, {"name", "Kids"}},
                                                      json{{"id", "7"}, {"name", "Sport"}}}));
    EXPECT_EQ(rows(), (QStringList{S("⭐ 🔒 Sport"), S("🔒 Adult"), S("Kids")}));
    EXPECT_EQ(row(S("🔒 Adult"))->toolTip(), S("Adult (Protected)"));

    // Unstar removes every record of the name.
    w->_xtream->xtream_level = S("items");
    w->unstar_xtream_category(S("Sport"));
    w->unstar_xtream_category(S("Sport"));
    EXPECT_EQ(w->config["xtreamFavoriteCategories"],
              json::array({json{{"name", "Old"}, {"kind", nullptr}, {"category_id", nullptr}}}));
    EXPECT_EQ(rows(), (QStringList{S("⭐ 🔒 Sport"), S("🔒 Adult"), S("Kids")}))
        << "an item list is not redrawn";
}

// ---- Export and import ----

TEST_F(Profile, ExportThenImportOnAFreshProfileReproducesEveryKey) {
    // The player's first report of its volume is stored, and it comes while a PIN is checked
    // at the latest: it is in before a record is made or read.
    const auto reported = [this] {
        return wait_until([this] { return w->config.contains("volume"); });
    };
    ASSERT_TRUE(reported());
    w->_update_config_value("savedPlaylists",
                            {{"Ünïcode", {{"mode", "url"}, {"value", "http://h/ü.m3u"}}}});
    w->_update_config_value("xtreamAccounts",
                            json::array({{{"name", "Acc"}, {"password", "pässword"}}}));
    w->_update_config_value("startupAction", "lastStream");
    w->_update_config_value("theme", "dark");
    w->_update_config_value("favoriteCategories", json::array({"News"}));
    w->_update_config_value("volume", 55.5);
    set_pin(S("9876"));
    const json exported_record = w->config;

    QTemporaryDir out;
    const QString file = out.filePath(S("backup.json"));
    answer({{S("9876")}}); // a set PIN guards the export
    fake.file_answers.push_back(file);
    w->export_config();
    ASSERT_EQ(fake.count(S("information")), 1) << fake.calls.last().text.toStdString();
    const FakePrompter::Call* done = fake.last(S("information"));
    EXPECT_EQ(done->title, S("Export Config"));
    EXPECT_TRUE(done->text.startsWith(S("Configuration exported to:\n") + file));
    EXPECT_TRUE(done->text.contains(S("passwords")));
    const FakePrompter::Call* asked = fake.last(S("get_save_file_name"));
    EXPECT_NE(asked->text, QDir(get_config_dir()).filePath(S("config.json")))
        << "the live file is never offered";
    EXPECT_EQ(dialogs.back().prompt, S("Enter PIN to export configuration:"));
    const QByteArray bytes = file_bytes(file);
    for (char c : bytes)
        ASSERT_LT(static_cast<unsigned char>(c), 0x80u) << "non-ASCII is escaped";
    EXPECT_TRUE(bytes.contains("\\u00dcn\\u00efcode"));

    // A fresh profile.
    w.reset();
    QDir(get_config_dir()).removeRecursively();
    open_window();
    ASSERT_TRUE(reported());
    fake.calls.clear();
    fake.file_answers.push_back(file);
    w->import_config();
    ASSERT_EQ(fake.count(S("information")), 1);
    EXPECT_EQ(fake.last(S("information"))->text, S("Configuration imported successfully."));
    EXPECT_EQ(fake.count(S("warning")), 0);
    // The mark that this machine keeps a record of wrong PINs is this machine's own.
    json carried = exported_record;
    carried.erase("parentalPinTriesKept");
    carried.erase("parentalPinTriesMachine");
    for (auto it = carried.begin(); it != carried.end(); ++it)
        EXPECT_EQ(w->config[it.key()], it.value()) << it.key();
    EXPECT_FALSE(w->config.contains("parentalPinTriesKept"));
    EXPECT_EQ(json::parse(file_bytes(config_json()).toStdString()), carried)
        << "config.json holds exactly the imported record";
    // Re-derived: the start-up action reads "lastStream" as "lastChannel", the record keeps it.
    EXPECT_EQ(w->_menus->startup_action, "lastChannel");
    EXPECT_EQ(w->config["startupAction"], "lastStream");
    EXPECT_EQ(w->_menus->current_theme, "dark");
    EXPECT_EQ(w->_library->favorite_categories, json::array({"News"}));
    // The imported PIN applies at once: the next import asks for it.
    fake.calls.clear();
    answer({});
    w->import_config();
    EXPECT_EQ(fake.count(S("get_open_file_name")), 0);
    EXPECT_EQ(dialogs.back().prompt, S("Enter PIN to import configuration:"));
}

// A profile imported on a machine that never kept its record of wrong PINs, or its
// config.json copied there, comes without that record: the first prompt gives its free tries,
// with no wait and no false message. On the machine that keeps the record, the record taken
// away still gives the whole wait, in the prompt that guards the next import too.
TEST_F(Profile, AnImportedOrCopiedProfilesFirstPromptGivesItsFreeTries) {
    set_pin(S("1234"));
    const QString tries = get_config_dir() + S("/pin_tries.json");
    ASSERT_TRUE(QFile::exists(tries));
    QTemporaryDir out;
    const QString file = out.filePath(S("backup.json"));
    const QByteArray exported = export_to(file, S("1234"));
    ASSERT_FALSE(exported.isEmpty());
    ASSERT_TRUE(json::parse(exported.toStdString()).contains("parentalPinTriesKept"));
    double now = 500;
    const QString longest = S("Too many incorrect PINs. Try again in 30 s.");

    // config.json copied as this version writes it, and as the one before wrote the mark.
    enum class Road { Import, CopiedFile, CopiedEarlierForm };
    for (const Road road : {Road::Import, Road::CopiedFile, Road::CopiedEarlierForm}) {
        SCOPED_TRACE(road == Road::Import       ? "imported"
                     : road == Road::CopiedFile ? "config.json copied"
                                                : "config.json of the earlier form copied");
        // Another machine: a profile of its own, with no record of tries.
        w.reset();
        QDir(get_config_dir()).removeRecursively();
        if (road != Road::Import) {
            ASSERT_TRUE(QDir().mkpath(get_config_dir()));
            json copied = json::parse(exported.toStdString());
            const json elsewhere = "machine:0123456789abcdef";
            if (road == Road::CopiedFile)
                copied["parentalPinTriesMachine"] = elsewhere;
            else
                copied["parentalPinTriesKept"] = elsewhere;
            write_file(config_json(), QByteArray::fromStdString(copied.dump()));
        }
        open_window();
        w->_profile->_pin_backoff = parental::PinBackoff([&now] { return now; });
        if (road == Road::Import) {
            fake.calls.clear();
            fake.file_answers.push_back(file);
            w->import_config();
            ASSERT_EQ(fake.count(S("information")), 1);
        }
        dialogs.clear();
        answer({{S("0000")}, {S("1111")}, {S("1234")}});
        EXPECT_TRUE(w->_verify_parental_pin(S("Enter PIN")));
        ASSERT_EQ(dialogs.size(), 1u);
        // Two wrong PINs cost nothing; the right one closes the prompt, whose line still
        // shows the last wrong one.
        EXPECT_EQ(dialogs[0].errors,
                  (QStringList{S("Incorrect PIN"), S("Incorrect PIN"), S("Incorrect PIN")}));
        EXPECT_TRUE(QFile::exists(tries)) << "the record is kept from now on";
    }

    // The machine that keeps the record now: taken away.
    w->_flush_config_now();
    ASSERT_TRUE(QFile::remove(tries));
    fake.calls.clear();
    fake.file_answers.push_back(file);
    dialogs.clear();
    answer({{S("1234")}}); // the import asks the PIN: the wait holds
    w->import_config();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].errors, QStringList{longest});
    EXPECT_EQ(fake.count(S("get_open_file_name")), 0);
}

// An imported volume beyond the slider's range (a file edited by hand) is held to it, so that
// the next player libmpv makes takes it.
TEST_F(Profile, AnImportedVolumeIsHeldToTheSlidersRange) {
    QTemporaryDir dir;
    const struct {
        const char* file;
        std::optional<double> held;
    } cases[] = {{R"({"volume": 1500})", 200.0},
                 {R"({"volume": -5.5})", 0.0},
                 {R"({"volume": 1e9})", 200.0},
                 {R"({"volume": 120})", 120.0},
                 {R"({"volume": null})", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = dir.filePath(S("volume.json"));
        write_file(path, QByteArray(c.file));
        fake.calls.clear();
        fake.file_answers.push_back(path);
        w->import_config();
        ASSERT_EQ(fake.count(S("information")), 1);
        EXPECT_EQ(w->get_saved_volume(), c.held);
    }
}

TEST_F(Profile, ADamagedOrForeignFileChangesNothing) {
    w->_update_config_value("savedPlaylists", {{"Mine", {{"mode", "url"}, {"value", "http://m"}}}});
    w->_flush_config_now();
    const json before = w->config;
    const QByteArray on_disk = file_bytes(config_json());
    ASSERT_FALSE(on_disk.isEmpty());

    QTemporaryDir dir;
    const struct {
        const char* name;
        QByteArray data;
        bool not_object;
    } cases[] = {
        {"list.json", "[{\"a\": 1}]", true},   {"number.json", "3", true},
        {"text.json", "\"x\"", true},          {"cut.json", "{\"savedPlaylists\": {", false},
        {"bom.json", "\xEF\xBB\xBF{}", false}, {"binary.json", "\x89PNG\r\n\x1a\n", false}};
    for (const auto& c : cases) {
        const QString p = dir.filePath(S(c.name));
        write_file(p, c.data);
        fake.calls.clear();
        fake.file_answers.push_back(p);
        w->import_config();
        ASSERT_EQ(fake.count(S("warning")), 1) << c.name;
        const FakePrompter::Call* warn = fake.last(S("warning"));
        EXPECT_EQ(warn->title, S("Import Failed"));
        EXPECT_TRUE(warn->text.startsWith(S("Could not import configuration:\n"))) << c.name;
        if (c.not_object) {
            EXPECT_EQ(
                warn->text,
                S("Could not import configuration:\nConfig file must contain a JSON object."));
        }
        // The reader's own words stay in the debug line.
        EXPECT_FALSE(warn->text.contains(S("json.exception"))) << warn->text.toStdString();
        if (std::string(c.name) == "cut.json" || std::string(c.name) == "binary.json") {
            EXPECT_EQ(warn->text, S("Could not import configuration:\nThe file is not a "
                                    "configuration: its text is no valid JSON data."));
        }
        EXPECT_EQ(fake.count(S("information")), 0);
        EXPECT_EQ(w->config, before) << c.name;
        EXPECT_EQ(file_bytes(config_json()), on_disk) << c.name;
    }
}

// A file under the size cap that would be written back over it (indenting makes it longer) is
// refused before anything changes: the next start could not read it back.
// An export holds the flag that a record of wrong PINs is kept as true or false, the form the
// version before this one reads (its import refuses a file in which a key it knows has another
// type), and never this machine's mark, which config.json keeps under a key of its own.
TEST_F(Profile, AnExportAfterAPromptHoldsTheTriesFlagAndNoMachineMark) {
    set_pin(S("1234"));
    answer({{S("0000")}, {S("1234")}});
    ASSERT_TRUE(w->_verify_parental_pin(S("Enter PIN")));
    const json own = parental::tries_record_mark(get_config_dir());
    ASSERT_TRUE(own.is_string()) << "this machine names an identity";
    const json saved = json::parse(file_bytes(config_json()).toStdString());
    EXPECT_EQ(saved["parentalPinTriesKept"], true);
    EXPECT_EQ(saved["parentalPinTriesMachine"], own);

    QTemporaryDir out;
    const QString file = out.filePath(S("backup.json"));
    const QByteArray bytes = export_to(file, S("1234"));
    ASSERT_FALSE(bytes.isEmpty());
    const json exported = json::parse(bytes.toStdString());
    EXPECT_EQ(exported["parentalPinTriesKept"], true);
    EXPECT_FALSE(exported.contains("parentalPinTriesMachine"));
    EXPECT_FALSE(bytes.contains(QByteArray::fromStdString(own.get<std::string>())));
    EXPECT_FALSE(bytes.contains("machine:"));
    // Everything else as the record holds it.
    json rest = w->config;
    rest.erase("parentalPinTriesMachine");
    EXPECT_EQ(exported, rest);
}

// Exports of the versions before this one import: the one before it wrote the mark of the
// machine and folder it ran in as the flag's value, the one before that the flag true. A fresh
// profile's first prompt gives its free tries, and from then on the record is this machine's.
// Imported on the machine that keeps its record, the machine's mark stays and so does its count.
TEST_F(Profile, AnExportOfThePreviousVersionImports) {
    const json own = parental::tries_record_mark(get_config_dir());
    ASSERT_TRUE(own.is_string()) << "this machine names an identity";
    struct Written {
        const char* by;
        json mark;
    };
    const Written versions[] = {
        {"the machine's mark, exported in another folder",
         parental::tries_record_mark(QDir::temp().filePath(S("elsewhere/TarnelPlayer")))},
        {"the machine's mark, exported from this folder", own},
        {"the flag, before the machine's mark", true},
    };
    for (const Written& written : versions) {
        SCOPED_TRACE(written.by);
        ASSERT_TRUE(written.mark == true ||
                    written.mark.get<std::string>().rfind("machine:", 0) == 0);
        w.reset();
        QDir(get_config_dir()).removeRecursively();
        open_window();
        QTemporaryDir out;
        const QString file = out.filePath(S("previous.json"));
        const json previous = {{"savedPlaylists", json::object()},
                               {"protectedCategories", json::array({"Adult"})},
                               {"parentalPin", parental::hash_pin(S("2468"))},
                               {"parentalPinTriesKept", written.mark},
                               {"volume", 80.0},
                               {"muted", false}};
        write_file(file, QByteArray::fromStdString(previous.dump(2)));
        const QString tries = get_config_dir() + S("/pin_tries.json");
        double now = 500;

        fake.calls.clear();
        fake.file_answers.clear(); // the last round's refused import left its file
        dialogs.clear();
        fake.file_answers.push_back(file);
        w->import_config();
        ASSERT_EQ(fake.count(S("information")), 1) << fake.calls.last().text.toStdString();
        EXPECT_EQ(fake.count(S("warning")), 0);
        EXPECT_EQ(w->config["protectedCategories"], json::array({"Adult"}));
        EXPECT_FALSE(w->config.contains("parentalPinTriesKept")) << "this machine kept none";
        w->_profile->_pin_backoff = parental::PinBackoff([&now] { return now; });
        answer({{S("0000")}, {S("1111")}, {S("2468")}});
        EXPECT_TRUE(w->_verify_parental_pin(S("Enter PIN")));
        ASSERT_FALSE(dialogs.empty());
        EXPECT_EQ(dialogs.back().errors,
                  (QStringList{S("Incorrect PIN"), S("Incorrect PIN"), S("Incorrect PIN")}))
            << "the free tries of a profile new here";
        EXPECT_TRUE(QFile::exists(tries));
        const json saved = json::parse(file_bytes(config_json()).toStdString());
        EXPECT_EQ(saved["parentalPinTriesKept"], true);
        EXPECT_EQ(saved["parentalPinTriesMachine"], own);

        // Again, on the machine that now keeps the record: its mark stays, and a record taken
        // away gives the whole wait.
        ASSERT_TRUE(QFile::remove(tries));
        fake.calls.clear();
        fake.file_answers.push_back(file);
        answer({{S("2468")}}); // the import asks the PIN: the wait holds
        w->import_config();
        EXPECT_EQ(dialogs.back().errors,
                  QStringList{S("Too many incorrect PINs. Try again in 30 s.")});
        now += 31;
        answer({{S("2468")}});
        ASSERT_TRUE(w->_verify_parental_pin(S("Enter PIN")));
        fake.calls.clear();
        fake.file_answers.push_back(file);
        answer({{S("2468")}});
        w->import_config();
        ASSERT_EQ(fake.count(S("information")), 1);
        EXPECT_EQ(w->config["parentalPinTriesKept"], true);
        EXPECT_EQ(w->config["parentalPinTriesMachine"], own);
    }
}

// A config.json that holds this machine's mark in the flag's place (as this version wrote it
// before) reads as this machine's: its count goes on, and the next prompt writes the mark in the
// form every version reads.
TEST_F(Profile, TheMarkStoredInTheFlagsPlaceIsReadAndWrittenAnew) {
    set_pin(S("1234"));
    const json own = parental::tries_record_mark(get_config_dir());
    const QString tries = get_config_dir() + S("/pin_tries.json");
    w->_flush_config_now();
    w.reset();
    json earlier = json::parse(file_bytes(config_json()).toStdString());
    earlier.erase("parentalPinTriesMachine");
    earlier["parentalPinTriesKept"] = own;
    write_file(config_json(), QByteArray::fromStdString(earlier.dump(2)));
    ASSERT_TRUE(QFile::remove(tries)); // taken away here
    open_window();
    double now = 500;
    w->_profile->_pin_backoff = parental::PinBackoff([&now] { return now; });
    answer({{S("1234")}});
    EXPECT_FALSE(w->_verify_parental_pin(S("Enter PIN")));
    EXPECT_EQ(dialogs.back().errors, QStringList{S("Too many incorrect PINs. Try again in 30 s.")})
        << "the record of this machine, taken away";
    const json saved = json::parse(file_bytes(config_json()).toStdString());
    EXPECT_EQ(saved["parentalPinTriesKept"], true);
    EXPECT_EQ(saved["parentalPinTriesMachine"], own);
}

TEST_F(Profile, AnImportTooLargeOnceWrittenChangesNothing) {
    w->_update_config_value("theme", "dark");
    w->_flush_config_now();
    const json before = w->config;
    const QByteArray on_disk = file_bytes(config_json());
    json record = json::object();
    record["favorites"] = json::array();
    for (int i = 0; i < 220000; ++i)
        record["favorites"].push_back(
            {{"url", "http://h/" + std::to_string(i)}, {"a", 1}, {"b", 2}, {"c", 3}});
    const std::string compact = record.dump();
    ASSERT_LT(compact.size(), 16u * 1024 * 1024);
    ASSERT_GT(record.dump(2).size(), 16u * 1024 * 1024);
    QTemporaryDir dir;
    const QString p = dir.filePath(S("big.json"));
    write_file(p, QByteArray::fromStdString(compact));
    fake.calls.clear();
    fake.file_answers.push_back(p);
    w->import_config();
    ASSERT_EQ(fake.count(S("warning")), 1);
    const QString text = fake.last(S("warning"))->text;
    EXPECT_TRUE(text.startsWith(S("Could not import configuration:\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("nothing was changed"))) << text.toStdString();
    EXPECT_EQ(fake.count(S("information")), 0);
    EXPECT_EQ(w->config, before);
    EXPECT_EQ(file_bytes(config_json()), on_disk);
    EXPECT_TRUE(QDir(get_config_dir()).entryList({S("config.damaged-*")}).isEmpty());
}

// Each wrongly typed file is refused whole, naming its key: the record, config.json and
// config.bak stay as they were, and a PIN of the wrong type never arrives.
TEST_F(Profile, AWronglyTypedFileChangesNothingAndNamesTheKey) {
    const json accounts = json::array(
        {{{"name", "Home"}, {"server", "http://x"}, {"username", "u"}, {"password", "p"}}});
    w->_update_config_value("xtreamAccounts", accounts);
    w->_flush_config_now();
    w->_update_config_value("theme", "dark");
    w->_flush_config_now(); // config.bak now exists
    const json before = w->config;
    const QString bak = get_config_dir() + S("/config.bak");
    const QByteArray on_disk = file_bytes(config_json());
    const QByteArray bak_bytes = file_bytes(bak);
    ASSERT_FALSE(bak_bytes.isEmpty());

    QTemporaryDir dir;
    const struct {
        const char* data;
        const char* key;
    } cases[] = {
        {R"({"xtreamAccounts":"nope","parentalPin":12,"protectedCategories":5,"volume":"loud"})",
         "xtreamAccounts"},
        {R"({"theme":"dark","parentalPin":12})", "parentalPin"},
        {R"({"protectedCategories":5})", "protectedCategories"},
        {R"({"volume":"loud"})", "volume"},
        {R"({"savedPlaylists":[]})", "savedPlaylists"},
        {R"({"lastChannel":"http://h/1.ts"})", "lastChannel"},
        {R"({"muted":"yes"})", "muted"},
        {R"({"theme":null})", "theme"},
        {R"({"resumePositions":{},"recentChannels":{}})", "recentChannels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const QString p = dir.filePath(S("bad.json"));
        write_file(p, c.data);
        fake.calls.clear();
        fake.file_answers.push_back(p);
        w->import_config();
        ASSERT_EQ(fake.count(S("warning")), 1);
        EXPECT_EQ(fake.last(S("warning"))->text,
                  S("Could not import configuration:\nThe value of \"") + S(c.key) +
                      S("\" in the file has the wrong type; nothing was changed."));
        EXPECT_EQ(fake.count(S("information")), 0);
        EXPECT_EQ(w->config, before);
        EXPECT_EQ(file_bytes(config_json()), on_disk);
        EXPECT_EQ(file_bytes(bak), bak_bytes);
    }
    // The PIN prompt is as usable as before: no PIN is set.
    EXPECT_TRUE(w->_verify_parental_pin(S("Enter PIN")));
    EXPECT_TRUE(dialogs.empty());
}

// A stored PIN that is not text is reported as damaged, never as a wrong entry.
TEST_F(Profile, ADamagedStoredPinIsReportedAsDamaged) {
    w->config["parentalPin"] = 12;
    fake.calls.clear();
    EXPECT_FALSE(w->_verify_parental_pin(S("Enter PIN to access this category")));
    EXPECT_TRUE(dialogs.empty()) << "no prompt that no entry could pass";
    ASSERT_EQ(fake.count(S("warning")), 1);
    EXPECT_TRUE(fake.last(S("warning"))->text.contains(S("damaged")));
}

// An import keeps what this installation trusts, and config.bak holds the record as it was
// just before the import, unsaved changes included.
TEST_F(Profile, ImportKeepsThisInstallationsTrustAnchors) {
    w->_update_config_value("signingPublicKeys", json::array({"bWluZQ=="}));
    w->_update_config_value("updateFeedUrl", "https://mine.example/feed.json");
    w->_flush_config_now();
    w->_update_config_value("theme", "dark"); // not saved yet

    QTemporaryDir dir;
    const QString foreign = dir.filePath(S("foreign.json"));
    write_file(foreign, R"({"theme":"light","signingPublicKeys":["ZXZpbA=="],)"
                        R"("updateFeedUrl":"https://evil.example/feed.json",)"
                        R"("watermarkManifestUrl":"https://evil.example/w.json"})");
    fake.calls.clear();
    fake.file_answers.push_back(foreign);
    w->import_config();
    ASSERT_EQ(fake.count(S("information")), 1);
    EXPECT_EQ(fake.last(S("information"))->text,
              S("Configuration imported successfully.\n\nThe file's signing keys, update feed "
                "and watermark address were not taken: this installation keeps its own."));
    EXPECT_EQ(w->config["signingPublicKeys"], json::array({"bWluZQ=="}));
    EXPECT_EQ(w->config["updateFeedUrl"], "https://mine.example/feed.json");
    EXPECT_FALSE(w->config.contains("watermarkManifestUrl"));
    EXPECT_EQ(w->config["theme"], "light");
    const json on_disk = json::parse(file_bytes(config_json()).toStdString());
    EXPECT_EQ(on_disk["signingPublicKeys"], json::array({"bWluZQ=="}));
    EXPECT_FALSE(on_disk.contains("watermarkManifestUrl"));
    const json bak = json::parse(file_bytes(get_config_dir() + S("/config.bak")).toStdString());
    EXPECT_EQ(bak["theme"], "dark");

    // A file that holds this installation's own values, or none, says nothing more.
    const QString same = dir.filePath(S("same.json"));
    write_file(same, R"({"signingPublicKeys":["bWluZQ=="]})");
    fake.calls.clear();
    fake.file_answers.push_back(same);
    w->import_config();
    ASSERT_EQ(fake.count(S("information")), 1);
    EXPECT_EQ(fake.last(S("information"))->text, S("Configuration imported successfully."));
    EXPECT_EQ(w->config["updateFeedUrl"], "https://mine.example/feed.json");
}

TEST_F(Profile, ExportRefusesTheLiveFileAndImportReportsAFailedSave) {
    w->_update_config_value("theme", "dark");
    w->_flush_config_now();
    const QByteArray on_disk = file_bytes(config_json());
    fake.file_answers.push_back(config_json());
    w->export_config();
    ASSERT_EQ(fake.count(S("warning")), 1);
    EXPECT_EQ(fake.last(S("warning"))->title, S("Export Failed"));
    EXPECT_EQ(file_bytes(config_json()), on_disk);

    // An empty object: every re-derived value at its default.
    QTemporaryDir dir;
    const QString empty = dir.filePath(S("empty.json"));
    write_file(empty, "{}");
    fake.calls.clear();
    fake.file_answers.push_back(empty);
    w->import_config();
    ASSERT_EQ(fake.count(S("information")), 1);
    EXPECT_EQ(w->_menus->current_theme, "light");
    EXPECT_EQ(w->_menus->startup_action, "lastPlaylist");
    EXPECT_TRUE(w->_cfg->_config_dirty_keys.count("theme"));
    EXPECT_TRUE(w->_cfg->_config_dirty_keys.count("recordEnabled"));

    // The configuration file cannot be replaced: the import says so.
    QFile::remove(config_json());
    ASSERT_TRUE(QDir().mkpath(config_json() + S("/blocked")));
    fake.calls.clear();
    fake.file_answers.push_back(empty);
    w->import_config();
    EXPECT_EQ(fake.count(S("information")), 0);
    bool reported = false;
    for (const auto& c : fake.calls)
        reported |= c.title == S("Import Failed");
    EXPECT_TRUE(reported);
    QDir(config_json()).removeRecursively();
}

// ---- Start-up action ----

TEST_F(Profile, FileConfigEntriesAndTheProgramStartReachTheirOperations) {
    QAction* config_menu = nullptr;
    for (QAction* top : w->menuBar()->actions())
        if (top->menu())
            for (QAction* a : top->menu()->actions())
                if (a->menu() && a->text() == S("Config"))
                    config_menu = a;
    ASSERT_NE(config_menu, nullptr);
    for (QAction* a : config_menu->menu()->actions())
        a->trigger(); // each file dialog is cancelled
    ASSERT_EQ(fake.calls.size(), 2);
    EXPECT_EQ(fake.calls[0].kind, S("get_open_file_name"));
    EXPECT_EQ(fake.calls[0].title, S("Import Config"));
    EXPECT_EQ(fake.calls[1].kind, S("get_save_file_name"));
    EXPECT_EQ(fake.calls[1].title, S("Export Config"));

    // The program entry schedules the action once the window is shown.
    w.reset();
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    const std::unique_ptr<MainWindow> started = start_main_window(*app, nullptr);
    ASSERT_NE(started->_profile->_startup_action_timer, nullptr);
    EXPECT_TRUE(started->_profile->_startup_action_timer->isActive());
    started->_profile->_startup_action_timer->stop();
    started->_profile->_cache_prune_timer->stop();
    app->removeEventFilter(started.get());
}

TEST_F(Profile, TheActionRunsOnceAfterTheWindowIsShownThenThePruning) {
    w->schedule_startup_action();
    QTimer* action = w->_profile->_startup_action_timer;
    QTimer* prune = w->_profile->_cache_prune_timer;
    ASSERT_TRUE(action && prune);
    EXPECT_EQ(action->interval(), 200);
    EXPECT_EQ(prune->interval(), 8000);
    EXPECT_TRUE(action->isSingleShot() && prune->isSingleShot());
    EXPECT_TRUE(action->isActive() && prune->isActive());
    w->schedule_startup_action();
    EXPECT_EQ(w->_profile->_startup_action_timer, action) << "once per start";
    action->stop();
    prune->stop();
}

TEST_F(Profile, StartupActionTable) {
    const struct {
        const char* action;
        json keys;
        const char* message_kind; // the box shown, or ""
        const char* message_title;
        const char* played; // the stream handed to playback, or ""
    } cases[] = {
        {"none", {{"lastChannel", {{"url", "http://s/1.ts"}, {"name", "One"}}}}, "", "", ""},
        {"lastChannel",
         {{"lastChannel", {{"url", "http://s/1.ts"}, {"name", "One"}}}},
         "",
         "",
         "One"},
        {"lastStream", {{"lastChannel", {{"url", "http://s/1.ts"}}}}, "", "", "Stream"},
        {"lastChannel", {{"lastChannel", {{"name", "One"}}}}, "", "", ""},
        {"lastMultiView", json::object(), "", "", ""},
        {"lastPlaylist",
         {{"lastPlaylistURL", "http://gone/list.m3u"},
          {"savedPlaylists", {{"Other", {{"mode", "url"}, {"value", "http://other"}}}}}},
         "information",
         "Playlist Not Found",
         ""},
        // A saved file playlist whose file is gone: the file message, no download.
        {"lastPlaylist",
         {{"lastPlaylistURL", "/gone/list.m3u"},
          {"savedPlaylists", {{"Local", {{"mode", "file"}, {"value", "/gone/list.m3u"}}}}}},
         "warning",
         "Playlist Not Found",
         ""},
        {"lastPlaylist", {{"lastPlaylistURL", ""}}, "", "", ""},
    };
    for (const auto& c : cases) {
        w.reset();
        QDir(get_config_dir()).removeRecursively();
        open_window();
        fake.calls.clear();
        for (auto it = c.keys.begin(); it != c.keys.end(); ++it)
            w->_update_config_value(it.key(), it.value());
        w->_menus->startup_action = c.action;
        w->_run_startup_action();
        const std::string label = std::string(c.action) + " " + c.keys.dump();
        if (*c.message_kind) {
            ASSERT_EQ(fake.count(S(c.message_kind)), 1) << label;
            EXPECT_EQ(fake.last(S(c.message_kind))->title, S(c.message_title)) << label;
        } else {
            EXPECT_TRUE(fake.calls.isEmpty()) << label << " " << fake.calls[0].title.toStdString();
        }
        EXPECT_EQ(w->_playback->current_channel_name.value_or(QString()), S(c.played)) << label;
    }
    // Not found: the stored source is cleared, so the next start does nothing.
    w->_update_config_value("lastPlaylistURL", "http://gone/list.m3u");
    w->_menus->startup_action = "lastPlaylist";
    w->_run_startup_action();
    EXPECT_EQ(w->config["lastPlaylistURL"], "");
    EXPECT_EQ(fake.last(S("information"))->text,
              S("The last loaded playlist has been removed. Please select a new playlist from "
                "Manage Playlists."));
}

TEST_F(Profile, AnXtreamAccountWinsOverAStoredPlaylist) {
    const json account = {
        {"name", "Acc"}, {"username", "u"}, {"password", "p"}, {"server", "http://127.0.0.1:9"}};
    w->_update_config_value("lastPlaylistType", "xtream");
    w->_update_config_value("lastXtreamAccount", account);
    w->_update_config_value("xtreamAccounts", json::array({account}));
    w->_update_config_value("lastPlaylistURL", "http://lists/a.m3u");
    w->_menus->startup_action = "lastPlaylist";
    w->_run_startup_action();
    EXPECT_TRUE(w->_xtream->xtream_mode);
    EXPECT_EQ(w->_xtream->xtream_level, S("root"));
    EXPECT_EQ(fake.count(S("information")), 0);
}

TEST_F(Profile, ChoosingTheStartupAction) {
    auto* none = new QAction(w.get());
    none->setCheckable(true);
    auto* channel = new QAction(w.get());
    channel->setCheckable(true);
    w->startupNoneAction = none;
    w->startupLastChannelAction = channel;
    const struct {
        const char* in;
        const char* stored;
        bool none_checked, channel_checked;
    } cases[] = {{"lastStream", "lastChannel", false, true},
                 {"bogus", "none", true, false},
                 {"lastMultiView", "lastMultiView", false, false},
                 {"lastPlaylist", "lastPlaylist", false, false}};
    for (const auto& c : cases) {
        w->set_startup_action(S(c.in));
        EXPECT_EQ(w->config["startupAction"], c.stored) << c.in;
        EXPECT_EQ(w->_menus->startup_action, c.stored) << c.in;
        EXPECT_EQ(none->isChecked(), c.none_checked) << c.in;
        EXPECT_EQ(channel->isChecked(), c.channel_checked) << c.in;
    }
}

} // namespace
