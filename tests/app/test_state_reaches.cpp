// Reaches into a feature's state struct from outside the feature's folder, held against an
// allow-list that only shrinks. The window holds every feature's state (`std::unique_ptr<XState>
// _member;` in mainwindow.h, whose forward declaration names the state's header and so its
// folder); a file of another folder that reads or writes the state's fields, rather than asking
// the feature through its access header, is a reach:
//   _member->field, win->_member->field, (*_member).field, (*win->_member).field,
//   and name.field / name->field through a `XState&` or `XState*` named in the file.
// Passing `*_member` whole to a function is no reach. Comments and literals are not read.
#include "source_tree.h"
#include "support/test_paths.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Tallies how often source files touch a feature state from outside its folder, and fails when the
// tally differs from a checked-in list. `window_states` parses the window header into `StateHome`
// entries, `ReachCounter` turns each into regular expressions and runs them on text that
// `code_only` has blanked, and `tree_reaches` walks the tree and drops hits from a state's own
// folder. `judge` then compares that tally with the one from `read_allow_list` in both directions,
// so a stale list fails as well as a new reach. Everything is plain text matching, and the fixture
// tests pin down what the patterns accept.
struct StateHome {
    QString member;      // _xtream
    QString type;        // XtreamState
    QString folder;      // xtream
    bool placed = false; // its forward declaration names its header
    QString header;      // xtream/xtream_state.h
};

// The window's states: each unique_ptr member with the folder its declaration's comment names.
std::vector<StateHome> window_states(const QString& header_text) {
    // Matches a pointer to one plain identifier, whatever its name ends in. A qualified type, a
    // custom deleter or an initializer after the member name does not match, so such a member is
    // not tracked.
    static const QRegularExpression member_re(
        QStringLiteral(R"re(std::unique_ptr<\s*(\w+)\s*>\s+(\w+)\s*;)re"));
    // Needs the raw header text, because the folder stands in the trailing comment that
    // `code_only` would blank. `struct AState;  // alpha/a_state.h` gives type AState, header
    // alpha/a_state.h and folder alpha.
    static const QRegularExpression home_re(
        QStringLiteral(R"re(^\s*struct\s+(\w+)\s*;\s*//\s*((\w+)/[\w.]+\.h)\b)re"),
        QRegularExpression::MultilineOption);
    std::map<QString, std::pair<QString, QString>> home_of; // type -> (folder, header)
    // The declarations are gathered before the members, so a member finds its type's home wherever
    // in the header the declaration stands. If a type is declared twice with a header, the later
    // one wins.
    for (auto it = home_re.globalMatch(header_text); it.hasNext();) {
        const auto m = it.next();
        home_of[m.captured(1)] = {m.captured(3), m.captured(2)};
    }
    std::vector<StateHome> out;
    for (auto it = member_re.globalMatch(header_text); it.hasNext();) {
        const auto m = it.next();
        // Starts with no home. A type without a matching declaration stays in the result with
        // `placed` false, so the caller can report it instead of losing the state silently.
        StateHome s{m.captured(2), m.captured(1), {}, false, {}};
        if (const auto h = home_of.find(s.type); h != home_of.end()) {
            s.folder = h->second.first;
            s.header = h->second.second;
            s.placed = true;
        }
        out.push_back(s);
    }
    return out;
}

bool ident_char(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Hexadecimal rather than decimal, so that separators in literals such as 0xAB'CD are recognised
// too.
bool hex_digit(QChar c) {
    return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
}

// The text with comments and the insides of string and character literals blanked; newlines and
// offsets stay, so positions in the result are positions in the file.
QString code_only(const QString& text) {
    // Decisions are made on `text` and only `out` is changed, so blanking never influences the
    // scan.
    QString out = text;
    const qsizetype n = text.size();
    // Blanks the half-open range [from, to). The check against `n` is needed because an escape at
    // the very end of the text can carry `to` past it.
    const auto blank = [&out, n](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to && k < n; ++k)
            if (out[k] != QLatin1Char('\n'))
                out[k] = QLatin1Char(' ');
    };
    // A quoted literal opening at `open` ends at its unescaped closing quote (or the line's end);
    // returns where scanning goes on.
    const auto skip_quoted = [&](qsizetype open) {
        const QChar quote = text[open];
        qsizetype k = open + 1;
        // A backslash takes the next character with it, so in "a \" b" the inner quote does not
        // close the literal. It also carries a literal over an escaped line break.
        while (k < n && text[k] != quote && text[k] != QLatin1Char('\n'))
            k += text[k] == QLatin1Char('\\') ? 2 : 1;
        // The quotes themselves stay in place; only what lies between them becomes spaces.
        blank(open + 1, k);
        return k + 1;
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        const QChar next = i + 1 < n ? text[i + 1] : QChar();
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            // The newline is left for the next round. A comment on the last line has none and runs
            // to the end of the text.
            qsizetype end = text.indexOf(QLatin1Char('\n'), i);
            end = end < 0 ? n : end;
            blank(i, end);
            i = end;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            // An unclosed block comment swallows the rest of the text.
            end = end < 0 ? n : end + 2;
            blank(i, end);
            i = end;
        } else if (c == QLatin1Char('"')) {
            // A raw string: R"delim( ... )delim", with or without an encoding prefix.
            qsizetype start = i;
            // Walks back over the whole identifier touching the quote, so only an exact prefix
            // counts as raw. A longer name that merely ends in R leaves an ordinary literal.
            while (start > 0 && ident_char(text[start - 1]))
                --start;
            const QString prefix = text.mid(start, i - start);
            static const QStringList raw_prefixes = {QStringLiteral("R"), QStringLiteral("u8R"),
                                                     QStringLiteral("uR"), QStringLiteral("UR"),
                                                     QStringLiteral("LR")};
            if (raw_prefixes.contains(prefix)) {
                // Raw strings need their own path because quotes, backslashes and newlines inside
                // them end nothing. For R"re(_x->a)re" the text between quote and parenthesis is
                // re, so the scan looks for )re" and goes on behind it.
                const qsizetype open = text.indexOf(QLatin1Char('('), i);
                const QString close_mark =
                    QLatin1Char(')') + text.mid(i + 1, open - i - 1) + QLatin1Char('"');
                const qsizetype close = open < 0 ? -1 : text.indexOf(close_mark, open);
                const qsizetype end = close < 0 ? n : close + close_mark.size();
                blank(i + 1, end - 1);
                i = end;
                continue;
            }
            i = skip_quoted(i);
        } else if (c == QLatin1Char('\'')) {
            // 1'000 is a number, not a character.
            if (i > 0 && hex_digit(text[i - 1]) && hex_digit(next)) {
                ++i;
                continue;
            }
            i = skip_quoted(i);
        } else {
            ++i;
        }
    }
    return out;
}

// Where a name declared at `after` stays in scope: to the end of its function's body for a
// parameter, to the end of the enclosing block for a variable.
qsizetype scope_end(const QString& code, qsizetype after) {
    // `after` is the position just behind the declared name, and `code` must already be blanked,
    // since a brace or parenthesis inside a literal would upset the counting. The result is an
    // exclusive end for `count_in`.
    const qsizetype n = code.size();
    qsizetype k = after;
    while (k < n && code[k].isSpace())
        ++k;
    // The character after the name decides: in `f(int n, XState& s)` it is a closing parenthesis,
    // so `s` is a parameter; in `XState& s = *_x;` it is an equals sign, so `s` is a variable.
    const bool parameter = k < n && (code[k] == QLatin1Char(',') || code[k] == QLatin1Char(')'));
    if (parameter) {
        // Counting starts inside the parameter list, so the first closing parenthesis without a
        // partner ends it. Parentheses belonging to later parameters are stepped over.
        int parens = 0;
        for (; k < n; ++k) {
            if (code[k] == QLatin1Char('('))
                ++parens;
            else if (code[k] == QLatin1Char(')') && parens-- == 0)
                break;
        }
        // A declaration alone has no body.
        for (; k < n && code[k] != QLatin1Char('{'); ++k)
            if (code[k] == QLatin1Char(';'))
                return k;
        // Starts in front of the body: the opening brace raises the depth to 1 and its partner
        // brings it back to 0.
        int depth = 0;
        for (; k < n; ++k) {
            if (code[k] == QLatin1Char('{'))
                ++depth;
            else if (code[k] == QLatin1Char('}') && --depth == 0)
                return k;
        }
        return n;
    }
    // Starts already inside the block, so the first closing brace without a partner is the end. In
    // `{ const XState& t = *_x; t.a; } t.a;` that brace lies before the second `t.a`, which is
    // therefore not counted.
    int depth = 0;
    for (; k < n; ++k) {
        if (code[k] == QLatin1Char('{'))
            ++depth;
        else if (code[k] == QLatin1Char('}') && depth-- == 0)
            return k;
    }
    return n;
}

// Counts matches that start in [from, to); a negative `to` means no upper limit. Lookbehinds in
// the pattern still see the characters before `from`.
int count_in(const QRegularExpression& re, const QString& code, qsizetype from = 0,
             qsizetype to = -1) {
    int count = 0;
    for (auto it = re.globalMatch(code, from); it.hasNext();) {
        const auto m = it.next();
        // Matches come in ascending order, so the first one past the limit ends the count.
        if (to >= 0 && m.capturedStart() >= to)
            break;
        ++count;
    }
    return count;
}

// Counts the reaches of one file into each state.
class ReachCounter {
public:
    // Compiles the patterns once per state, so one counter can serve a whole tree. `\b` in front
    // of the member keeps `my_x->` from matching `_x`, and the required arrow does the same for
    // `_xy->`. The lookbehind on the dereference form rejects a parenthesis that follows a name or
    // a closing bracket, since `h(*_x).value_or(1)` is a call. The lookbehind on the type rejects
    // MyXState.
    explicit ReachCounter(const std::vector<StateHome>& states) {
        for (const StateHome& s : states) {
            const QString m = QRegularExpression::escape(s.member);
            patterns_.push_back(
                {s.member, QRegularExpression(QStringLiteral(R"(\b%1\s*->)").arg(m)),
                 QRegularExpression(
                     QStringLiteral(R"((?<![\w>)\]])\(\s*\*\s*(?:\w+\s*(?:->|\.)\s*)*%1\s*\)\s*\.)")
                         .arg(m)),
                 QRegularExpression(QStringLiteral(R"((?<![\w:])%1\s*[&*]\s*(\w+))")
                                        .arg(QRegularExpression::escape(s.type)))});
        }
    }

    // By member name; states not reached are left out.
    std::map<QString, int> operator()(const QString& text) const {
        // All patterns run on the blanked text, so a reach quoted in a comment or string is not
        // counted.
        const QString code = code_only(text);
        std::map<QString, int> out;
        for (const Patterns& p : patterns_) {
            // The two forms cannot count the same spot twice: one needs an arrow right after the
            // member, the other a closing parenthesis.
            int count = count_in(p.arrow, code) + count_in(p.deref, code);
            for (auto it = p.named.globalMatch(code); it.hasNext();) {
                const auto d = it.next();
                const QString name = d.captured(1);
                // The pattern takes any word after the `&` or `*`, so `XState& operator` and
                // `XState* const p` would otherwise declare names called operator and const.
                if (name == QLatin1String("operator") || name == QLatin1String("const"))
                    continue;
                // Built for each declared name. The lookbehind drops a field that happens to share
                // the name: with `s` declared, `other.s.a` and `q->s.b` do not count, while `s.c`
                // does.
                const QRegularExpression use(QStringLiteral(R"((?<![\w.>:])%1\s*(?:->|\.))")
                                                 .arg(QRegularExpression::escape(name)));
                // Each declaration is counted only within its own scope, so an `s` of another type
                // in the next function adds nothing.
                count += count_in(use, code, d.capturedEnd(), scope_end(code, d.capturedEnd()));
            }
            if (count > 0)
                out[p.member] = count;
        }
        return out;
    }

private:
    struct Patterns {
        QString member;
        QRegularExpression arrow; // _member->, win->_member->
        QRegularExpression deref; // (*_member)., (*win->_member)., but not f(*_member).x
        QRegularExpression named; // XState& name, XState* name
    };
    std::vector<Patterns> patterns_;
};

using Reaches = std::map<std::pair<QString, QString>, int>; // (path, member) -> count

// Every reach in src/ from a file outside the state's own folder.
Reaches tree_reaches(const QString& root, const std::vector<StateHome>& states) {
    Reaches out;
    const ReachCounter reaches_in(states);
    for (const SourceText& file : read_sources(root + QStringLiteral("/src"))) {
        const QString rel = QStringLiteral("src/") + file.rel;
        // The first path segment is the feature folder. A file lying directly in src/ yields its
        // own file name here, which equals no state's folder, so its reaches are kept.
        const QString folder = file.rel.section(QLatin1Char('/'), 0, 0);
        for (const auto& [member, count] : reaches_in(file.text)) {
            // The lookup cannot miss, because the counter was built from these same states.
            const auto home = std::find_if(states.begin(), states.end(),
                                           [&](const StateHome& s) { return s.member == member; });
            // Files of the window's own folder get no exemption: holding the pointer does not make
            // the fields theirs.
            if (home->folder != folder)
                out[{rel, member}] = count;
        }
    }
    return out;
}

// What `read_allow_list` made of the text. The header is kept so that a failing test can print a
// complete replacement for the list.
struct AllowList {
    QStringList header; // the comment lines the file starts with
    Reaches entries;
    QStringList errors;
};

// Each entry is `path member count`, separated by spaces. Bad lines are collected rather than
// stopping the parse, so one run reports them all.
AllowList read_allow_list(const QString& text) {
    AllowList list;
    const QStringList lines = text.split(QLatin1Char('\n'));
    bool in_header = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(QLatin1Char('#'))) {
            // Keeps the untrimmed line. Comments after the first entry or bad line are skipped,
            // while blank lines do not end the header.
            if (in_header)
                list.header << lines[i];
            continue;
        }
        if (line.isEmpty())
            continue;
        in_header = false;
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // `ok` first holds the field count check, then is overwritten by the number conversion, so
        // a wrong field count and a non-numeric third field fail alike.
        bool ok = f.size() == 3;
        const int count = ok ? f[2].toInt(&ok) : 0;
        // A zero count is refused because a pair without reaches should have no line. For a
        // duplicate pair the first entry stays and the second becomes an error.
        if (!ok || count <= 0 || list.entries.count({f[0], f[1]})) {
            list.errors << QStringLiteral("line %1: \"%2\"").arg(i + 1).arg(line);
            continue;
        }
        list.entries[{f[0], f[1]}] = count;
    }
    return list;
}

// Writes the format `read_allow_list` reads. The map keeps the lines sorted by path and then by
// member, so the output is stable between runs.
QString format_entries(const Reaches& reaches) {
    QString out;
    for (const auto& [key, count] : reaches)
        out += QStringLiteral("%1 %2 %3\n").arg(key.first, key.second).arg(count);
    return out;
}

struct Verdict {
    QStringList grown;  // new pairs and counts that grew
    QStringList shrunk; // counts that fell, and pairs that are gone
};

// Equal counts produce nothing. A fall is reported too, because a list left at 2 while the code
// has 1 would let a new reach slip in unnoticed.
Verdict judge(const Reaches& found, const Reaches& allowed) {
    Verdict v;
    for (const auto& [key, count] : found) {
        const auto it = allowed.find(key);
        // An unlisted pair counts as 0 allowed, so its first reach is already growth.
        const int was = it == allowed.end() ? 0 : it->second;
        if (count > was)
            v.grown << QStringLiteral("%1: %2 reaches into %3, %4 allowed")
                           .arg(key.first)
                           .arg(count)
                           .arg(key.second)
                           .arg(was);
        else if (count < was)
            v.shrunk << QStringLiteral("%1 %2 %3").arg(key.first, key.second).arg(count);
    }
    // The first loop sees only pairs that were found. One whose reaches are all gone has no entry
    // in `found`, since zero counts are never stored, and must be looked for from the list's side.
    for (const auto& [key, count] : allowed)
        if (!found.count(key))
            v.shrunk << QStringLiteral("%1 %2 (gone)").arg(key.first, key.second);
    return v;
}

// A file that cannot be opened reads as empty. For the window header that trips the check for
// empty states; for the list it makes every existing reach appear as new.
QString read_text(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The header stays empty because `ReachCounter` uses only the member and the type.
const std::vector<StateHome> FIXTURE_STATES = {
    {QStringLiteral("_x"), QStringLiteral("XState"), QStringLiteral("x"), true, {}}};

// With a single fixture state the result holds at most one entry, so the first is the whole count.
int fixture_reaches(const char* code) {
    const auto found = ReachCounter(FIXTURE_STATES)(QString::fromUtf8(code));
    return found.empty() ? 0 : found.begin()->second;
}

// Each row is a contract of the patterns, and the rows expecting 0 matter as much as the others:
// they guard against false hits. A change to a pattern or to `scope_end` should come with a row
// here.
TEST(StateReaches, TheCounterFindsEachFormOfReachAndNothingElse) {
    const struct {
        const char* what;
        const char* code;
        int reaches;
    } cases[] = {
        {"through the member", "void f() { _x->a = 1; g(_x->b); }", 2},
        {"through the window", "w->_x->a; main_window -> _x -> b;", 2},
        {"dereferenced", "(*_x).a; ( * w->_x ).b; (*_x).*field;", 3},
        {"passed whole", "f(*_x); g(*w->_x, *_x); h(*_x).value_or(1); k<int>(*_x).a;", 0},
        {"dereferenced after a keyword", "return (*_x).a;", 1},
        {"other names", "_xy->a; my_x->a; _x_more->a; obj._xa->b;", 0},
        {"comments and literals",
         "// _x->a\n/* (*_x).a */ s = \"_x->a \\\" _x->b\"; r = R\"re(_x->a)re\"; c = '_';", 0},
        {"code after a literal", "s = \"//\"; _x->a; t = 1'000; _x->b;", 2},
        {"a reference to the state", "void f() { const XState& s = *_x; s.a; s.b; }", 2},
        {"a pointer to the state", "void f() { XState* p = _x.get(); p->a; }", 1},
        {"a parameter", "void f(int n, XState& s) { s.a = n; }", 1},
        {"a name only in its scope",
         "void f(XState& s) { s.a = 1; }\nvoid g(Other& s) { s.a = 2; }\n"
         "void h() { { const XState& t = *_x; t.a; } t.a; }",
         2},
        {"a declaration without body", "void f(XState& s);\nvoid g(Other s) { s.a; }", 0},
        {"a member of a member", "void f(const XState& s) { other.s.a; q->s.b; s.c; }", 1},
        {"a longer type name", "void f(MyXState& s, XStateView& v) { s.a; v.a; }", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fixture_reaches(c.code), c.reaches) << c.what << ": " << c.code;
}

TEST(StateReaches, StatesAndTheirFoldersComeFromTheWindowHeader) {
    const QString header = QStringLiteral("struct AState;  // alpha/a_state.h\n"
                                          "struct BState; // beta/b_state.h\n"
                                          "struct CState;\n"
                                          "std::unique_ptr<AState> _a;\n"
                                          "    std::unique_ptr<BState> _b_state;\n"
                                          "std::unique_ptr<CState> _c;\n");
    const std::vector<StateHome> states = window_states(header);
    // Must stop the test on failure, since the lines below index into the vector.
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0].member, QStringLiteral("_a"));
    EXPECT_EQ(states[0].folder, QStringLiteral("alpha"));
    EXPECT_EQ(states[1].member, QStringLiteral("_b_state"));
    EXPECT_EQ(states[1].type, QStringLiteral("BState"));
    EXPECT_EQ(states[1].folder, QStringLiteral("beta"));
    // CState has no header comment, so it is returned but unplaced.
    EXPECT_FALSE(states[2].placed);
}

TEST(StateReaches, TheListRefusesGrowthAndAsksToBeShrunk) {
    const AllowList list = read_allow_list(QStringLiteral("# head\n"
                                                          "src/a/f.cpp _x 3\n"
                                                          "src/a/g.cpp _x 2\n"
                                                          "src/a/h.cpp _y 1\n"
                                                          "src/a/k.cpp _y 4\n"
                                                          "bad line\n"
                                                          "src/a/z.cpp _y 0\n"));
    EXPECT_EQ(list.header, QStringList{QStringLiteral("# head")});
    // The two errors are `bad line`, with two fields instead of three, and the entry with count 0.
    EXPECT_EQ(list.errors.size(), 2);
    // Covers each outcome of `judge`: f.cpp is unchanged at 3 and stays silent, g.cpp falls from 2
    // to 1, k.cpp grows from 4 to 5, n.cpp is unlisted, and h.cpp is listed but not found.
    const Reaches found = {{{QStringLiteral("src/a/f.cpp"), QStringLiteral("_x")}, 3},
                           {{QStringLiteral("src/a/g.cpp"), QStringLiteral("_x")}, 1},
                           {{QStringLiteral("src/a/k.cpp"), QStringLiteral("_y")}, 5},
                           {{QStringLiteral("src/b/n.cpp"), QStringLiteral("_x")}, 1}};
    const Verdict v = judge(found, list.entries);
    EXPECT_EQ(v.grown, (QStringList{QStringLiteral("src/a/k.cpp: 5 reaches into _y, 4 allowed"),
                                    QStringLiteral("src/b/n.cpp: 1 reaches into _x, 0 allowed")}));
    EXPECT_EQ(v.shrunk, (QStringList{QStringLiteral("src/a/g.cpp _x 1"),
                                     QStringLiteral("src/a/h.cpp _y (gone)")}));
}

// The check on the real tree; the tests above use only fixture text.
TEST(StateReaches, NoFileReachesAStateOfAnotherFolderBeyondTheList) {
    const QString root = test_paths::source_dir();
    const std::vector<StateHome> states =
        window_states(read_text(root + QStringLiteral("/src/mainwindow/mainwindow.h")));
    ASSERT_FALSE(states.empty());
    // An unplaced state has an empty folder, so even its own feature's files would be counted as
    // outsiders.
    for (const StateHome& s : states)
        ASSERT_TRUE(s.placed) << s.member.toStdString() << " (" << s.type.toStdString()
                              << "): its forward declaration in mainwindow.h names no header";

    const QString list_path = root + QStringLiteral("/tests/app/state_reaches_allowed.txt");
    const AllowList list = read_allow_list(read_text(list_path));
    EXPECT_TRUE(list.errors.isEmpty()) << list.errors.join(QLatin1Char('\n')).toStdString();

    // A state with an access header of its own is asked through it: the list holds no reach
    // into it at all.
    for (const StateHome& s : states) {
        // Derives the access header's path by name, for example xtream/xtream_state.h to
        // xtream/xtream_access.h. An unchanged string means the header does not follow that
        // naming, and the state is skipped, as it is when the access header does not exist.
        QString access = s.header;
        access.replace(QStringLiteral("_state.h"), QStringLiteral("_access.h"));
        if (access == s.header || !QFileInfo::exists(root + QStringLiteral("/src/") + access))
            continue;
        for (const auto& [where, count] : list.entries)
            EXPECT_NE(where.second, s.member)
                << where.first.toStdString() << ": " << s.member.toStdString() << " has "
                << access.toStdString() << ", so no reach into it may be listed";
    }

    const Reaches found = tree_reaches(root, states);
    // With an empty tally, a wrong source directory would otherwise show up as every listed pair
    // being gone.
    ASSERT_FALSE(found.empty()) << "no reach found at all: is the source tree there?";
    const Verdict v = judge(found, list.entries);
    if (v.grown.isEmpty() && v.shrunk.isEmpty())
        return;
    // Growth and shrinkage are gathered into one message, so a single run shows everything that
    // differs.
    std::ostringstream msg;
    if (!v.grown.isEmpty())
        msg << "New reaches into another feature's state; ask the feature through its access "
               "header instead:\n  "
            << v.grown.join(QStringLiteral("\n  ")).toStdString() << "\n";
    if (!v.shrunk.isEmpty())
        msg << "Fewer reaches than listed; the list only shrinks, lower it:\n  "
            << v.shrunk.join(QStringLiteral("\n  ")).toStdString() << "\n";
    // Prints the list with its original header lines and the counts just measured, in the file's
    // own format, so lowering it needs no counting by hand.
    msg << "The reaches as they are now (tests/app/state_reaches_allowed.txt, whole):\n"
        << list.header.join(QLatin1Char('\n')).toStdString() << "\n"
        << format_entries(found).toStdString();
    ADD_FAILURE() << msg.str();
}

} // namespace
