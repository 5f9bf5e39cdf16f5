// The form, Calculate and the refresh of the main window, against a fixed
// clock that the tests step by hand.
#include "DateTime.h"
#include "FormRules.h"
#include "GuiTest.h"
#include "MainDlg.h"
#include "MainDlgView.h"
#include "ResourceIds.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

// Drives a CMainDlg through its controls and compares texts, focus, selections and stored values
// with exact expectations. The fixture pins the time zone to UTC and feeds CDateTime from g_clock,
// so figures can be checked to the last decimal; time moves when a test changes g_clock, and the
// window follows when the test fires timer 1. A message box is modal, so its answer must be
// scripted before the press or tick that opens it. Each dialog callback ends with Escape, which
// closes the window and lets RunAsMain return.
HWND Item(HWND dialog, int id) { return ws::GetDlgItem(dialog, id); }
std::string Text(HWND dialog, int id) { return ws::GetText(Item(dialog, id)); }
void Put(HWND dialog, int id, const std::string& text) { ws::SetText(Item(dialog, id), text); }

// The order matters: Figures returns texts in this order, and the expected lists follow it, age
// line first, then years down to seconds.
constexpr int kOutputs[] = {IDC_AGE,         IDC_TOTAL_YEARS,   IDC_TOTAL_MONTHS,  IDC_TOTAL_WEEKS,
                            IDC_TOTAL_DAYS,  IDC_TOTAL_HOURS,   IDC_TOTAL_MINUTES, IDC_TOTAL_SECONDS};
constexpr int kInputs[] = {IDC_MONTH, IDC_DAY, IDC_YEAR, IDC_HOUR, IDC_MINUTE, IDC_SECOND};

// The time source reads this variable at each call, so a change shows at the next calculation or
// tick. SetUp resets it, because tests leave it stepped or even at -1.
std::time_t g_clock = 0;

// Seconds since 1970 of a UTC moment, by the civil-calendar day count
// (timegm is not in every C library).
std::time_t Utc(int y, int mo, int d, int h, int mi, int s) {
    // Years are counted from March, which puts a leap day at the end of its year; January and
    // February therefore belong to the year before.
    y -= mo <= 2;
    // Division truncates toward zero, so negative years are shifted by 399 to round down: year -1
    // falls in era -1, not 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // Days since 1 March. December is month 9 in this count: (153 * 9 + 2) / 5 = 275 days before 1
    // December, and the 15th adds 14, giving 289.
    const long long doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    // Leap days within the 400-year era. No term for the 400th year is needed because yoe stays at
    // 399 or below. For 2026, yoe is 26: 9490 + 6 - 0 + 289 = 9785.
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 is the distance from 1 March of year 0 to 1 January 1970.
    // For 15 December 2026: 5 * 146097 + 9785 - 719468 = 20802 days, which at noon makes
    // 1797336000 seconds.
    const long long days = era * 146097 + doe - 719468;
    return static_cast<std::time_t>(days * 86400 + h * 3600 + mi * 60 + s);
}

class Calculate : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The array is static because the environment goes on pointing at it after SetUp has
        // returned.
        static char utc[] = "TZ=UTC";  // putenv keeps the string
        putenv(utc);
        // Makes the C library take up the new TZ value before a test converts a time.
        tzset();
        g_clock = Utc(2026, 12, 15, 12, 0, 0);
        CDateTime::SetTimeSource([] { return g_clock; });
    }
    void TearDown() override {
        // Takes the lambda out again, so that the fixed clock does not outlast the test that set
        // it.
        CDateTime::SetTimeSource({});
        GuiTest::TearDown();
    }

    // The next message box must say `text`; it is closed with OK.
    static void ExpectBox(const std::string& text) {
        // The text is captured by value: the callback runs when the box opens, after ExpectBox has
        // returned and its argument may be gone.
        td::WhenModal([text](HWND box) {
            EXPECT_EQ(td::ReadMessageBox(box).text, text);
            td::PressOk(box);
        });
    }
    static void PressCalculate(HWND w) {
        td::Click(Item(w, IDOK));
        td::ProcessEvents();  // the window takes the focus back from a closed box
    }
    static std::vector<std::string> Figures(HWND w) {
        std::vector<std::string> out;
        for (int id : kOutputs) out.push_back(Text(w, id));
        return out;
    }
};

TEST_F(Calculate, DefaultsGiveTheDateLineAndFiguresAndEnterCalculatesToo) {
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        // Enter in a field, not a click on the button, starts this calculation.
        td::PressKey(Item(w, IDC_MONTH), VK_RETURN);
        EXPECT_EQ(Text(w, IDC_BIRTH_GROUP), "Friday, July 18, 1980 01:01:01");
        // The figures agree with a year of 365.25 days: 16951.45763 / 365.25 = 46.41056. Taking 46
        // such years (16801.5 days) away leaves 149 whole days, where counting on the calendar
        // from 18 July would give 150.
        EXPECT_EQ(Figures(w), (std::vector<std::string>{"46 Years, 149 Days, 10:58:59", "46.41056", "556.92674",
                                                         "2421.63680", "16951.45763", "406834.98306",
                                                         "24410098.98333", "1464605939.00000"}));
        EXPECT_TRUE(td::TimerRunning(w, 1));
        td::PressKey(w, VK_ESCAPE);
    });
    // The window is closed by now, but the dialog object still holds the birth moment it
    // calculated.
    EXPECT_EQ(MainDlgView(dlg).Birth().Format(kLongDatePattern), "Friday, July 18, 1980 01:01:01");
}

// Each text reaches the day field as a person would put it there: digits
// are typed, anything else is pasted.
TEST_F(Calculate, FieldTextsAreReadByTheIntegerRule) {
    // Spaces at either end, a plus sign and leading zeros are accepted, while a sign before a lone
    // zero is not. A number too large for an int still counts as a number, so it gets the range
    // message and not the one about integers.
    struct Case {
        int id;
        std::string text;
        std::string message;  // empty: the field reads
    } cases[] = {
        {IDC_DAY, "+7", ""},
        {IDC_DAY, "007", ""},
        {IDC_DAY, "  7", ""},
        {IDC_DAY, "7 ", ""},
        {IDC_DAY, "", form::kNotAnInteger},
        {IDC_DAY, "-", form::kNotAnInteger},
        {IDC_DAY, "+", form::kNotAnInteger},
        {IDC_DAY, "-0", form::kNotAnInteger},
        {IDC_DAY, "+0", form::kNotAnInteger},
        {IDC_DAY, "7a", form::kNotAnInteger},
        {IDC_DAY, "7 7", form::kNotAnInteger},
        {IDC_DAY, "0x7", form::kNotAnInteger},
        {IDC_DAY, "1,5", form::kNotAnInteger},
        {IDC_MONTH, "99999999999", "Please enter an integer between 1 and 12."},
        {IDC_MINUTE, "-5", "Please enter an integer between 0 and 59."},
        // 31 zeros and a 5 read as day 0, which the form accepts and the calendar does not.
        {IDC_DAY, std::string(31, '0') + "5", form::kCalculateError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        // A new dialog for each case, so that no value, caption or focus carries over from the
        // case before.
        CMainDlg dlg;
        RunAsMain(dlg, [&](HWND w) {
            HWND field = Item(w, c.id);
            ws::SetFocus(field);
            // Selects the default text so that a paste replaces it instead of joining it.
            ws::Send(field, EM_SETSEL, 0, -1);
            // An empty text also passes the digit search, so it is ruled out separately and goes
            // the paste way.
            if (c.text.find_first_not_of("0123456789") == std::string::npos && !c.text.empty()) {
                ws::SetText(field, "");
                td::TypeText(field, c.text);
            } else {
                td::PasteText(field, c.text);
            }
            // Makes sure the field took the text unchanged; otherwise the case would judge some
            // other text than the one it names.
            ASSERT_EQ(ws::GetText(field), c.text);
            if (!c.message.empty()) ExpectBox(c.message);
            PressCalculate(w);
            if (c.message.empty()) {
                EXPECT_EQ(MainDlgView(dlg).Day(), 7);
                EXPECT_EQ(Text(w, IDC_BIRTH_GROUP), "Monday, July 07, 1980 01:01:01");
                EXPECT_EQ(ws::GetText(field), c.text);  // left as typed
            } else if (c.message != form::kCalculateError) {
                // A text the field rule refuses is left selected for retyping, and the opening
                // prompt stays. The calendar's refusal is left out of this branch because it comes
                // after the fields have been read and points to no single one.
                EXPECT_EQ(td::Focus(), field);
                EXPECT_EQ(td::SelectedText(field), c.text);
                EXPECT_EQ(Text(w, IDC_BIRTH_GROUP), "Enter a date and time above and press calculate");
            }
            td::PressKey(w, VK_ESCAPE);
        });
    }
}

TEST_F(Calculate, OnlyTheFirstFailingFieldIsReportedAndReadingStopsThere) {
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        Put(w, IDC_MONTH, "13");
        Put(w, IDC_YEAR, "abc");
        ExpectBox("Please enter an integer between 1 and 12.");
        PressCalculate(w);
        EXPECT_EQ(td::Focus(), Item(w, IDC_MONTH));
        EXPECT_EQ(td::SelectedText(Item(w, IDC_MONTH)), "13");
        // The number is stored before its range is checked, so the refused 13 is in the dialog,
        // while the year, never reached, keeps its default.
        EXPECT_EQ(MainDlgView(dlg).Month(), 13);
        EXPECT_EQ(MainDlgView(dlg).Year(), 1980);

        // The year is read before the day.
        Put(w, IDC_MONTH, "7");
        Put(w, IDC_YEAR, "50");
        Put(w, IDC_DAY, "40");
        ExpectBox("Please enter an integer between 100 and 9999.");
        PressCalculate(w);
        EXPECT_EQ(td::Focus(), Item(w, IDC_YEAR));
        EXPECT_EQ(MainDlgView(dlg).Year(), 50);
        // Still the default 18: the bad year ended the reading before the 40 was looked at.
        EXPECT_EQ(MainDlgView(dlg).Day(), 18);
        // No calculation has succeeded in this dialog, so there is nothing to refresh.
        EXPECT_FALSE(td::TimerRunning(w, 1));
        td::PressKey(w, VK_ESCAPE);
    });
}

// A day that February lacks is refused without touching the last good result: caption, birth
// moment and timer all stay, and the focus is not moved to a field.
TEST_F(Calculate, FebruaryRuleKeepsFocusAndEverythingElse) {
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        PressCalculate(w);
        const std::vector<std::string> before = Figures(w);
        struct Case {
            const char* day;
            const char* year;
            const char* message;
        } cases[] = {{"30", "1980", form::kLeapFebruary}, {"29", "1981", form::kCommonFebruary}};
        for (const Case& c : cases) {
            Put(w, IDC_MONTH, "2");
            Put(w, IDC_DAY, c.day);
            Put(w, IDC_YEAR, c.year);
            // The focus is put on a field that has nothing to do with the date, so that any move
            // to the day or month would show.
            ws::SetFocus(Item(w, IDC_SECOND));
            ExpectBox(c.message);
            td::PressKey(Item(w, IDC_SECOND), VK_RETURN);
            td::ProcessEvents();
            EXPECT_EQ(td::Focus(), Item(w, IDC_SECOND));
            EXPECT_EQ(Text(w, IDC_BIRTH_GROUP), "Friday, July 18, 1980 01:01:01");
            EXPECT_TRUE(td::TimerRunning(w, 1));
        }
        // The refresh goes on with the earlier birth moment.
        ++g_clock;
        td::FireTimer(w, 1);
        // One second more than the 1464605939 of the default birth moment, which shows that
        // neither refused date replaced it.
        EXPECT_EQ(Text(w, IDC_TOTAL_SECONDS), "1464605940.00000");
        EXPECT_NE(Figures(w), before);
        td::PressKey(w, VK_ESCAPE);
    });
}

TEST_F(Calculate, TwelveHourClockInTheCaption) {
    struct Case {
        const char* hour;
        bool am;
        const char* caption;
    } cases[] = {{"12", true, "Friday, July 18, 1980 00:01:01"},
                 {"12", false, "Friday, July 18, 1980 12:01:01"},
                 {"1", false, "Friday, July 18, 1980 13:01:01"},
                 {"11", false, "Friday, July 18, 1980 23:01:01"}};
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        for (const Case& c : cases) {
            Put(w, IDC_HOUR, c.hour);
            // A click toggles the box and the dialog is shared by all the cases, so it is clicked
            // only when its state differs from the one wanted.
            if (td::Describe(Item(w, IDC_AM)).checked != c.am) td::Click(Item(w, IDC_AM));
            PressCalculate(w);
            EXPECT_EQ(Text(w, IDC_BIRTH_GROUP), c.caption);
            EXPECT_EQ(Text(w, IDC_HOUR), c.hour);  // the field keeps the 12-hour value
        }
        td::PressKey(w, VK_ESCAPE);
    });
}

TEST_F(Calculate, MomentsTheCalendarRefusesClearTheCaptionAndStopTheRefresh) {
    // Three dates that pass the form's own checks and fail in the calendar: April has no 31st, no
    // month has a day 0, and 1900 was not a leap year although it divides by 4.
    struct Case {
        const char* month;
        const char* day;
        const char* year;
    } cases[] = {{"4", "31", "1990"}, {"7", "0", "1990"}, {"2", "29", "1900"}};
    for (const Case& c : cases) {
        // Runs each date on a fresh window and on one already counting, since only the second has
        // a timer to stop and figures to keep.
        for (bool calculatedBefore : {false, true}) {
            SCOPED_TRACE(std::string(c.month) + "/" + c.day + "/" + c.year);
            CMainDlg dlg;
            RunAsMain(dlg, [&](HWND w) {
                if (calculatedBefore) PressCalculate(w);
                const std::vector<std::string> before = Figures(w);
                Put(w, IDC_MONTH, c.month);
                Put(w, IDC_DAY, c.day);
                Put(w, IDC_YEAR, c.year);
                ExpectBox(form::kCalculateError);
                PressCalculate(w);
                // The caption ends up empty, neither the opening prompt nor the earlier date.
                EXPECT_EQ(Text(w, IDC_BIRTH_GROUP), "");
                EXPECT_EQ(Figures(w), before);
                EXPECT_FALSE(td::TimerRunning(w, 1));
                // Unlike a February refusal, this one replaces the stored moment with an invalid
                // one, so the refresh has nothing left to count from.
                EXPECT_EQ(MainDlgView(dlg).Birth().Status(), DateTimeStatus::invalid);
                td::PressKey(w, VK_ESCAPE);
            });
        }
    }
}

TEST_F(Calculate, ASecondCalculateReplacesTheBirthMomentAndKeepsOneTimer) {
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        PressCalculate(w);
        Put(w, IDC_YEAR, "2000");
        PressCalculate(w);
        EXPECT_EQ(Text(w, IDC_BIRTH_GROUP), "Tuesday, July 18, 2000 01:01:01");
        // 9646.45763 days less 26 years of 365.25 days (9496.5) leaves 149 whole days.
        EXPECT_EQ(Text(w, IDC_AGE), "26 Years, 149 Days, 10:58:59");
        EXPECT_TRUE(td::TimerRunning(w, 1));
        td::PressKey(w, VK_ESCAPE);
    });
}

TEST_F(Calculate, TicksFollowTheClockAndWriteOnlyWhatChanged) {
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        PressCalculate(w);
        // Calculate has just written the figures, so the counts start again from zero here.
        td::ResetTextWrites();
        td::FireTimer(w, 1);  // the same second: nothing to write
        for (int id : kOutputs) EXPECT_EQ(td::TextWrites(Item(w, id)), 0) << id;

        g_clock += 1;
        td::FireTimer(w, 1);
        EXPECT_EQ(Text(w, IDC_TOTAL_SECONDS), "1464605940.00000");
        EXPECT_EQ(Text(w, IDC_AGE), "46 Years, 149 Days, 10:59:00");
        // A second shows in the fifth decimal of the days but not of the years, so one field is
        // written once and the other not at all.
        EXPECT_EQ(td::TextWrites(Item(w, IDC_TOTAL_SECONDS)), 1);
        EXPECT_EQ(td::TextWrites(Item(w, IDC_TOTAL_YEARS)), 0);  // 46.41056 still
        for (int id : kInputs) EXPECT_EQ(td::TextWrites(Item(w, id)), 0) << id;

        g_clock += 86400;
        td::FireTimer(w, 1);
        EXPECT_EQ(Text(w, IDC_TOTAL_DAYS), "16952.45764");
        td::PressKey(w, VK_ESCAPE);
    });
}

// A minimized window shows nothing, so its ticks write nothing; restored, it
// shows the figures of the moment at once, before any further tick.
TEST_F(Calculate, MinimizedTicksWriteNothingAndARestoreCatchesUpAtOnce) {
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        PressCalculate(w);
        const std::vector<std::string> before = Figures(w);
        td::Minimize(w);
        ASSERT_TRUE(td::IsMinimized(w));
        td::ResetTextWrites();
        for (int tick = 0; tick < 4; ++tick) {
            g_clock += 15;
            td::FireTimer(w, 1);
        }
        // This last second passes without a tick. A restore that only showed the last tick's
        // moment would end in 5999, not 6000: 1464605939 + 4 * 15 + 1 = 1464606000.
        g_clock += 1;
        for (int id : kOutputs) EXPECT_EQ(td::TextWrites(Item(w, id)), 0) << id;
        EXPECT_EQ(Figures(w), before);
        // The timer keeps running while minimized; its ticks just write nothing.
        EXPECT_TRUE(td::TimerRunning(w, 1));

        td::Restore(w);
        ASSERT_FALSE(td::IsMinimized(w));
        EXPECT_EQ(Text(w, IDC_TOTAL_SECONDS), "1464606000.00000");
        EXPECT_EQ(Text(w, IDC_AGE), "46 Years, 149 Days, 11:00:00");
        g_clock += 1;
        td::FireTimer(w, 1);  // and the ticks go on as before
        EXPECT_EQ(Text(w, IDC_TOTAL_SECONDS), "1464606001.00000");
        td::PressKey(w, VK_ESCAPE);
    });
}

// Typing after a Calculate is the user's business until the next Calculate:
// no tick reads, judges or overwrites a field.
// A figure the user has selected stays selected across ticks, so Ctrl+C
// copies the figure of the moment; one without a selection gains none.
TEST_F(Calculate, TicksKeepTheSelectionInAFigure) {
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        PressCalculate(w);
        HWND seconds = Item(w, IDC_TOTAL_SECONDS);
        ws::SetFocus(seconds);
        ws::Send(seconds, EM_SETSEL, 0, -1);
        const std::string before = Text(w, IDC_TOTAL_SECONDS);
        ASSERT_EQ(td::SelectedText(seconds), before);
        g_clock += 1;
        td::FireTimer(w, 1);
        // The text must have changed, or a selection that survived would prove nothing about
        // rewriting.
        ASSERT_NE(Text(w, IDC_TOTAL_SECONDS), before);
        EXPECT_EQ(td::SelectedText(seconds), Text(w, IDC_TOTAL_SECONDS));
        // The minutes changed on the same tick, from 24410098.98333 to 24410099.00000, so this
        // field was rewritten too and still gained no selection.
        EXPECT_EQ(td::SelectedText(Item(w, IDC_TOTAL_MINUTES)), "");
        td::PressKey(w, VK_ESCAPE);
    });
}

TEST_F(Calculate, TicksNeverReadOrOverwriteTheForm) {
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        PressCalculate(w);
        ws::SetFocus(Item(w, IDC_YEAR));
        ws::Send(Item(w, IDC_YEAR), EM_SETSEL, 0, -1);
        td::TypeText(Item(w, IDC_YEAR), "19");  // half-way through typing a year
        // An empty day and a minute of 75 would each bring up a message if a tick read the form,
        // and a month of 007 would show whether a tick tidied it.
        Put(w, IDC_DAY, "");
        Put(w, IDC_MONTH, "007");
        Put(w, IDC_MINUTE, "75");
        for (int i = 0; i < 3; ++i) {
            g_clock += 1;
            td::FireTimer(w, 1);  // an unscripted message box would fail the test
        }
        EXPECT_EQ(Text(w, IDC_YEAR), "19");
        EXPECT_EQ(Text(w, IDC_DAY), "");
        EXPECT_EQ(Text(w, IDC_MONTH), "007");
        EXPECT_EQ(Text(w, IDC_MINUTE), "75");
        EXPECT_EQ(Text(w, IDC_TOTAL_SECONDS), "1464605942.00000");  // still from 18 July 1980
        EXPECT_EQ(MainDlgView(dlg).Year(), 1980);
        td::PressKey(w, VK_ESCAPE);
    });
}

TEST_F(Calculate, FiguresRefreshUnderABoxAndABrokenClockNeverStacksBoxes) {
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        PressCalculate(w);
        Put(w, IDC_MONTH, "13");
        // Scripted directly and not through ExpectBox, because the test has to step the clock and
        // fire ticks while the box is still open.
        td::WhenModal([&](HWND box) {
            EXPECT_EQ(td::ReadMessageBox(box).text, "Please enter an integer between 1 and 12.");
            g_clock += 1;
            td::FireTimer(w, 1);  // the figures count on underneath
            EXPECT_EQ(Text(w, IDC_TOTAL_SECONDS), "1464605940.00000");
            td::PointerRestsOn(Item(w, IDC_YEAR));  // the main window is not active: no help
            EXPECT_EQ(td::ShownToolTip(), "");

            g_clock = -1;  // the clock now gives no moment
            td::FireTimer(w, 1);
            td::FireTimer(w, 1);  // no box over this one
            // Under the open box the failure is held back and the timer left running, so that a
            // later tick can still report it.
            EXPECT_TRUE(td::TimerRunning(w, 1));
            td::PressOk(box);
        });
        PressCalculate(w);
        // With the box gone, the next tick reports the clock once and pauses.
        ExpectBox(form::kCalculateError);
        td::FireTimer(w, 1);
        EXPECT_FALSE(td::TimerRunning(w, 1));
        // The figures stay at the last moment the clock could give.
        EXPECT_EQ(Text(w, IDC_TOTAL_SECONDS), "1464605940.00000");
        td::PressKey(w, VK_ESCAPE);
    });
}

TEST_F(Calculate, ABirthMomentAheadOfTheClockGivesNegativeFigures) {
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        g_clock = Utc(2026, 12, 15, 12, 0, 0);
        Put(w, IDC_MONTH, "12");
        Put(w, IDC_DAY, "25");
        Put(w, IDC_YEAR, "2026");
        Put(w, IDC_HOUR, "12");
        Put(w, IDC_MINUTE, "0");
        Put(w, IDC_SECOND, "0");
        // The box starts checked, so one click makes the 12 noon; the birth moment is then exactly
        // ten days ahead.
        td::Click(Item(w, IDC_AM));  // PM: noon
        PressCalculate(w);
        EXPECT_EQ(Figures(w), (std::vector<std::string>{"0 Years, -10 Days, 00:00:00", "-0.02738", "-0.32854",
                                                         "-1.42857", "-10.00000", "-240.00000", "-14400.00000",
                                                         "-864000.00000"}));
        g_clock += 1;
        td::FireTimer(w, 1);
        EXPECT_EQ(Text(w, IDC_TOTAL_SECONDS), "-863999.00000");
        // 863999 seconds are 9 days, 23:59:59. Each part is cut toward zero and carries its own
        // minus sign, and so the days go from -10 to -9.
        EXPECT_EQ(Text(w, IDC_AGE), "0 Years, -9 Days, -23:-59:-59");
        td::PressKey(w, VK_ESCAPE);
    });
}

}  // namespace

namespace {

// A screen reader hears each Calculate that gives figures, once, as the
// two lines it shows, with the focus left where it was; the refresh and
// the calculations that end in a message (which speaks for itself) add
// nothing.
TEST_F(Calculate, EachResultIsAnnouncedOnceAndTheRefreshIsNot) {
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        EXPECT_TRUE(td::Announcements().empty());
        const HWND focus = td::Focus();
        // The key goes to whichever control has the focus on opening, so the later check can tell
        // that announcing did not move it.
        td::PressKey(focus, VK_RETURN);
        td::ProcessEvents();
        const std::string first = "Friday, July 18, 1980 01:01:01\n46 Years, 149 Days, 10:58:59";
        EXPECT_EQ(td::Announcements(), std::vector<std::string>{first});
        EXPECT_EQ(td::Focus(), focus);

        for (int tick = 0; tick < 3; ++tick) {
            g_clock += 1;
            td::FireTimer(w, 1);
        }
        td::ProcessEvents();
        // Shows that the three ticks did change the announced age line, so the unchanged count
        // below means something.
        EXPECT_EQ(Text(w, IDC_AGE), "46 Years, 149 Days, 10:59:02");
        EXPECT_EQ(td::Announcements().size(), 1u);

        // Two ways to fail, one at a field's range and one at the calendar; neither may add an
        // announcement.
        Put(w, IDC_MONTH, "13");
        ExpectBox("Please enter an integer between 1 and 12.");
        PressCalculate(w);
        Put(w, IDC_MONTH, "4");
        Put(w, IDC_DAY, "31");
        ExpectBox(form::kCalculateError);
        PressCalculate(w);
        EXPECT_EQ(td::Announcements().size(), 1u);

        Put(w, IDC_DAY, "30");
        PressCalculate(w);
        const std::vector<std::string> heard = td::Announcements();
        EXPECT_EQ(heard.size(), 2u);
        // The size check above does not stop the test, so an empty list has to be handled before
        // back() is called.
        const std::string last = heard.empty() ? std::string() : heard.back();
        EXPECT_EQ(last, Text(w, IDC_BIRTH_GROUP) + "\n" + Text(w, IDC_AGE));
        // rfind with position 0 can only match at the very start, so this tests the beginning of
        // the text.
        EXPECT_EQ(last.rfind("Wednesday, April 30, 1980 01:01:01\n", 0), 0u) << last;
        td::PressKey(w, VK_ESCAPE);
    });
}

}  // namespace
