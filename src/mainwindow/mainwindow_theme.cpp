// The light and dark themes: the colour record, the application style sheet, the parts that
// restyle themselves, the guide colours, and switching between the two.
#include "mainwindow/mainwindow.h"

#include "mainwindow/menu_state.h"
#include "theme/theme.h"

#include "base/debug.h"

#include <QAction>
#include <QApplication>
#include <QMap>

namespace {

QString theme_text(const nlohmann::ordered_json& value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

} // namespace

void MainWindow::apply_theme_palette() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    const QString current = theme_text(_menus->current_theme);
    _menus->_palette = theme::palette_for(current);
    app->setStyleSheet(theme::application_style_sheet(_menus->_palette, current));
    QMap<QString, QString> colours;
    for (const auto& [key, colour] : _menus->_palette.entries())
        colours.insert(key, colour);
    _apply_toolbar_theme(colours);
    _apply_buffer_bar_theme(current, colours);
    _apply_buffer_label_theme(current);
    _apply_reload_button_theme(_menus->_palette.value(QStringLiteral("text")));
    _refresh_visible_epg();
}

QString MainWindow::_progress_bar_stylesheet() const {
    return theme::progress_bar_stylesheet(_menus->_palette, theme_text(_menus->current_theme));
}

QStringList MainWindow::_progress_bar_colours() const {
    const theme::ProgressBarColours c =
        theme::progress_bar_colours(_menus->_palette, theme_text(_menus->current_theme));
    return {c.track, c.border, c.chunk};
}

EpgThemeColors MainWindow::_get_epg_theme_colors() const {
    return theme::epg_colors_for(theme_text(_menus->current_theme));
}

void MainWindow::set_theme(const QString& theme) {
    const QString name = theme::normalized(theme);
    _menus->current_theme = name.toStdString();
    _update_config_value("theme", name.toStdString());
    // The actions are checkable without a group: each trigger toggles its own mark, so both
    // are set here every time.
    if (lightModeAction && darkModeAction) {
        lightModeAction->setChecked(name == QLatin1String("light"));
        darkModeAction->setChecked(name == QLatin1String("dark"));
    }
    apply_theme_palette();
    _apply_epg_theme();
    _restyle_tv_guide();
}

void MainWindow::_init_theme() {
    connect(lightModeAction, &QAction::triggered, this,
            [this] { set_theme(QStringLiteral("light")); });
    connect(darkModeAction, &QAction::triggered, this,
            [this] { set_theme(QStringLiteral("dark")); });
    set_theme(theme_text(_menus->current_theme));
}
