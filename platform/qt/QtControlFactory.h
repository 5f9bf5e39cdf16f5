// The control for each line of a template, and the up-downs paired with
// their buddy fields.
#pragma once

#include "DialogTemplate.h"

#include <QPoint>

#include <functional>
#include <vector>

class QWidget;

namespace qtws {

// What a click on a button or check box commands: its id, and itself.
using CommandSink = std::function<void(int id, QWidget* control)>;

// A new child of `dialog` for the template line `c`: its class's widget,
// or an empty one for a class this back end does not know. `baseUnits`
// measure the template's dialog units.
QWidget* MakeControl(const ControlTemplate& c, QWidget* dialog, QPoint baseUnits, const CommandSink& command);
// Up-downs pair with the control before them and move inside its right end.
void PairBuddies(const std::vector<QWidget*>& controls);
// A label with an access key (an ampersand before a letter) hands the focus
// to the next tab stop after it, as the dialog manager does for a static.
void PairLabels(const std::vector<QWidget*>& controls);

}  // namespace qtws
