/*
 * Builds the real main window and checks what the user gets from it: which commands are enabled,
 * the menus and their captions, stored switches, the start page, the manual, and what is kept on
 * disk between two starts. Requests to open something on the desktop go to a recorder and dialogs
 * are answered by a script, so the tests run unattended. Files and settings that start-up must
 * find are written before the window is constructed. The helpers turn the manual's HTML and one
 * warning text into lists of menu captions, then walk the live menus to see whether each list
 * leads to an item.
 */
#include "ShellTestSupport.h"

#include "courtform/editor/ClientBase.h"

#include "framework/model/UValueChecks.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/VerString.h"
#include "framework/widgets/Uvk4Flasher.h"
#include "shell/MorvellAbout.h"
#include "shell/ProgramSettings.h"
#include "shell/StoredSettings.h"
#include "shell/UMainWindow.h"
#include "shell/UUserManual.h"
#include "shell/UWizard.h"
#include "shell/ClickableLabel.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>

#include <libxml/HTMLparser.h>
#include <libxml/xpath.h>

#include <algorithm>
#include <memory>

using namespace shelltest;

namespace {

// Both members live as long as the test, so they are in place before a test constructs its window
// and still there when that window is destroyed.
class MainWindowTest : public ShellTest
{
protected:
    ShellOpenRecorder Opened;
    // Windows shown at start-up close at once; no test waits for a user.
    ModalScript Modal{[](QDialog &) { return 0; }};
};

// Builds a set of terms from pointers to members: the listed ones become true, the others keep
// their default. Terms({}) is therefore the default state.
TWindowTerms Terms(std::initializer_list<bool TWindowTerms::*> on)
{
    TWindowTerms t;
    for (auto member : on)
        t.*member = true;
    return t;
}

// Reads the value from the settings file rather than from the document in memory, so a match
// proves that the value was stored. An unreadable file gives a text that equals no switch value,
// and the comparison fails with a telling message.
QString SettingsKey(const QString &settingsPath, const char16_t *key)
{
    const auto doc = ReadSettingsFile(settingsPath);
    return doc ? doc->documentElement().findChild(QString::fromUtf16(SProgramSettings))
                     .findChild(QString::fromUtf16(key)).peekText()
               : QStringLiteral("<unreadable>");
}

// The spaces belong to the separator, so the steps come out of a split without blanks around them.
const QString MenuStep = QStringLiteral(" › ");

struct TMenuPath
{
    QStringList Steps;
    bool FromTheBar; // false: from the menu bar or from any menu below it
};

// The menu paths the manual names: every bold "A › B › C", which starts at the
// menu bar; every entry of a table headed "Menüpont", which names the items of
// the menu its chapter is about; and every bold item of the list under
// "Fájl › Új", an item of that submenu. A last step "X, Y" names two items of
// one menu.
QList<TMenuPath> ManualMenuPaths(const QByteArray &html)
{
    QList<TMenuPath> paths;
    // The HTML parser accepts markup that is not well-formed XML; the options silence its messages
    // and forbid network access. The smart pointer frees the tree on each way out of the function.
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        htmlReadMemory(html.constData(), int(html.size()), nullptr, "UTF-8",
                       HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET),
        &xmlFreeDoc);
    // An empty list is no silent success: the test that uses it first demands a path it knows to
    // be in the manual.
    if (!doc)
        return paths;
    // Declared after the document it refers to, so it is freed before it.
    const std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(xmlXPathNewContext(doc.get()),
                                                                                   &xmlXPathFreeContext);
    struct TQuery
    {
        const char *XPath;
        QStringList Above; // the steps the found text stands under
    };
    // The first query yields complete paths or bare item names and adds nothing in front. The
    // second finds names such as "Szerződésminta" alone in a list, so "Fájl" and "Új" are put
    // before them. Header cells are th elements, so taking td[1] leaves the heading "Menüpont"
    // out.
    const TQuery queries[] = {
        {"//b[contains(., '›')] | //table[tr[1]/th[1] = 'Menüpont']/tr/td[1]", {}},
        {"//p[b = 'Fájl › Új']/following-sibling::ul[1]/li/b", {QStringLiteral("Fájl"), QStringLiteral("Új")}},
    };
    for (const TQuery &query : queries) {
        const std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> found(
            xmlXPathEvalExpression(reinterpret_cast<const xmlChar *>(query.XPath), context.get()), &xmlXPathFreeObject);
        // A failed evaluation gives a null object, and a query that matches nothing may leave the
        // node set null; neither may be dereferenced.
        if (!found || !found->nodesetval)
            continue;
        for (int i = 0; i < found->nodesetval->nodeNr; ++i) {
            // The content is a copy allocated by libxml2, which must be released with xmlFree once
            // the QString has been made. Simplifying it turns line breaks inside the element into
            // single spaces; otherwise a path wrapped in the HTML source would not split at the
            // separator.
            xmlChar *content = xmlNodeGetContent(found->nodesetval->nodeTab[i]);
            const QString text = QString::fromUtf8(reinterpret_cast<const char *>(content)).simplified();
            xmlFree(content);
            // The element decides how strictly the path is checked later: a b element must lead
            // from the menu bar, a table cell may start in any menu.
            const bool bold = xmlStrcmp(found->nodesetval->nodeTab[i]->name, BAD_CAST "b") == 0;
            // Splitting gives at least one step, so taking the last is valid. With "A › B › X, Y"
            // the steps left are A and B, the last items X and Y, and the results are A › B › X
            // and A › B › Y.
            QStringList steps = query.Above + text.split(MenuStep);
            const QStringList lastItems = steps.takeLast().split(QStringLiteral(", "));
            for (const QString &item : lastItems)
                paths << TMenuPath{steps + QStringList{item}, bold};
        }
    }
    return paths;
}

// The menu path a message names ("Exportálás -> PDF szerződésminta
// előállítása funkciót!"), from the menu bar; empty when it names none.
QStringList MessageMenuPath(const QString &text)
{
    // Cuts the closing word of the sentence, with or without its exclamation mark and surrounding
    // blanks, so that the last step is the bare item caption.
    static const QRegularExpression tail(QStringLiteral(" *funkciót!? *$"));
    // The first line with an arrow wins. The example above gives the two steps "Exportálás" and
    // "PDF szerződésminta előállítása".
    for (QString line : text.split(QStringLiteral("\r\n"))) {
        if (!line.contains(QStringLiteral(" -> ")))
            continue;
        line.remove(tail);
        return line.trimmed().split(QStringLiteral(" -> "));
    }
    return {};
}

// A caption as the user reads it: without its accelerator marks.
QString Readable(const QString &caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the mark and takes the character after it unseen, so "Ü&gyfelek" reads "Ügyfelek"
        // and "&&" reads as one "&". A mark at the very end has nothing to escape and is kept.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

// Whether the path leads, step by step, through the menus from the menu bar or
// from one of its menus (the table of exports names the items of "Exportálás").
bool MenusHold(const QList<QAction *> &entries, const QStringList &path)
{
    for (QAction *entry : entries) {
        if (entry->isSeparator())
            continue;
        // The whole caption must match, dots included: "&Egyéb..." answers to "Egyéb..." and not
        // to "Egyéb". The path must not be empty, since its first step is read here.
        if (Readable(entry->text()) == path.first()) {
            if (path.size() == 1)
                return true;
            // Each level consumes one step. When the submenu does not hold the rest, the search
            // goes on with the next entry, so a second entry with the same caption still gets its
            // chance.
            if (entry->menu() && MenusHold(entry->menu()->actions(), path.mid(1)))
                return true;
        }
    }
    return false;
}

// Tries the path at this level, then with each submenu as a new starting point, at any depth. It
// is the weaker check: a one-step path passes wherever an item of that name stands.
bool MenusHoldAnywhere(const QList<QAction *> &entries, const QStringList &path)
{
    if (MenusHold(entries, path))
        return true;
    for (QAction *entry : entries) {
        if (entry->menu() && MenusHoldAnywhere(entry->menu()->actions(), path))
            return true;
    }
    return false;
}

} // namespace

TEST(EnablingTable, FollowsTheOpenDocumentsAndTheLawyer)
{
    using T = TWindowTerms;
    // A case lists just the actions it is about; the others are not checked in it. The terms go
    // straight into a static function, so no window is needed.
    struct Case { const char *name; TWindowTerms terms; std::vector<std::pair<TActionId, bool>> want; };
    // Several cases show that one term is not enough: with PreviewAvailable set, ActFileWebPreview
    // is still unwanted in the case without P and wanted in the one with it. ActOnlineNew needs L,
    // yet is unwanted again in the case that has H as well.
    const Case cases[] = {
        {"nothing open", Terms({}),
         {{ActFileOpen, true}, {miÚjranyitás, true}, {ActFileSave, false}, {ActFileClose, false},
          {ActFileNewCégbejegyzés, true}, {ActFileNewSzerződésminta, true}, {ActOnlineNew, false},
          {ActOnlineDownload, false}, {ActFileExit, true}, {ActClientsSave, true}, {ActLawyerNew, true}}},
        {"lawyer selected, nothing open", Terms({&T::L}),
         {{ActOnlineNew, true}, {ActOnlineDownload, true}, {ActOnlineSaveAs, true}, {ActLawyerLoad, false}}},
        {"request and founding document open", Terms({&T::H, &T::R, &T::T, &T::F, &T::FKft, &T::FKnown, &T::P, &T::Reg, &T::L}),
         {{ActFileOpen, false}, {miÚjranyitás, false}, {ActFileImport, false}, {ActFileNewCégbejegyzés, false},
          {ActFileNewSzerződésminta, false}, {ActLawyerLoad, true}, {ActOnlineNew, false}, {ActFilePrintAPEH, true},
          {ActExportGenerateGt23, true}}},
        {"only a limited company's founding document", Terms({&T::H, &T::T, &T::F, &T::FKft, &T::FKnown}),
         {{ActExportDepositPayment, true}, {ActExportMembersList, true}, {ActExportApportPayment, true},
          {ActExportFoundingDecision, true}, {ActExportAuthorization, true}, {ActFileNewCégbejegyzés, true},
          {ActFileNewVáltozásbejegyzés, true}, {ActFileNewCégnévfoglalás, true}, {ActFileNewSzerződésminta, false},
          {ActExportSZMRtf, true}, {ActExportGeneratePDF, true}, {ActExportGenerateSignatureTemplate, false}}},
        {"founding document of an unknown form", Terms({&T::H, &T::T, &T::F}),
         {{ActExportSZMRtf, false}, {ActExportGeneratePDF, true}, {ActExportDepositPayment, false}}},
        {"partnership contract template", Terms({&T::H, &T::T, &T::C, &T::CBtOrKkt}),
         {{ActExportFoundingDecision, true}, {ActExportAuthorization, true}, {ActExportDepositPayment, false},
          {ActExportGeneratePDF, false}}},
        {"request not in front", Terms({&T::H, &T::R, &T::T, &T::F, &T::Reg, &T::PreviewAvailable}),
         {{ActFilePrintAPEH, false}, {ActFileWebPreview, false}, {ActExportGenerateSignatureTemplate, true}}},
        {"request in front, preview available", Terms({&T::H, &T::R, &T::P, &T::Chg, &T::PreviewAvailable}),
         {{ActFileWebPreview, true}, {ActFilePrintAPEH, false}, {ActExportSupervisor, true}}},
        {"name reservation", Terms({&T::H, &T::R, &T::P}),
         {{ActExportAcceptance, false}, {ActExportPropertyUsage, false}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto &[id, want] : c.want)
            EXPECT_EQ(TForm1::ActionWanted(id, c.terms), want) << "action " << id;
    }
}

// "Ikonok jelentése" pops up a white legend: a border of its own sets it off
// from the white pages below it.
TEST_F(MainWindowTest, TheIconLegendHasABorder)
{
    TForm1 window;
    QWidget *legend = window.findChild<QWidget *>(QStringLiteral("miIconExplanation"));
    ASSERT_NE(legend, nullptr);
    const QImage image = legend->grab().toImage();
    // A null image has no pixels, so the count below would stay 0 and the test would pass without
    // having looked at anything.
    ASSERT_FALSE(image.isNull());
    int open = 0;
    // Each comparison adds 0 or 1, so the sum counts edge pixels with a grey value above 200 of
    // 255. The first loop takes the top and bottom rows, the second the left and right columns;
    // corners count twice, which does not matter when the expected sum is 0.
    for (int x = 0; x < image.width(); ++x)
        open += (qGray(image.pixel(x, 0)) > 200) + (qGray(image.pixel(x, image.height() - 1)) > 200);
    for (int y = 0; y < image.height(); ++y)
        open += (qGray(image.pixel(0, y)) > 200) + (qGray(image.pixel(image.width() - 1, y)) > 200);
    EXPECT_EQ(open, 0) << "pixels of the legend's edge as light as its face";
}

TEST_F(MainWindowTest, CommandsTheProgramDoesNotCarryStayDisabled)
{
    TForm1 window;
    // The terms are set by hand on a window in which this test has opened nothing, so they promise
    // more than the window can carry out.
    TWindowTerms all;
    for (bool TWindowTerms::*m : {&TWindowTerms::H, &TWindowTerms::R, &TWindowTerms::L, &TWindowTerms::P,
                                  &TWindowTerms::Reg, &TWindowTerms::PreviewAvailable})
        all.*m = true;
    window.UpdateActionStates(all);
    // The counter-check: an update that simply disabled everything would satisfy the next loop but
    // not this line.
    EXPECT_TRUE(window.Action(ActFileExit)->isEnabled());
    for (TActionId id : {ActFileSave, ActFileOpen, ActLawyerLoad, ActOnlineNew, ActFileWebPreview, miÚjranyitás,
                         ActExportGenerateGt23, ActExportGenerateSignatureTemplate})
        EXPECT_FALSE(window.Action(id)->isEnabled()) << id;
    // The client and online-download commands need no document window.
    for (TActionId id : {ActClientsNewTSz, ActClientsSave, ActOnlineDownload})
        EXPECT_TRUE(window.Action(id)->isEnabled()) << id;
}

TEST_F(MainWindowTest, MenusCarryTheirCaptionsAndTheCompanyFormsInOrder)
{
    TForm1 window;
    QStringList top;
    for (QAction *a : window.menuBar()->actions())
        top << a->text();
    EXPECT_EQ(top, (QStringList{QStringLiteral("&Fájl"), QStringLiteral("&Jogi képviselő"), QStringLiteral("Ü&gyfelek"),
                                QStringLiteral("E&xportálás"), QStringLiteral("&Online"), QStringLiteral("&Egyéb...")}));

    // Captions are compared with their accelerator marks, so a moved "&" fails as well. The tag is
    // the number by which FirmMenuItem finds an entry in one of the three menus; where there is
    // none it returns null.
    struct Case { TFirmMenu menu; int tag; const char *caption; };
    const Case present[] = {
        {TFirmMenu::Registration, 7, "Korlátolt felelősségű társaság"},
        {TFirmMenu::Change, 1, "Vállalat"},
        {TFirmMenu::Change, 13, "Közhasznú társaság"},
        {TFirmMenu::FoundingDocument, 3, "&Egyszemélyes korlátolt felelősségű társaság"},
        {TFirmMenu::FoundingDocument, 9, "Egy&személyes végrehajtói iroda"},
    };
    for (const Case &c : present) {
        QAction *item = window.FirmMenuItem(c.menu, c.tag);
        ASSERT_TRUE(item) << c.caption;
        EXPECT_EQ(item->text(), QString::fromUtf8(c.caption));
    }
    EXPECT_FALSE(window.FirmMenuItem(TFirmMenu::Registration, 1)) << "no new registration of a Vállalat";
    EXPECT_FALSE(window.FirmMenuItem(TFirmMenu::Change, 12)) << "code 12 has no item";

    // The registration submenu lists its forms by ascending code.
    QMenu *registration = window.FirmMenuItem(TFirmMenu::Registration, 2)->associatedObjects().isEmpty()
                              ? nullptr
                              : qobject_cast<QMenu *>(window.FirmMenuItem(TFirmMenu::Registration, 2)->associatedObjects().first());
    // The submenu was reached through the first object its item with tag 2 is associated with. If
    // that is not a menu the cast gives null, and the test must stop before using it.
    ASSERT_TRUE(registration);
    // Starting at 0 with a strict comparison demands positive codes and rejects equal neighbours;
    // an action without a number reads as 0 and fails too.
    int previous = 0;
    for (QAction *a : registration->actions()) {
        EXPECT_LT(previous, a->data().toInt());
        previous = a->data().toInt();
    }
}

TEST_F(MainWindowTest, CheckItemsShowTheSettingsAndStoreEveryClickAtOnce)
{
    LoadStoredSettings();
    StoreSwitch(QString::fromUtf16(SFlashingKey), true);
    StoreSwitch(QString::fromUtf16(SAutoUpdateKey), false);
    // The settings are closed again so that the window starts from what was stored, not from a
    // document this test left open.
    CloseStoredSettings();

    TForm1 window;
    EXPECT_FALSE(window.MenuItem(miAutomatikusprogramfrissítés)->isChecked());
    EXPECT_TRUE(window.MenuItem(miVilloghibajelzs1)->isChecked());
    // This switch was not stored above, so the line checks its default.
    EXPECT_FALSE(window.MenuItem(miTEÁORnyomtatásaszerőzdésmintára)->isChecked());
    EXPECT_TRUE(TheFlasher()->GetFlashingEnabled());

    // Each item is clicked once, so the value expected afterwards is the opposite of the state
    // checked above: off to on, on to off, off to on.
    struct Case { TMenuItemId item; const char16_t *key; const char16_t *after; };
    const Case cases[] = {
        {miAutomatikusprogramfrissítés, SAutoUpdateKey, SSwitchOn},
        {miVilloghibajelzs1, SFlashingKey, SSwitchOff},
        {miTEÁORnyomtatásaszerőzdésmintára, STeaorPrintKey, SSwitchOn},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.key).toStdString());
        window.MenuItem(c.item)->trigger(); // ticks or unticks itself, then stores
        // Read while the window is still open, so the value cannot have waited for closing.
        EXPECT_EQ(SettingsKey(SettingsPath(), c.key), QString::fromUtf16(c.after));
    }
    // The second case switched flashing off, and the running flasher has to follow the click, not
    // just the stored setting.
    EXPECT_FALSE(TheFlasher()->GetFlashingEnabled());
    EXPECT_EQ(window.GetEnabledUpdateFileLocation(), GetUpdateFileLocation());
}

TEST_F(MainWindowTest, VersionShowsInTheStatusBarAndOnTheStartPage)
{
    TForm1 window;
    EXPECT_EQ(window.StatusVersionPanel()->text(), QStringLiteral("Verzió: ") + GetFileVersion());
    EXPECT_EQ(window.StartPage()->Label1->text(), QStringLiteral("Vendrik ") + GetFileVersion2());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vendrik"));
}

TEST_F(MainWindowTest, AnOldHelpDocumentIsRemovedAtTheNextRefresh)
{
    WriteFile(ConfigDir() + QStringLiteral("Help.doc"), "old manual");
    // Constructing the window is enough; the old document must be gone without the window being
    // shown.
    TForm1 window;
    EXPECT_FALSE(QFileInfo::exists(ConfigDir() + QStringLiteral("Help.doc")));
    // The manual the program carries takes its place, and its item shows.
    EXPECT_TRUE(QFileInfo::exists(ConfigDir() + QStringLiteral("Vendrik.html")));
    // A QAction's visibility is a property of its own, so it can be checked although neither the
    // window nor the menu is on screen.
    EXPECT_TRUE(window.MenuItem(miFelhasználóikézikönyv)->isVisible());
    EXPECT_TRUE(window.MenuItem(N4)->isVisible());
}

TEST_F(MainWindowTest, TheManualIsWrittenWhenMissingAndHandedToTheDesktop)
{
    const QString manual = ConfigDir() + QStringLiteral("Vendrik.html");
    {
        TForm1 window;
        QAction *item = window.MenuItem(miFelhasználóikézikönyv);
        EXPECT_TRUE(item->isVisible());
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        // Comparing the whole list also proves that one click opened one thing.
        EXPECT_EQ(Opened.opened, QStringList{manual});
        window.close();
    }
    const QString html = QString::fromUtf8(FileBytes(manual));
    // The chapter the public-space warning sends the user to, with the approved list in it.
    for (const char16_t *text : {u"<h2 id=\"hasznalat\">1. A Vendrik használata</h2>", u"<div>akna-alsó</div>",
                                 u"<div>állat és növ.kert</div>", u"Jogi képviselők", u"Ügyfelek adatbázisa",
                                 u"Webes előnézet", u"Programfrissítés és beállítások"})
        EXPECT_TRUE(html.contains(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("KOZTERULET-JELLEGEK")));
    // Printing is promised only for what prints: a founding document goes to
    // paper as its RTF deed or its PDF.
    EXPECT_FALSE(html.contains(QStringLiteral("a nyitott dokumentumot nyomtatja ki")));
    EXPECT_TRUE(html.contains(QStringLiteral("A létesítő okirat innen nem nyomtatható")));
    // The warning quotes the title of the chapter whose heading is checked above; renaming either
    // alone breaks the reference.
    EXPECT_TRUE(QString::fromUtf16(SPublicSpaceTypeNotApproved).contains(QStringLiteral("\"A Vendrik használata\"")));

    // A manual already in the folder is the user's: it is left as it is.
    WriteFile(manual, "sajat");
    TForm1 again;
    // Constructing the window and an explicit refresh both had their chance to write the manual;
    // the file must still hold the user's bytes.
    again.UpdateActionStates();
    EXPECT_EQ(FileBytes(manual), QByteArray("sajat"));
    again.close();
}

// With no program to show it, the manual is not opened silently: the user is
// told, in Hungarian, where it is.
// Every menu path of the manual the program writes leads to an item of the
// main window's menus.
TEST_F(MainWindowTest, EveryMenuPathOfTheManualIsInTheMenus)
{
    const std::optional<QByteArray> manual = UserManualBytes();
    ASSERT_TRUE(manual);
    const QList<TMenuPath> paths = ManualMenuPaths(*manual);
    // Without a path known to be there, an unparsed manual would give an empty list and the loop
    // over the paths would check nothing.
    ASSERT_TRUE(std::any_of(paths.begin(), paths.end(), [](const TMenuPath &path) {
        return path.Steps == QStringList{QStringLiteral("Fájl"), QStringLiteral("Megnyitás")};
    })) << "the manual's paths were read";
    // The list of "Fájl › Új" names each item of that submenu.
    for (const char16_t *item : {u"Cégbejegyzési kérelem", u"Változásbejegyzési kérelem", u"Cégnévfoglalási kérelem",
                                 u"Szerződésminta"})
        EXPECT_TRUE(std::any_of(paths.begin(), paths.end(), [item](const TMenuPath &path) {
            // These come from list items, which get "Fájl" and "Új" from their query and count as
            // paths from the bar because they are bold.
            return path.FromTheBar
                   && path.Steps == QStringList{QStringLiteral("Fájl"), QStringLiteral("Új"), QString::fromUtf16(item)};
        })) << QString::fromUtf16(item).toStdString();
    TForm1 window;
    const QList<QAction *> bar = window.menuBar()->actions();
    for (const TMenuPath &path : paths) {
        const bool held = path.FromTheBar ? MenusHold(bar, path.Steps) : MenusHoldAnywhere(bar, path.Steps);
        // An expectation rather than an assertion, so one run names all the paths that lead
        // nowhere.
        EXPECT_TRUE(held) << path.Steps.join(MenuStep).toStdString();
    }
    // The warning before a deed sends the user to the PDF item by its path.
    const QStringList warned = MessageMenuPath(QString::fromUtf16(SAskFormatNotForModelContract));
    EXPECT_EQ(warned.size(), 2) << warned.join(MenuStep).toStdString();
    EXPECT_TRUE(MenusHold(bar, warned)) << warned.join(MenuStep).toStdString();
}

TEST_F(MainWindowTest, AManualNoBrowserOpensIsNamedToTheUser)
{
    // The recorder still notes the request but reports failure, as a desktop without a suitable
    // program would.
    Opened.succeed = false;
    TForm1 window;
    // Created after the window, so a message shown during construction would not be counted among
    // the texts below.
    RecordingPresenter recorded;
    window.MenuItem(miFelhasználóikézikönyv)->trigger();
    // The message shows the path with the platform's separators, while the opener receives it with
    // forward slashes; hence the two spellings.
    const QString manual = QDir::toNativeSeparators(ConfigDir() + QStringLiteral("Vendrik.html"));
    EXPECT_EQ(Opened.opened, QStringList{ConfigDir() + QStringLiteral("Vendrik.html")});
    ASSERT_EQ(recorded.texts.size(), 1);
    EXPECT_TRUE(recorded.texts[0].startsWith(QStringLiteral("A felhasználói kézikönyv"))) << recorded.texts[0].toStdString();
    EXPECT_TRUE(recorded.texts[0].contains(manual)) << recorded.texts[0].toStdString();
    // The message must point at a file that is really there, even though it could not be opened.
    EXPECT_TRUE(QFileInfo::exists(manual));
    window.close();
}

TEST_F(MainWindowTest, StartPageRegionsRunTheCommandsTheyName)
{
    // Must exist before the window asks for its host. The line ending in the file must not reach
    // the address expected further down.
    WriteFile(ExeDir() + QStringLiteral(".VK_HOSTNAME"), "127.0.0.1:8443\r\n");
    TForm1 window;
    struct Case { int region; TFirmMenu menu; int tag; };
    // Region 2, for example, must run the registration item with tag 7, whose caption another test
    // gives as "Korlátolt felelősségű társaság".
    const Case items[] = {
        {2, TFirmMenu::Registration, 7}, {3, TFirmMenu::Change, 7}, {4, TFirmMenu::Registration, 4},
        {5, TFirmMenu::Change, 4}, {7, TFirmMenu::FoundingDocument, 2}, {8, TFirmMenu::FoundingDocument, 1},
    };
    for (const Case &c : items) {
        SCOPED_TRACE(c.region);
        // The spy sits on the menu's own action, so a region that did the work by another route
        // would leave the count at 0.
        QSignalSpy spy(window.FirmMenuItem(c.menu, c.tag), &QAction::triggered);
        window.WizardShapeMouseUp(c.region);
        EXPECT_EQ(spy.count(), 1);
    }

    window.WizardShapeMouseUp(9);
    EXPECT_EQ(Opened.opened, QStringList{QStringLiteral("https://127.0.0.1:8443/abacus")});

    // No lawyer selected: the online road is closed and the user is told.
    Messages.expect(QStringLiteral("A letöltéshez kérjük válasszon jogi képviselőt!"));
    QSignalSpy online(window.Action(ActOnlineNew), &QAction::triggered);
    window.WizardShapeMouseUp(1);
    EXPECT_EQ(online.count(), 0);
}

TEST_F(MainWindowTest, RegionPenTurnsSilverUnderTheMouse)
{
    TForm1 window;
    TWizardShape *shape = window.StartPage()->Shapes[0];
    window.StartPage()->ShapeMouseEnter(shape);
    // Qt's light gray is the silver with 192 in each channel.
    EXPECT_EQ(shape->PenColor(), QColor(Qt::lightGray));
    window.StartPage()->ShapeMouseLeave(shape);
    EXPECT_EQ(shape->PenColor(), QColor(Qt::white));
}

TEST_F(MainWindowTest, AboutBoxShowsTheFullVersionAndLinksToTheWebHost)
{
    UseBuiltInHost();
    TForm1 window;
    QString version, moreInfo, bugs;
    // The script runs while the dialog is open, and the dialog is not available to the test
    // afterwards, so the texts are copied out here. Casting to a reference throws if some other
    // dialog appears.
    ModalScript script([&](QDialog &dialog) {
        auto &about = dynamic_cast<TfrmMorvellAbout &>(dialog);
        version = about.Label1->text();
        moreInfo = about.Label3->text();
        about.Label5LinkClick(QStringLiteral("https://vendrik.example/hibabejelentes"));
        about.Label7LinkClick(QStringLiteral("licenc"));
        return 1;
    });
    window.miNévjegyClick();
    EXPECT_EQ(version, QStringLiteral(" v") + GetFileVersion());
    EXPECT_EQ(moreInfo, QStringLiteral("További információ a Vendrikről: <a href=\"https://vendrik.example\">vendrik.example</a>"));
    EXPECT_EQ(Opened.opened, QStringList{QStringLiteral("https://vendrik.example/hibabejelentes")})
        << "no licence file beside the executable: nothing opened for it";
}

TEST_F(MainWindowTest, ClosingReleasesTheSettingsWithoutWritingThem)
{
    TForm1 window;
    window.show();
    ASSERT_TRUE(SettingsDocument());
    // Taken after the window is shown, so whatever start-up itself writes is already in the
    // comparison.
    const QByteArray before = FileBytes(SettingsPath());
    // Changes the document in memory without saving it; closing must drop this text, not write it.
    SettingsElement(QStringLiteral("ÜresÜgyvéd")).setText(QStringLiteral("unsaved"));
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(SettingsDocument());
    EXPECT_EQ(FileBytes(SettingsPath()), before);
}

TEST_F(MainWindowTest, AnUnreadableClientDatabaseIsKeptAsideAtStart)
{
    // The literal macro keeps the zero byte and what follows it; a plain C string would end there,
    // and the comparison of the kept copy would cover less.
    const QByteArray garbage = QByteArrayLiteral("garbage in place of the client database\x00\xff");
    WriteFile(ConfigDir() + QStringLiteral("Cb.dat"), garbage);
    // In place before the window, because the message about the set-aside file comes at start-up.
    RecordingPresenter shown;
    {
        TForm1 window;
        window.show();
        EXPECT_EQ(ClientDatabaseRoot().childCount(), 0);
    }
    // The window is gone and the database closed before the folder is examined, so the files are
    // seen in their final state.
    CloseClientDatabase();
    // The middle of the kept file's name varies, hence the pattern; the actual name is then used
    // to check the content and the message.
    const QStringList kept = QDir(ConfigDir()).entryList({QStringLiteral("Cb.dat.*.hibas")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(FileBytes(ConfigDir() + kept[0]), garbage);
    EXPECT_TRUE(shown.texts.contains(QString::fromUtf16(SClientBaseFileSetAside).arg(ConfigDir() + kept[0])));
    EXPECT_FALSE(Decipher(ConfigDir() + QStringLiteral("Cb.dat")).isEmpty()) << "an empty database took its place";
}

TEST_F(MainWindowTest, ExitActionClosesTheWindow)
{
    TForm1 window;
    window.show();
    window.Action(ActFileExit)->trigger();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, RecentFilesAreKeptInTheIniFileAndListedAtTheNextStart)
{
    {
        TForm1 window;
        for (int i = 1; i <= 10; ++i)
            window.AddRecentFile(QStringLiteral("/docs/%1.xml").arg(i));
    }
    // Read after the first window has been destroyed and before the next is built, so it shows
    // what the first one left behind.
    const QByteArray ini = FileBytes(ConfigDir() + QStringLiteral("VendrikMRU.ini"));
    // Ten files went in and nine places exist: number 10 stands first, number 2 ninth, and number
    // 1 is dropped.
    EXPECT_TRUE(ini.contains("[MRU]\nFile1=/docs/10.xml\n"));
    EXPECT_TRUE(ini.contains("File9=/docs/2.xml\n"));
    EXPECT_FALSE(ini.contains("File10"));

    TForm1 again;
    QMenu *reopen = again.MenuItem(miÚjranyitásItem)->menu();
    ASSERT_TRUE(reopen);
    QStringList captions;
    for (QAction *a : reopen->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // Guards the lines below, which need three captions and a last one.
    ASSERT_GE(captions.size(), 3);
    EXPECT_EQ(captions.mid(0, 3), (QStringList{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("&1 /docs/10.xml")}));
    EXPECT_EQ(captions.last(), QStringLiteral("&9 /docs/2.xml"));
}

TEST_F(MainWindowTest, SuspendedActionListRunsNothingAndRefreshesAfterwards)
{
    TForm1 window;
    window.show();
    window.RunSuspended([&] {
        EXPECT_TRUE(window.ActionsSuspended());
        window.Action(ActFileExit)->trigger();
    });
    // The same trigger closes the window in the exit test, so its still being visible shows that
    // the action was held back.
    EXPECT_TRUE(window.isVisible()) << "no action runs while the list is suspended";
    EXPECT_FALSE(window.ActionsSuspended());

    // The exception must reach the caller unchanged in type, and the suspension must end on that
    // way out too; otherwise the window's commands would stay dead after one failed operation.
    EXPECT_THROW(window.RunSuspended([] { throw Exception(QStringLiteral("x")); }), Exception);
    EXPECT_FALSE(window.ActionsSuspended()) << "the normal state comes back whatever happens";
}
