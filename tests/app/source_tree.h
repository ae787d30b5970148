#pragma once
// The project's own sources, read whole, for the tests that hold rules over the tree.

#include <QString>
#include <vector>

struct SourceText {
    QString rel;  // the path below the folder read, "browser/mainwindow_nav.cpp"
    QString text; // as UTF-8
};

// Every .h and .cpp file below `dir`.
std::vector<SourceText> read_sources(const QString& dir);
