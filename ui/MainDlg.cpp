#include "MainDlg.h"

#include "AboutDlg.h"

#include "Age.h"
#include "FormFields.h"
#include "MainDlgTables.h"
#include "MessageBox.h"
#include "MinimizedIcon.h"
#include "PaintDC.h"
#include "ResourceIds.h"
#include "Resources.h"
#include "WinApp.h"

// The member tables: each number field of the form with its members, and
// each figure with its member, in one place that may name the window's
// members.
struct FieldMembers {
    std::int32_t form::BirthFields::* field;
    std::int32_t CMainDlg::* value;
    CSpinButtonCtrl CMainDlg::* upDown;
};

// One row per output field: the member that holds its text, the figure of
// ComputeAge it shows, its place on screen (0 at the top), its hover help
// and what a screen reader calls it.
struct FigureField {
    int id;
    std::string CMainDlg::* text;
    std::string AgeFigures::* figure;
    std::size_t row;
    const char* hoverText;
    const char* name;
};

struct MainDlgMembers {
    static constexpr FieldMembers kFields[] = {
        {&form::BirthFields::month, &CMainDlg::m_month, &CMainDlg::m_spinMonth},
        {&form::BirthFields::day, &CMainDlg::m_day, &CMainDlg::m_spinDay},
        {&form::BirthFields::year, &CMainDlg::m_year, &CMainDlg::m_spinYear},
        {&form::BirthFields::hour, &CMainDlg::m_hour, &CMainDlg::m_spinHour},
        {&form::BirthFields::minute, &CMainDlg::m_minute, &CMainDlg::m_spinMinute},
        {&form::BirthFields::second, &CMainDlg::m_second, &CMainDlg::m_spinSecond},
    };

    // The one table of the figures, in the exchange's order.
    static constexpr FigureField kFigures[] = {
        {IDC_AGE, &CMainDlg::m_age, &AgeFigures::age, 0,
         "This is the age in years, months, hours, minutes, and seconds", "Age"},
        {IDC_TOTAL_DAYS, &CMainDlg::m_totalDays, &AgeFigures::totalDays, 4, "This is the total age in days",
         "Total Days"},
        {IDC_TOTAL_HOURS, &CMainDlg::m_totalHours, &AgeFigures::totalHours, 5, "This is the total age in hours",
         "Total Hours"},
        {IDC_TOTAL_MINUTES, &CMainDlg::m_totalMinutes, &AgeFigures::totalMinutes, 6,
         "This is the total age in minutes", "Total Minutes"},
        {IDC_TOTAL_MONTHS, &CMainDlg::m_totalMonths, &AgeFigures::totalMonths, 2, "This is the total age in months",
         "Total Months"},
        {IDC_TOTAL_SECONDS, &CMainDlg::m_totalSeconds, &AgeFigures::totalSeconds, 7,
         "This is the total age in seconds", "Total Seconds"},
        {IDC_TOTAL_WEEKS, &CMainDlg::m_totalWeeks, &AgeFigures::totalWeeks, 3, "This is the total age in weeks",
         "Total Weeks"},
        {IDC_TOTAL_YEARS, &CMainDlg::m_totalYears, &AgeFigures::totalYears, 1, "This is the total age in years",
         "Total Years"},
    };
};

namespace {
constexpr UINT_PTR kRefreshTimer = 1;
constexpr UINT kRefreshPeriod = 500;

constexpr const FieldMembers* FindMembers(std::int32_t form::BirthFields::* field) {
    for (const FieldMembers& m : MainDlgMembers::kFields)
        if (m.field == field) return &m;
    return nullptr;
}
constexpr bool EveryFieldHasMembers() {
    for (const FormField& f : kFormFields) {
        bool found = false;
        for (const FieldMembers& m : MainDlgMembers::kFields) found = found || m.field == f.value;
        if (!found) return false;
    }
    return true;
}
static_assert(EveryFieldHasMembers(), "a field of kFormFields has no member of the main window");

const FieldMembers& MembersOf(const FormField& f) { return *FindMembers(f.value); }

constexpr auto& kFigures = MainDlgMembers::kFigures;
constexpr std::size_t kFigureCount = std::size(kFigures);
static_assert(sizeof(AgeFigures) == kFigureCount * sizeof(std::string),
              "every figure of AgeFigures has a row in kFigures");

// No field, member, figure or place is named twice, so with the counts
// above each figure reaches exactly one member and one place.
constexpr bool FiguresDistinct() {
    for (std::size_t i = 0; i < kFigureCount; ++i) {
        if (kFigures[i].row >= kFigureCount) return false;
        for (std::size_t j = i + 1; j < kFigureCount; ++j)
            if (kFigures[i].id == kFigures[j].id || kFigures[i].text == kFigures[j].text ||
                kFigures[i].figure == kFigures[j].figure || kFigures[i].row == kFigures[j].row)
                return false;
    }
    return true;
}
static_assert(FiguresDistinct());

// The figure on screen at `row`.
const FigureField& FigureAtRow(std::size_t row) {
    for (const FigureField& f : kFigures)
        if (f.row == row) return f;
    return kFigures[0];  // unreachable: every row is taken (FiguresDistinct)
}
}  // namespace

CMainDlg::CMainDlg(CWnd* parent)
    : CDialog(IDD_MAIN, parent),
      m_month(7),
      m_year(1980),
      m_day(18),
      m_hour(1),
      m_minute(1),
      m_second(1),
      m_am(1),
      m_hIcon(AfxGetApp() ? AfxGetApp()->LoadIcon(IDR_MAINFRAME) : nullptr) {}

CMainDlg::~CMainDlg() = default;

const MessageMap* CMainDlg::GetMessageMap() const {
    static const MessageMapEntry entries[] = {
        MapSysCommand<&CMainDlg::OnSystemCommand>(),
        MapPaint<&CMainDlg::OnPaintMinimized>(),
        MapQueryDragIcon<&CMainDlg::OnDragIcon>(),
        MapCommand<IDOK, &CMainDlg::OnCalculate>(),
        MapTimer<&CMainDlg::OnRefreshTimer>(),
        MapSize<&CMainDlg::OnSize>(),
    };
    static const MessageMap map = MakeMessageMap(CDialog::GetMessageMap(), entries);
    return &map;
}

void CMainDlg::DestroyDialog() {
    KillTimer(kRefreshTimer);
    CDialog::DestroyDialog();
}

void CMainDlg::ExchangeData(FormExchange& fx) {
    CDialog::ExchangeData(fx);
    ExchangeControl(fx, IDC_SPIN_YEAR, m_spinYear);
    ExchangeControl(fx, IDC_SPIN_SECOND, m_spinSecond);
    ExchangeControl(fx, IDC_SPIN_MINUTE, m_spinMinute);
    ExchangeControl(fx, IDC_SPIN_MONTH, m_spinMonth);
    ExchangeControl(fx, IDC_SPIN_DAY, m_spinDay);
    ExchangeControl(fx, IDC_SPIN_HOUR, m_spinHour);
    ExchangeControl(fx, IDC_BIRTH_GROUP, m_birthGroup);
    for (const FormField& f : kFormFields)
        ExchangeInteger(fx, f.editId, this->*MembersOf(f).value, f.accepted.low, f.accepted.high);
    ExchangeCheck(fx, IDC_AM, m_am);
    for (const FigureField& f : kFigures) ExchangeText(fx, f.id, this->*f.text);
}

BOOL CMainDlg::PreTranslate(MSG* msg) {
    m_toolTip.RelayEvent(msg);
    if (IsCopyFiguresKey(*msg)) {
        OnCopyFigures();
        return TRUE;
    }
    return CDialog::PreTranslate(msg);
}

BOOL CMainDlg::SetUpDialog() {
    CDialog::SetUpDialog();

    if (CMenu* systemMenu = GetSystemMenu(FALSE)) {
        const std::string about = LoadStringResource(IDS_ABOUTBOX);
        if (!about.empty()) {
            systemMenu->AppendMenu(MF_SEPARATOR);
            systemMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, about.c_str());
        }
        // Greyed until a Calculate gives figures to copy.
        systemMenu->AppendMenu(MF_STRING | MF_GRAYED, IDM_COPYFIGURES, kCopyFiguresItem);
    }

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    for (const FormField& f : kFormFields) {
        (this->*MembersOf(f).upDown)
            .SetRange(static_cast<short>(f.upDown.low), static_cast<short>(f.upDown.high));
    }

    if (CWnd* home = GetDlgItem(IDC_HOMEPAGE)) home->SetWindowText(kMakerHomePage);
    if (CWnd* email = GetDlgItem(IDC_EMAIL)) email->SetWindowText(kMakerEmail);

    m_toolTip.Create(this);
    m_toolTip.Activate(TRUE);
    for (std::size_t row = kFigureCount; row-- > 0;) {
        const FigureField& f = FigureAtRow(row);
        m_toolTip.AddTool(GetDlgItem(f.id), f.hoverText);
    }
    for (int id : kToolOrder) m_toolTip.AddTool(GetDlgItem(id), HoverText(id));

    for (const FormField& f : kFormFields)
        if (CWnd* control = GetDlgItem(f.editId)) control->SetAccessibleName(f.name);
    for (const FigureField& f : kFigures)
        if (CWnd* control = GetDlgItem(f.id)) control->SetAccessibleName(f.name);
    for (const ControlText& field : kOtherAccessibleNames)
        if (CWnd* control = GetDlgItem(field.id)) control->SetAccessibleName(field.text);
    return TRUE;
}

void CMainDlg::OnSystemCommand(UINT id, LPARAM coordinates) {
    if ((id & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal();
    } else if ((id & 0xFFF0) == IDM_COPYFIGURES) {
        OnCopyFigures();
    } else {
        CDialog::OnSystemCommand(id, coordinates);
    }
}

void CMainDlg::OnPaintMinimized() {
    if (!IsIconic()) {
        Default();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const RECT client = GetClientRect();
    const POINT at = MinimizedIconOffset(client.Width(), client.Height(), GetSystemMetrics(SM_CXICON),
                                         GetSystemMetrics(SM_CYICON));
    dc.DrawIcon(at.x, at.y, m_hIcon);
}

HICON CMainDlg::OnDragIcon() { return m_hIcon; }

void CMainDlg::OnCalculate() {
    if (!UpdateForm(true)) return;
    const auto moment = form::BirthMoment(FormValues());
    if (const auto* message = std::get_if<std::string>(&moment)) {
        AfxMessageBox(*message);
        return;
    }
    m_birth = std::get<CDateTime>(moment);
    const std::string birthLine = m_birth.Format(kLongDatePattern);
    m_birthGroup.SetWindowText(birthLine);
    KillTimer(kRefreshTimer);
    m_refreshing = false;
    // A birth moment the calendar refuses fails the same way on every tick:
    // its message is shown once and nothing is refreshed.
    if (!UpdateAge()) return;
    m_refreshing = SetTimer(kRefreshTimer, kRefreshPeriod);
    if (!m_figuresCopyable) {
        m_figuresCopyable = true;
        if (CMenu* systemMenu = GetSystemMenu(FALSE)) systemMenu->EnableMenuItem(IDM_COPYFIGURES, MF_BYCOMMAND | MF_ENABLED);
    }
    // The result appears away from the focus, which stays where it was: a
    // screen reader is told its two lines, once; the refresh stays quiet.
    Announce(birthLine + "\n" + m_age);
}

void CMainDlg::OnRefreshTimer(UINT_PTR timerId) {
    if (timerId != kRefreshTimer) {
        Default();
        return;
    }
    if (m_minimized) {
        // Nothing of the window is on screen; the restore catches up. A
        // restore the window system did not report is caught here.
        if (IsIconic()) return;
        m_minimized = false;
    }
    UpdateAgeOrStopTimer();
}

void CMainDlg::OnSize(UINT type, int, int) {
    const bool wasMinimized = m_minimized;
    m_minimized = type == SIZE_MINIMIZED;
    // Restored: the figures are brought up to date before the window paints,
    // so the figures of the moment it was minimized are never seen.
    if (wasMinimized && !m_minimized && m_refreshing) UpdateAgeOrStopTimer();
    Default();
}

void CMainDlg::UpdateAgeOrStopTimer() {
    // The figures go on counting under any box; only a failure would need
    // a box of its own, and that waits until no other box is on screen.
    const std::optional<AgeFigures> figures = ComputeAge(m_birth, CDateTime::Now());
    if (!figures) {
        if (AfxMessageBoxOpen()) return;
        KillTimer(kRefreshTimer);  // the clock failed: pause until the next Calculate
        m_refreshing = false;
        AfxMessageBox(form::kCalculateError);
        return;
    }
    ShowFigures(*figures);
}

bool CMainDlg::UpdateAge() {
    const std::optional<AgeFigures> figures = ComputeAge(m_birth, CDateTime::Now());
    if (!figures) {
        AfxMessageBox(form::kCalculateError);
        return false;
    }
    ShowFigures(*figures);
    return true;
}

void CMainDlg::ShowFigures(const AgeFigures& figures) {
    // Only the output fields: what the user is typing into the form stays
    // as typed until the next Calculate reads it. Within one second of the
    // clock the texts come out the same, and no field is written.
    for (const FigureField& f : kFigures) {
        this->*f.text = figures.*f.figure;
        if (CWnd* field = GetDlgItem(f.id)) SetTextIfChanged(field->GetSafeHwnd(), this->*f.text);
    }
}

form::BirthFields CMainDlg::FormValues() const {
    form::BirthFields values{.am = m_am};
    for (const FormField& f : kFormFields) values.*(f.value) = this->*MembersOf(f).value;
    return values;
}
