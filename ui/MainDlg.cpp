#include "MainDlg.h"

#include "AboutDlg.h"
#include "Age.h"
#include "FormRules.h"
#include "MinimizedIcon.h"
#include "ResourceIds.h"
#include "Resources.h"
#include "WinApp.h"

namespace {
constexpr UINT_PTR kRefreshTimer = 1;
constexpr UINT kRefreshPeriod = 500;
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
      m_hIcon(ws::LoadIcon(IDR_MAINFRAME)) {}

CMainDlg::~CMainDlg() = default;

const MessageMap* CMainDlg::GetMessageMap() const {
    static const MessageMapEntry entries[] = {
        MapSysCommand<&CMainDlg::OnSystemCommand>(),
        MapPaint<&CMainDlg::OnPaintMinimized>(),
        MapQueryDragIcon<&CMainDlg::OnDragIcon>(),
        MapCommand<IDOK, &CMainDlg::OnCalculate>(),
        MapTimer<&CMainDlg::OnRefreshTimer>(),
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
    ExchangeInteger(fx, IDC_MONTH, m_month, 1, 12);
    ExchangeInteger(fx, IDC_YEAR, m_year, 100, 9999);
    ExchangeInteger(fx, IDC_DAY, m_day, 0, 31);
    ExchangeInteger(fx, IDC_HOUR, m_hour, 1, 12);
    ExchangeInteger(fx, IDC_MINUTE, m_minute, 0, 59);
    ExchangeInteger(fx, IDC_SECOND, m_second, 0, 59);
    ExchangeCheck(fx, IDC_AM, m_am);
    ExchangeText(fx, IDC_AGE, m_age);
    ExchangeText(fx, IDC_TOTAL_DAYS, m_totalDays);
    ExchangeText(fx, IDC_TOTAL_HOURS, m_totalHours);
    ExchangeText(fx, IDC_TOTAL_MINUTES, m_totalMinutes);
    ExchangeText(fx, IDC_TOTAL_MONTHS, m_totalMonths);
    ExchangeText(fx, IDC_TOTAL_SECONDS, m_totalSeconds);
    ExchangeText(fx, IDC_TOTAL_WEEKS, m_totalWeeks);
    ExchangeText(fx, IDC_TOTAL_YEARS, m_totalYears);
}

BOOL CMainDlg::PreTranslate(MSG* msg) {
    m_toolTip.RelayEvent(msg);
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
    }

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    m_spinYear.SetRange(100, 9999);
    m_spinMonth.SetRange(1, 12);
    m_spinDay.SetRange(1, 31);
    m_spinHour.SetRange(1, 12);
    m_spinMinute.SetRange(0, 59);
    m_spinSecond.SetRange(0, 59);

    if (CWnd* home = GetDlgItem(IDC_HOMEPAGE)) home->SetWindowText(kMakerHomePage);
    if (CWnd* email = GetDlgItem(IDC_EMAIL)) email->SetWindowText(kMakerEmail);
    return TRUE;
}

void CMainDlg::OnSystemCommand(UINT id, LPARAM coordinates) {
    if ((id & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal();
    } else {
        CDialog::OnSystemCommand(id, coordinates);
    }
}

void CMainDlg::OnPaintMinimized() {
    if (!IsIconic()) {
        Default();
        return;
    }
    HDC dc = ws::BeginPaint(m_hWnd);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    const RECT client = GetClientRect();
    const POINT at = MinimizedIconOffset(client.Width(), client.Height(), ws::GetSystemMetrics(SM_CXICON),
                                         ws::GetSystemMetrics(SM_CYICON));
    ws::DrawIcon(dc, at.x, at.y, m_hIcon);
    ws::EndPaint(m_hWnd, dc);
}

HICON CMainDlg::OnDragIcon() { return m_hIcon; }

void CMainDlg::OnCalculate() {
    if (!UpdateForm(true)) return;
    if (const std::optional<std::string> message = form::FebruaryMessage(m_month, m_day, m_year)) {
        AfxMessageBox(*message);
        return;
    }
    const std::int32_t hour24 = form::To24Hour(m_hour, m_am);
    m_birth.FromParts(m_year, m_month, m_day, hour24, m_minute, m_second);
    m_birthGroup.SetWindowText(m_birth.Format("%A, %B %d, %Y %H:%M:%S"));
    KillTimer(kRefreshTimer);
    UpdateAge();
    SetTimer(kRefreshTimer, kRefreshPeriod);
}

void CMainDlg::OnRefreshTimer(UINT_PTR timerId) {
    if (timerId != kRefreshTimer) {
        Default();
        return;
    }
    // A tick that meets a lasting failure shows its box once; ticks that
    // come while that box is open are let go instead of stacking boxes.
    if (m_refreshing) return;
    m_refreshing = true;
    UpdateAge();
    m_refreshing = false;
}

void CMainDlg::UpdateAge() {
    UpdateForm(true);
    const std::optional<AgeFigures> figures = ComputeAge(m_birth, CDateTime::Now());
    if (!figures) {
        AfxMessageBox(form::kCalculateError);
        return;
    }
    m_age = figures->age;
    m_totalYears = figures->totalYears;
    m_totalMonths = figures->totalMonths;
    m_totalWeeks = figures->totalWeeks;
    m_totalDays = figures->totalDays;
    m_totalHours = figures->totalHours;
    m_totalMinutes = figures->totalMinutes;
    m_totalSeconds = figures->totalSeconds;
    UpdateForm(false);
}
