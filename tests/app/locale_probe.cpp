// A second process for the locale test: settles the locale as the program's start-up does,
// builds the application object, then reports the categories and whether libmpv takes it.
#include "platform/runtime.h"
#include "video/mpv_player.h"

#include <QCoreApplication>
#include <clocale>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    runtime::use_c_numeric_locale();
    QCoreApplication app(argc, argv);
    std::printf("numeric=%s\n", std::setlocale(LC_NUMERIC, nullptr));
    std::printf("ctype=%s\n", std::setlocale(LC_CTYPE, nullptr));
    std::printf("time=%s\n", std::setlocale(LC_TIME, nullptr));
    try {
        auto player = MpvPlayer::create({{QStringLiteral("vo"), QStringLiteral("null")},
                                         {QStringLiteral("ao"), QStringLiteral("null")}});
        std::printf("player=created\n");
    } catch (const std::exception& e) {
        std::printf("player=%s\n", e.what());
    }
    return 0;
}
