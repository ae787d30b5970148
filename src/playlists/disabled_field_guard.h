#pragma once
// A click on a disabled field takes the focus from the field that had it: the user means to
// type into the clicked one, and the keys must not land in another field of the form.

class QWidget;

void guard_disabled_field(QWidget* field);
