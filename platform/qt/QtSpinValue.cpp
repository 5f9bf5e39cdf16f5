/*
 * Reports a number field's value to active assistive tools, and stays silent where the trimmed
 * text is no whole number.
 */
#include "QtSpinValue.h"

#include <QAccessible>
#include <QLineEdit>

namespace qtws {

void TellValueChanged(QLineEdit* field) {
    if (field == nullptr || !QAccessible::isActive()) return;
    bool ok = false;
    const int value = field->text().trimmed().toInt(&ok);
    if (!ok) return;
    QAccessibleValueChangeEvent changed(field, value);
    QAccessible::updateAccessibility(&changed);
}

}  // namespace qtws
