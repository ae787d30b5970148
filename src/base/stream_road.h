#pragma once
// What a road that asks to play a stream knows of it, for the parental lock.

#include <QString>

struct StreamRoad {
    // The group the road lists the stream under ("" for none).
    QString category;
    // The road is a row of a list shown under `category` (a playlist's channel row, a row of
    // the grid's channel picker), not a record that keeps the category it was stored with.
    bool row = false;
    // The road opened `category` with the PIN.
    bool category_unlocked = false;
};
