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

namespace {
constexpr UINT_PTR kRefreshTimer = 1;
constexpr UINT kRefreshPeriod = 500;

// The members that hold each number field of the form and its up-down.
struct FieldMembers {
    std::int32_t form::BirthFields::* field;
    std::int32_t CMainDlg::* value;
    CSpinButtonCtrl CMainDlg::* upDown;
};
constexpr FieldMembers kFieldMembers[] = {
    {&form::BirthFields::month, &CMainDlg::m_month, &CMainDlg::m_spinMonth},
    {&form::BirthFields::day, &CMainDlg::m_day, &CMainDlg::m_spinDay},
    {&form::BirthFields::year, &CMainDlg::m_year, &CMainDlg::m_spinYear},
    {&form::BirthFields::hour, &CMainDlg::m_hour, &CMainDlg::m_spinHour},
    {&form::BirthFields::minute, &CMainDlg::m_minute, &CMainDlg::m_spinMinute},
    {&form::BirthFields::second, &CMainDlg::m_second, &CMainDlg::m_spinSecond},
};

constexpr const FieldMembers* FindMembers(std::int32_t form::BirthFields::* field) {
    for (const FieldMembers& m : kFieldMembers)
        if (m.field == field) return &m;
    return nullptr;
}
constexpr bool EveryFieldHasMembers() {
    for (const FormField& f : kFormFields)
        if (FindMembers(f.value) == nullptr) return false;
    return true;
}
static_assert(EveryFieldHasMembers(), "a field of kFormFields has no member of the main window");

const FieldMembers& MembersOf(const FormField& f) { return *FindMembers(f.value); }

// The one place the figures are named: each output field, the member that
// holds its text, and the figure of ComputeAge it shows; in the exchange's
// order, which is also the order of the cache of written texts.
struct FigureMember {
    int id;
    std::string CMainDlg::* text;
    std::string AgeFigures::* figure;
};
constexpr FigureMember kFigureMembers[] = {
    {IDC_AGE, &CMainDlg::m_age, &AgeFigures::age},
    {IDC_TOTAL_DAYS, &CMainDlg::m_totalDays, &AgeFigures::totalDays},
    {IDC_TOTAL_HOURS, &CMainDlg::m_totalHours, &AgeFigures::totalHours},
    {IDC_TOTAL_MINUTES, &CMainDlg::m_totalMinutes, &AgeFigures::totalMinutes},
    {IDC_TOTAL_MONTHS, &CMainDlg::m_totalMonths, &AgeFigures::totalMonths},
    {IDC_TOTAL_SECONDS, &CMainDlg::m_totalSeconds, &AgeFigures::totalSeconds},
    {IDC_TOTAL_WEEKS, &CMainDlg::m_totalWeeks, &AgeFigures::totalWeeks},
    {IDC_TOTAL_YEARS, &CMainDlg::m_totalYears, &AgeFigures::totalYears},
};
static_assert(std::size(kFigureMembers) == CMainDlg::kFigureCount);
static_assert(sizeof(AgeFigures) == CMainDlg::kFigureCount * sizeof(std::string),
              "every figure of AgeFigures has a row in kFigureMembers");

// No member and no figure is named twice, so with the counts above each
// figure reaches exactly one member.
constexpr bool FiguresDistinct() {
    for (std::size_t i = 0; i < std::size(kFigureMembers); ++i)
        for (std::size_t j = i + 1; j < std::size(kFigureMembers); ++j)
            if (kFigureMembers[i].id == kFigureMembers[j].id || kFigureMembers[i].text == kFigureMembers[j].text ||
                kFigureMembers[i].figure == kFigureMembers[j].figure)
                return false;
    return true;
}
static_assert(FiguresDistinct());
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
    ExchangeFigures(fx);
}

void CMainDlg::ExchangeFigures(FormExchange& fx) {
    m_shownKnown = false;
    if (fx.Reading()) m_computed = false;  // the members now hold what the fields showed
    for (const FigureMember& f : kFigureMembers) ExchangeText(fx, f.id, this->*f.text);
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

    for (std::size_t i = 0; i < kFigureCount; ++i) m_shown[i].field = GetDlgItem(kFigureMembers[i].id);

    m_toolTip.Create(this);
    m_toolTip.Activate(TRUE);
    for (int id : kToolOrder) m_toolTip.AddTool(GetDlgItem(id), HoverText(id));

    for (const FormField& f : kFormFields)
        if (CWnd* control = GetDlgItem(f.editId)) control->SetAccessibleName(f.name);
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
    // A birth moment the calendar refuses fails the same way on every tick:
    // its message is shown once and nothing is refreshed.
    if (!UpdateAge()) return;
    SetTimer(kRefreshTimer, kRefreshPeriod);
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
    if (wasMinimized && !m_minimized && m_computed) UpdateAgeOrStopTimer();
    Default();
}

void CMainDlg::UpdateAgeOrStopTimer() {
    // The figures go on counting under any box; only a failure would need
    // a box of its own, and that waits until no other box is on screen.
    if (!ComputeFigures()) {
        if (AfxMessageBoxOpen()) return;
        KillTimer(kRefreshTimer);  // the clock failed: pause until the next Calculate
        AfxMessageBox(form::kCalculateError);
        return;
    }
    ShowFigures();
}

bool CMainDlg::UpdateAge() {
    if (!ComputeFigures()) {
        AfxMessageBox(form::kCalculateError);
        return false;
    }
    ShowFigures();
    return true;
}

bool CMainDlg::ComputeFigures() {
    const CDateTime now = CDateTime::Now();
    // The clock has whole seconds: a second tick within the same second
    // would compute the same eight texts again.
    if (m_computed && now == m_computedAt && m_birth == m_computedBirth) return true;
    m_computed = false;
    const std::optional<AgeFigures> figures = ComputeAge(m_birth, now);
    if (!figures) return false;
    for (const FigureMember& f : kFigureMembers) this->*f.text = *figures.*f.figure;
    m_computedBirth = m_birth;
    m_computedAt = now;
    m_computed = true;
    return true;
}

void CMainDlg::ShowFigures() {
    // Only the output fields: what the user is typing into the form stays
    // as typed until the next Calculate reads it. A field is compared with
    // what was last written to it, not read back from the window.
    for (std::size_t i = 0; i < kFigureCount; ++i) {
        ShownFigure& shown = m_shown[i];
        const std::string& text = this->*kFigureMembers[i].text;
        if (shown.field == nullptr) continue;
        if (!m_shownKnown) {
            SetTextIfChanged(shown.field->GetSafeHwnd(), text);
        } else if (shown.text != text) {
            shown.field->SetWindowText(text);
        }
        shown.text = text;
    }
    m_shownKnown = true;
}

form::BirthFields CMainDlg::FormValues() const {
    form::BirthFields values{.am = m_am};
    for (const FormField& f : kFormFields) values.*(f.value) = this->*MembersOf(f).value;
    return values;
}
