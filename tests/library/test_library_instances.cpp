// Two real instances on one configuration folder, under the X server, each adding a favourite
// within a second of the other: both favourites are stored once both have closed. Each window
// held its own copy of the list and wrote it back whole, so the later save dropped the other's
// entry.
#include "support/x_server.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::ordered_json;

TEST(LibraryInstances, TwoInstancesEachAddingAFavouriteKeepBoth) {
    SKIP_OR_FAIL_IN_CI(x_server::missing_display());
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    env.insert(QStringLiteral("DANETH_DEBUG"), QStringLiteral("1"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));

    // Both add at nearly the same moment, once both windows are up.
    const qint64 at = QDateTime::currentMSecsSinceEpoch() + 4000;
    struct Instance {
        const char* url;
        qint64 at;
    } instances[] = {{"http://one.example/1.ts", at}, {"http://two.example/2.ts", at + 300}};
    std::vector<std::unique_ptr<QProcess>> procs;
    for (const Instance& i : instances) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QStringLiteral(LIBRARY_INSTANCE_HELPER),
                 {QString::fromLatin1(i.url), QStringLiteral("Fav"), QString::number(i.at)});
        ASSERT_TRUE(p->waitForStarted(10000));
        procs.push_back(std::move(p));
    }
    for (auto& p : procs) {
        ASSERT_TRUE(p->waitForFinished(60000));
        const QByteArray out = p->readAll();
        EXPECT_EQ(p->exitCode(), 0) << out.toStdString();
        EXPECT_TRUE(out.contains("added")) << out.toStdString();
    }

    QStringList found;
    for (const QString& sub : QDir(data.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(QDir(data.path()).filePath(sub + QStringLiteral("/config.json")));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const json cfg = json::parse(f.readAll().toStdString(), nullptr, false);
        ASSERT_TRUE(cfg.is_object());
        for (const json& fav : cfg.value("favorites", json::array()))
            found << QString::fromStdString(fav.value("url", ""));
    }
    found.sort();
    EXPECT_EQ(found.join(u' ').toStdString(), "http://one.example/1.ts http://two.example/2.ts");
}

} // namespace
