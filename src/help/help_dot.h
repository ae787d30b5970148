#pragma once
// The "?" dot after a group box's title that links to the manual, and the filter that keeps it
// beside the title when the group box changes size, font or style.

#include <QObject>

class QEvent;
class QGroupBox;
class QLabel;

namespace help_dot {

inline constexpr int DOT_SIZE = 16;

// Moves `dot` just after `group`'s title (right of it, or left of it right to left), vertically
// centred on the title line (never above the group box's top edge), and raises it.
void place(QLabel* dot, QGroupBox* group);

// Installed on the group box; a child of the dot, so it lives as long as the dot.
class Follow : public QObject {
public:
    Follow(QLabel* dot, QGroupBox* group);
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    QLabel* dot_;
    QGroupBox* group_;
};

} // namespace help_dot
