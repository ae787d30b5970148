// The folders of src/ and which of them may include which, held against a table: a new include
// from one folder into another fails here until the table says it is meant, and so does an edge
// that would close a circle between folders.
//
// The window's own files stand outside the table: the method files (the mainwindow*.cpp files of
// every feature folder that include the window) and the few others named below that build or
// draw on the window itself. They sit on top of every feature by design. No other file includes
// mainwindow/mainwindow.h: the dialogs the window hosts reach it through an interface and are
// plain files of their folders, and so is a mainwindow*.cpp file that does not include it.
#include "source_tree.h"
#include "support/test_paths.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using Edges = std::map<std::string, std::set<std::string>>;

// What each folder's plain files may include from other folders. base/ includes nothing above it.
const Edges ALLOWED = {
    {"adverts", {"base", "platform", "workers"}},
    {"app", {}}, // run.cpp builds the window and so stands with the window's files
    {"base", {}},
    {"browser", {"base", "platform", "playlists", "workers"}},
    {"cleanup", {"base", "platform", "playlists", "screen_fit"}},
    {"config", {"base", "platform"}},
    {"controls", {"base", "playback"}},
    {"dialogs",
     {"base", "config", "controls", "platform", "screen_fit", "theme", "video", "workers"}},
    {"guide", {"base", "platform", "playlists", "workers", "xtream"}},
    {"help", {"base", "platform"}},
    {"library", {"base", "config", "platform", "playlists", "workers", "xtream"}},
    {"logos", {"base", "platform", "workers"}},
    {"mainwindow",
     {"base", "browser", "cleanup", "dialogs", "multiview", "platform", "playlists", "theme",
      "tv_guide", "video"}},
    {"multiview",
     {"base", "platform", "playlists", "screen_fit", "theme", "video", "workers", "xtream"}},
    {"platform", {"base"}},
    {"playback", {"base"}},
    {"playlists", {"base", "platform", "screen_fit", "theme", "workers", "xtream"}},
    {"recording", {"platform"}},
    {"screen_fit", {"base"}},
    {"theme", {}},
    {"tv_guide",
     {"base", "guide", "logos", "platform", "playlists", "screen_fit", "theme", "workers",
      "xtream"}},
    {"video", {"base", "platform"}},
    {"window_modes", {"base", "screen_fit", "video"}},
    {"workers", {"base", "platform"}},
    {"xtream", {"base", "platform", "workers"}},
};

struct SourceFile {
    std::string folder;
    QString rel;
    QStringList includes; // the quoted ones, as written
};

std::vector<SourceFile> read_tree(const QString& src) {
    static const QRegularExpression include_re(
        QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"));
    std::vector<SourceFile> out;
    for (const SourceText& file : read_sources(src)) {
        SourceFile sf;
        sf.rel = file.rel;
        sf.folder = sf.rel.section(QLatin1Char('/'), 0, 0).toStdString();
        for (const QString& line : file.text.split(QLatin1Char('\n'))) {
            const auto m = include_re.match(line);
            if (m.hasMatch())
                sf.includes << m.captured(1);
        }
        out.push_back(sf);
    }
    return out;
}

const QString WINDOW_HEADER = QStringLiteral("mainwindow/mainwindow.h");

// The files besides the method files that include the window: the start-up that builds it, and
// the help dots that draw over it.
const QStringList WINDOW_INCLUDERS = {QStringLiteral("app/run.cpp"),
                                      QStringLiteral("help/help_dot.cpp")};

bool is_method_file(const SourceFile& f) {
    const QString name = f.rel.section(QLatin1Char('/'), -1);
    return name.startsWith(QLatin1String("mainwindow")) && name.endsWith(QLatin1String(".cpp")) &&
           f.includes.contains(WINDOW_HEADER);
}

bool is_window_file(const SourceFile& f) {
    return is_method_file(f) || WINDOW_INCLUDERS.contains(f.rel);
}

struct Found {
    Edges edges;
    std::map<std::pair<std::string, std::string>, QString> example; // one file:include per edge
};

Found folder_edges(const std::vector<SourceFile>& tree) {
    Found found;
    for (const SourceFile& f : tree) {
        if (f.rel.indexOf(QLatin1Char('/')) < 0 || is_window_file(f))
            continue;
        found.edges[f.folder];
        for (const QString& inc : f.includes) {
            if (inc.indexOf(QLatin1Char('/')) < 0)
                continue;
            const std::string to = inc.section(QLatin1Char('/'), 0, 0).toStdString();
            if (to == f.folder)
                continue;
            found.edges[f.folder].insert(to);
            found.example.emplace(std::make_pair(f.folder, to), f.rel + QStringLiteral(": ") + inc);
        }
    }
    return found;
}

// A path from `from` back to itself through the table, or empty.
bool reaches(const Edges& edges, const std::string& from, const std::string& to,
             std::set<std::string>& seen) {
    const auto it = edges.find(from);
    if (it == edges.end())
        return false;
    for (const std::string& next : it->second) {
        if (next == to)
            return true;
        if (seen.insert(next).second && reaches(edges, next, to, seen))
            return true;
    }
    return false;
}

TEST(FolderEdges, EveryIncludeBetweenFoldersIsInTheTable) {
    const Found found = folder_edges(read_tree(test_paths::source_dir() + QStringLiteral("/src")));
    ASSERT_FALSE(found.edges.empty());
    for (const auto& [from, tos] : found.edges) {
        const auto allowed = ALLOWED.find(from);
        ASSERT_NE(allowed, ALLOWED.end()) << "folder src/" << from << " is not in the table";
        for (const std::string& to : tos)
            EXPECT_TRUE(allowed->second.count(to))
                << "new edge " << from << " -> " << to << " ("
                << found.example.at({from, to}).toStdString() << ")";
    }
}

TEST(FolderEdges, TheTableHoldsNoEdgeThatIsGone) {
    // A table that keeps edges the code no longer has would let them come back unnoticed.
    const Found found = folder_edges(read_tree(test_paths::source_dir() + QStringLiteral("/src")));
    for (const auto& [from, tos] : ALLOWED) {
        const auto it = found.edges.find(from);
        ASSERT_NE(it, found.edges.end()) << "src/" << from << " has no plain files any more";
        for (const std::string& to : tos)
            EXPECT_TRUE(it->second.count(to)) << "edge " << from << " -> " << to
                                              << " is no longer used: take it out of the table";
    }
}

TEST(FolderEdges, TheTableHasNoCircleAndBaseIsALeaf) {
    EXPECT_TRUE(ALLOWED.at("base").empty());
    for (const auto& [folder, tos] : ALLOWED) {
        std::set<std::string> seen;
        EXPECT_FALSE(reaches(ALLOWED, folder, folder, seen)) << folder << " is in a circle";
    }
}

TEST(FolderEdges, ACircleIsFound) {
    const Edges circle = {{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}, {"d", {"a"}}};
    std::set<std::string> seen;
    EXPECT_TRUE(reaches(circle, "a", "a", seen));
    seen.clear();
    EXPECT_FALSE(reaches(circle, "d", "d", seen));
}

TEST(FolderEdges, OnlyTheWindowsOwnFilesIncludeTheWindow) {
    const std::vector<SourceFile> tree =
        read_tree(test_paths::source_dir() + QStringLiteral("/src"));
    ASSERT_FALSE(tree.empty());
    QStringList includers;
    for (const SourceFile& f : tree) {
        if (!f.includes.contains(WINDOW_HEADER))
            continue;
        includers << f.rel;
        EXPECT_TRUE(is_window_file(f))
            << f.rel.toStdString()
            << " includes the window: give it a host interface, or name it as a window file";
    }
    // A named includer that no longer includes the window would let another file take its place.
    for (const QString& rel : WINDOW_INCLUDERS)
        EXPECT_TRUE(includers.contains(rel))
            << rel.toStdString() << " no longer includes the window: take it out of the list";
}

TEST(FolderEdges, WindowFilesAreTheMethodFilesAndTheNamedIncluders) {
    const QStringList window = {WINDOW_HEADER};
    struct Case {
        const char* rel;
        QStringList includes;
        bool window_file;
    };
    const Case cases[] = {
        {"guide/mainwindow_guide.cpp", window, true},
        {"mainwindow/mainwindow_menus.cpp", window, true},
        // Named as a method file, but it does not include the window: a plain file.
        {"guide/mainwindow_guide.cpp", {}, false},
        {"browser/mainwindow_rules.cpp", {QStringLiteral("playlists/m3u_parser.h")}, false},
        {"app/run.cpp", window, true},
        {"help/help_dot.cpp", window, true},
        // Including the window makes no file a window file.
        {"tv_guide/tv_guide_window.cpp", window, false},
        {"app/main.cpp", window, false},
        {"guide/epg_index.cpp", {QStringLiteral("mainwindow/theme.h")}, false},
        {"guide/mainwindow_rules.h", {}, false},
        {"help/help_dot.h", {}, false},
    };
    for (const Case& c : cases) {
        const QString rel = QString::fromUtf8(c.rel);
        const SourceFile f{rel.section(QLatin1Char('/'), 0, 0).toStdString(), rel, c.includes};
        EXPECT_EQ(is_window_file(f), c.window_file) << c.rel;
    }
}

} // namespace
