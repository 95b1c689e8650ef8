/*
 * Builds and runs the program's main window, from the pending-installer check before it exists to
 * the release of its helpers when it closes. Constant tables define the commands, menus, toolbar,
 * start-page regions and private messages; the Build functions turn them into widgets once,
 * actions first because menus and toolbar borrow them. An action that is triggered goes through
 * RunAction, which refuses it while actions are suspended, disabled or not carried by the program.
 * Document commands share one host widget, created on demand and deleted when its last document is
 * gone. After a change, RefreshWindowState collects facts about the open documents and enables
 * each action from them.
 */
#include "UMainWindow.h"

#include "courtform/editor/ClientBase.h"
#include "courtform/model/Uvk4XMLRequests.h"

#include "ClickableLabel.h"
#include "ClientBaseWarning.h"
#include "FirstRunAbout.h"
#include "LawyerHandling.h"
#include "MRUfiles.h"
#include "MorvellAbout.h"
#include "ProgramSettings.h"
#include "StoredSettings.h"
#include "UDelayedPoster.h"
#include "UDocumentWindow.h"
#include "UPreviewLauncher.h"
#include "UUserManual.h"
#include "UExportDialogs.h"
#include "UVisualDocument.h"
#include "WindowTabRing.h"
#include "UVKHost.h"
#include "UWizard.h"
#include "Uvk4TransPanel.h"

#include "framework/model/Cipher.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/VerString.h"
#include "framework/widgets/ActiveWindowSync.h"
#include "framework/widgets/AltKeys.h"
#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4Flasher.h"
#include "platform/AppPaths.h"
#include "platform/HttpClient.h"
#include "platform/HungarianLocale.h"
#include "platform/NamedMutex.h"
#include "platform/ProcessLauncher.h"
#include "platform/Resources.h"
#include "platform/WindowMessage.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/ModalRunner.h"
#include "platform/widgets/ShellOpen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

namespace {

// Reads up to the terminating zero and copies the text, so the result does not depend on the
// pointer afterwards. The table texts and the string constants come through here or through the
// same Qt call.
QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// ============================================================================
// Start-up: the instance mutex and the pending installer
// ============================================================================

std::unique_ptr<vk::NamedMutex> &InstanceMutex()
{
    // Being local to the function, the pointer is built on first use and lives until the process
    // ends. An empty pointer means that this process holds no mutex object; assigning a new one or
    // resetting it releases the old one.
    static std::unique_ptr<vk::NamedMutex> mutex;
    return mutex;
}

// Joins the two parts without adding a separator, so Folder has to end in one.
bool MarkerExists(const QString &Folder, const char16_t *Name)
{
    return QFileInfo::exists(Folder + S(Name));
}

// ============================================================================
// Actions
// ============================================================================

struct TActionDef
{
    // Each row carries its own id although the table is also indexed by position. BuildActions
    // stores the action under this id, while RunAction and CommandBuilt look the row up by
    // position, so the two must agree.
    TActionId Id;
    const char *Name; // UTF-8
    const char *Category;
    const char16_t *Caption;
    const char16_t *Hint;
    const char *Shortcut;
    // Gives only the state the action is created with. The first refresh in FormCreate replaces it
    // with what CommandBuilt and ActionWanted say.
    bool OffAtDesign;
    // The command; null while the program does not carry it yet (such an
    // action stays disabled).
    void (TForm1::*Execute)();
};

// Indexed by TActionId.
const TActionDef CActionDefs[] = {
    {ActClientsNewTSz, "ActClientsNewTSz", "ClientsOperations", u"Új ügyfél felvétele", u"Új ügyfél felvétele", "", false, &TForm1::ActClientsNewTSzExecute},
    {ActClientsNewNTSz, "ActClientsNewNTSz", "ClientsOperations", u"Új ügyfél felvétele", u"Új ügyfél felvétele", "", false, &TForm1::ActClientsNewNTSzExecute},
    {ActFileNewCégbejegyzés, "ActFileNewCégbejegyzés", "FileOperations", u"&Cégbejegyzési kérelem", u"", "", false, &TForm1::SubmenuCarrierExecute},
    {ActFileNewVáltozásbejegyzés, "ActFileNewVáltozásbejegyzés", "FileOperations", u"&Változásbejegyzési kérelem", u"", "", false, &TForm1::SubmenuCarrierExecute},
    {ActFileNewCégnévfoglalás, "ActFileNewCégnévfoglalás", "FileOperations", u"Cégnév&foglalási kérelem", u"", "", false, &TForm1::miCégnévfoglalásikérelemClick},
    {ActFileNewSzerződésminta, "ActFileNewSzerződésminta", "FileOperations", u"&Szerződésminta (alapítás)", u"", "", false, &TForm1::SubmenuCarrierExecute},
    {ActFileSave, "ActFileSave", "FileOperations", u"&Mentés", u"Mentés", "Ctrl+S", false, &TForm1::ActFileSaveExecute},
    {ActFileSaveAs, "ActFileSaveAs", "FileOperations", u"Mentés má&sként", u"Mentés más néven", "", false, &TForm1::ActFileSaveAsExecute},
    {ActFileOpen, "ActFileOpen", "FileOperations", u"Meg&nyitás", u"Megnyitás", "Ctrl+O", false, &TForm1::ActFileOpenExecute},
    {ActFileImport, "ActFileImport", "FileOperations", u"&Importálás", u"Letöltött cégadatok importálása", "", false, &TForm1::ActFileImportExecute},
    {ActFileDoImport, "ActFileDoImport", "FileOperations", u"&Importálás", u"Letöltött cégadatok importálása", "", false, &TForm1::DoImportAction},
    {ActFileBeforePrint, "ActFileBeforePrint", "FileOperations", u"Nyomt&atás", u"Nyomtatás", "Ctrl+P", true, &TForm1::ActFileBeforePrintExecute},
    {ActFilePrintAPEH, "ActFilePrintAPEH", "FileOperations", u"NAV Nyilatkozat nyomtatása", u"Csak a NAV nyilatkozat nyomtatása", "", true, &TForm1::ActFilePrintAPEHExecute},
    {ActFileWebPreview, "ActFileWebPreview", "FileOperations", u"&Webes előnézet", u"", "Ctrl+W", true, &TForm1::ActFileWebPreviewExecute},
    {ActFileClose, "ActFileClose", "FileOperations", u"Be&zárás", u"A dokumentum bezárása", "Ctrl+F4", false, &TForm1::ActFileCloseExecute},
    {ActFileExit, "ActFileExit", "FileOperations", u"&Kilépés", u"Kilépés a Vendrikből", "", false, &TForm1::ActFileExitExecute},
    {ActLawyerSelect, "ActLawyerSelect", "LawyerOperations", u"Kiválasztás", u"A jogi képviselő kiválasztása", "", false, &TForm1::ActLawyerSelectExecute},
    {ActLawyerLoad, "ActLawyerLoad", "LawyerOperations", u"Adatok dokumentumba írása", u"A kiválasztott jogi képviselő adatainak dokumentumba írása", "", true, &TForm1::ActLawyerLoadExecute},
    {ActLawyerNew, "ActLawyerNew", "LawyerOperations", u"Új jogi képviselő felvétele", u"Új jogi képviselő felvétele", "", false, &TForm1::ActLawyerNewExecute},
    {ActLawyerEdit, "ActLawyerEdit", "LawyerOperations", u"Adatok szerkesztése", u"A jogi képviselő adatainak szerkesztése", "", false, &TForm1::ActLawyerEditExecute},
    {ActLawyerDelete, "ActLawyerDelete", "LawyerOperations", u"Törlés", u"A jogi képviselő adatainak törlése", "", false, &TForm1::ActLawyerDeleteExecute},
    {ActOnlineDownload, "ActOnlineDownload", "OnlineOperations", u"&Cégkivonat letöltése", u"Cégkivonat letöltése és mentése", "", true, &TForm1::ActOnlineDownloadExecute},
    {ActOnlineNew, "ActOnlineNew", "OnlineOperations", u"Ú&j változásbejegyzés...", u"Új változásbejegyzés online dokumentumból", "", true, &TForm1::ActOnlineNewExecute},
    {ActOnlineSaveAs, "ActOnlineSaveAs", "OnlineOperations", u"ActOnlineSaveAs", u"", "", false, &TForm1::ActOnlineSaveAsExecute},
    {ActExportGenerateSignatureTemplate, "ActExportGenerateSignatureTemplate", "ExportOperations", u"&Aláírás-minta generálása", u"", "", false, &TForm1::ActExportGenerateSignatureTemplateExecute},
    {ActExportGenerateGt23, "ActExportGenerateGt23", "ExportOperations", u"&Nyilatkozat eltiltásról", u"", "", false, &TForm1::ActExportGenerateGt23Execute},
    {ActExportAcceptance, "ActExportAcceptance", "ExportOperations", u"&Megválasztást elfogadó nyilatkozatok", u"", "", false, &TForm1::ActExportAcceptanceExecute},
    {ActExportSupervisor, "ActExportSupervisor", "ExportOperations", u"&Felügyelőbizottsági tag nyilatkozata", u"", "", false, &TForm1::ActExportSupervisorExecute},
    {ActClientsEditTsz, "ActClientsEditTsz", "ClientsOperations", u"Adatok szerkesztése", u"Az ügyfél adatainak szerkesztése", "", false, &TForm1::ActClientsEditTszExecute},
    {ActClientsEditNTsz, "ActClientsEditNTsz", "ClientsOperations", u"Adatok szerkesztése", u"Az ügyfél adatainak szerkesztése", "", false, &TForm1::ActClientsEditNTszExecute},
    {ActClientsDeleteTSz, "ActClientsDeleteTSz", "ClientsOperations", u"Törlés", u"Az ügyfél adatainak törlése", "", false, &TForm1::ActClientsDeleteTSzExecute},
    {ActClientsDeleteNTSz, "ActClientsDeleteNTSz", "ClientsOperations", u"Törlés", u"Az ügyfél adatainak törlése", "", false, &TForm1::ActClientsDeleteNTSzExecute},
    {ActClientsSave, "ActClientsSave", "ClientsOperations", u"Adatbázis kimentése", u"Az összes ügyfél adatainak kimentése", "", false, &TForm1::ActClientsSaveExecute},
    {ActClientsLoad, "ActClientsLoad", "ClientsOperations", u"Adatbázis betöltése", u"Kimentett ügyfelek adatainak betöltése", "", false, &TForm1::ActClientsLoadExecute},
    {ActExportFoundingDecision, "ActExportFoundingDecision", "ExportOperations", u"A&lapításkori határozatok", u"", "", false, &TForm1::ActExportFoundingDecisionExecute},
    {ActExportDepositPayment, "ActExportDepositPayment", "ExportOperations", u"&Befizetési nyilatkozat", u"", "", false, &TForm1::ActExportDepositPaymentExecute},
    {ActExportMembersList, "ActExportMembersList", "ExportOperations", u"&Tagjegyzék", u"", "", true, &TForm1::ActExportMembersListExecute},
    {ActExportAuthorization, "ActExportAuthorization", "ExportOperations", u"M&eghatalmazás", u"", "", false, &TForm1::ActExportAuthorizationExecute},
    {ActExportSZMRtf, "ActExportSZMRtf", "ExportOperations", u"&Dokumentum RTF", u"", "", false, &TForm1::ActExportSZMRtfExecute},
    {ActExportPropertyUsage, "ActExportPropertyUsage", "ExportOperations", u"&Ingatlanhasználati nyilatkozat", u"", "", false, &TForm1::ActExportPropertyUsageExecute},
    {ActExportApportPayment, "ActExportApportPayment", "ExportOperations", u"A&pport nyilatkozat", u"", "", false, &TForm1::ActExportApportPaymentExecute},
    {ActExportGeneratePDF, "ActExportGeneratePDF", "ExportOperations", u"&PDF dokumentum generálása", u"", "", false, &TForm1::ActExportGeneratePDFExecute},
};
// The check counts rows and cannot see two that are swapped. Keep the rows in enum order by hand:
// a swapped pair would show one command's caption and run the other's handler. A new action goes
// before miÚjranyitás in the enum, since that id marks the end of this table.
static_assert(std::size(CActionDefs) == miÚjranyitás, "one definition per action, in TActionId order");

// The document window a command needs; dkUnknown: any of them.
struct TActionKindNeed
{
    TActionId Id;
    TDocumentKind Kind;
};

// Read by CommandBuilt only; an action without a row needs no document window. With dkUnknown, as
// for ActFileSave, one registered kind out of the three is enough, while ActFileWebPreview stays
// off until the request window itself is registered.
constexpr TActionKindNeed CActionKindNeeds[] = {
    {ActFileNewCégbejegyzés, dkKérelem},
    {ActFileNewVáltozásbejegyzés, dkKérelem},
    {ActFileNewCégnévfoglalás, dkKérelem},
    {ActFileNewSzerződésminta, dkLétesítőOkirat},
    {ActFileImport, dkKérelem},
    {ActFileDoImport, dkKérelem},
    {ActLawyerLoad, dkKérelem},
    {ActFilePrintAPEH, dkKérelem},
    {ActFileWebPreview, dkKérelem},
    {ActOnlineNew, dkKérelem},
    {ActFileSave, dkUnknown},
    {ActFileSaveAs, dkUnknown},
    {ActFileOpen, dkUnknown},
    {ActFileBeforePrint, dkUnknown},
    {ActFileClose, dkUnknown},
};

// The ids are listed one by one because they do not form a range: client commands lie between
// ActExportSupervisor and ActExportFoundingDecision. A new export needs a case here, or
// CommandBuilt would report it as present without asking the export registry.
bool IsExportCommand(TActionId Id)
{
    switch (Id) {
    case ActExportGenerateSignatureTemplate: case ActExportGenerateGt23: case ActExportAcceptance:
    case ActExportSupervisor: case ActExportPropertyUsage: case ActExportFoundingDecision:
    case ActExportAuthorization: case ActExportDepositPayment: case ActExportMembersList:
    case ActExportApportPayment: case ActExportSZMRtf: case ActExportGeneratePDF:
        return true;
    default:
        return false;
    }
}

// Tests the three kinds that have a window of their own. An extract, dkKiadmány, is left out
// because opening one imports it into a request window.
bool AnyDocumentWindowRegistered()
{
    return IsDocumentWindowRegistered(dkKérelem) || IsDocumentWindowRegistered(dkSzerződésminta)
        || IsDocumentWindowRegistered(dkLétesítőOkirat);
}

// --- the enabling table

using TTermTest = bool (*)(const TWindowTerms &);

// Pairs an action with a test on the facts gathered by CollectTerms. The tests are plain functions
// of those facts, so a rule can be checked without any window.
struct TEnablingRule
{
    TActionId Id;
    TTermTest When;
};

bool NotR(const TWindowTerms &t) { return !t.R; }
bool NotT(const TWindowTerms &t) { return !t.T; }
bool HostExists(const TWindowTerms &t) { return t.H; }
// Opening stays possible while one of the two places is free: with a request open and no template
// or founding document, R is true and T false, so the answer is true. Only both together block it.
// With no host at all both are false and the action is on.
bool NotRequestAndTemplate(const TWindowTerms &t) { return !(t.R && t.T); }
// P is set only when a request is open and its page is the active one, so a request hidden behind
// a template page does not qualify.
bool RegistrationPageInFront(const TWindowTerms &t) { return t.P && t.R && t.Reg; }
bool RequestAndLawyer(const TWindowTerms &t) { return t.R && t.L; }
bool LawyerSelected(const TWindowTerms &t) { return t.L; }
bool NoRequestButLawyer(const TWindowTerms &t) { return !t.R && t.L; }
// A name reservation is a request too, but it is neither a registration nor a change, so the
// exports drawn from those two stay off for it.
bool RegistrationOrChangeRequest(const TWindowTerms &t) { return t.R && (t.Reg || t.Chg); }
// The two halves look at different documents: C with CBtOrKkt at the contract template, F with
// FKft at the founding document. Either one alone is enough.
bool PartnershipTemplateOrKftFounding(const TWindowTerms &t) { return (t.C && t.CBtOrKkt) || (t.F && t.FKft); }
bool KftFounding(const TWindowTerms &t) { return t.F && t.FKft; }
bool KnownFounding(const TWindowTerms &t) { return t.F && t.FKnown; }
bool PropertyUsagePossible(const TWindowTerms &t) { return t.PropertyUsage; }
bool FoundingOpen(const TWindowTerms &t) { return t.F; }
// Needs the request page in front as well as an available preview launcher. The launcher reports a
// change of its availability through a callback set in FormCreate, which refreshes the actions.
bool PreviewPossible(const TWindowTerms &t) { return t.H && t.P && t.PreviewAvailable; }

// Actions without a row are always enabled.
constexpr TEnablingRule CEnablingRules[] = {
    {ActFileNewCégbejegyzés, NotR},
    {ActFileNewVáltozásbejegyzés, NotR},
    {ActFileNewCégnévfoglalás, NotR},
    {ActFileNewSzerződésminta, NotT},
    {ActFileSave, HostExists},
    {ActFileSaveAs, HostExists},
    {ActFileBeforePrint, HostExists},
    {ActFileClose, HostExists},
    {ActFileOpen, NotRequestAndTemplate},
    {miÚjranyitás, NotRequestAndTemplate},
    {ActFileImport, NotR},
    {ActFileDoImport, NotR},
    {ActFilePrintAPEH, RegistrationPageInFront},
    {ActLawyerLoad, RequestAndLawyer},
    {ActOnlineDownload, LawyerSelected},
    {ActOnlineSaveAs, LawyerSelected},
    {ActOnlineNew, NoRequestButLawyer},
    {ActExportGenerateSignatureTemplate, RegistrationOrChangeRequest},
    {ActExportGenerateGt23, RegistrationOrChangeRequest},
    {ActExportAcceptance, RegistrationOrChangeRequest},
    {ActExportSupervisor, RegistrationOrChangeRequest},
    {ActExportAuthorization, PartnershipTemplateOrKftFounding},
    {ActExportFoundingDecision, PartnershipTemplateOrKftFounding},
    {ActExportDepositPayment, KftFounding},
    {ActExportMembersList, KftFounding},
    {ActExportApportPayment, KftFounding},
    {ActExportSZMRtf, KnownFounding},
    {ActExportPropertyUsage, PropertyUsagePossible},
    {ActExportGeneratePDF, FoundingOpen},
    {ActFileWebPreview, PreviewPossible},
};

// ============================================================================
// Menus
// ============================================================================

enum class TMenuKind {
    Menu,         // a menu of the menu bar
    Submenu,      // a submenu with its own caption
    BoundSubmenu, // a submenu that takes its enabled state from an action
    Action,       // an action's own item
    BoundItem,    // an item with its own caption that runs an action
    CheckItem,    // a self-ticking item with a handler
    Item,         // a plain item with a handler
    Separator,
};

// Real values are TFirmMenu ordinals used as indexes into FFirmItems, so a negative number cannot
// be mistaken for one.
constexpr int NoFirmMenu = -1;

struct TMenuDef
{
    // Tells where the row hangs: 0 is the menu bar, and a deeper row goes into the nearest menu or
    // submenu above it that is one level shallower. BuildMenus has slots for depths up to 3, so a
    // submenu row may stand at depth 2 at most.
    int Depth;
    TMenuKind Kind;
    const char16_t *Caption = nullptr; // null: the action's caption
    const char16_t *Hint = nullptr;
    // ActCount stands for no action. Rows of kind Action, BoundItem and BoundSubmenu need a real
    // one, because BuildMenus looks it up in FActions without a further test.
    TActionId Action = ActCount;
    // Names the item for later access through FMenuItems; rows with miNone cannot be reached that
    // way. The settings items, the help file items and the recent-files separator depend on their
    // names.
    TMenuItemId Name = miNone;
    void (TForm1::*Click)() = nullptr;
    bool Checked = false;
    int FirmMenu = NoFirmMenu; // TFirmMenu whose company forms fill the submenu
};

constexpr int FirmRegistration = int(TFirmMenu::Registration);
constexpr int FirmChange = int(TFirmMenu::Change);
constexpr int FirmFounding = int(TFirmMenu::FoundingDocument);

// The order of the rows is the order on screen, and also the tree: a parent has to come directly
// before its children. Moving a Submenu row without the deeper rows below it would hang those in
// whichever submenu then precedes them.
const TMenuDef CMenuDefs[] = {
    {0, TMenuKind::Menu, u"&Fájl"},
    {1, TMenuKind::Submenu, u"Ú&j", u"Új dokumentum", ActCount, miÚj},
    {2, TMenuKind::BoundSubmenu, nullptr, nullptr, ActFileNewCégbejegyzés, miNone, nullptr, false, FirmRegistration},
    {2, TMenuKind::BoundSubmenu, nullptr, nullptr, ActFileNewVáltozásbejegyzés, miNone, nullptr, false, FirmChange},
    {2, TMenuKind::Action, nullptr, nullptr, ActFileNewCégnévfoglalás},
    {2, TMenuKind::BoundSubmenu, u"&Szerződésminta", nullptr, ActFileNewSzerződésminta, miNone, nullptr, false, FirmFounding},
    {1, TMenuKind::Action, nullptr, nullptr, ActFileSave},
    {1, TMenuKind::Action, nullptr, nullptr, ActFileSaveAs},
    {1, TMenuKind::Action, nullptr, nullptr, ActFileOpen},
    {1, TMenuKind::BoundSubmenu, u"Újranyitás...", u"Korábban szerkesztett dokumentum újranyitása", miÚjranyitás, miÚjranyitásItem},
    {2, TMenuKind::Separator, nullptr, nullptr, ActCount, N7},
    {1, TMenuKind::Action, nullptr, nullptr, ActFileImport},
    {1, TMenuKind::Action, nullptr, nullptr, ActFileBeforePrint},
    {1, TMenuKind::Action, nullptr, nullptr, ActFileWebPreview},
    {1, TMenuKind::Action, nullptr, nullptr, ActFileClose},
    {1, TMenuKind::Separator},
    {1, TMenuKind::Action, nullptr, nullptr, ActFileExit},

    {0, TMenuKind::Menu, u"&Jogi képviselő"},
    {1, TMenuKind::Action, nullptr, nullptr, ActLawyerSelect},
    {1, TMenuKind::Action, nullptr, nullptr, ActLawyerLoad},
    {1, TMenuKind::Separator},
    {1, TMenuKind::Action, nullptr, nullptr, ActLawyerNew},
    {1, TMenuKind::Action, nullptr, nullptr, ActLawyerEdit},
    {1, TMenuKind::Action, nullptr, nullptr, ActLawyerDelete},

    {0, TMenuKind::Menu, u"Ü&gyfelek"},
    {1, TMenuKind::Submenu, u"Természetes személyek"},
    {2, TMenuKind::Action, nullptr, nullptr, ActClientsNewTSz},
    {2, TMenuKind::Action, nullptr, nullptr, ActClientsEditTsz},
    {2, TMenuKind::Action, nullptr, nullptr, ActClientsDeleteTSz},
    {1, TMenuKind::Submenu, u"Nem természetes személyek"},
    {2, TMenuKind::Action, nullptr, nullptr, ActClientsNewNTSz},
    {2, TMenuKind::Action, nullptr, nullptr, ActClientsEditNTsz},
    {2, TMenuKind::Action, nullptr, nullptr, ActClientsDeleteNTSz},
    {1, TMenuKind::Separator},
    {1, TMenuKind::Action, nullptr, nullptr, ActClientsSave},
    {1, TMenuKind::Action, nullptr, nullptr, ActClientsLoad},

    {0, TMenuKind::Menu, u"E&xportálás"},
    {1, TMenuKind::Submenu, u"&Kérelemből", nullptr, ActCount, miKérelemből, &TForm1::miKérelembőlClick},
    {2, TMenuKind::Action, nullptr, nullptr, ActExportGenerateSignatureTemplate},
    {2, TMenuKind::Action, nullptr, nullptr, ActExportGenerateGt23},
    {2, TMenuKind::Action, nullptr, nullptr, ActExportAcceptance},
    {2, TMenuKind::Action, nullptr, nullptr, ActExportSupervisor},
    {2, TMenuKind::Action, nullptr, nullptr, ActExportPropertyUsage},
    {1, TMenuKind::Submenu, u"&Szerződésmintából"},
    {2, TMenuKind::Action, nullptr, nullptr, ActExportFoundingDecision},
    {2, TMenuKind::Action, nullptr, nullptr, ActExportDepositPayment},
    {2, TMenuKind::Action, nullptr, nullptr, ActExportMembersList},
    {2, TMenuKind::Action, nullptr, nullptr, ActExportAuthorization},
    {2, TMenuKind::Action, nullptr, nullptr, ActExportApportPayment},
    {1, TMenuKind::Separator},
    {1, TMenuKind::BoundItem, u"Sz&erkeszthető szerződés", nullptr, ActExportSZMRtf},
    {1, TMenuKind::Separator},
    {1, TMenuKind::BoundItem, u"&PDF szerződésminta előállítása", nullptr, ActExportGeneratePDF},

    {0, TMenuKind::Menu, u"&Online"},
    {1, TMenuKind::BoundItem, u"&Cégbizonyítvány letöltése", u"Cégbizonyítvány letöltése és mentése", ActOnlineDownload},
    {1, TMenuKind::Action, nullptr, nullptr, ActOnlineNew},

    {0, TMenuKind::Menu, u"&Egyéb..."},
    {1, TMenuKind::CheckItem, u"&Automatikus programfrissítés", nullptr, ActCount, miAutomatikusprogramfrissítés,
     &TForm1::miAutomatikusprogramfrissítésClick, true},
    {1, TMenuKind::CheckItem, u"&TEÁOR nyomtatása szerződésmintára", nullptr, ActCount,
     miTEÁORnyomtatásaszerőzdésmintára, &TForm1::miTEÁORnyomtatásaszerőzdésmintáraClick},
    {1, TMenuKind::CheckItem, u"&Villogó hibajelzés", nullptr, ActCount, miVilloghibajelzs1, &TForm1::miVilloghibajelzs1Click},
    {1, TMenuKind::Separator, nullptr, nullptr, ActCount, N4},
    {1, TMenuKind::Item, u"&Felhasználói kézikönyv...", nullptr, ActCount, miFelhasználóikézikönyv,
     &TForm1::miFelhasználóikézikönyvClick},
    {1, TMenuKind::Separator},
    {1, TMenuKind::Item, u"&Névjegy", nullptr, ActCount, miNévjegy, &TForm1::miNévjegyClick},
};

// The company forms of the new-request submenus, in menu order; the Tag is the
// company-form code. Code 12 has no item.
struct TFirmFormDef
{
    // Travels as the item's data and ends as the TFirmTypeID of the new request. The start page
    // also finds its item by this number, so a changed value has to be changed in CWizardCommands
    // too.
    int Tag;
    const char16_t *Caption;
    bool Registration;
    bool Change;
};

// One table feeds two submenus through the two flags. Code 1 has Registration false and Change
// true, so it appears among the change requests only; code 7 appears in both.
constexpr TFirmFormDef CFirmForms[] = {
    {1, u"Vállalat", false, true},
    {2, u"Szövetkezet", true, true},
    {3, u"Közkereseti társaság", true, true},
    {4, u"Betéti társaság", true, true},
    {5, u"Egyesülés", true, true},
    {6, u"Közös vállalat", false, true},
    {7, u"Korlátolt felelősségű társaság", true, true},
    {8, u"Zártkörűen működő részvénytársaság", true, true},
    {9, u"Nyilvánosan működő részvénytársaság", false, true},
    {10, u"Egyéni cég", true, true},
    {11, u"Külföldiek magyarországi közvetlen kereskedelmi képviselete", true, true},
    {13, u"Közhasznú társaság", false, true},
    {14, u"Erdőbirtokossági társulat", true, true},
    {15, u"Vízgazdálkodási társulat", true, true},
    {16, u"Külföldi vállalkozás magyarországi fióktelepe", true, true},
    {17, u"Végrehajtói iroda", true, true},
    {18, u"Európai gazdasági egyesülés", true, true},
    {19, u"Európai részvénytársaság", true, true},
    {20, u"Közjegyzői iroda", true, true},
    {21, u"Külföldi székhelyű európai gazdasági egyesülés magyarországi telephelye", true, true},
    {22, u"Európai szövetkezet", true, true},
};

// The founding-document forms in menu order; the Tag is the form's ordinal.
struct TFoundingFormDef
{
    // Cast to TLOType when the item is clicked, so it is a different numbering from the
    // company-form codes above: here 2 is the limited liability company, which is 7 there. The
    // menu order is free and need not follow the numbers.
    int Tag;
    const char16_t *Caption;
};

constexpr TFoundingFormDef CFoundingForms[] = {
    {2, u"&Korlátolt felelősségű társaság"},
    {3, u"&Egyszemélyes korlátolt felelősségű társaság"},
    {1, u"&Betéti társaság"},
    {6, u"Kö&zkereseti társaság"},
    {7, u"E&gyéni cég"},
    {4, u"Zá&rtkörűen működő részvénytársaság"},
    {5, u"Eg&yszemélyes zártkörűen működő részvénytársaság"},
    {8, u"&Végrehajtói iroda"},
    {9, u"Egy&személyes végrehajtói iroda"},
};

// ============================================================================
// Toolbar
// ============================================================================

enum class TToolKind { Separator, Button, LawyerPanel, LegendButton, Spacer };

// Action and Picture matter for Button rows only; the other kinds build their own widget or
// separator and ignore them.
struct TToolDef
{
    TToolKind Kind;
    TActionId Action = ActCount;
    // Stand-in for the button's picture: one of the style's own icons.
    QStyle::StandardPixmap Picture = QStyle::SP_CustomBase;
};

const TToolDef CToolDefs[] = {
    {TToolKind::Separator},
    {TToolKind::Button, ActFileOpen, QStyle::SP_DialogOpenButton},
    {TToolKind::Button, ActFileImport, QStyle::SP_ArrowDown},
    {TToolKind::Button, ActFileSave, QStyle::SP_DialogSaveButton},
    {TToolKind::Button, ActFileBeforePrint, QStyle::SP_FileIcon},
    {TToolKind::Button, ActFilePrintAPEH, QStyle::SP_FileDialogDetailedView},
    {TToolKind::Separator}, // TbSeparator1
    {TToolKind::Button, ActOnlineNew, QStyle::SP_BrowserReload},
    {TToolKind::Button, ActOnlineDownload, QStyle::SP_DriveNetIcon},
    {TToolKind::LawyerPanel},
    {TToolKind::Button, ActLawyerLoad, QStyle::SP_ArrowRight},
    {TToolKind::LegendButton},
    {TToolKind::Spacer},
    {TToolKind::Button, ActFileClose, QStyle::SP_DialogCloseButton},
};

// ============================================================================
// Start page
// ============================================================================

enum class TWizardCommand { RunAction, RunActionOrAskForLawyer, ClickFirmItem, OpenStartPage };

// Looked up by region number, so the rows must stay in region order. Which fields count depends on
// Command: ClickFirmItem uses Menu and Tag, the two RunAction forms use Action. Region 2, for
// example, clicks the item with code 7 in the registration submenu, while region 7 clicks tag 2 in
// the founding-document submenu, which means the same kind of company in that table's own
// numbering.
struct TWizardRegionCommand
{
    TWizardCommand Command;
    TActionId Action = ActCount;
    TFirmMenu Menu = TFirmMenu::Registration;
    int Tag = 0;
};

// What each region of the start page does, by region.
constexpr TWizardRegionCommand CWizardCommands[WizardRegionCount] = {
    {TWizardCommand::RunAction, ActFileOpen},
    {TWizardCommand::RunActionOrAskForLawyer, ActOnlineNew},
    {TWizardCommand::ClickFirmItem, ActCount, TFirmMenu::Registration, 7},
    {TWizardCommand::ClickFirmItem, ActCount, TFirmMenu::Change, 7},
    {TWizardCommand::ClickFirmItem, ActCount, TFirmMenu::Registration, 4},
    {TWizardCommand::ClickFirmItem, ActCount, TFirmMenu::Change, 4},
    {TWizardCommand::RunAction, ActFileImport},
    {TWizardCommand::ClickFirmItem, ActCount, TFirmMenu::FoundingDocument, 2},
    {TWizardCommand::ClickFirmItem, ActCount, TFirmMenu::FoundingDocument, 1},
    {TWizardCommand::OpenStartPage},
};

// ============================================================================
// Private messages
// ============================================================================

struct TMessageHandler
{
    // Compared with the number of each private message that reaches TForm1::event; the first match
    // is called and the search stops. A message with no row is still taken as handled, it just has
    // no effect.
    int Msg;
    void (TForm1::*Handler)(vk::WindowMessage &);
};

// The update check (0x835D) is answered by the update cycle when the program
// carries it.
constexpr TMessageHandler CMessageHandlers[] = {
    {WM_START_UPDATE_CHECK, &TForm1::StartUpdateCheck},
    {WM_OPEN_COMMAND_LINE_FILE, &TForm1::OpenCommandLineFile},
    {WM_SHOW_WELCOME, &TForm1::ShowWelcome},
    {WM_UPDATE_READY, &TForm1::UpdateReady},
    {WM_SHOW_DATA_PROTECTION_NOTICE, &TForm1::ShowDataProtectionNotice},
};

// ============================================================================
// Icon legend
// ============================================================================

struct TLegendRow
{
    // Written as alpha, red, green, blue, with alpha FF for opaque. It is read with fromRgba,
    // which keeps that first byte.
    QRgb Colour;
    const char16_t *Glyph;
    const char16_t *Text;
};

constexpr TLegendRow CLegendRows[] = {
    {0xFF2E9B3C, u"✓", u"Hibátlanul kitöltve"},
    {0xFFE0A800, u"!", u"Figyelmeztetés: érdemes ellenőrizni"},
    {0xFFC62828, u"✕", u"Hibás vagy hiányzó adat"},
};

// The picture of the icon legend.
class TIconLegend : public QWidget
{
public:
    explicit TIconLegend(QWidget *Parent) : QWidget(Parent)
    {
        setObjectName(QStringLiteral("miIconExplanation"));
        // Has to hold all rows of CLegendRows, whose places are fixed numbers in paintEvent. The
        // menu takes its size from this widget, so a longer table or wider text needs a larger
        // size here.
        setFixedSize(286, 243);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), Qt::white);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(13);
        painter.setFont(font);
        int y = 24;
        for (const TLegendRow &row : CLegendRows) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgba(row.Colour));
            painter.drawEllipse(QRect(16, y, 22, 22));
            painter.setPen(Qt::white);
            painter.drawText(QRect(16, y, 22, 22), Qt::AlignCenter, QString::fromUtf16(row.Glyph));
            painter.setPen(Qt::black);
            painter.drawText(QRect(50, y, 230, 22), Qt::AlignVCenter | Qt::TextWordWrap, QString::fromUtf16(row.Text));
            // The circles start at 24, 88 and 152, and the last one ends at 174, well inside the
            // height of 243. The text column runs from 50 to 280 of the 286 wide picture. A fourth
            // row would start at 216 and just fit; a fifth would not.
            y += 64;
        }
        // The legend fills its menu to the edge: its own border sets it off from what lies below.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::gray);
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline is drawn one pixel beyond the right and bottom of the rectangle it
        // is given. Taking one off puts the border at x 285 and y 242, the last pixels of the
        // widget; without it those two sides would be cut off.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

// ============================================================================
// Program entry
// ============================================================================

bool InstanceMutexHeld()
{
    // Answers whether this process has a mutex object, not whether it was first to create it. The
    // object also stays when the name had already existed, a case CheckPendingUpdateInstaller
    // tests separately.
    return InstanceMutex() != nullptr;
}

// Harmless when nothing is held, since resetting an empty pointer does nothing.
void ReleaseInstanceMutex()
{
    InstanceMutex().reset();
}

// Clears the folder of the given installer of every other file that fits the installer mask. Only
// that folder is looked at, not its subfolders. A file that cannot be removed is passed over and
// meets the same treatment the next time.
void DeleteOtherInstallers(const QString &InstallerPath)
{
    const int slash = InstallerPath.lastIndexOf(QLatin1Char('/'));
    // Without a slash there is no folder to speak of, and an empty one would make QDir list the
    // current directory, so nothing is deleted.
    if (slash < 0)
        return;
    // Keeps the slash so that names can be appended directly. For "/a/b/x.exe" the slash is at 4,
    // the folder becomes "/a/b/" and the name "x.exe".
    const QString folder = InstallerPath.left(slash + 1);
    const QString installerName = InstallerPath.mid(slash + 1);
    const QDir dir(folder);
    QStringList doomed;
    for (const QString &name : dir.entryList({S(SInstallerMask)}, QDir::Files | QDir::Hidden | QDir::System)) {
        // The comparison is exact, including upper and lower case, and is what spares the
        // installer about to be run.
        if (name != installerName)
            doomed << folder + name;
    }
    for (const QString &path : doomed)
        QFile::remove(path);
}

// Decides whether a downloaded installer should run now and with which switches. A non-empty
// InstallerPath is the whole answer; Parameters may be filled even when nothing is to run. The
// mutex taken on the way stays held for the life of the program unless an installer was found.
void CheckPendingUpdateInstaller(QStringList &Parameters, QString &InstallerPath)
{
    InstallerPath.clear();
    Parameters.clear();
    const QString exeFolder = vk::executableFolder();
    const bool runAsUsually = MarkerExists(exeFolder, SRunInstallAsUsually);
    const bool dontRun = MarkerExists(exeFolder, SDontRunInstall);

    // Taken before anything is read or deleted. Whichever instance comes second skips the whole
    // update part, so two starts at the same moment do not both handle the installer.
    InstanceMutex() = vk::NamedMutex::create(S(SInstanceMutexName));
    // A lock that cannot be had safely counts as another instance's.
    const bool anotherInstanceRuns = !InstanceMutex() || InstanceMutex()->alreadyExisted();
    if (!anotherInstanceRuns) {
        try {
            // The settings are opened just for this check. The guard closes them on every way out,
            // including an exception, because the window loads them again for itself in
            // FormCreate.
            LoadStoredSettings();
            const auto closeSettings = qScopeGuard([] { CloseStoredSettings(); });
            if (GetAutoUpdateEnabled()) {
                const QString version = GetUpdatedVersion();
                const QString location = GetUpdateFileLocation();
                const QString hash = GetUpdateFileHash();
                bool bad = false;
                // An update that has been installed leaves its version equal to the running one,
                // which ends the matter here; otherwise the installer would run at every start.
                // The test is for any difference, not for a newer number.
                if (version != GetFileVersion() && QFileInfo(location).isFile()) {
                    std::optional<QString> digest;
                    try {
                        digest = GetFileMD5Hex(location);
                    } catch (const std::exception &) {
                        // Unreadable now (locked, no permission): treated as absent,
                        // neither launched nor deleted.
                    }
                    // Three outcomes: a digest equal to the stored one selects the installer and
                    // clears the others away, a different digest marks the file as bad, and no
                    // digest leaves both the file and the record as they are.
                    if (digest && *digest == hash) {
                        InstallerPath = location;
                        DeleteOtherInstallers(location);
                    } else if (digest) {
                        bad = true;
                    }
                }
                // With the marker file present the list stays empty, so the installer runs without
                // any switches. Otherwise it gets four of them, the last one naming the folder
                // this program runs from.
                if (!runAsUsually)
                    Parameters = QStringList{S(SInstallerSwitchNoStartPrompt), S(SInstallerSwitchNoCancel),
                                             S(SInstallerSwitchSilent), S(SInstallerSwitchDir) + exeFolder};
                if (bad && QFileInfo::exists(location)) {
                    QFile::remove(location);
                    // The record is stored again with its version and hash but without a path, so
                    // the next start does not look for the file just removed. This must happen
                    // before the guard closes the settings.
                    StoreUpdateInfo(version, QString(), hash);
                }
            }
        } catch (const std::exception &) {
            // No settings to be had: nothing is pending, the program starts normally.
            InstallerPath.clear();
        }
    }
    // Comes after the checks on purpose of order: this marker stops the launch, yet a bad file has
    // been removed and the record corrected by then. It also keeps the mutex held, as the release
    // below depends on the path.
    if (dontRun)
        InstallerPath.clear();
    if (!InstallerPath.isEmpty())
        ReleaseInstanceMutex(); // the installer must find no running instance
}

// True means that the installer is running and the caller must leave without opening a window. If
// the launch fails, the mutex given up for the installer is taken again, so that the program that
// now goes on is once more seen by later starts.
bool StartPendingInstaller()
{
    QStringList parameters;
    QString installerPath;
    CheckPendingUpdateInstaller(parameters, installerPath);
    if (installerPath.isEmpty())
        return false;
    if (vk::startProcessDetached(installerPath, parameters))
        return true;
    // The installer would not start: run the program rather than end with nothing.
    InstanceMutex() = vk::NamedMutex::create(S(SInstanceMutexName));
    return false;
}

int RunVendrik(QApplication &App, const QStringList &Arguments)
{
    // The current time in milliseconds, cut to the width of an unsigned int, gives std::rand a
    // different sequence at each start.
    std::srand(static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch()));
    // Set early because the window title, the start page and other users of
    // QCoreApplication::applicationName read it while the window is being built.
    QApplication::setApplicationName(S(SApplicationTitle));
    vk::httpGlobalInit(); // before any worker thread makes a request
    if (StartPendingInstaller())
        return 0;
    // value(1) gives an empty string when there is no argument, where an index would fail; entry 0
    // is the program itself. The window lives on the stack, so it is destroyed after exec returns
    // and while App still exists.
    TForm1 window(Arguments.value(1));
    window.setWindowTitle(QApplication::applicationName());
    window.showMaximized();
    return App.exec();
}

// ============================================================================
// TForm1
// ============================================================================

bool TForm1::CommandBuilt(TActionId Id)
{
    // Reopening is a submenu without a row in CActionDefs, so it borrows the answer of
    // ActFileOpen. The test has to stand before the range check, which would turn this id down.
    if (Id == miÚjranyitás)
        return CommandBuilt(ActFileOpen); // the recent files open through File > Open
    // The range is tested before the table is indexed; the ids from miÚjranyitás upward have no
    // row.
    if (Id < 0 || Id >= miÚjranyitás || CActionDefs[Id].Execute == nullptr)
        return false;
    if (IsExportCommand(Id))
        return IsExportRegistered(Id); // the program registers what it carries
    for (const TActionKindNeed &need : CActionKindNeeds) {
        if (need.Id == Id)
            return need.Kind == dkUnknown ? AnyDocumentWindowRegistered() : IsDocumentWindowRegistered(need.Kind);
    }
    return true;
}

// Judges only the state of the documents; whether the program carries the command is for
// CommandBuilt, and both must agree. The first row for the id decides. With a request and a
// founding document open, ActFileOpen gets false, while ActClientsSave has no row and gets true.
bool TForm1::ActionWanted(TActionId Id, const TWindowTerms &Terms)
{
    for (const TEnablingRule &rule : CEnablingRules) {
        if (rule.Id == Id)
            return rule.When(Terms);
    }
    return true;
}

// The build order matters. Menus and toolbar take their actions from FActions, the recent files
// need the N7 separator made by BuildMenus, and FormCreate, which comes last, fills in widgets
// that all the Build functions have made.
TForm1::TForm1(const QString &CommandLineFile, QWidget *Parent)
    // A path given relative to the folder the program was started in is made
    // whole at once: the document, its Save As dialog and the recent files
    // then name its own folder.
    : QMainWindow(Parent),
      FCommandLineFile(CommandLineFile.isEmpty() ? QString() : QFileInfo(CommandLineFile).absoluteFilePath())
{
    setObjectName(QStringLiteral("Form1"));
    // In every window of the program an Alt combination is a menu key, never text.
    KeepAltCombinationsFromTyping();
    // Back from a dialog whose popup was still open, the window takes the keys.
    FollowSystemFocusAfterPopups();
    FitMinimumSize();
    BuildActions();
    BuildMenus();
    BuildToolBar();
    BuildClientArea();
    BuildStatusBar();
    UpdateTimer = new QTimer(this);
    UpdateTimer->setObjectName(QStringLiteral("UpdateTimer"));
    // 3,600,000 milliseconds, one hour between ticks. The timer is only set up here, not started.
    UpdateTimer->setInterval(3600000);
    QObject::connect(UpdateTimer, &QTimer::timeout, this, [this] { UpdateTimerTimer(); });
    MRUFiles1 = std::make_unique<TMRUFiles>();
    // The separator under the reopen submenu marks the place of the recent files, so that row must
    // exist before this call.
    MRUFiles1->SetMenuItem(FMenuItems[N7]);
    MRUFiles1->OnClick = TMRUClickEvent(this, &TForm1::MRUFiles1Click);
    FormCreate();
}

// The helpers are released here, while the window's widgets are still whole. Qt deletes child
// widgets later, in the base class destructor, and the preview launcher holds a callback that
// reaches the actions.
TForm1::~TForm1()
{
    FormDestroy();
}

// Makes one QAction for each row, owned by the window. The reopen slot of FActions stays empty
// until BuildMenus puts the submenu's own action there.
void TForm1::BuildActions()
{
    for (const TActionDef &def : CActionDefs) {
        auto *action = new QAction(QString::fromUtf16(def.Caption), this);
        action->setObjectName(QString::fromUtf8(def.Name));
        action->setProperty("Category", QString::fromLatin1(def.Category));
        action->setStatusTip(QString::fromUtf16(def.Hint));
        // An action without a hint shows its caption instead, freed of the menu-key mark: "&Webes
        // előnézet" becomes "Webes előnézet". The status tip stays empty in that case.
        action->setToolTip(QString::fromUtf16(def.Hint).isEmpty() ? action->text().remove(QLatin1Char('&'))
                                                                   : QString::fromUtf16(def.Hint));
        if (*def.Shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(def.Shortcut)));
        action->setEnabled(!def.OffAtDesign);
        const TActionId id = def.Id;
        QObject::connect(action, &QAction::triggered, this, [this, id] { RunAction(id); });
        addAction(action); // shortcuts work without a visible item
        FActions[def.Id] = action;
    }
}

// The one gate for table commands, used by menus, toolbar and shortcuts and called directly where
// one command leads to another. Id must have a row in CActionDefs, which miÚjranyitás lacks. A
// refused call returns silently, so a caller that needs the outcome has to look for it in the
// documents.
void TForm1::RunAction(TActionId Id)
{
    // A suspended action list runs nothing; neither does a disabled action.
    if (FActionsSuspended || !FActions[Id]->isEnabled() || !CommandBuilt(Id))
        return;
    const auto execute = CActionDefs[Id].Execute;
    vk::guarded([this, execute] { (this->*execute)(); });
}

void TForm1::BuildMenus()
{
    // Slot d holds the menu that rows of depth d go into. "&Fájl" at depth 0 fills slot 1; "Ú&j"
    // at depth 1 is added there and fills slot 2 for its own rows; the next row of depth 1 goes
    // back to slot 1. Older entries are simply overwritten.
    QMenu *menus[4] = {};
    for (const TMenuDef &def : CMenuDefs) {
        QMenu *parent = def.Depth > 0 ? menus[def.Depth] : nullptr;
        const QString caption = def.Caption ? QString::fromUtf16(def.Caption)
                                            : (def.Action < ActCount ? FActions[def.Action]->text() : QString());
        QAction *item = nullptr;
        switch (def.Kind) {
        case TMenuKind::Menu:
            menus[1] = menuBar()->addMenu(caption);
            item = menus[1]->menuAction();
            break;
        case TMenuKind::Submenu:
        case TMenuKind::BoundSubmenu: {
            QMenu *submenu = parent->addMenu(caption);
            menus[def.Depth + 1] = submenu;
            item = submenu->menuAction();
            // A bound submenu follows the enabled state of its action. The reopen submenu has no
            // separate action to follow, so its own menu action takes the slot in FActions and
            // UpdateActionStates switches it directly.
            if (def.Kind == TMenuKind::BoundSubmenu) {
                if (def.Action == miÚjranyitás)
                    FActions[miÚjranyitás] = item; // enabled by the table itself
                else
                    FBoundItems.append({item, def.Action});
            }
            if (def.Click) {
                // Runs each time the submenu is about to open, before the user sees it. The export
                // submenu uses this to bring its items up to date.
                const auto click = def.Click;
                QObject::connect(submenu, &QMenu::aboutToShow, this, [this, click] { vk::guarded([&] { (this->*click)(); }); });
            }
            if (def.FirmMenu != NoFirmMenu)
                FillFirmSubmenu(submenu, TFirmMenu(def.FirmMenu));
            break;
        }
        case TMenuKind::Action:
            // The very same QAction goes into the menu and the toolbar, so caption, state and
            // shortcut cannot drift apart.
            item = FActions[def.Action];
            parent->addAction(item);
            break;
        case TMenuKind::BoundItem: {
            item = parent->addAction(caption);
            const TActionId id = def.Action;
            // Goes through the action rather than its handler, so the item passes the checks of
            // RunAction like any other way in.
            QObject::connect(item, &QAction::triggered, this, [this, id] { FActions[id]->trigger(); });
            FBoundItems.append({item, def.Action});
            break;
        }
        case TMenuKind::CheckItem:
        case TMenuKind::Item: {
            item = parent->addAction(caption);
            // Qt flips the tick before it sends triggered, so the click handlers already read the
            // new state from isChecked and need not change it themselves.
            item->setCheckable(def.Kind == TMenuKind::CheckItem);
            item->setChecked(def.Checked);
            const auto click = def.Click;
            QObject::connect(item, &QAction::triggered, this, [this, click] { vk::guarded([&] { (this->*click)(); }); });
            break;
        }
        case TMenuKind::Separator:
            item = parent->addSeparator();
            break;
        }
        // Action rows leave the hint null. Their item is the shared action, and a hint given here
        // would replace its status tip in the toolbar too, and the dialog titles taken from it.
        if (def.Hint)
            item->setStatusTip(QString::fromUtf16(def.Hint));
        if (def.Name != miNone)
            FMenuItems[def.Name] = item;
    }
    // Items bound to an action follow its enabled state.
    for (const auto &[item, id] : std::as_const(FBoundItems)) {
        // The state is copied once now, because the signal reports later changes only. Using the
        // mirror item as the context ends the connection when the item goes.
        QAction *action = FActions[id];
        QAction *mirror = item;
        mirror->setEnabled(action->isEnabled());
        QObject::connect(action, &QAction::changed, mirror, [action, mirror] { mirror->setEnabled(action->isEnabled()); });
    }
}

// Adds the company forms that belong in this submenu and remembers the items in menu order for
// FirmMenuItem. Each item carries its tag twice: captured for the click, and as data for the
// lookup from the start page.
void TForm1::FillFirmSubmenu(QMenu *Submenu, TFirmMenu Which)
{
    QList<QAction *> &items = FFirmItems[int(Which)];
    auto add = [&](int tag, const char16_t *caption) {
        QAction *item = Submenu->addAction(QString::fromUtf16(caption));
        item->setData(tag);
        items.append(item);
        QObject::connect(item, &QAction::triggered, this, [this, Which, tag] {
            vk::guarded([&] {
                // The same tag means a company-form code for the first two submenus and a
                // founding-document ordinal for the third, so the submenu has to decide where it
                // goes.
                switch (Which) {
                case TFirmMenu::Registration:
                    ÚjBejegyzés(tag);
                    break;
                case TFirmMenu::Change:
                    ÚjVáltozás(tag);
                    break;
                case TFirmMenu::FoundingDocument:
                    ÚjLétesítőOkirat(tag);
                    break;
                }
            });
        });
    };
    if (Which == TFirmMenu::FoundingDocument) {
        for (const TFoundingFormDef &form : CFoundingForms)
            add(form.Tag, form.Caption);
        return;
    }
    for (const TFirmFormDef &form : CFirmForms) {
        if (Which == TFirmMenu::Registration ? form.Registration : form.Change)
            add(form.Tag, form.Caption);
    }
}

// Searches by tag, not by position, since some forms are missing from a submenu. Code 1 in the
// registration submenu, for example, gives null, which the caller has to expect. The item stays
// owned by its menu.
QAction *TForm1::FirmMenuItem(TFirmMenu Menu, int Tag) const
{
    for (QAction *item : FFirmItems[int(Menu)]) {
        if (item->data().toInt() == Tag)
            return item;
    }
    return nullptr;
}

void TForm1::BuildToolBar()
{
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar1->setStyleSheet(QStringLiteral("QToolButton:hover { background: rgb(255, 239, 213); }"));
    for (const TToolDef &def : CToolDefs) {
        switch (def.Kind) {
        case TToolKind::Separator:
            ToolBar1->addSeparator();
            break;
        case TToolKind::Button:
            // The icon is set on the shared action, so the menu entry of the same command has it
            // as well.
            FActions[def.Action]->setIcon(style()->standardIcon(def.Picture));
            ToolBar1->addAction(FActions[def.Action]);
            break;
        case TToolKind::LawyerPanel: {
            PnlLawyer = new TvkTransPanel(ToolBar1);
            PnlLawyer->setObjectName(QStringLiteral("PnlLawyer"));
            PnlLawyer->setFixedWidth(420);
            auto *label = new QLabel(S(SLawyerLabel), PnlLawyer);
            CbLawyers = new QComboBox(PnlLawyer);
            CbLawyers->setObjectName(QStringLiteral("CbLawyers"));
            CbLawyers->setToolTip(S(SLawyerComboHint));
            CbLawyers->setStatusTip(S(SLawyerComboHint));
            CbLawyers->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            // The activated signal comes from a choice made by the user. Filling the list or
            // setting its index from code does not send it, so refreshing the list does not look
            // like picking a lawyer.
            QObject::connect(CbLawyers, &QComboBox::activated, this, [this](int Index) {
                vk::guarded([this, Index] { CbLawyersChange(Index); });
            });
            auto *layout = new QHBoxLayout(PnlLawyer);
            layout->setContentsMargins(6, 0, 6, 0);
            layout->addWidget(label);
            layout->addWidget(CbLawyers, 1);
            ToolBar1->addWidget(PnlLawyer);
            break;
        }
        case TToolKind::LegendButton: {
            auto *button = new QPushButton(S(SIconLegendButton), ToolBar1);
            button->setObjectName(QStringLiteral("BitBtn1"));
            button->setFixedSize(162, 22);
            // A click on the button leaves the keyboard where it was, in the document or the start
            // page.
            button->setFocusPolicy(Qt::NoFocus);
            QObject::connect(button, &QPushButton::clicked, this, [this] { vk::guarded([this] { BitBtn1Click(); }); });
            BitBtn1 = button;
            ToolBar1->addWidget(button);
            break;
        }
        case TToolKind::Spacer:
            // Grows with the toolbar, which keeps the close button at its right end.
            PnlSpacer = new TvkTransPanel(ToolBar1);
            PnlSpacer->setObjectName(QStringLiteral("PnlSpacer"));
            PnlSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            ToolBar1->addWidget(PnlSpacer);
            break;
        }
    }

    // Built once and shown again at each click on the legend button. The widget action takes over
    // the legend picture and deletes it with itself.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto *legend = new QWidgetAction(PopupMenu1);
    legend->setDefaultWidget(new TIconLegend(PopupMenu1));
    PopupMenu1->addAction(legend);
}

void TForm1::BuildClientArea()
{
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    pnlTopInfoPanel = new QLabel(central);
    pnlTopInfoPanel->setObjectName(QStringLiteral("pnlTopInfoPanel"));
    pnlTopInfoPanel->setFixedHeight(22);
    pnlTopInfoPanel->setAlignment(Qt::AlignCenter);
    QFont bannerFont(QStringLiteral("Tahoma"));
    bannerFont.setPointSize(8);
    bannerFont.setBold(true);
    pnlTopInfoPanel->setFont(bannerFont);
    pnlTopInfoPanel->setStyleSheet(QStringLiteral("QLabel { color: black; background: rgb(255, 251, 211); }"));
    pnlTopInfoPanel->hide();
    // A QLabel has no click signal, so eventFilter watches for the released mouse button over the
    // banner.
    pnlTopInfoPanel->installEventFilter(this);
    column->addWidget(pnlTopInfoPanel);

    auto *panel = new QFrame(central);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(171, 171, 171)); // the application-workspace colour
    panel->setPalette(palette);
    Panel1 = panel;
    // The start page and the document host share cell 0,0 of this grid, one on top of the other.
    // CreateDocumentHost casts the panel's layout to QGridLayout without a check, so another kind
    // of layout here would break it.
    auto *grid = new QGridLayout(panel);
    fmeWizard1 = new TfmeWizard(panel);
    fmeWizard1->hide();
    fmeWizard1->OnShapeMouseUp = vk::Delegate<int>(this, &TForm1::WizardShapeMouseUp);
    grid->addWidget(fmeWizard1, 0, 0, Qt::AlignCenter); // no anchors: it stays centred
    column->addWidget(panel, 1);
    setCentralWidget(central);
}

void TForm1::BuildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    FStatusPanel0 = new QLabel(bar);
    FStatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    bar->addWidget(FStatusPanel0, 1);
    FStatusPanel1 = new QLabel(bar);
    FStatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    FStatusPanel1->setFixedWidth(300);
    FStatusPanel1->setAlignment(Qt::AlignCenter);
    bar->addPermanentWidget(FStatusPanel1);
    bar->installEventFilter(this);
    StatusBar1Resize();
}

// Writes the version text anew. It is called once when the bar is built and again at each resize
// of the bar, which eventFilter passes on.
void TForm1::StatusBar1Resize()
{
    FStatusPanel1->setText(S(SStatusVersionPrefix) + GetFileVersion());
}

// Looks on at three objects: the native window, the status bar and the save banner. It consumes
// nothing itself; the base class gives the answer, so the watched objects still get their events.
bool TForm1::eventFilter(QObject *Watched, QEvent *Event)
{
    // The window manager frames the window, or frames it anew, before it shows it.
    if (Watched == FWatchedHandle && (Event->type() == QEvent::Expose || Event->type() == QEvent::Resize
                                      || Event->type() == QEvent::Move))
        FitMinimumSize();
    if (Watched == statusBar() && Event->type() == QEvent::Resize)
        StatusBar1Resize();
    if (Watched == pnlTopInfoPanel && Event->type() == QEvent::MouseButtonRelease)
        vk::guarded([this] { SaveReminderClick(); });
    return QMainWindow::eventFilter(Watched, Event);
}

// --- lifecycle

void TForm1::FormCreate()
{
    // The settings come first because the Apply functions further down read them. A failure here
    // or in the client database is reported and the window opens all the same.
    try {
        LoadStoredSettings();
    } catch (const std::exception &e) {
        vk::reportUnhandled(vk::exceptionText(e));
        OpenUnsavedDefaultSettings(); // run on the defaults, without a file
    }
    try {
        OpenClientDatabase();
    } catch (const std::exception &e) {
        // The requests open without the client database; its pickers list the request only.
        vk::reportUnhandled(vk::exceptionText(e));
    }
    vk::guarded([this] {
        // The order counts: the lawyer list is copied from the lawyer dialog, and the first
        // refresh asks both the dialog and the launcher. CollectTerms tests the two pointers, so a
        // refresh that comes earlier treats them as no lawyer and no preview.
        FDelayedPoster = std::make_unique<TDelayedPoster>();
        FLawyerHandling = std::make_unique<TFrmLawyerHandling>(this);
        FPreviewLauncher = std::make_unique<TPreviewLauncher>();
        // The launcher may become available at any later time, and only a refresh turns the
        // preview action on.
        FPreviewLauncher->OnAvailableChanged = [this](TPreviewLauncher *) { RefreshWindowState(); };
        RefreshLawyerCombo();
        RefreshWindowState();
        ApplyAutoUpdateSetting();
        ApplyTeaorPrintSetting();
        ApplyFlashingSetting();
        setWindowTitle(QCoreApplication::applicationName());
        fmeWizard1->Label1->setText(QCoreApplication::applicationName() + QLatin1Char(' ') + GetFileVersion2());
        try {
            MRUFiles1->LoadFromIni(MRUFilePath(), S(SMRUSection));
        } catch (const std::exception &) {
            // The recent files are a convenience; the window works without them.
        }
    });
}

// Sets the smallest size the user can shrink the window to, measured with its frame. It runs again
// whenever the frame, the screen, the free area or the window state changes, so it has to be cheap
// and leave things alone when the result is the same.
void TForm1::FitMinimumSize()
{
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        // The window manager sizes a maximised window to the free area, anew
        // whenever a panel comes, goes or moves. A minimum above the size it
        // gives would make the window resize itself: the manager then takes it
        // out of its maximised state, and a panel that comes back covers it.
        // Only the layout's own need holds until the window is restored.
        if (FMinimumFitted) {
            FMinimumFitted = false;
            setMinimumSize(0, 0);
        }
        return;
    }
    QWindow *Handle = windowHandle();
    // A maximised window may lose its borders: only the frame of a window in
    // its normal state tells what the minimum must leave room for. No frame at
    // all is a frame too (a display without a window manager).
    if (Handle && Handle->isExposed() && !(windowState() & Qt::WindowMinimized))
        FNormalFrame = Handle->frameMargins();
    // Each direction is settled by itself. Suppose the wanted width is 1000: on a screen 1280 wide
    // with 960 free it is lowered to 960, while on a screen only 800 wide it stays 1000, because
    // the full width is already below it.
    QSize Whole = CMinimumWindowSize;
    if (const QScreen *Screen = screen()) {
        // Restored, the window can still be made as large as the free area
        // beside the panels and docks; a screen smaller than the one the
        // program is made for keeps the size the window's layout is made for.
        const QSize Free = Screen->availableGeometry().size();
        const QSize Full = Screen->geometry().size();
        if (Full.width() >= Whole.width())
            Whole.setWidth(std::min(Whole.width(), Free.width()));
        if (Full.height() >= Whole.height())
            Whole.setHeight(std::min(Whole.height(), Free.height()));
    }
    // Qt's minimum size does not count the frame, so the frame comes off. A frame of 4 on the left
    // and right turns 960 into 952. The lower bound of zero keeps a very small free area from
    // giving a negative size.
    const QSize Client = Whole.shrunkBy(FNormalFrame).expandedTo(QSize(0, 0));
    // A new minimum can resize the window, and that resize leads back here through eventFilter.
    // Setting only a changed value ends the circle.
    if (!FMinimumFitted || minimumSize() != Client) {
        FMinimumFitted = true;
        setMinimumSize(Client);
    }
}

// Follows the window's screen and its free area, which panels may change.
void TForm1::WatchScreen()
{
    QWindow *Handle = windowHandle();
    // The native window does not exist before the widget is first shown, and it may be replaced
    // later. Comparing it with the one already watched avoids a second filter and a second
    // connection on the same handle.
    if (Handle && Handle != FWatchedHandle) {
        Handle->installEventFilter(this);
        QObject::connect(Handle, &QWindow::screenChanged, this, [this] { WatchScreen(); });
        FWatchedHandle = Handle;
    }
    QScreen *Screen = screen();
    // Lets go of the old screen before following the new one; otherwise a panel moving on a screen
    // the window has left would still trigger a fit. The disconnect drops all connections from
    // that screen to this window.
    if (Screen != FWatchedScreen) {
        if (FWatchedScreen)
            QObject::disconnect(FWatchedScreen, nullptr, this, nullptr);
        if (Screen)
            QObject::connect(Screen, &QScreen::availableGeometryChanged, this, [this] { FitMinimumSize(); });
        FWatchedScreen = Screen;
    }
    FitMinimumSize();
}

// The minimum is fitted before the base class handles the event, so the window appears with it.
// FShown is set before FormShow runs, so the start-up steps happen at the first showing only, not
// when the window comes back later.
void TForm1::showEvent(QShowEvent *Event)
{
    WatchScreen();
    QMainWindow::showEvent(Event);
    if (FShown)
        return;
    FShown = true;
    vk::guarded([this] { FormShow(); });
}

// The first messages are posted rather than handled on the spot, so the window is up before a
// dialog or a document opens. A file from the command line takes the place of both notices.
void TForm1::FormShow()
{
    RefreshWindowState();
    vk::postWindowMessage(this, WM_START_UPDATE_CHECK);
    if (FCommandLineFile.isEmpty()) {
        vk::postWindowMessage(this, WM_SHOW_WELCOME);
        FDelayedPoster->PostMessage(this, WM_SHOW_DATA_PROTECTION_NOTICE, 0, 0);
    } else {
        fmeWizard1->show();
        vk::postWindowMessage(this, WM_OPEN_COMMAND_LINE_FILE);
    }
    // Switched on only after the notice has been queued, as the last step of the start that
    // concerns messages.
    FDelayedPoster->SetEnabled(true);
    fmeWizard1->show();
}

void TForm1::closeEvent(QCloseEvent *Event)
{
    // Starts as true, so only a plain refusal from FormCloseQuery keeps the window open.
    bool canClose = true;
    vk::guarded([&] { canClose = FormCloseQuery(); });
    if (canClose)
        Event->accept();
    else
        Event->ignore();
}

// Tries to close every document and answers whether the window may go. A document still open
// afterwards means that closing it was refused, which cancels the exit.
bool TForm1::FormCloseQuery()
{
    // Keeps the save reminder from coming up or changing while the documents close one after the
    // other. On a cancelled exit it has to be cleared before the refresh, or the reminder would be
    // left as it was.
    FExiting = true;
    if (FvkVisualDocument) {
        FvkVisualDocument->CloseAllDocuments();
        if (FvkVisualDocument->IsDocumentOpen()) {
            FExiting = false;
            RefreshWindowState();
            // The exit was cancelled: the user goes on in the document left in front.
            KeyboardToFrontDocument();
            return false;
        }
        delete FvkVisualDocument;
        FvkVisualDocument = nullptr;
    }
    StopUpdateCheck();
    // Settings were saved at each change; nothing is written at exit.
    CloseStoredSettings();
    return true;
}

void TForm1::FormDestroy()
{
    // Called again although FormCloseQuery has done it, because the window can also be destroyed
    // without being closed first. StopUpdateCheck therefore has to bear a second call.
    StopUpdateCheck();
    FDelayedPoster.reset(); // queued messages are dropped
    FLawyerHandling.reset();
    FPreviewLauncher.reset(); // a running preview server stops here
}

// --- state refresh

void TForm1::RefreshWindowState()
{
    // Nothing is refreshed in the middle of opening or closing a document, when the host may be
    // half changed. Code that works suspended has to refresh once the suspension is over.
    if (FActionsSuspended)
        return;
    UpdateSaveReminder();
    UpdateActionStates();
}

void TForm1::UpdateSaveReminder()
{
    if (FExiting)
        return;
    // Only a request has this reminder; templates and founding documents do not raise it. With no
    // host or no request the banner is hidden.
    IvkDocumentWindow *request = FvkVisualDocument ? FvkVisualDocument->vkVisualFirmDoc() : nullptr;
    if (request && request->ShouldShowSaveWarning()) {
        pnlTopInfoPanel->setText(S(SSaveReminder));
        pnlTopInfoPanel->setCursor(Qt::ArrowCursor);
        pnlTopInfoPanel->show();
    } else {
        pnlTopInfoPanel->hide();
    }
}

// Gathers in one pass all the facts the enabling rules ask about. Facts about a document are read
// only when that document is open; the rest keep their initial values, and with no host only L and
// PreviewAvailable can be set.
TWindowTerms TForm1::CollectTerms() const
{
    TWindowTerms terms;
    terms.H = FvkVisualDocument != nullptr;
    terms.L = LawyerSelected();
    terms.PreviewAvailable = FPreviewLauncher && FPreviewLauncher->Available();
    if (!FvkVisualDocument)
        return terms;
    const TvkVisualDocument &host = *FvkVisualDocument;
    // Up to one request and one of the other two kinds can be open side by side, so R and T are
    // independent, while T sums up C and F.
    terms.R = host.IsVKDocumentOpen();
    terms.C = host.IsSZMDocumentOpen();
    terms.F = host.IsLODocumentOpen();
    terms.T = terms.C || terms.F;
    terms.P = terms.R && host.ActivePage() == host.TabSheet1;
    if (terms.R) {
        terms.Reg = host.vkVisualFirmDoc()->IsRegRequest();
        terms.Chg = host.vkVisualFirmDoc()->IsChangeRequest();
        // The property-usage precondition, without its message.
        const TExportRegistration *usage = FindExport(ActExportPropertyUsage, dkKérelem, AnyExportForm);
        // An export registered without a precondition counts as possible. An export that is not
        // registered at all gives a null pointer and leaves the term false.
        terms.PropertyUsage = usage && (!usage->Precondition || usage->Precondition(ExportContext()));
    }
    if (terms.C) {
        const vk::xml::DocumentPtr xml = host.vkVisualSZMDoc()->XMLDocument();
        // A document without XML counts as undefined, so the exports tied to a kind of company
        // stay off instead of failing on a null pointer.
        const TvkSZMType type = xml ? GetSZMType(*xml) : vkSZMUndefined;
        terms.CBtOrKkt = type == vkSZMBt || type == vkSZMKkt;
    }
    if (terms.F) {
        const vk::xml::DocumentPtr xml = host.vkVisualLODoc()->XMLDocument();
        const TLOType type = xml ? GetLOType(*xml) : tlotUnknown;
        terms.FKft = type == tlotKftTársaságiSzerződés || type == tlotEgyszemélyesKftAlapítóOkirat;
        terms.FKnown = type != tlotUnknown;
    }
    return terms;
}

void TForm1::UpdateActionStates()
{
    UpdateActionStates(CollectTerms());
}

// Both answers are needed: the program must carry the command and the documents must allow it. The
// loop runs up to ActCount and so includes the reopen submenu, whose menu action sits in the same
// array. Bound menu items follow by themselves through the changed signal.
void TForm1::UpdateActionStates(const TWindowTerms &Terms)
{
    for (int id = 0; id < ActCount; ++id) {
        const auto actionId = TActionId(id);
        if (FActions[id])
            FActions[id]->setEnabled(CommandBuilt(actionId) && ActionWanted(actionId, Terms));
    }
    ProvideHelpFile();
}

// Makes sure the user manual lies in the configuration folder and shows its menu item only then.
// It runs with each update of the actions, so a manual deleted while the program runs is written
// again.
void TForm1::ProvideHelpFile()
{
    QAction *manual = FMenuItems[miFelhasználóikézikönyv];
    QAction *separator = FMenuItems[N4];
    try {
        const QString folder = ConfigurationFolder();
        // The old help file is removed and the item hidden with its separator. They come back
        // below as soon as the new manual is there or could be written.
        if (QFile::exists(folder + S(SObsoleteHelpFileName))) {
            QFile::remove(folder + S(SObsoleteHelpFileName));
            manual->setVisible(false);
            separator->setVisible(false);
        }
        const QString help = folder + S(SHelpFileName);
        if (!QFile::exists(help)) {
            const std::optional<QByteArray> bytes = UserManualBytes();
            // QSaveFile writes to a temporary file and puts it in place at commit. Leaving early
            // at any failed step throws it away, so a half-written manual is not taken for a good
            // one by the exists test next time.
            QSaveFile file(help);
            if (!bytes || !file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit())
                return; // the items keep the visibility they had
        }
        manual->setVisible(true);
        separator->setVisible(true);
    } catch (const std::exception &) {
        // A missing help file must not stop the refresh.
    }
}

void TForm1::AddRecentFile(const QString &FileName)
{
    // The list in memory is changed first, so the menu is right even when the file cannot be
    // written.
    MRUFiles1->Add(FileName);
    try {
        MRUFiles1->SaveToIni(MRUFilePath(), S(SMRUSection));
    } catch (const std::exception &) {
        // The list in memory stays; the file is written again with the next change.
    }
}

// --- settings on the "&Egyéb..." items

void TForm1::ApplyAutoUpdateSetting()
{
    // setChecked does not send triggered, so showing the stored value does not run the click
    // handler and store it again. The same holds for the other two settings.
    FMenuItems[miAutomatikusprogramfrissítés]->setChecked(GetAutoUpdateEnabled());
}

void TForm1::ApplyFlashingSetting()
{
    QAction *item = FMenuItems[miVilloghibajelzs1];
    item->setChecked(ReadOffByDefaultSwitch(S(SFlashingKey)));
    // Flashing is a state of the program and not only a tick, so the stored value has to be passed
    // on at start as well as at each click.
    SetFlashingEnabled(item->isChecked());
}

void TForm1::ApplyTeaorPrintSetting()
{
    FMenuItems[miTEÁORnyomtatásaszerőzdésmintára]->setChecked(ReadOffByDefaultSwitch(S(STeaorPrintKey)));
}

void TForm1::StoreAutoUpdateSetting()
{
    StoreSwitch(S(SAutoUpdateKey), FMenuItems[miAutomatikusprogramfrissítés]->isChecked());
}

void TForm1::StoreFlashingSetting()
{
    StoreSwitch(S(SFlashingKey), FMenuItems[miVilloghibajelzs1]->isChecked());
}

void TForm1::StoreTeaorPrintSetting()
{
    StoreSwitch(S(STeaorPrintKey), FMenuItems[miTEÁORnyomtatásaszerőzdésmintára]->isChecked());
}

// Goes by the tick in the menu. With automatic updates off the answer is empty even when an
// installer has been downloaded, and UpdateReady then shows its other message.
QString TForm1::GetEnabledUpdateFileLocation() const
{
    return FMenuItems[miAutomatikusprogramfrissítés]->isChecked() ? GetUpdateFileLocation() : QString();
}

void TForm1::miAutomatikusprogramfrissítésClick()
{
    StoreAutoUpdateSetting();
}

void TForm1::miVilloghibajelzs1Click()
{
    StoreFlashingSetting();
    SetFlashingEnabled(FMenuItems[miVilloghibajelzs1]->isChecked());
}

void TForm1::miTEÁORnyomtatásaszerőzdésmintáraClick()
{
    StoreTeaorPrintSetting();
    // An open template shows and prints its activity codes by the new setting at once.
    if (FvkVisualDocument)
        FvkVisualDocument->SZMSetPrintTEAOR(FMenuItems[miTEÁORnyomtatásaszerőzdésmintára]->isChecked());
}

// --- other menu handlers

void TForm1::miFelhasználóikézikönyvClick()
{
    const QString manual = ConfigurationFolder() + S(SHelpFileName);
    // When no program opens the manual, the user is told where the file lies, with the separators
    // of the system in use.
    if (!vk::shellOpen(manual))
        ShowInformationMessage(S(SManualIn) + QDir::toNativeSeparators(manual) + S(SManualNotOpened));
}

void TForm1::miNévjegyClick()
{
    TfrmMorvellAbout about(this);
    about.Label1->setText(S(SAboutVersionPrefix) + GetFileVersion());
    vk::runModal(about);
}

void TForm1::miKérelembőlClick()
{
    // The property-usage export depends on the content of the request, which can change without a
    // change of page, so the states are worked out anew as the submenu opens.
    UpdateActionStates();
}

void TForm1::BitBtn1Click()
{
    // Opens the legend just below the button, with the button's lower left corner turned into
    // screen coordinates. The call returns at once; the menu closes by itself.
    PopupMenu1->popup(BitBtn1->mapToGlobal(QPoint(0, BitBtn1->height())));
}

// The action table takes only methods without a result, while ActFileDoImportExecute tells its
// callers whether the import worked.
void TForm1::DoImportAction()
{
    ActFileDoImportExecute();
}

void TForm1::ActFileExitExecute()
{
    // Goes the same way as the window's close button, through closeEvent, so open documents are
    // asked about first.
    close();
}

// --- start page

void TForm1::WizardShapeMouseUp(int Index)
{
    // The number comes from the start page's own widget and is used as an index, so it is checked
    // before the table is read.
    if (Index < 0 || Index >= WizardRegionCount)
        return;
    const TWizardRegionCommand &command = CWizardCommands[Index];
    switch (command.Command) {
    case TWizardCommand::RunAction:
        FActions[command.Action]->trigger();
        break;
    case TWizardCommand::RunActionOrAskForLawyer:
        // Triggering a disabled action does nothing, which would look like a dead region on the
        // start page. The message says instead that a lawyer has to be selected.
        if (FActions[command.Action]->isEnabled())
            FActions[command.Action]->trigger();
        else
            ShowErrorMessage(S(SSelectLawyerForDownload));
        break;
    case TWizardCommand::ClickFirmItem:
        // Clicks the menu item itself, so the start page and the menu lead to the same code. A
        // form missing from the submenu gives null and the click is ignored.
        if (QAction *item = FirmMenuItem(command.Menu, command.Tag))
            item->trigger();
        break;
    case TWizardCommand::OpenStartPage:
        vk::shellOpen(QStringLiteral("https://") + GetServerHostName() + S(SStartPagePath));
        break;
    }
}

// --- private messages

bool TForm1::event(QEvent *Event)
{
    // Private messages arrive as Qt events and stop here whether or not the table knows them; only
    // ordinary events go on to the base class. The handler gets the message itself, so it can
    // write its result into it.
    if (vk::WindowMessage *message = vk::asWindowMessage(Event)) {
        for (const TMessageHandler &handler : CMessageHandlers) {
            if (handler.Msg == message->msg()) {
                vk::guarded([&] { (this->*handler.Handler)(*message); });
                break;
            }
        }
        return true;
    }
    // Maximised, restored or made full screen: the minimum goes or comes back.
    if (Event->type() == QEvent::WindowStateChange)
        FitMinimumSize();
    return QMainWindow::event(Event);
}

bool TForm1::IsMainFormActive() const
{
    // When a probe is set, it replaces the questions to Qt altogether.
    if (FActiveFormProbe)
        return FActiveFormProbe();
    // An open dialog or menu means the user is busy elsewhere in the program, so a notice has to
    // wait.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    const QWidget *active = QApplication::activeWindow();
    // No active window at all: the program is in the background, its main
    // window still the last active one of its own.
    return active == nullptr || active == this;
}

void TForm1::ShowWelcome(vk::WindowMessage &Message)
{
    // A notice must not open over another dialog. The result tells the sender that nothing was
    // shown, and the stored wish to see the notice is left untouched.
    if (!IsMainFormActive()) {
        Message.result = NoticeNotReadyResult;
        return;
    }
    Message.result = 0;
    if (!WelcomeWindowWanted())
        return;
    const bool startPageShown = !fmeWizard1->isHidden();
    // Set up before the dialog, so it runs after the dialog has been destroyed, also when an
    // exception ends the function. The start page gets back the state it had, hidden if it was
    // hidden.
    const auto restore = qScopeGuard([&] { fmeWizard1->setVisible(startPageShown); });
    TfrmFirstRunAbout window(this);
    vk::runModal(window);
    // A cleared box means that the user does not want the window again. The settings are saved
    // right away, because nothing is written at exit.
    if (!window.CheckBox1->isChecked())
        HideWelcomeWindow();
    SaveStoredSettingsIfChanged();
}

void TForm1::ShowDataProtectionNotice(vk::WindowMessage &Message)
{
    if (!IsMainFormActive()) {
        Message.result = NoticeNotReadyResult;
        return;
    }
    Message.result = 0;
    if (!DataProtectionNoticeWanted())
        return;
    const bool startPageShown = !fmeWizard1->isHidden();
    const auto restore = qScopeGuard([&] { fmeWizard1->setVisible(startPageShown); });
    TfrmClientBaseWarning notice(this);
    // The start page is out of sight while the notice is open; the guard above brings it back if
    // it was shown before.
    fmeWizard1->hide();
    vk::runModal(notice);
    if (!notice.CheckBox1->isChecked())
        HideDataProtectionNotice();
    SaveStoredSettingsIfChanged();
}

void TForm1::UpdateReady(vk::WindowMessage &Message)
{
    if (!IsMainFormActive()) {
        Message.result = NoticeNotReadyResult;
        return;
    }
    Message.result = 0;
    // An update that cannot be run, because updates are ticked off or no file is recorded, is
    // still announced, with the other message.
    const QString version = GetUpdatedVersion();
    if (!GetEnabledUpdateFileLocation().isEmpty())
        ShowUpdateDownloaded(version);
    else
        ShowUpdateNotInstallable(version);
}

// ============================================================================
// The document area and the document commands
// ============================================================================

bool TForm1::CreateDocumentHost()
{
    // The result tells whether a host was made now. The Ensure functions take true as proof that
    // no document can be in the way, and false as the need to close one.
    if (FvkVisualDocument)
        return false;
    FvkVisualDocument = new TvkVisualDocument(Panel1);
    // Placed in the same grid cell as the start page, so ShowDocumentHost has to raise it to cover
    // that page.
    static_cast<QGridLayout *>(Panel1->layout())->addWidget(FvkVisualDocument, 0, 0);
    FvkVisualDocument->OnChange = [this] { TabChanged(); };
    return true;
}

void TForm1::DropEmptyDocumentHost()
{
    // The pointer must become null along with the host, since CollectTerms and many commands take
    // a pointer that is set to mean that a host is there. Calling this with no host or with open
    // documents changes nothing.
    if (FvkVisualDocument && !FvkVisualDocument->IsDocumentOpen()) {
        delete FvkVisualDocument;
        FvkVisualDocument = nullptr;
    }
}

void TForm1::ShowDocumentHost()
{
    FvkVisualDocument->show();
    FvkVisualDocument->raise();
}

void TForm1::KeyboardToFrontDocument()
{
    // Skipped when the host is hidden or empty, as there would be no document to take the keys.
    if (FvkVisualDocument && !FvkVisualDocument->isHidden() && FvkVisualDocument->IsDocumentOpen())
        vk::guarded([this] { FvkVisualDocument->FocusFrontDocument(); });
}

// Lists the areas the Tab key walks through, toolbar first. While the host is visible it covers
// the start page, so only one of the two takes part.
QList<QWidget *> TForm1::TabParts() const
{
    QList<QWidget *> parts{ToolBar1};
    if (FvkVisualDocument && FvkVisualDocument->isVisible())
        parts.append(FvkVisualDocument->TabParts());
    else if (fmeWizard1)
        parts.append(fmeWizard1);
    return parts;
}

// Qt calls this for Tab and Shift+Tab. When the window's own order finds no place to go, the
// standard order of Qt takes over.
bool TForm1::focusNextPrevChild(bool Next)
{
    bool moved = false;
    vk::guarded([&] { moved = vk::FocusNextInParts(this, TabParts(), Next); });
    return moved || QMainWindow::focusNextPrevChild(Next);
}

void TForm1::TabChanged()
{
    RefreshWindowState();
}

// After true the host exists and has no request in it, so callers use the pointer without a test.
// False means that the open request was not closed and the command has to stop.
bool TForm1::EnsureRequestSlot()
{
    if (CreateDocumentHost())
        return true;
    if (FvkVisualDocument->IsVKDocumentOpen())
        return FvkVisualDocument->CloseVKDocument();
    return true;
}

// The contract template and the founding document share one place, so both are closed here; an
// open request stays. If the first refuses, the second is not asked and remains open. A close call
// with nothing to close is expected to answer true.
bool TForm1::EnsureTemplateSlot()
{
    if (CreateDocumentHost())
        return true;
    bool result = FvkVisualDocument->CloseLODocument();
    if (result)
        result = FvkVisualDocument->CloseSZMDocument();
    return result;
}

// The same place as for a template, with the closing order turned round: the document of the other
// kind is asked first.
bool TForm1::EnsureFoundingDocumentSlot()
{
    if (CreateDocumentHost())
        return true;
    bool result = FvkVisualDocument->CloseSZMDocument();
    if (result)
        result = FvkVisualDocument->CloseLODocument();
    return result;
}

bool TForm1::LawyerSelected() const
{
    return FLawyerHandling && !FLawyerHandling->XMLNode().isNull();
}

// Collects the lawyer's data for the countersignature. With no lawyer chosen all fields stay
// empty. The date is filled only when a place is given, so a date does not appear without its
// place.
TCounterSigner TForm1::CounterSigner(bool WithTime) const
{
    TCounterSigner signer;
    if (!LawyerSelected())
        return signer;
    signer.LawyerName = FLawyerHandling->LawyerName();
    signer.LawyerLocation = FLawyerHandling->Address();
    signer.CountersignLocation = TrimSpacesAndControls(FLawyerHandling->EdtWLVaros->text());
    signer.LawyerID = FLawyerHandling->KASZ();
    if (!signer.CountersignLocation.isEmpty()) {
        const QDateTime now = QDateTime::currentDateTime();
        signer.CountersignDate = WithTime ? vk::hungarianDateTimeText(now) : vk::hungarianDateText(now.date());
    }
    return signer;
}

// Copies the dialog's list and its current entry into the toolbar; the dialog's list is the
// source, the toolbar's only a picture of it. The signals are blocked during the copying, because
// clearing and adding entries change the index several times.
void TForm1::RefreshLawyerCombo()
{
    if (!FLawyerHandling || !CbLawyers)
        return;
    FLawyerHandling->RefreshCbLawyers();
    const QSignalBlocker quiet(CbLawyers);
    CbLawyers->clear();
    for (int i = 0; i < FLawyerHandling->CbLawyers->count(); ++i)
        CbLawyers->addItem(FLawyerHandling->CbLawyers->itemText(i));
    CbLawyers->setCurrentIndex(FLawyerHandling->CbLawyers->currentIndex());
}

// The dialog may change both the list and the chosen lawyer. The toolbar list is therefore copied
// anew, and the actions refreshed, since several of them depend on a lawyer being selected. The
// other lawyer commands follow the same order.
void TForm1::ActLawyerSelectExecute()
{
    FLawyerHandling->ShowModalInMode(fmApply);
    RefreshLawyerCombo();
    RefreshWindowState();
}

void TForm1::ActLawyerNewExecute()
{
    FLawyerHandling->ShowModalInMode(fmAdd);
    RefreshLawyerCombo();
    RefreshWindowState();
}

void TForm1::ActLawyerEditExecute()
{
    FLawyerHandling->ShowModalInMode(fmEdit);
    RefreshLawyerCombo();
    RefreshWindowState();
}

void TForm1::ActLawyerDeleteExecute()
{
    FLawyerHandling->ShowModalInMode(fmDelete);
    RefreshLawyerCombo();
    RefreshWindowState();
}

void TForm1::ActLawyerLoadExecute()
{
    // Asks for a lawyer when none is chosen, then tests again, because the dialog can be left
    // without a choice. A missing request ends the command quietly.
    if (!LawyerSelected())
        ActLawyerSelectExecute();
    if (!LawyerSelected() || !FvkVisualDocument || !FvkVisualDocument->vkVisualFirmDoc())
        return;
    FvkVisualDocument->vkVisualFirmDoc()->WriteLawyer(FLawyerHandling->Data());
    RefreshWindowState();
}

void TForm1::HookSaveTimer()
{
    // The callback is held by the request window, so it has to be set again for each request that
    // is opened. Without a request nothing happens, which lets the open path call this for any
    // kind of document.
    if (FvkVisualDocument && FvkVisualDocument->vkVisualFirmDoc())
        FvkVisualDocument->vkVisualFirmDoc()->SetOnSaveTimer([this] { SaveTimerTick(); });
}

// Opens an empty request, fills in the lawyer and only then records its state. The host guard is
// declared first and so runs last, removing a host that was made for nothing when the request
// could not be opened.
void TForm1::NewRequest(TDocumentType Type, TFirmTypeID FirmTypeID)
{
    if (!IsDocumentWindowRegistered(dkKérelem))
        return;
    bool created = false;
    bool lawyer = false;
    const auto dropEmpty = qScopeGuard([this] { DropEmptyDocumentHost(); });
    RunSuspended([&] {
        if (!EnsureRequestSlot())
            return;
        FvkVisualDocument->OpenEmptyVKDocument(Type, FirmTypeID);
        ShowDocumentHost();
        created = true;
        // Only noted here, because RunAction does nothing while the actions are suspended; the
        // lawyer's data is written after the block.
        lawyer = LawyerSelected();
    });
    if (lawyer)
        RunAction(ActLawyerLoad);
    // Tested again since the lawyer command has run in between. Storing the XML after it means
    // that the lawyer's data is part of the stored state.
    if (created && FvkVisualDocument && FvkVisualDocument->vkVisualFirmDoc()) {
        FvkVisualDocument->vkVisualFirmDoc()->StoreCurrentXML();
        HookSaveTimer();
    }
}

void TForm1::ÚjBejegyzés(int Tag)
{
    NewRequest(dtRegistration, TFirmTypeID(Tag));
}

void TForm1::ÚjVáltozás(int Tag)
{
    NewRequest(dtChange, TFirmTypeID(Tag));
}

void TForm1::miCégnévfoglalásikérelemClick()
{
    // A name reservation has no company form in the menu, so 0 is passed in place of a code.
    NewRequest(dtReservation, 0);
}

void TForm1::ÚjLétesítőOkirat(int Tag)
{
    if (!IsDocumentWindowRegistered(dkLétesítőOkirat))
        return;
    // Runs on every way out, also when the old document was not closed. The empty host goes first,
    // so that the refresh sees the final state and switches off the actions that need one.
    const auto refresh = qScopeGuard([this] {
        DropEmptyDocumentHost();
        RefreshWindowState();
    });
    RunSuspended([&] {
        if (!EnsureFoundingDocumentSlot())
            return;
        FvkVisualDocument->OpenEmptyLODocument(TLOType(Tag));
        // A document that could not be built leaves no window behind.
        if (!FvkVisualDocument->vkVisualLODoc())
            return;
        ShowDocumentHost();
        FvkVisualDocument->vkVisualLODoc()->StoreCurrentXML();
        // The page is chosen and the page-change handler then called directly, so its work is done
        // at this point and does not depend on a signal from the page control.
        FvkVisualDocument->SetActivePage(FvkVisualDocument->TabSheet3);
        FvkVisualDocument->vkPageControl1Change();
    });
}

void TForm1::ÚjSzerződésminta(int Tag)
{
    if (!IsDocumentWindowRegistered(dkSzerződésminta))
        return;
    const auto refresh = qScopeGuard([this] {
        DropEmptyDocumentHost();
        RefreshWindowState();
    });
    RunSuspended([&] {
        if (!EnsureTemplateSlot())
            return;
        FvkVisualDocument->OpenEmptySZMDocument(TvkSZMType(Tag));
        IvkDocumentWindow *window = FvkVisualDocument->vkVisualSZMDoc();
        // Written before StoreCurrentXML, so the stored state includes the countersigner. A new
        // template gets the date alone; one opened from a file gets date and time.
        if (LawyerSelected())
            window->FillCounterSigner(CounterSigner(false));
        ShowDocumentHost();
        window->StoreCurrentXML();
        FvkVisualDocument->SetActivePage(FvkVisualDocument->TabSheet2);
        FvkVisualDocument->vkPageControl1Change();
        FvkVisualDocument->SZMSetPrintTEAOR(FMenuItems[miTEÁORnyomtatásaszerőzdésmintára]->isChecked());
    });
}

void TForm1::ActFileOpenExecute()
{
    vk::OpenFileRequest request;
    request.title = FActions[ActFileOpen]->statusTip();
    request.filter = S(SXMLFileFilter);
    const QString fileName = vk::getOpenFileName(this, request);
    if (!fileName.isEmpty())
        ActFileOpenAccept(fileName);
}

// False stands for every way of not opening: no window for the kind, an old request that was not
// closed, or a file that failed. The old request is closed before the new file is read, so after a
// damaged file the place is empty and the caller drops the host if nothing else is in it.
bool TForm1::OpenRequestFile(const QString &FileName)
{
    if (!IsDocumentWindowRegistered(dkKérelem)) {
        ShowFileOpenFailed(FileName);
        return false;
    }
    try {
        if (!EnsureRequestSlot())
            return false;
        if (!FvkVisualDocument->OpenKérelem(FileName))
            return false;
        ShowDocumentHost();
        return true;
    } catch (const std::exception &) {
        ShowFileCorrupt();
    }
    return false;
}

// Works like OpenRequestFile in the place shared with the contract template, so an open template
// has to be closed before the file is read.
bool TForm1::OpenFoundingDocumentFile(const QString &FileName)
{
    if (!IsDocumentWindowRegistered(dkLétesítőOkirat)) {
        ShowFileOpenFailed(FileName);
        return false;
    }
    try {
        if (!EnsureFoundingDocumentSlot())
            return false;
        if (!FvkVisualDocument->OpenLO(FileName))
            return false;
        ShowDocumentHost();
        return true;
    } catch (const std::exception &) {
        ShowFileCorrupt();
    }
    return false;
}

bool TForm1::OpenContractTemplateFile(const QString &FileName)
{
    if (!IsDocumentWindowRegistered(dkSzerződésminta)) {
        ShowFileOpenFailed(FileName);
        return false;
    }
    try {
        if (!EnsureTemplateSlot())
            return false;
        if (!FvkVisualDocument->OpenSZM(FileName))
            return false;
        // Done only after the file has opened, and only with a lawyer chosen; otherwise the
        // countersigner data from the file stays untouched.
        if (LawyerSelected())
            FvkVisualDocument->vkVisualSZMDoc()->FillCounterSigner(CounterSigner(true));
        ShowDocumentHost();
        FvkVisualDocument->SZMSetPrintTEAOR(FMenuItems[miTEÁORnyomtatásaszerőzdésmintára]->isChecked());
        return true;
    } catch (const std::exception &) {
        ShowFileCorrupt();
    }
    return false;
}

void TForm1::ActFileOpenAccept(const QString &FileName)
{
    TDocumentInformation info;
    // The kind is found out before anything is closed, so a file that is not recognised leaves the
    // open documents alone.
    GetFileInformation(FileName, info);
    bool opened = false;
    RunSuspended([&] {
        switch (info.DocumentKind) {
        case dkUnknown:
            ShowFileCorrupt();
            break;
        case dkKérelem:
            opened = OpenRequestFile(FileName);
            break;
        case dkSzerződésminta:
            opened = OpenContractTemplateFile(FileName);
            break;
        // Left for after this block, since the import suspends the actions by itself and
        // afterwards runs the lawyer command, which would be refused while suspended.
        case dkKiadmány:
            break;
        case dkLétesítőOkirat:
            opened = OpenFoundingDocumentFile(FileName);
            break;
        }
    });
    if (info.DocumentKind == dkKiadmány) {
        ShowExtractWillBeImported();
        // The import takes its file name from this member, the same way as after the import
        // dialog, so it must be set before the call.
        FImportFileName = FileName;
        opened = ActFileDoImportExecute();
    }
    DropEmptyDocumentHost();
    // Only a file that opened goes to the recent files: a damaged one, or one
    // left unopened by a cancelled save question, does not.
    if (opened && FvkVisualDocument) {
        AddRecentFile(FileName);
        HookSaveTimer();
    }
    RefreshWindowState();
}

void TForm1::MRUFiles1Click(vk::Object *, const QString &FileName)
{
    vk::guarded([&] { ActFileOpenAccept(FileName); });
}

void TForm1::OpenCommandLineFile(vk::WindowMessage &)
{
    if (!FCommandLineFile.isEmpty())
        ActFileOpenAccept(FCommandLineFile);
}

void TForm1::ActFileImportExecute()
{
    vk::OpenFileRequest request;
    request.title = FActions[ActFileImport]->statusTip();
    request.filter = S(SXMLFileFilter);
    request.defaultSuffix = QStringLiteral("xml");
    const QString fileName = vk::getOpenFileName(this, request);
    if (!fileName.isEmpty())
        ActFileImportAccept(fileName);
}

void TForm1::ActFileImportAccept(const QString &FileName)
{
    // The name is stored because an action takes no parameters. RunAction then drops the import if
    // a request is already open, as the enabling rule for it demands.
    FImportFileName = FileName;
    if (QFileInfo::exists(FileName))
        RunAction(ActFileDoImport);
}

bool TForm1::ActFileDoImportExecute()
{
    if (!IsDocumentWindowRegistered(dkKérelem)) {
        ShowFileOpenFailed(FImportFileName);
        return false;
    }
    FStatusPanel0->setText(S(SConvertingDocument));
    bool imported = false;
    bool lawyer = false;
    {
        // The inner block ends before the refresh below, so the status text is gone and an empty
        // host is dropped by the time the actions are worked out.
        const auto clearStatus = qScopeGuard([this] {
            FStatusPanel0->clear();
            DropEmptyDocumentHost();
        });
        if (EnsureRequestSlot()) {
            RunSuspended([&] {
                try {
                    imported = FvkVisualDocument->ImportFile(FImportFileName);
                } catch (const std::exception &) {
                    ShowFileCorrupt();
                }
                if (imported) {
                    ShowDocumentHost();
                    // Remembered for later, because the lawyer command cannot run inside the
                    // suspended part.
                    lawyer = LawyerSelected();
                    HookSaveTimer();
                }
            });
        }
    }
    // Has to stand before the lawyer command: ActLawyerLoad is enabled only with a request and a
    // lawyer present, and RunAction checks the enabled state, which is still the one from before
    // the import.
    RefreshWindowState();
    if (lawyer)
        RunAction(ActLawyerLoad);
    return imported;
}

void TForm1::ActFileSaveExecute()
{
    RefreshWindowState();
    // A save that failed or was cancelled changes nothing in the recent files.
    if (!FvkVisualDocument || !FvkVisualDocument->SaveFile())
        return;
    const TvkVisualDocument &host = *FvkVisualDocument;
    // Only the document in front has been saved, so its page decides which file name is recorded.
    // The reminder is refreshed for a request alone, the one kind that has it.
    QWidget *front = host.ActivePage();
    if (host.vkVisualFirmDoc() && front == host.TabSheet1) {
        AddRecentFile(host.vkVisualFirmDoc()->Filename());
        UpdateSaveReminder();
    } else if (host.vkVisualSZMDoc() && front == host.TabSheet2) {
        AddRecentFile(host.vkVisualSZMDoc()->Filename());
    } else if (host.vkVisualLODoc() && front == host.TabSheet3) {
        AddRecentFile(host.vkVisualLODoc()->Filename());
    }
}

void TForm1::ActFileSaveAsExecute()
{
    UpdateSaveReminder();
    RefreshWindowState();
    if (!FvkVisualDocument || !FvkVisualDocument->SaveFileAs())
        return;
    // The name is read after the save, so the recent files get the newly chosen one.
    const TvkVisualDocument &host = *FvkVisualDocument;
    QWidget *front = host.ActivePage();
    if (host.vkVisualFirmDoc() && front == host.TabSheet1) {
        AddRecentFile(host.vkVisualFirmDoc()->Filename());
        UpdateSaveReminder();
    } else if (host.vkVisualSZMDoc() && front == host.TabSheet2) {
        AddRecentFile(host.vkVisualSZMDoc()->Filename());
    } else if (host.vkVisualLODoc() && front == host.TabSheet3) {
        AddRecentFile(host.vkVisualLODoc()->Filename());
    }
}

void TForm1::ActFileBeforePrintExecute()
{
    RefreshWindowState();
    if (!FvkVisualDocument)
        return;
    // Set again just before printing, so the paper follows the current tick in the menu.
    FvkVisualDocument->SZMSetPrintTEAOR(FMenuItems[miTEÁORnyomtatásaszerőzdésmintára]->isChecked());
    FvkVisualDocument->PrintActiveDocument();
}

void TForm1::ActFilePrintAPEHExecute()
{
    RefreshWindowState();
    if (FvkVisualDocument && FvkVisualDocument->vkVisualFirmDoc())
        FvkVisualDocument->vkVisualFirmDoc()->PrintApeh();
}

void TForm1::ActFileWebPreviewExecute()
{
    if (!FPreviewLauncher || !FvkVisualDocument || !FvkVisualDocument->vkVisualFirmDoc())
        return;
    // The request window may have no document behind it; then there is nothing to show and the
    // command ends without a message.
    TvkDocument *document = FvkVisualDocument->vkVisualFirmDoc()->vkDocument();
    if (!document)
        return;
    // The preview works on a separate clean copy, so exporting does not touch the document being
    // edited. The pointer is handed to the exporter and tested again afterwards together with the
    // result.
    vk::xml::DocumentPtr clean = vk::xml::Document::create();
    if (!Uvk4XMLGenerator::ExportCleanCourtForm(*document, clean, S(SPreviewStylesheetName)) || !clean) {
        ShowErrorMessage(S(SPreviewFailed));
        return;
    }
    FPreviewLauncher->PreviewDocument(*clean, S(SPreviewStylesheetName));
}

void TForm1::ActFileCloseExecute()
{
    if (FvkVisualDocument) {
        RunSuspended([&] {
            // The second test is reached only when the close was accepted. With another document
            // still open the host stays; after the last one it is deleted, and the start page
            // behind it can be seen again.
            if (FvkVisualDocument->CloseActiveDocument() && !FvkVisualDocument->IsDocumentOpen()) {
                delete FvkVisualDocument;
                FvkVisualDocument = nullptr;
            }
        });
    }
    // Stands outside the suspended block, because RefreshWindowState returns at once while the
    // actions are suspended.
    RefreshWindowState();
    FStatusPanel0->clear();
}

void TForm1::SaveTimerTick()
{
    // The request moves its own warning state on by one step at each tick; the banner is then
    // brought in line with it. The request may have been closed meanwhile, hence the test.
    if (FvkVisualDocument && FvkVisualDocument->vkVisualFirmDoc())
        FvkVisualDocument->vkVisualFirmDoc()->StepSaveWarningState();
    UpdateSaveReminder();
}

void TForm1::SaveReminderClick()
{
    // The request is told about the click first, because the banner only shows what the request
    // then answers.
    if (FvkVisualDocument && FvkVisualDocument->vkVisualFirmDoc())
        FvkVisualDocument->vkVisualFirmDoc()->SaveWarningClicked();
    UpdateSaveReminder();
}
