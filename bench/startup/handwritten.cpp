// The fair floor for the start-up benchmark: the main window's 40 controls
// written by hand as a Qt developer would, without the program's framework
// (a plain QDialog, fixed geometry in dialog units of the desktop's 8-point
// sans serif, setToolTip on each control that has hover help).
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <clocale>

namespace {

// Builds the whole window in its constructor: label, number and figure each create one control,
// place it through dlu and parent it to the dialog, which deletes it.
class AgeDialog : public QDialog {
public:
    AgeDialog() {
        QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setPointSize(8);
        // Set before any child exists; the children inherit this font, so the metrics below fit
        // their text.
        setFont(font);
        const QFontMetrics fm(font);
        // The 52 letters divided by 26 give twice the average width; adding 1 before halving
        // rounds to nearest. An advance of 338 gives 13, then 14 / 2 = 7.
        m_unitX = (fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2;
        m_unitY = fm.height();
        setWindowTitle(QStringLiteral("Yearwise *Freeware by Brenmor*"));
        // With units of 7 and 16 pixels this is 395 by 396. Both units must be set before the
        // first dlu call, or the rectangles come out empty.
        setFixedSize(dlu(0, 0, 226, 198).size());

        label("Month:", 7, 7, 23);
        number(37, 5, 96, 12, 1, 12, 7, "Enter the birth month here (1..12)");
        label("Day:", 7, 23, 23);
        number(37, 21, 96, 12, 1, 31, 18, "Enter the birth date here (1..31)");
        label("Year:", 7, 39, 23);
        number(37, 37, 96, 12, 100, 9999, 1980, "Enter the birth year here (100..9999");
        label("Time:", 9, 55, 23);
        number(37, 53, 33, 13, 1, 12, 1, "Enter the birth hour here (1..12)");
        label(":", 72, 55, 8, Qt::AlignLeft);
        number(75, 53, 33, 13, 0, 59, 1, "Enter the birth minutes here (1..59)");
        label(":", 110, 55, 8, Qt::AlignLeft);
        number(113, 53, 33, 13, 0, 59, 1, "Enter the birth seconds here (1..59)");

        auto* am = new QCheckBox(QStringLiteral("AM"), this);
        am->setGeometry(dlu(149, 55, 27, 10));
        am->setChecked(true);
        am->setToolTip(QStringLiteral("Check if the time is in AM, uncheck for PM"));
        auto* calculate = new QPushButton(QStringLiteral("Calculate"), this);
        calculate->setGeometry(dlu(171, 5, 50, 14));
        calculate->setDefault(true);
        calculate->setToolTip(QStringLiteral("Press to calculate the age"));
        auto* close = new QPushButton(QStringLiteral("Close"), this);
        close->setGeometry(dlu(171, 21, 50, 14));
        close->setToolTip(QStringLiteral("Press to close Yearwise"));
        // reject ends exec with 0, which main returns as the exit status; Escape takes the same
        // way.
        connect(close, &QPushButton::clicked, this, &QDialog::reject);

        // Created before the controls drawn inside it: they are siblings, and later siblings lie
        // on top. Made last, the box would cover the fields and take their mouse events, tool tips
        // included.
        auto* group = new QGroupBox(QStringLiteral("Enter a date and time above and press calculate"), this);
        group->setGeometry(dlu(3, 72, 219, 113));
        label("Age:", 44, 85, 16);
        figure(67, 85, 150, 12, Qt::AlignLeft, "This is the age in years, months, hours, minutes, and seconds");
        // Creation order is also the Tab order: weeks stand last here, so Tab reaches them after
        // the seconds, though y 121 puts them between months and days.
        const struct {
            const char* name;
            int y, labelX, labelWidth;
            const char* help;
        } totals[] = {
            {"Total Years:", 97, 21, 39, "This is the total age in years"},
            {"Total Months:", 109, 16, 44, "This is the total age in months"},
            {"Total Days:", 133, 23, 37, "This is the total age in days"},
            {"Total Hours:", 145, 20, 40, "This is the total age in hours"},
            {"Total Minutes:", 157, 14, 46, "This is the total age in minutes"},
            {"Total Seconds:", 169, 11, 49, "This is the total age in seconds"},
            {"Total Weeks:", 121, 16, 44, "This is the total age in weeks"},
        };
        for (const auto& t : totals) {
            label(t.name, t.labelX, t.y, t.labelWidth);
            figure(67, t.y, 100, 12, Qt::AlignRight, t.help);
        }
        figure(4, 187, 94, 9, Qt::AlignLeft, "This is the URL of my home page")->setText(QStringLiteral("www.example.org"));
        figure(121, 187, 100, 10, Qt::AlignRight, "This is my e-mail address")->setText(QStringLiteral("yw@example.org"));
    }

private:
    QRect dlu(int x, int y, int cx, int cy) const {
        // Multiplying first keeps the fraction until the end: x 37 at 7 pixels is 259 / 4 = 64,
        // while 37 / 4 * 7 would give 63.
        return QRect(x * m_unitX / 4, y * m_unitY / 8, cx * m_unitX / 4, cy * m_unitY / 8);
    }
    void label(const char* text, int x, int y, int width, Qt::Alignment align = Qt::AlignRight) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setAlignment(align | Qt::AlignTop);
        l->setGeometry(dlu(x, y, width, 8));
    }
    void number(int x, int y, int width, int height, int low, int high, int value, const char* help) {
        auto* s = new QSpinBox(this);
        // Range before value: a new spin box stops at 99, so 1980 set first would be clamped.
        s->setRange(low, high);
        s->setValue(value);
        s->setGeometry(dlu(x, y, width, height));
        s->setToolTip(QString::fromLatin1(help));
    }
    // Read-only and frameless, the field looks like a label but its text can be selected and
    // copied. The result lets the caller fill in a text; the dialog keeps ownership.
    QLineEdit* figure(int x, int y, int width, int height, Qt::Alignment align, const char* help) {
        auto* f = new QLineEdit(this);
        f->setReadOnly(true);
        f->setFrame(false);
        f->setAlignment(align | Qt::AlignTop);
        f->setGeometry(dlu(x, y, width, height));
        f->setToolTip(QString::fromLatin1(help));
        return f;
    }

    // Pixels per 4 horizontal and per 8 vertical dialog units.
    int m_unitX = 0;
    int m_unitY = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
#ifdef YW_KEEP_C_LOCALE
    // As yearwise does: the toolkit adopted the desktop's locale, the C
    // library goes back to "C" (which makes Xlib load its "C" locale data
    // when the window title is set).
    std::setlocale(LC_ALL, "C");
#endif
    // The constructor sets the window title, so any locale change has to come before this line.
    AgeDialog dialog;
    return dialog.exec();
}
