// The floor for the start-up benchmark: the least a Qt program does to show
// a modal dialog of the main window's size (226 x 198 dialog units of the
// desktop's 8-point sans serif).
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(8);
    const QFontMetrics fm(font);
    const int avg = (fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2;
    QDialog dialog;
    dialog.setFont(font);
    dialog.setWindowTitle(QStringLiteral("Startup floor"));
    dialog.setFixedSize((226 * avg + 2) / 4, (198 * fm.height() + 4) / 8);
    return dialog.exec();
}
