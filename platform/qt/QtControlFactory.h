// The control for each line of a template, and the up-downs paired with
// their buddy fields.
#pragma once

#include "DialogTemplate.h"

#include <vector>

class QWidget;

namespace qtws {

class DialogWindow;

// A new child of `dialog` for the template line `c`: its class's widget,
// or an empty one for a class this back end does not know.
QWidget* MakeControl(const ControlTemplate& c, DialogWindow* dialog);
// Up-downs pair with the control before them and move inside its right end.
void PairBuddies(const std::vector<QWidget*>& controls);

}  // namespace qtws
