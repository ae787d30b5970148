/*
 * Builds the tables and lookups that need run-time construction: the watermark path, the component
 * list and the multiview layouts. The path is resolved on first use, while the tables are filled
 * during static initialisation, so static initialisers in other source files must not rely on
 * them.
 */
#include "platform/app_constants.h"

#include "platform/app_paths.h"

// The first answer is kept even if files change later. get_resource_path also returns a path when
// no file was found, so a caller can't take the result as proof that the image exists.
const QString& DEFAULT_WATERMARK_PATH() {
    static const QString path = get_resource_path(QStringLiteral("watermark.gif"));
    return path;
}

// Components under two licences list both ids. An empty id list, as for libsodium, names no
// licence text resource.
const std::vector<ThirdPartyComponent> THIRD_PARTY_COMPONENTS = {
    {QStringLiteral("Qt 6"),
     QStringLiteral("GNU LGPL v3"),
     {QStringLiteral("LGPL-3.0"), QStringLiteral("GPL-3.0")},
     QStringLiteral("https://www.qt.io/")},
    {QStringLiteral("mpv (libmpv)"),
     QStringLiteral("GNU LGPL v2.1 or later, with parts under GNU GPL v2 or later"),
     {QStringLiteral("LGPL-2.1"), QStringLiteral("GPL-2.0")},
     QStringLiteral("https://mpv.io/")},
    {QStringLiteral("FFmpeg"),
     QStringLiteral("GNU LGPL v2.1 or later, with parts under GNU GPL v2 or later"),
     {QStringLiteral("LGPL-2.1"), QStringLiteral("GPL-2.0")},
     QStringLiteral("https://ffmpeg.org/")},
    {QStringLiteral("libsodium"),
     QStringLiteral("ISC License"),
     {},
     QStringLiteral("https://libsodium.org/")},
    {QStringLiteral("libcurl"),
     QStringLiteral("curl License (MIT/X derivative)"),
     {QStringLiteral("curl")},
     QStringLiteral("https://curl.se/")},
    {QStringLiteral("Expat"),
     QStringLiteral("MIT License"),
     {QStringLiteral("expat")},
     QStringLiteral("https://libexpat.github.io/")},
    {QStringLiteral("zlib"),
     QStringLiteral("zlib License"),
     {QStringLiteral("zlib")},
     QStringLiteral("https://zlib.net/")},
    {QStringLiteral("JSON for Modern C++"),
     QStringLiteral("MIT License"),
     {QStringLiteral("nlohmann-json")},
     QStringLiteral("https://json.nlohmann.me/")},
    {QStringLiteral("Xlib (libX11)"),
     QStringLiteral("MIT/X11 License"),
     {QStringLiteral("libx11")},
     QStringLiteral("https://www.x.org/")},
};

// Must list the same ids in the same order as MULTIVIEW_LAYOUTS; nothing checks this, so change
// both together.
const QStringList MULTIVIEW_LAYOUT_ORDER = {
    QStringLiteral("1x2_horizontal"),
    QStringLiteral("1x2_vertical"),
    QStringLiteral("2x2"),
    QStringLiteral("1+2_left"),
    QStringLiteral("1+2_top"),
    QStringLiteral("1+3"),
    QStringLiteral("3x2"),
    QStringLiteral("3x3"),
    QStringLiteral("4x3"),
};

namespace {
// Fills row by row, so a cell's index is r * cols + c: in grid_cells(2, 3) the cell at row 1,
// column 1 has index 4.
std::vector<MultiviewCell> grid_cells(int rows, int cols) {
    std::vector<MultiviewCell> cells;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            cells.push_back({r, c, 1, 1});
    return cells;
}
} // namespace

// The ids "3x2" and "4x3" put columns first, while the numbers here and grid_cells take rows
// first: "4x3" is 3 rows of 4. Cells must fill the grid without overlap; in "1+3" the first spans
// all 3 rows of column 0 and the others stack in column 1.
const std::vector<MultiviewLayout> MULTIVIEW_LAYOUTS = {
    {QStringLiteral("1x2_horizontal"),
     QStringLiteral("1+1 Horizontal"),
     1,
     2,
     {{0, 0, 1, 1}, {0, 1, 1, 1}}},
    {QStringLiteral("1x2_vertical"),
     QStringLiteral("1+1 Vertical"),
     2,
     1,
     {{0, 0, 1, 1}, {1, 0, 1, 1}}},
    {QStringLiteral("2x2"), QStringLiteral("2x2 Grid"), 2, 2, grid_cells(2, 2)},
    {QStringLiteral("1+2_left"),
     QStringLiteral("1+2 Left"),
     2,
     2,
     {{0, 0, 2, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}}},
    {QStringLiteral("1+2_top"),
     QStringLiteral("1+2 Top"),
     2,
     2,
     {{0, 0, 1, 2}, {1, 0, 1, 1}, {1, 1, 1, 1}}},
    {QStringLiteral("1+3"),
     QStringLiteral("1+3"),
     3,
     2,
     {{0, 0, 3, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}, {2, 1, 1, 1}}},
    {QStringLiteral("3x2"), QStringLiteral("3x2 Grid"), 2, 3, grid_cells(2, 3)},
    {QStringLiteral("3x3"), QStringLiteral("3x3 Grid"), 3, 3, grid_cells(3, 3)},
    {QStringLiteral("4x3"), QStringLiteral("4x3 Grid"), 3, 4, grid_cells(3, 4)},
};

// Ids match exactly, including case. The pointer leads into the table, so callers must not free
// it.
const MultiviewLayout* multiview_layout(const QString& id) {
    for (const auto& layout : MULTIVIEW_LAYOUTS)
        if (layout.id == id)
            return &layout;
    return nullptr;
}
