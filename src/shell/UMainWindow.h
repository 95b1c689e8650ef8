#pragma once

// The program's entry and its one main window: start-up with the pending
// installer check, the menus and actions with their enabling table, the private
// window messages, the start page and the two start-up notices.

#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QSize>
#include <QStringList>

#include "framework/model/UCounterSigner.h"
#include "framework/model/UDocumentInformation.h"

#include <functional>
#include <memory>

class QApplication;
class QComboBox;
class QLabel;
class QMenu;
class QScreen;
class QTimer;
class QToolBar;
class QWindow;
class TDelayedPoster;
class TFrmLawyerHandling;
class TUpdateThread;
class TfmeWizard;
class TMRUFiles;
class TPreviewLauncher;
class TvkTransPanel;
class TvkVisualDocument;

namespace vk {
class NamedMutex;
class Object;
class WindowMessage;
}

inline constexpr char16_t SApplicationTitle[] = u"Vendrik";

// --- start-up and the pending installer
inline constexpr char16_t SInstanceMutexName[] = u"Vendrik_Mutex_for_running_instances";
inline constexpr char16_t SRunInstallAsUsually[] = u".RunInstallAsUsually";
inline constexpr char16_t SDontRunInstall[] = u".DontRunInstall";
inline constexpr char16_t SInstallerMask[] = u"*.exe";
inline constexpr char16_t SInstallerSwitchNoStartPrompt[] = u"/SP-";
inline constexpr char16_t SInstallerSwitchNoCancel[] = u"/NOCANCEL";
inline constexpr char16_t SInstallerSwitchSilent[] = u"/SILENT";
inline constexpr char16_t SInstallerSwitchDir[] = u"/DIR=";

// --- the main window's size
// The smallest the whole window, frame and title bar included, can be made:
// the smallest screen the program is made for.
inline constexpr QSize CMinimumWindowSize(1024, 768);
// The frame taken for the window before the window manager has framed it: a
// title bar and thin borders, rather more than most managers draw.
inline constexpr QMargins CAssumedWindowFrame(4, 30, 4, 4);

// --- the main window's private messages
inline constexpr int WM_SHOW_WELCOME = 0x835C;
inline constexpr int WM_START_UPDATE_CHECK = 0x835D;
inline constexpr int WM_OPEN_COMMAND_LINE_FILE = 0x835F;
inline constexpr int WM_UPDATE_READY = 0x8364;
inline constexpr int WM_SHOW_DATA_PROTECTION_NOTICE = 0x8365;
inline constexpr char16_t SUpdateMutexName[] = u"Vendrik_Mutex_to_see_if_updating";
// The answer of a notice that met another active window: keep it queued.
inline constexpr qintptr NoticeNotReadyResult = 170;

// --- texts of the main window
inline constexpr char16_t SSaveReminder[] = u"Javasolt a készülő dokumentum rendszeres mentése.";
inline constexpr char16_t SStatusVersionPrefix[] = u"Verzió: ";
inline constexpr char16_t SAboutVersionPrefix[] = u" v";
inline constexpr char16_t SHelpFileName[] = u"Vendrik.html";
inline constexpr char16_t SObsoleteHelpFileName[] = u"Help.doc";
// Shown when no browser opens the manual: where it is, and what to do.
inline constexpr char16_t SManualIn[] = u"A felhasználói kézikönyv ebben a fájlban található:\r\n";
inline constexpr char16_t SManualNotOpened[] =
    u"\r\n\r\nNem található böngésző, amely megjeleníthetné.\r\nNyissa meg a fájlt egy böngészőben!";
inline constexpr char16_t SMRUSection[] = u"MRU";
inline constexpr char16_t SLawyerLabel[] = u"Kiválasztott jogi képviselő:";
inline constexpr char16_t SLawyerComboHint[] = u"Jogi képviselő választása a helyi adatbázisból";
inline constexpr char16_t SIconLegendButton[] = u"Ikonok jelentése";
inline constexpr char16_t SSelectLawyerForDownload[] = u"A letöltéshez kérjük válasszon jogi képviselőt!";
inline constexpr char16_t SStartPagePath[] = u"/abacus";
inline constexpr char16_t SConvertingDocument[] = u"Dokumentum konvertálása...";
inline constexpr char16_t SXMLFileFilter[] = u"XML dokumentum|*.xml";
inline constexpr char16_t SPreviewFailed[] = u"A webes előnézet nem készíthető el: a kérelem tiszta másolata nem jött létre.";

// The actions of ActionList1, in the order of their table.
enum TActionId : int {
    ActClientsNewTSz, ActClientsNewNTSz, ActFileNewCégbejegyzés, ActFileNewVáltozásbejegyzés,
    ActFileNewCégnévfoglalás, ActFileNewSzerződésminta, ActFileSave, ActFileSaveAs, ActFileOpen, ActFileImport,
    ActFileDoImport, ActFileBeforePrint, ActFilePrintAPEH, ActFileWebPreview, ActFileClose, ActFileExit,
    ActLawyerSelect, ActLawyerLoad, ActLawyerNew, ActLawyerEdit, ActLawyerDelete, ActOnlineDownload, ActOnlineNew,
    ActOnlineSaveAs, ActExportGenerateSignatureTemplate, ActExportGenerateGt23, ActExportAcceptance,
    ActExportSupervisor, ActClientsEditTsz, ActClientsEditNTsz, ActClientsDeleteTSz, ActClientsDeleteNTSz,
    ActClientsSave, ActClientsLoad, ActExportFoundingDecision, ActExportDepositPayment, ActExportMembersList,
    ActExportAuthorization, ActExportSZMRtf, ActExportPropertyUsage, ActExportApportPayment, ActExportGeneratePDF,
    // Not an action: the menu item "Újranyitás...", enabled by the same table.
    miÚjranyitás,
    ActCount
};

// Named menu items the window works with after building its menus.
enum TMenuItemId : int {
    miNone, miÚj, miÚjranyitásItem, N7, miKérelemből, miAutomatikusprogramfrissítés,
    miTEÁORnyomtatásaszerőzdésmintára, miVilloghibajelzs1, N4, miFelhasználóikézikönyv, miNévjegy,
    MenuItemCount
};

// The company-form submenus: registration, change registration, founding document.
enum class TFirmMenu { Registration, Change, FoundingDocument };

// What the enabling table looks at, taken once per refresh.
struct TWindowTerms
{
    bool H = false;   // the document area exists
    bool R = false;   // a court-form request is open
    bool T = false;   // a contract template or founding document is open
    bool C = false;   // a contract template is open...
    bool CBtOrKkt = false; // ...of a limited or general partnership
    bool F = false;   // a founding document is open...
    bool FKft = false;     // ...of a limited company or one-member limited company
    bool FKnown = false;   // ...of one of the nine known forms
    bool L = false;   // a lawyer is selected
    bool P = false;   // the request page is in front
    bool Reg = false; // the open request is a registration request
    bool Chg = false; // the open request is a change-registration request
    bool PropertyUsage = false;    // the property-usage declaration can be made
    bool PreviewAvailable = false; // the web preview launcher can start
};

// --- program entry

// Runs the program: the pending-installer check, then the main window and the
// message loop. Returns the exit code.
int RunVendrik(QApplication &App, const QStringList &Arguments);
// Decides whether a downloaded installer is to be started instead of the
// program. InstallerPath is empty unless one is; then the instance mutex is
// already released.
void CheckPendingUpdateInstaller(QStringList &Parameters, QString &InstallerPath);
// Starts a pending installer; true when one was started and the program is to
// end. An installer that cannot be started lets the program start normally.
bool StartPendingInstaller();
// Deletes every "*.exe" beside the installer except the installer itself.
void DeleteOtherInstallers(const QString &InstallerPath);
// Whether this process holds the instance mutex; dropping it is for tests.
bool InstanceMutexHeld();
void ReleaseInstanceMutex();

class TForm1 : public QMainWindow
{
public:
    // CommandLineFile: the document named on the command line, or empty.
    explicit TForm1(const QString &CommandLineFile = QString(), QWidget *Parent = nullptr);
    ~TForm1() override;

    // --- routines the other commands of the shell use
    void RefreshWindowState();
    // Runs a command that opens, creates, imports or closes documents with
    // ActionList1 suspended (no other action runs, no refresh), restores the
    // normal state whatever happens, then refreshes the window; the keyboard
    // is then in the document left in front, however the command went.
    template <typename F>
    void RunSuspended(F &&Work)
    {
        const bool wasSuspended = FActionsSuspended;
        FActionsSuspended = true;
        try {
            Work();
        } catch (...) {
            FActionsSuspended = wasSuspended;
            throw;
        }
        FActionsSuspended = wasSuspended;
        RefreshWindowState();
        if (!wasSuspended)
            KeyboardToFrontDocument();
    }
    bool ActionsSuspended() const { return FActionsSuspended; }
    // Puts a file at the top of the recent files and saves the list; a list
    // that cannot be saved is no reason to fail the command.
    void AddRecentFile(const QString &FileName);
    void UpdateSaveReminder();
    void UpdateActionStates();
    // The enabling table applied to the given terms (the commands not built
    // into this program stay disabled whatever the table says).
    void UpdateActionStates(const TWindowTerms &Terms);
    TWindowTerms CollectTerms() const;
    // What the enabling table says of one action.
    static bool ActionWanted(TActionId Id, const TWindowTerms &Terms);
    // Whether the program carries the command behind an action.
    static bool CommandBuilt(TActionId Id);

    QAction *Action(TActionId Id) const { return FActions[Id]; }
    QAction *MenuItem(TMenuItemId Id) const { return FMenuItems[Id]; }
    // The item of a company-form submenu with that Tag, or null.
    QAction *FirmMenuItem(TFirmMenu Menu, int Tag) const;
    TfmeWizard *StartPage() const { return fmeWizard1; }
    TDelayedPoster *DelayedPoster() const { return FDelayedPoster.get(); }
    TMRUFiles *RecentFiles() const { return MRUFiles1.get(); }
    QLabel *SaveReminderBanner() const { return pnlTopInfoPanel; }
    QLabel *StatusVersionPanel() const { return FStatusPanel1; }

    // Settings applied to and stored from the check items of "&Egyéb...".
    void ApplyAutoUpdateSetting();
    void ApplyFlashingSetting();
    void ApplyTeaorPrintSetting();
    void StoreAutoUpdateSetting();
    void StoreFlashingSetting();
    void StoreTeaorPrintSetting();
    QString GetEnabledUpdateFileLocation() const;

    // Whether the main window is the application's active window (the notices
    // wait otherwise). Tests replace the probe.
    bool IsMainFormActive() const;
    void SetActiveFormProbe(std::function<bool()> Probe) { FActiveFormProbe = std::move(Probe); }

    // --- handlers
    void miAutomatikusprogramfrissítésClick();
    void miVilloghibajelzs1Click();
    void miTEÁORnyomtatásaszerőzdésmintáraClick();
    void miFelhasználóikézikönyvClick();
    void miNévjegyClick();
    void miKérelembőlClick();
    void BitBtn1Click();
    void ActFileExitExecute();
    void WizardShapeMouseUp(int Index);
    void ShowWelcome(vk::WindowMessage &Message);
    void ShowDataProtectionNotice(vk::WindowMessage &Message);
    void UpdateReady(vk::WindowMessage &Message);

    // --- the document area and the document commands
    TvkVisualDocument *VisualDocument() const { return FvkVisualDocument; }
    // True when the area was created now.
    bool CreateDocumentHost();
    void DropEmptyDocumentHost();
    // Each false when the user cancelled a save question.
    bool EnsureRequestSlot();
    bool EnsureTemplateSlot();
    bool EnsureFoundingDocumentSlot();
    // Whether a lawyer of the registry is selected.
    bool LawyerSelected() const;
    void ÚjBejegyzés(int Tag);
    void ÚjVáltozás(int Tag);
    void miCégnévfoglalásikérelemClick();
    void ÚjLétesítőOkirat(int Tag);
    void ÚjSzerződésminta(int Tag);
    void ActFileOpenExecute();
    // Opens the file as File > Open does after its dialog.
    void ActFileOpenAccept(const QString &FileName);
    void MRUFiles1Click(vk::Object *Sender, const QString &FileName);
    void ActFileSaveExecute();
    void ActFileSaveAsExecute();
    void ActFileBeforePrintExecute();
    void ActFilePrintAPEHExecute();
    // Shows the request's clean copy in the web browser.
    void ActFileWebPreviewExecute();
    TPreviewLauncher *PreviewLauncher() const { return FPreviewLauncher.get(); }
    void ActFileCloseExecute();
    void ActFileImportExecute();
    void ActFileImportAccept(const QString &FileName);
    // True when the extract became a request.
    bool ActFileDoImportExecute();
    void OpenCommandLineFile(vk::WindowMessage &Message);
    void SaveTimerTick();
    void SaveReminderClick();
    void TabChanged();
    // The execute handler of an action that only carries a submenu.
    void SubmenuCarrierExecute() {}
    void DoImportAction();
    // --- the lawyer commands
    TFrmLawyerHandling *LawyerHandling() const { return FLawyerHandling.get(); }
    void RefreshLawyerCombo();
    void ActLawyerSelectExecute();
    void ActLawyerNewExecute();
    void ActLawyerEditExecute();
    void ActLawyerDeleteExecute();
    void ActLawyerLoadExecute();
    QComboBox *LawyerCombo() const { return CbLawyers; }

    // --- the export, online and client commands
    void ActExportGenerateSignatureTemplateExecute();
    void ActExportGenerateGt23Execute();
    void ActExportAcceptanceExecute();
    void ActExportSupervisorExecute();
    void ActExportPropertyUsageExecute();
    void ActExportFoundingDecisionExecute();
    void ActExportAuthorizationExecute();
    void ActExportDepositPaymentExecute();
    void ActExportMembersListExecute();
    void ActExportApportPaymentExecute();
    void ActExportSZMRtfExecute();
    void ActExportGeneratePDFExecute();
    // The common road of the dialog exports; false when nothing ran.
    bool RunExport(TActionId Id);
    void ActOnlineDownloadExecute();
    void ActOnlineNewExecute();
    // The save dialog of a downloaded extract; its file name stays for the import.
    void ActOnlineSaveAsExecute();
    void ActOnlineSaveAsCancel();
    QString OnlineSaveFileName() const { return FOnlineSaveFileName; }
    void ActClientsNewTSzExecute();
    void ActClientsEditTszExecute();
    void ActClientsDeleteTSzExecute();
    void ActClientsNewNTSzExecute();
    void ActClientsEditNTszExecute();
    void ActClientsDeleteNTSzExecute();
    void ActClientsSaveExecute();
    void ActClientsLoadExecute();
    // The user picks in the toolbar's lawyer list.
    void CbLawyersChange(int Index);

    // --- the update cycle
    void StartUpdateCheck(vk::WindowMessage &Message);
    void StartUpdateCheck();
    void UpdateThreadDone(TUpdateThread *Sender);
    // A check that ended by termination (failed, or stopped): the mutex goes
    // and the next check comes in an hour.
    void UpdateThreadFailed(TUpdateThread *Sender);
    void UpdateTimerTimer();
    // Stops a running check and waits for it (closing).
    void StopUpdateCheck();
    bool UpdateCheckRunning() const { return FUpdateThreadRef != nullptr; }
    QTimer *UpdateTimerObject() const { return UpdateTimer; }

protected:
    bool event(QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    // Tab and Shift+Tab go round the whole window: the toolbar, then the
    // document in front (its tabs, its page list, its paper), and round again.
    bool focusNextPrevChild(bool Next) override;

private:
    // The parts of the window Tab goes through, in order.
    QList<QWidget *> TabParts() const;
    // Keeps the whole restored window, frame and title bar included, at least
    // as large as the smallest screen the program is made for, and never larger
    // than its screen's free area, with the frame the window manager gives it
    // when it is not maximised (a guess until the manager has framed it). A
    // maximised window keeps the size the manager gives it.
    void FitMinimumSize();
    void WatchScreen();
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void FormDestroy();
    void BuildActions();
    void BuildMenus();
    void BuildToolBar();
    void BuildClientArea();
    void BuildStatusBar();
    void FillFirmSubmenu(QMenu *Submenu, TFirmMenu Which);
    void ProvideHelpFile();
    void RunAction(TActionId Id);
    void StatusBar1Resize();
    void ShowDocumentHost();
    // The keyboard goes into the document in front, where a letter typed at
    // once lands in a field: the toolbar's lawyer list keeps it no longer.
    void KeyboardToFrontDocument();
    void HookSaveTimer();
    bool OpenRequestFile(const QString &FileName);
    bool OpenFoundingDocumentFile(const QString &FileName);
    bool OpenContractTemplateFile(const QString &FileName);
    void NewRequest(TDocumentType Type, TFirmTypeID FirmTypeID);
    TCounterSigner CounterSigner(bool WithTime) const;

    QString FCommandLineFile;
    bool FExiting = false;
    bool FShown = false;
    QMargins FNormalFrame = CAssumedWindowFrame;
    bool FMinimumFitted = false; // the window's own minimum is in force (restored)
    QPointer<QWindow> FWatchedHandle;
    QPointer<QScreen> FWatchedScreen;
    bool FActionsSuspended = false; // the suspended state of ActionList1
    TvkVisualDocument *FvkVisualDocument = nullptr;
    QString FImportFileName; // the import dialog's file
    std::unique_ptr<TDelayedPoster> FDelayedPoster;
    std::unique_ptr<TMRUFiles> MRUFiles1;
    std::unique_ptr<TFrmLawyerHandling> FLawyerHandling;
    std::unique_ptr<TPreviewLauncher> FPreviewLauncher;
    std::function<bool()> FActiveFormProbe;

    QAction *FActions[ActCount] = {};
    QAction *FMenuItems[MenuItemCount] = {};
    QList<QPair<QAction *, TActionId>> FBoundItems; // menu items that mirror an action
    QList<QAction *> FFirmItems[3];
    QToolBar *ToolBar1 = nullptr;
    TvkTransPanel *PnlLawyer = nullptr;
    TvkTransPanel *PnlSpacer = nullptr;
    QComboBox *CbLawyers = nullptr;
    QLabel *pnlTopInfoPanel = nullptr;
    QWidget *Panel1 = nullptr;
    TfmeWizard *fmeWizard1 = nullptr;
    QLabel *FStatusPanel0 = nullptr;
    QLabel *FStatusPanel1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QWidget *BitBtn1 = nullptr;
    QTimer *UpdateTimer = nullptr;
    // The update check: the system-wide mutex and the running thread (owned).
    std::unique_ptr<vk::NamedMutex> FUpdateMutex;
    TUpdateThread *FUpdateThreadRef = nullptr;
    void ReleaseUpdateCheck();
    QString FOnlineSaveFileName; // the online save dialog's file
    struct TExportContext ExportContext() const;
};
