// A frame without a caption around lines of text (the About box's contact
// lines) is read as one text: a reader reading a dialog speaks its lines of
// three words or more only, and would leave out an e-mail or a web address
// standing alone.
#pragma once

class QAccessibleInterface;
class QGroupBox;
class QWidget;

namespace qtws {
// The captionless frame that holds only text statics, `w` among them.
QGroupBox* TextGroupOf(const QWidget* w);
bool IsTextGroup(const QGroupBox* group);
QAccessibleInterface* MakeTextGroupAccessible(QGroupBox* group);
}  // namespace qtws
