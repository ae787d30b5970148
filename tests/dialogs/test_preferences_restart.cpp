// A restart accepted inside the Preferences dialog: the choice is on disk first, and the
// dialog's modal run ends cleanly while the window closes around it. One test per binary: the
// application's quit ends every later modal run at once.
#include "config/config_state.h"
#include "dialogs/preferences_dialog.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using json = nlohmann::ordered_json;

TEST_F(WindowTest, AcceptedRestartSavesTheLanguageAndLeavesNoDialogBehind) {
    open_window();
    int restarts = 0;
    w->_cfg->_restart_in_place = [&restarts](const QString&) {
        ++restarts;
        return true;
    };
    w->active_language = "xx";
    prompts.question_answers.push_back(QMessageBox::Yes);

    QPointer<PreferencesDialog> seen;
    bool ran = false;
    QTimer::singleShot(0, w.get(), [&] {
        seen = qobject_cast<PreferencesDialog*>(QApplication::activeModalWidget());
        ran = !seen.isNull();
        if (!seen)
            return;
        seen->language_combo->setCurrentIndex(seen->language_combo->findData(QStringLiteral("en")));
        seen->buttons->button(QDialogButtonBox::Ok)->click();
    });
    w->show_preferences();

    ASSERT_TRUE(ran);
    EXPECT_EQ(restarts, 1);
    QFile file(w->_cfg->config_path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const json on_disk = json::parse(file.readAll().toStdString());
    EXPECT_EQ(on_disk.value("language", json()), "en");
    EXPECT_TRUE(on_disk.value("restartRequest", json()).is_number());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(seen.isNull());
}
