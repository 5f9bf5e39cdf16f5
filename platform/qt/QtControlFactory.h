// The control for each line of a template, and the up-downs paired with
// their buddy fields.
#pragma once

#include "ControlKinds.h"
#include "DialogTemplate.h"

#include <QPoint>

#include <functional>
#include <vector>

class QWidget;

namespace qtws {

// What a click on a button or check box commands: its id, and itself.
using CommandSink = std::function<void(int id, QWidget* control)>;

// A new child of `dialog` for the template line `c` of `kind`, with its
// record: its kind's widget, or an empty one for a class this back end
// does not know. `baseUnits` measure the template's dialog units.
QWidget* MakeControl(const ControlTemplate& c, ControlKind kind, QWidget* dialog, QPoint baseUnits,
                     const CommandSink& command);
// Ties the controls (each with its record) as `links` says: each record
// learns its up-down and its label; an up-down takes its field as buddy and
// moves inside the field's right end; a label with an access key hands the
// focus to the control it names.
void TieControls(const std::vector<QWidget*>& controls, const ControlLinks& links);

}  // namespace qtws
