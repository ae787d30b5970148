#pragma once
// A row of the sidebar's fills (the rows of every long list). It keeps its values itself: a
// change made while the list's model is kept quiet (a fill in place, which tells the list once
// for a run of rows) is not told row by row, so it does not look the row up. All rows made so
// far can be retired at once: a retired row answers no value (no text, no address, no
// record), as an empty row does, so that a long list can be given up in one step and its rows
// freed in later ones while nothing reads what they held.

#include <QListWidgetItem>
#include <QVarLengthArray>
#include <QVariant>

#include <utility>

class SidebarRowItem : public QListWidgetItem {
public:
    static constexpr int RowType = QListWidgetItem::UserType + 1;

    SidebarRowItem();
    QListWidgetItem* clone() const override;
    QVariant data(int role) const override;
    // As the base item's: the edit role is the display role, an equal value changes nothing, a
    // change is told to the list unless its model is kept quiet.
    void setData(int role, const QVariant& value) override;
    bool retired() const;

    // Every row made so far on this thread is retired.
    static void retire_all();

private:
    quint64 _generation;
    QVarLengthArray<std::pair<int, QVariant>, 8> _values;
};
