// The template font's size on a desktop whose general font is larger or
// smaller than usual: the dialog-unit layout grows and shrinks with it, as
// the desktop's own menus and dialogs do.
#pragma once

namespace ws {

// The desktop font size, in points, that the templates are drawn for: the
// size a desktop without font settings gives the toolkit.
constexpr double kUsualDesktopPoints = 9.0;

// The size, in points, to draw a template's `templatePoints` font at on a
// desktop whose general font is `desktopPoints`: in proportion to the
// usual desktop size, so the usual size leaves the template's own. An
// unknown desktop size (not a positive number) leaves the template's size
// too, and the proportion is held between half and four times, so that a
// broken setting still gives a window that fits a screen.
double TemplatePointSize(int templatePoints, double desktopPoints);

}  // namespace ws
