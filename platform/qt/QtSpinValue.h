// A number field stepped by its up-down tells a screen reader its new value
// as a value change, as the toolkit's own spin box does: a reader speaks a
// spin button's value changes, not the text changes beneath them.
#pragma once

class QLineEdit;

namespace qtws {
void TellValueChanged(QLineEdit* field);
}
