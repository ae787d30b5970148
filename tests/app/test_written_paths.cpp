// The written map names files that exist: every path in the comments of the window's header
// and in the pages under docs/ must name a file or folder of the tree, so that moving a file
// without mending its mentions fails here.
//
// What counts as a path:
//   src/guide/epg_index.h, tests/app/, bench/x.cpp   rooted at the tree; "x.*" means any x.<ext>,
//                                                    and a name without extension may be a stem
//   guide/guide_state.h                              below src/, when the first part is a folder
//   mainwindow_nav.cpp, multiview_rules.*            in the src/ folder named last on the same
//                                                    line, else the file's home, else anywhere
//                                                    in src/
// Placeholders such as src/<folder>/ and patterns such as mainwindow*.cpp are not paths.
//
// The threads page has a row for every class of src/ that runs a thread of its own.
#include "source_tree.h"
#include "support/test_paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

QString S(const char* s) {
    return QString::fromUtf8(s);
}

// The files and folders below `root` that a written path may name, relative to it.
class Tree {
public:
    explicit Tree(const QString& root) {
        for (const char* top : {"src", "tests", "bench", "docs", "scripts"}) {
            const QString base = root + QLatin1Char('/') + QString::fromLatin1(top);
            if (!QDir(base).exists())
                continue;
            dirs.insert(QString::fromLatin1(top));
            QDirIterator it(base, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                const QString rel = QDir(root).relativeFilePath(path);
                if (it.fileInfo().isDir())
                    dirs.insert(rel);
                else
                    files << rel;
            }
        }
        for (const QString& d : std::as_const(dirs))
            if (d.startsWith(QLatin1String("src/")) && d.count(QLatin1Char('/')) == 1)
                src_folders.insert(d.mid(4));
    }

    // `rel` as written: a file, a folder (with or without its slash), "stem.*", or a stem.
    bool has(QString rel) const {
        while (rel.endsWith(QLatin1Char('/')))
            rel.chop(1);
        if (dirs.contains(rel) || files.contains(rel))
            return true;
        const QString last = rel.section(QLatin1Char('/'), -1);
        QString stem;
        if (rel.endsWith(QLatin1String(".*")))
            stem = rel.chopped(1);
        else if (!last.contains(QLatin1Char('.')))
            stem = rel + QLatin1Char('.');
        else
            return false;
        return std::any_of(files.cbegin(), files.cend(), [&](const QString& f) {
            return f.startsWith(stem) && !f.mid(stem.size()).contains(QLatin1Char('/'));
        });
    }

    // A bare file name found in some folder of src/.
    bool has_in_src(const QString& name) const {
        return std::any_of(src_folders.cbegin(), src_folders.cend(), [&](const QString& folder) {
            return has(QStringLiteral("src/") + folder + QLatin1Char('/') + name);
        });
    }

    bool is_src_folder(const QString& name) const { return src_folders.contains(name); }

private:
    QStringList files;
    QSet<QString> dirs;
    QSet<QString> src_folders;
};

// Each path in `text` that names nothing in `tree`, as "line N: path". `comments_only`: read only
// what follows "//" on each line. `home`: the src/ folder for bare names on a line that names
// none (empty: any folder).
QStringList stale_paths(const Tree& tree, const QString& text, bool comments_only,
                        const QString& home) {
    static const QRegularExpression token_re(QStringLiteral(
        R"re((?<![\w/.<>*-])(?:((?:src|tests|bench|docs|scripts)/[\w./*-]*)|([a-z_]+)/(\w+\.(?:h|cpp))(?![\w.])|([a-z]\w*\.(?:cpp|h|\*))(?![\w.])))re"));
    QStringList out;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (comments_only) {
            const qsizetype at = line.indexOf(QLatin1String("//"));
            if (at < 0)
                continue;
            line = line.mid(at + 2);
        }
        QString folder = home; // the src/ folder named last on this line
        for (auto it = token_re.globalMatch(line); it.hasNext();) {
            const auto m = it.next();
            QString path;
            bool found = false;
            if (m.hasCaptured(1)) {
                path = m.captured(1);
                // A sentence may end right after the path.
                while (path.endsWith(QLatin1Char('.')))
                    path.chop(1);
                // A placeholder such as src/<folder>/ stops the match at its "/<".
                if (line.mid(m.capturedEnd(1), 1) == QLatin1String("<"))
                    continue;
                found = tree.has(path);
                if (path.startsWith(QLatin1String("src/")) && path.count(QLatin1Char('/')) >= 2)
                    folder = path.section(QLatin1Char('/'), 1, 1);
            } else if (m.hasCaptured(2)) {
                if (!tree.is_src_folder(m.captured(2)))
                    continue;
                path = m.captured(2) + QLatin1Char('/') + m.captured(3);
                found = tree.has(QStringLiteral("src/") + path);
            } else {
                path = m.captured(4);
                found = folder.isEmpty()
                            ? tree.has_in_src(path)
                            : tree.has(QStringLiteral("src/") + folder + QLatin1Char('/') + path);
                if (!folder.isEmpty())
                    path = QStringLiteral("src/") + folder + QLatin1Char('/') + path;
            }
            if (!found)
                out << QStringLiteral("line %1: %2").arg(n + 1).arg(path);
        }
    }
    return out;
}

QString read_text(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(WrittenPaths, TheWindowHeaderNamesFilesThatExist) {
    const QString root = test_paths::source_dir();
    const QString text = read_text(root + S("/src/mainwindow/mainwindow.h"));
    ASSERT_FALSE(text.isEmpty());
    const QStringList stale = stale_paths(Tree(root), text, true, S("mainwindow"));
    EXPECT_TRUE(stale.isEmpty()) << "src/mainwindow/mainwindow.h names files that are not there:\n"
                                 << stale.join(QLatin1Char('\n')).toStdString();
}

TEST(WrittenPaths, TheDocsNameFilesThatExist) {
    const QString root = test_paths::source_dir();
    const Tree tree(root);
    QDirIterator it(root + S("/docs"), {S("*.md")}, QDir::Files, QDirIterator::Subdirectories);
    int pages = 0;
    while (it.hasNext()) {
        const QString page = it.next();
        ++pages;
        const QStringList stale = stale_paths(tree, read_text(page), false, QString());
        EXPECT_TRUE(stale.isEmpty()) << QDir(root).relativeFilePath(page).toStdString()
                                     << " names files that are not there:\n"
                                     << stale.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_GT(pages, 0);
}

// The reader itself, on a small tree: each kind of path, found and stale.
TEST(WrittenPaths, EachKindOfPathIsResolvedWhereItIsWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    for (const char* file : {"src/guide/epg_index.h", "src/guide/epg_index.cpp",
                             "src/guide/mainwindow_guide.cpp", "src/mainwindow/mainwindow.cpp",
                             "src/browser/mainwindow_nav.cpp", "tests/app/test_x.cpp"}) {
        const QString path = root + QLatin1Char('/') + QString::fromLatin1(file);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const Tree tree(root);
    struct Case {
        const char* text;
        bool comments_only;
        const char* home;
        QStringList stale;
    };
    const Case cases[] = {
        {"see `src/guide/epg_index.h` and `src/guide/epg_index.*`.", false, "", {}},
        {"the folder src/guide/ and the stem src/guide/epg_index", false, "", {}},
        {"moved: `src/mainwindow/mainwindow_nav.cpp`",
         false,
         "",
         {S("line 1: src/mainwindow/mainwindow_nav.cpp")}},
        {"(src/browser/mainwindow_nav.cpp, mainwindow_search.cpp)",
         false,
         "",
         {S("line 1: src/browser/mainwindow_search.cpp")}},
        {"`mainwindow_guide.cpp` anywhere, `gone.cpp` nowhere", false, "", {S("line 1: gone.cpp")}},
        {"struct GuideState; // guide/guide_state.h",
         true,
         "mainwindow",
         {S("line 1: guide/guide_state.h")}},
        {"void f(); // mainwindow.cpp\nvoid g(); // mainwindow_nav.cpp",
         true,
         "mainwindow",
         {S("line 2: src/mainwindow/mainwindow_nav.cpp")}},
        {"#include \"src/gone.h\"\n// `tests/app/test_x.cpp`", true, "", {}},
        {"src/<folder>/mainwindow_dialog_hosts.cpp, the mainwindow*.cpp files, mpv/client.h",
         false,
         "",
         {}},
        {"first line\n| x | `src/guide/epg_gone.*` |",
         false,
         "",
         {S("line 2: src/guide/epg_gone.*")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stale_paths(tree, S(c.text), c.comments_only, S(c.home)), c.stale) << c.text;
}

// ---- The threads page ----

// `text` with its comments and its string and character literals blanked out, each character
// kept in its place: braces and names in them are no code.
QString code_only(const QString& text) {
    QString out = text;
    const qsizetype n = out.size();
    auto blank = [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to && i < n; ++i)
            if (out[i] != QLatin1Char('\n'))
                out[i] = QLatin1Char(' ');
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = text[i];
        const QChar next = i + 1 < n ? text[i + 1] : QChar();
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            const qsizetype end = text.indexOf(QLatin1Char('\n'), i);
            blank(i, end < 0 ? n : end);
            i = end < 0 ? n : end;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
            blank(i, end < 0 ? n : end + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == QLatin1Char('R') && next == QLatin1Char('"') &&
                   (i == 0 || !(text[i - 1].isLetterOrNumber() || text[i - 1] == u'_'))) {
            const qsizetype open = text.indexOf(QLatin1Char('('), i + 2);
            const QString close = QLatin1Char(')') + text.mid(i + 2, open - i - 2) + u'"';
            const qsizetype end = open < 0 ? -1 : text.indexOf(close, open);
            blank(i, end < 0 ? n : end + close.size());
            i = end < 0 ? n : end + close.size();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            qsizetype j = i + 1;
            while (j < n && text[j] != c && text[j] != QLatin1Char('\n'))
                j += text[j] == QLatin1Char('\\') ? 2 : 1;
            blank(i, j + 1);
            i = j + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// The classes of `sources` that run a thread of their own: QThread's subclasses, DaemonWorker
// (which starts one for each of its workers), the classes that hold a std::thread or
// std::jthread (the innermost class around the member), and the subclasses of any of them, by
// name.
QStringList thread_classes(const std::vector<SourceText>& sources) {
    static const QRegularExpression class_re(
        QStringLiteral(R"re(\b(?:class|struct)\s+(?:\w+::)*(\w+)\s*(?:final\s*)?(:[^{;]*)?\{)re"));
    static const QRegularExpression template_args_re(QStringLiteral(R"re(<[^<>]*>)re"));
    static const QRegularExpression last_name_re(QStringLiteral(R"re((\w+)\s*$)re"));
    static const QRegularExpression thread_member_re(
        QStringLiteral(R"re(\bstd::j?thread\s+\w+\s*(?:;|\{|=))re"));
    std::map<QString, QStringList> bases_of;
    QSet<QString> found;
    for (const SourceText& file : sources) {
        const QString code = code_only(file.text);
        struct Body {
            QString name;
            qsizetype from = 0, to = 0;
        };
        std::vector<Body> bodies;
        for (auto it = class_re.globalMatch(code); it.hasNext();) {
            const auto m = it.next();
            QString list = m.captured(2).mid(1);
            // A template's arguments name no base: enable_shared_from_this<X> is no X.
            while (list.contains(template_args_re))
                list.replace(template_args_re, QString());
            QStringList& bases = bases_of[m.captured(1)];
            for (const QString& base : list.split(QLatin1Char(','))) {
                const auto name = last_name_re.match(base);
                if (name.hasMatch())
                    bases << name.captured(1);
            }
            // The body runs to the brace that closes the one the match ends with.
            qsizetype end = m.capturedEnd(0);
            for (int depth = 1; end < code.size() && depth > 0; ++end)
                depth += code[end] == QLatin1Char('{') ? 1 : code[end] == QLatin1Char('}') ? -1 : 0;
            bodies.push_back({m.captured(1), m.capturedEnd(0), end});
        }
        for (auto it = thread_member_re.globalMatch(code); it.hasNext();) {
            const qsizetype at = it.next().capturedStart(0);
            const Body* innermost = nullptr;
            for (const Body& b : bodies)
                if (b.from <= at && at < b.to && (!innermost || b.from > innermost->from))
                    innermost = &b;
            if (innermost)
                found.insert(innermost->name);
        }
    }
    if (bases_of.count(QStringLiteral("DaemonWorker")))
        found.insert(QStringLiteral("DaemonWorker"));
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, bases] : bases_of)
            if (!found.contains(name) &&
                std::any_of(bases.cbegin(), bases.cend(), [&](const QString& b) {
                    return b == QLatin1String("QThread") || found.contains(b);
                })) {
                found.insert(name);
                grew = true;
            }
    }
    QStringList out(found.cbegin(), found.cend());
    out.sort();
    return out;
}

// The names written as `Name` in the rows of the page's tables.
QSet<QString> row_names(const QString& page) {
    static const QRegularExpression name_re(QStringLiteral(R"re(`([A-Za-z_]\w*)`)re"));
    QSet<QString> out;
    for (const QString& line : page.split(QLatin1Char('\n'))) {
        if (!line.trimmed().startsWith(QLatin1Char('|')))
            continue;
        for (auto it = name_re.globalMatch(line); it.hasNext();)
            out.insert(it.next().captured(1));
    }
    return out;
}

TEST(WrittenPaths, EveryThreadClassHasARowInTheThreadsPage) {
    const QString root = test_paths::source_dir();
    const QStringList classes = thread_classes(read_sources(root + S("/src")));
    ASSERT_FALSE(classes.isEmpty());
    const QString page = read_text(root + S("/docs/threads.md"));
    ASSERT_FALSE(page.isEmpty());
    const QSet<QString> rows = row_names(page);
    for (const QString& name : classes)
        EXPECT_TRUE(rows.contains(name))
            << name.toStdString() << " runs a thread and has no row in docs/threads.md";
}

// The readers themselves, on small texts.
TEST(WrittenPaths, ThreadClassesAndTheRowsThatNameThemAreFound) {
    const std::vector<SourceText> sources = {
        {S("a/a.h"), S("class A : public QThread {\n};\nclass Plain : public QObject {};")},
        {S("a/b.h"), S("// through a class of the tree, in another file\n"
                       "class B final : public A {};")},
        {S("a/c.h"), S("class C\n    : public QObject,\n      public QThread {};\nclass A;")},
        {S("w/worker.h"),
         S("class DaemonWorker : public QObject,\n"
           "                     public std::enable_shared_from_this<DaemonWorker> {};\n"
           "class D : public DaemonWorker {};\n"
           "class NotOne : public QObject, public Holder<QThread, DaemonWorker> {};\n"
           "struct E : B {};")},
    };
    EXPECT_EQ(thread_classes(sources),
              (QStringList{S("A"), S("B"), S("C"), S("D"), S("DaemonWorker"), S("E")}));
    // Without DaemonWorker in the tree its name makes nothing a thread class.
    EXPECT_EQ(thread_classes({{S("x.h"), S("class D : public DaemonWorker {};")}}), QStringList());
    // A std::thread held: by the innermost class around it, not by one that only names the
    // type, starts a thread in a function or mentions one in a comment or a text.
    const std::vector<SourceText> holders = {
        {S("t/t.h"),
         S("class Outer {\n"
           "    struct Making {\n        std::mutex m;\n        std::thread worker;\n    };\n"
           "    std::shared_ptr<Making> making_;\n};\n"
           "class Gate { std::thread watcher_{}; };\n"
           "struct Grid::Maker {\n    std::thread worker;\n};\n"
           "class Scan { void f() { std::thread::id i = std::this_thread::get_id(); } };\n"
           "struct Later : Gate {};\n"
           "class Quiet { // std::thread held_;\n  const char* t = \"{ std::thread x; }\";\n};\n"
           "class After { std::jthread j; };")},
        {S("t/t.cpp"), S("namespace {\nstruct PruneState {\n    std::thread thread;\n};\n}\n"
                         "void start() { std::thread([] {}).detach(); }")},
    };
    EXPECT_EQ(thread_classes(holders), (QStringList{S("After"), S("Gate"), S("Later"), S("Maker"),
                                                    S("Making"), S("PruneState")}));

    const QString page = S("# Threads\n`Outside` a table\n\n| thread | owner |\n|---|---|\n"
                           "| a read (`A`, `B`: two) | `Owner::start` and `C` |\n");
    EXPECT_EQ(row_names(page), (QSet<QString>{S("A"), S("B"), S("C")}));
}

} // namespace
