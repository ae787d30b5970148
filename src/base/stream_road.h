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
    // The row's list is a saved playlist's copy or an account's. A row of any other list
    // (dropped, opened by its address) is judged as any other text, but for what the PIN given
    // for its protected category covers.
    bool saved_list = true;
};
