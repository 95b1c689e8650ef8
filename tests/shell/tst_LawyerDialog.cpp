// The lawyer dialog's postal code and town, its change flag and the personal
// switch, and a lawyer written into a real court-form request.

#include "ShellTestSupport.h"

#include "app/CourtFormDocumentWindow.h"
#include "courtform/model/Uvk4XMLElementTypes.h"
#include "courtform/model/Uvk4XMLRequests.h"
#include "shell/LawyerHandling.h"
#include "shell/StoredSettings.h"
#include "support/LayoutChecks.h"
#include "support/WindowInput.h"

#include "framework/widgets/Uvk4ZipNoHandler.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <tuple>

using namespace shelltest;

namespace {

QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

void AddLawyer(const QString &Name, const QString &Zip)
{
    vk::xml::Node registry = SettingsElement(S(SÜgyvédek));
    vk::xml::Node record = registry.appendChild(registry.createChildElement(S(SÜgyvéd)));
    record.childOrCreate(QStringLiteral("Neve")).setText(Name);
    vk::xml::Node office = record.childOrCreate(QStringLiteral("IrodaCíme"));
    office.childOrCreate(QStringLiteral("Irányítószám")).setText(Zip);
    office.childOrCreate(QStringLiteral("Város")).setText(QStringLiteral("Budapest"));
    office.childOrCreate(QStringLiteral("Utca")).setText(QStringLiteral("Fő utca"));
    office.childOrCreate(QStringLiteral("Házszám")).setText(QStringLiteral("1"));
    record.childOrCreate(QStringLiteral("KamaraiAzonosítóSzám")).setText(QStringLiteral("123"));
}

using LawyerDialogTest = ShellTest;

} // namespace

TEST_F(LawyerDialogTest, ATypedPostalCodeOffersItsSettlementsAndFillsASingleOne)
{
    LoadStoredSettings();
    TFrmLawyerHandling dialog;
    dialog.SetMode(fmAdd);
    dialog.CbLawyersChange();
    EXPECT_FALSE(dialog.DataChanged());
    EXPECT_TRUE(dialog.vkZipNoHandler1->isEnabled());

    dialog.vkZipNoHandler1->SpreadValue(QStringLiteral("2000"));
    EXPECT_EQ(dialog.ZipNo(), QStringLiteral("2000"));
    EXPECT_EQ(dialog.EdtWLVaros->text(), QStringLiteral("Szentendre"));
    EXPECT_EQ(dialog.EdtWLVaros->GetLines(), QStringList{QStringLiteral("Szentendre")});
    EXPECT_TRUE(dialog.DataChanged());

    // A code of several settlements offers them all and picks none.
    dialog.EdtWLVaros->setText(QString());
    dialog.vkZipNoHandler1->SpreadValue(QStringLiteral("7838"));
    EXPECT_GT(dialog.EdtWLVaros->GetLines().size(), 1);
    EXPECT_TRUE(dialog.EdtWLVaros->text().isEmpty());

    // Saving a new lawyer stores the code as the boxes hold it.
    dialog.vkZipNoHandler1->SpreadValue(QStringLiteral("1011"));
    EXPECT_EQ(dialog.EdtWLVaros->text(), QStringLiteral("Budapest"));
    dialog.EdtName->setText(QStringLiteral("Dr. Új"));
    dialog.EdtUtca->setText(QStringLiteral("Fő utca"));
    dialog.EdtHsz->setText(QStringLiteral("2"));
    dialog.EdtKASZ->setText(QStringLiteral("999"));
    dialog.done(QDialog::Accepted);
    const vk::xml::Node record = SettingsElement(S(SÜgyvédek)).findChild(S(SÜgyvéd));
    ASSERT_FALSE(record.isNull());
    EXPECT_EQ(record.findChild(QStringLiteral("IrodaCíme")).findChild(QStringLiteral("Irányítószám")).peekText(),
              QStringLiteral("1011"));
    EXPECT_EQ(record.findChild(QStringLiteral("IrodaCíme")).findChild(QStringLiteral("Város")).peekText(),
              QStringLiteral("Budapest"));
}

TEST_F(LawyerDialogTest, FilledFieldsAreUnchangedUntilTheUserTypes)
{
    LoadStoredSettings();
    AddLawyer(QStringLiteral("Dr. Kiss"), QStringLiteral("1052"));
    TFrmLawyerHandling dialog;
    dialog.RefreshCbLawyers(); // the only lawyer is selected and shown
    EXPECT_EQ(dialog.ZipNo(), QStringLiteral("1052"));
    EXPECT_EQ(dialog.Address(), QStringLiteral("1052 Budapest Fő utca 1"));
    EXPECT_EQ(dialog.EdtWLVaros->GetLines(), QStringList{QStringLiteral("Budapest")});
    EXPECT_FALSE(dialog.DataChanged());
    EXPECT_FALSE(dialog.vkZipNoHandler1->isEnabled()); // read-only in edit mode until "Szerkesztés"

    dialog.BtnOKClick();
    EXPECT_TRUE(dialog.vkZipNoHandler1->isEnabled());
    EXPECT_FALSE(dialog.EdtEmail->isReadOnly());
    QTest::keyClicks(dialog.EdtEmail, QStringLiteral("a@b.hu"));
    EXPECT_TRUE(dialog.DataChanged());
    dialog.CbLawyersChange(); // filling again forgets the change
    EXPECT_FALSE(dialog.DataChanged());
}

TEST_F(LawyerDialogTest, TheInspectionSwitchBelongsToTheSelectedLawyerOrToNone)
{
    LoadStoredSettings();
    AddLawyer(QStringLiteral("Dr. Egy"), QStringLiteral("1011"));
    AddLawyer(QStringLiteral("Dr. Kettő"), QStringLiteral("1011"));
    SaveStoredSettingsIfChanged();
    TFrmLawyerHandling dialog;
    dialog.RefreshCbLawyers();
    ASSERT_TRUE(dialog.XMLNode().isNull()); // of two, none is selected
    EXPECT_FALSE(dialog.DontShowInspectionWarning());
    const QByteArray before = FileBytes(SettingsPath());
    EXPECT_EQ(FileBytes(SettingsPath()), before); // reading writes nothing

    dialog.SetDontShowInspectionWarning(true);
    EXPECT_TRUE(dialog.DontShowInspectionWarning());
    const vk::xml::DocumentPtr saved = ReadSettingsFile(SettingsPath());
    ASSERT_TRUE(saved);
    const vk::xml::Node empty = saved->documentElement().findChild(S(SÜresÜgyvéd));
    EXPECT_FALSE(empty.findChild(S(SEgyéniBeállítások)).findChild(S(SVizsgálatFigyelmeztetésTiltása)).isNull());

    // A selected lawyer has a switch of its own.
    dialog.ApplyIndex(dialog.CbLawyers->findText(QStringLiteral("Dr. Kettő")));
    ASSERT_FALSE(dialog.XMLNode().isNull());
    EXPECT_FALSE(dialog.DontShowInspectionWarning());
    dialog.SetDontShowInspectionWarning(true);
    dialog.SetDontShowInspectionWarning(true); // once, however often set
    vk::xml::Node settings = dialog.XMLNode().findChild(S(SEgyéniBeállítások));
    int markers = 0;
    for (vk::xml::Node child = settings.firstChild(); !child.isNull(); child = child.nextSibling())
        markers += child.isElementNamed(S(SVizsgálatFigyelmeztetésTiltása));
    EXPECT_EQ(markers, 1);
    dialog.SetDontShowInspectionWarning(false);
    EXPECT_FALSE(dialog.DontShowInspectionWarning());
    EXPECT_TRUE(settings.findChild(S(SVizsgálatFigyelmeztetésTiltása)).isNull());
}

TEST_F(LawyerDialogTest, WritingALawyerIntoARequestLeavesTheOtherAddressPartsAlone)
{
    TCourtFormDocumentWindow window;
    window.NewEmptyRequest(dtRegistration, TFirmTypeID(7));
    Uvk4XMLGenerator::TJogiKépviselőAdatai *block = window.JogiKépviselőAdatai();
    ASSERT_NE(block, nullptr);
    ASSERT_NE(block->TagoltCím, nullptr);
    Uvk4XMLGenerator::TTagoltCím &address = *block->TagoltCím;

    struct Kept { TvkParentedNodeHandler *handler; QString value; };
    const Kept kept[] = {{address.Épület, QStringLiteral("B")},   {address.Lépcsőház, QStringLiteral("2")},
                         {address.Szint, QStringLiteral("3")},    {address.Ajtó, QStringLiteral("4")},
                         {address.Ország, QStringLiteral("HU")},  {address.Kerület, QStringLiteral("V")},
                         {address.Jelleg, QStringLiteral("utca")}};
    for (const Kept &k : kept) {
        ASSERT_NE(k.handler, nullptr);
        ASSERT_FALSE(k.handler->GetXMLNode().isNull());
        k.handler->GetXMLNode().setText(k.value);
    }
    address.Irsz->GetXMLNode().setText(QStringLiteral("9999"));

    TLawyerData lawyer;
    lawyer.Name = QStringLiteral("Dr. Kovács Anna");
    lawyer.Employer = QStringLiteral("Kovács Ügyvédi Iroda");
    lawyer.Zip = QStringLiteral("1052");
    lawyer.Town = QStringLiteral("Budapest");
    lawyer.Street = QStringLiteral("Váci utca");
    lawyer.HouseNo = QStringLiteral("19");
    lawyer.Building = QStringLiteral("never written");
    lawyer.Floor = QStringLiteral("never written");
    lawyer.Door = QStringLiteral("never written");
    lawyer.Email = QStringLiteral("anna@kovacs.hu");
    lawyer.Phone = QStringLiteral("+36 1 234 5678");
    lawyer.KASZ = QStringLiteral("36061234");
    window.WriteLawyer(lawyer);

    auto text = [](TvkParentedNodeHandler *Handler) { return Handler ? Handler->GetXMLNode().peekText() : QString(); };
    EXPECT_EQ(text(block->Név), lawyer.Name);
    EXPECT_EQ(text(block->MunkáltatóNeve), lawyer.Employer);
    EXPECT_EQ(text(address.Irsz), lawyer.Zip);
    EXPECT_EQ(text(address.Hely), lawyer.Town);
    EXPECT_EQ(text(address.Terület), lawyer.Street);
    EXPECT_EQ(text(address.Hsz), lawyer.HouseNo);
    EXPECT_EQ(text(block->E_mail), lawyer.Email);
    EXPECT_EQ(text(block->Telefon), lawyer.Phone);
    EXPECT_EQ(text(block->KamaraiAzonosítóSzám), lawyer.KASZ);
    for (const Kept &k : kept)
        EXPECT_EQ(text(k.handler), k.value);
}

// Laid out under the installed fonts, in every mode and while editing, the
// dialog shows its captions and a long record's values whole, its postal-code
// boxes at their full height, its paste buttons with a picture and its open
// lists' rows whole; made taller, it keeps its rows together with the buttons
// right below them.
TEST_F(LawyerDialogTest, EveryModeShowsItsTextsWhole)
{
    LoadStoredSettings();
    AddLawyer(QStringLiteral("Dr. Hosszúnevű-Szentgyörgyvölgyi Kristóf Zsigmond"), QStringLiteral("1052"));
    vk::xml::Node record = SettingsElement(S(SÜgyvédek)).findChild(S(SÜgyvéd));
    record.childOrCreate(QStringLiteral("MunkáltatóNeve"))
        .setText(QStringLiteral("Szentgyörgyvölgyi és Társai Ügyvédi Iroda Budapest"));
    record.childOrCreate(QStringLiteral("Kapcsolat"))
        .childOrCreate(QStringLiteral("Email"))
        .setText(QStringLiteral("kristof.szentgyorgyvolgyi@szentgyorgyvolgyi-ugyvedek.hu"));
    struct TCase
    {
        const char *Name;
        TFrmMode Mode;
        bool Editing; // "Szerkesztés" pressed
    };
    for (const TCase &c : {TCase{"edit", fmEdit, false}, TCase{"editing", fmEdit, true}, TCase{"add", fmAdd, false},
                           TCase{"delete", fmDelete, false}, TCase{"apply", fmApply, false}}) {
        SCOPED_TRACE(c.Name);
        TFrmLawyerHandling dialog;
        dialog.SetMode(c.Mode);
        dialog.show();
        QCoreApplication::processEvents();
        if (c.Mode == fmAdd)
            dialog.CbLawyers->setCurrentIndex(0), dialog.CbLawyersChange();
        if (c.Editing)
            dialog.BtnOK->click();
        QCoreApplication::processEvents();
        const QString shot = QStringLiteral(VK_SCREENSHOT_DIR "/lawyer-%1.png").arg(QString::fromLatin1(c.Name));
        EXPECT_TRUE(dialog.grab().save(shot));
        const QStringList problems = vktest::LayoutProblems(&dialog) + vktest::ValueFitProblems(&dialog);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
        EXPECT_GE(dialog.vkZipNoHandler1->height(), dialog.vkZipNoHandler1->GetDefaultRowHeight());
        for (QToolButton *paste : {dialog.spbName, dialog.spbNyilvSzam}) {
            EXPECT_EQ(paste->isVisible(), c.Mode == fmAdd);
            EXPECT_FALSE(vktest::IsBlank(paste->icon().pixmap(paste->iconSize()).toImage()))
                << paste->objectName().toStdString();
        }

        // The open lists show their rows whole: the lawyers while one can be
        // chosen, the towns of a postal code while the address is edited.
        if (dialog.CbLawyers->isEnabled()) {
            dialog.CbLawyers->showPopup();
            QCoreApplication::processEvents();
            const QStringList rows = vktest::ListRowProblems(dialog.CbLawyers->view());
            EXPECT_TRUE(rows.isEmpty()) << rows.join(u'\n').toStdString();
            dialog.CbLawyers->hidePopup();
        }
        if (!dialog.EdtWLVaros->isReadOnly()) {
            dialog.vkZipNoHandler1->SpreadValue(QStringLiteral("7838"));
            ASSERT_GT(dialog.EdtWLVaros->GetLines().size(), 1);
            dialog.EdtWLVaros->DropListDown();
            const QStringList rows = vktest::ListRowProblems(dialog.EdtWLVaros->GetDropList());
            EXPECT_TRUE(rows.isEmpty()) << rows.join(u'\n').toStdString();
            dialog.EdtWLVaros->CloseList(-1);
        }

        // Made taller, the rows stay together and no gap opens above the buttons.
        const auto gaps = [&dialog] {
            const int lawyersBottom = dialog.CbLawyers->mapTo(&dialog, QPoint(0, dialog.CbLawyers->height())).y();
            return std::vector<int>{dialog.GbData->geometry().top() - lawyersBottom,
                                    dialog.GbOfficeAddress->geometry().top() - dialog.GbData->geometry().bottom(),
                                    dialog.BtnOK->geometry().top() - dialog.GbOfficeAddress->geometry().bottom()};
        };
        const std::vector<int> before = gaps();
        dialog.resize(dialog.width() + 200, dialog.height() + 300);
        QCoreApplication::processEvents();
        EXPECT_EQ(gaps(), before) << "below the lawyers' list, between the groups, above the buttons";
        EXPECT_LE(dialog.GbData->height(), dialog.GbData->sizeHint().height());
        EXPECT_LE(dialog.GbOfficeAddress->height(), dialog.GbOfficeAddress->sizeHint().height());
        EXPECT_TRUE(dialog.grab().save(shot.chopped(4) + QStringLiteral("-enlarged.png")));
        const QStringList enlarged = vktest::LayoutProblems(&dialog) + vktest::ValueFitProblems(&dialog);
        EXPECT_TRUE(enlarged.isEmpty()) << enlarged.join(u'\n').toStdString();
    }
}

namespace {

// One key press and release, as the keyboard sends it, to whatever has the focus.
void PressKey(int Key, const QString &Text = QString())
{
    QWidget *target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "nothing has the focus";
    QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier, Text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Key, Qt::NoModifier, Text);
    QCoreApplication::sendEvent(target, &release);
}

// Types a text into whatever has the focus, one key at a time (spaces as the
// space bar), so that a button in the way would be pressed by them.
void TypeKeys(const QString &Text)
{
    for (const QChar ch : Text) {
        int key = 0;
        if (ch == u' ')
            key = Qt::Key_Space;
        else if (ch.isDigit())
            key = Qt::Key_0 + ch.digitValue();
        else if (ch.toUpper().unicode() < 0x80)
            key = ch.toUpper().unicode();
        PressKey(key, QString(ch));
    }
}

} // namespace

// A lawyer typed into the add dialog with the keyboard alone, Tab after every
// field and an empty clipboard: every value lands in its own field whole and
// is stored, and no paste button is ever pressed on the way. A known postal
// code fills the town and hands the focus on to the street by itself.
TEST_F(LawyerDialogTest, ALawyerTypedWithTabOnlyLandsFieldByField)
{
    LoadStoredSettings();
    QApplication::clipboard()->clear();
    TFrmLawyerHandling dialog;
    dialog.SetMode(fmAdd);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ASSERT_EQ(QApplication::focusWidget(), dialog.EdtName);

    struct TField
    {
        QWidget *Control;
        QString Typed;
        QWidget *Next = nullptr; // the field the focus goes to by itself; none: Tab
    };
    const TField fields[] = {
        {dialog.EdtName, QStringLiteral("Dr. Szentgyörgyvölgyi-Hosszúmezei Kristóf Zsigmond")},
        {dialog.EdtMunkáltatóNeve, QStringLiteral("Szentgyörgyvölgyi és Társai Ügyvédi Iroda")},
        {dialog.EdtEmail, QStringLiteral("kristof.szentgyorgyvolgyi@szentgyorgyvolgyi-iroda.hu")},
        {dialog.EdtTelefon, QStringLiteral("+36 1 234 5678")},
        {dialog.EdtKASZ, QStringLiteral("36061234")},
        {dialog.vkZipNoHandler1, QStringLiteral("1052"), dialog.EdtUtca},
        {dialog.EdtUtca, QStringLiteral("Váci utca")},
        {dialog.EdtHsz, QStringLiteral("19")},
        {dialog.EdtÉpület, QStringLiteral("B")},
        {dialog.EdtEmelet, QStringLiteral("3")},
        {dialog.EdtAjtó, QStringLiteral("12")},
    };
    for (const TField &field : fields) {
        SCOPED_TRACE(field.Typed.toStdString());
        EXPECT_EQ(QApplication::focusWidget(), field.Control) << "Tab follows the fields";
        TypeKeys(field.Typed);
        // What the reader sees while typing: the whole value, not its end.
        const QStringList cut = vktest::ValueFitProblems(field.Control);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
        if (field.Next)
            EXPECT_EQ(QApplication::focusWidget(), field.Next) << "the known code moves on";
        else
            PressKey(Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), dialog.BtnOK);
    for (const TField &field : fields) {
        const auto *edit = qobject_cast<QLineEdit *>(field.Control);
        EXPECT_EQ(edit ? edit->text() : dialog.ZipNo(), field.Typed);
    }
    const QString town = QStringLiteral("Budapest");
    EXPECT_EQ(dialog.EdtWLVaros->text(), town);
    PressKey(Qt::Key_Space, QStringLiteral(" ")); // "Hozzáadás"
    EXPECT_FALSE(dialog.isVisible());

    const vk::xml::Node record = SettingsElement(S(SÜgyvédek)).findChild(S(SÜgyvéd));
    ASSERT_FALSE(record.isNull());
    auto text = [&](std::initializer_list<const char *> Path) {
        vk::xml::Node node = record;
        for (const char *name : Path)
            node = node.findChild(QString::fromUtf8(name));
        return node.peekText();
    };
    EXPECT_EQ(text({"Neve"}), fields[0].Typed);
    EXPECT_EQ(text({"MunkáltatóNeve"}), fields[1].Typed);
    EXPECT_EQ(text({"Kapcsolat", "Email"}), fields[2].Typed);
    EXPECT_EQ(text({"Kapcsolat", "Telefon"}), fields[3].Typed);
    EXPECT_EQ(text({"KamaraiAzonosítóSzám"}), fields[4].Typed);
    EXPECT_EQ(text({"IrodaCíme", "Irányítószám"}), fields[5].Typed);
    EXPECT_EQ(text({"IrodaCíme", "Város"}), town);
    EXPECT_EQ(text({"IrodaCíme", "Utca"}), fields[6].Typed);
    EXPECT_EQ(text({"IrodaCíme", "Házszám"}), fields[7].Typed);
    EXPECT_EQ(text({"IrodaCíme", "Ajtó"}), fields[10].Typed);
}

// The postal-code boxes, driven through the window system as on the paper: a
// key that only moves leaves a town typed by hand; a complete known code fills
// its only town and hands the focus on to the street, so that what is typed
// next is the street's (the boxes kept the focus, and took no letter of it);
// a code of several towns opens the town's list to choose from, the town
// typed by hand being none of them; an unknown or incomplete code keeps the
// focus in the boxes and the town. A code typed over another
// after a click into its first box is the code typed, not the first known
// code on the way.
TEST_F(LawyerDialogTest, AKnownPostalCodeHandsTheFocusOnAndNothingTypedAfterItIsLost)
{
    LoadStoredSettings();
    struct TCase
    {
        const char *Name;
        QString Code;
        QString Town;     // the town after the code
        bool Street;      // the focus goes on to the street
        bool Choice;      // the town's list opens to choose from
        QString Over = {}; // a code typed first, then the code typed over it from its first box
    };
    const QString own = QStringLiteral("Saját község");
    const TCase cases[] = {
        {"Budapest", QStringLiteral("1052"), QStringLiteral("Budapest"), true, false},
        {"one town", QStringLiteral("2000"), QStringLiteral("Szentendre"), true, false},
        // A town that is none of the code's is not kept.
        {"several towns", QStringLiteral("7838"), QString(), false, true},
        {"unknown code", QStringLiteral("0001"), own, false, false},
        {"three digits", QStringLiteral("105"), own, false, false},
        // Each digit replaces one box: the known 6722 on the way.
        {"retyped from the first box", QStringLiteral("6720"), QStringLiteral("Szeged"), true, false, QStringLiteral("1052")},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TFrmLawyerHandling dialog;
        dialog.SetMode(fmAdd);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        TvkZipNoHandler *zip = dialog.vkZipNoHandler1;
        vktest::WindowClick(dialog.EdtWLVaros, QPoint(10, dialog.EdtWLVaros->height() / 2));
        vktest::WindowType(dialog.EdtWLVaros, own);
        ASSERT_EQ(dialog.EdtWLVaros->text(), own);

        for (const auto &[name, key, modifiers] :
             {std::tuple{"Right", Qt::Key_Right, Qt::NoModifier}, std::tuple{"Left", Qt::Key_Left, Qt::NoModifier},
              std::tuple{"Home", Qt::Key_Home, Qt::NoModifier}, std::tuple{"End", Qt::Key_End, Qt::NoModifier},
              std::tuple{"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
              std::tuple{"Tab", Qt::Key_Tab, Qt::NoModifier}}) {
            SCOPED_TRACE(name);
            vktest::WindowClick(zip, zip->BoxRect(0).center());
            ASSERT_TRUE(zip->hasFocus());
            vktest::WindowKey(zip, key, modifiers);
            EXPECT_EQ(dialog.EdtWLVaros->text(), own);
        }

        if (!c.Over.isEmpty()) {
            vktest::WindowClick(zip, zip->BoxRect(0).center());
            vktest::WindowType(zip, c.Over);
            QApplication::processEvents();
            ASSERT_EQ(dialog.ZipNo(), c.Over);
        }
        vktest::WindowClick(zip, zip->BoxRect(0).center());
        vktest::WindowType(zip, c.Code);
        QApplication::processEvents();
        EXPECT_EQ(dialog.ZipNo(), c.Code);
        EXPECT_EQ(dialog.EdtWLVaros->text(), c.Town);
        EXPECT_EQ(dialog.EdtWLVaros->IsListOpen(), c.Choice);
        if (c.Choice) {
            if (dialog.EdtWLVaros->IsListOpen()) {
                EXPECT_EQ(QApplication::activePopupWidget(), dialog.EdtWLVaros->GetDropList());
                vktest::WindowKey(dialog.EdtWLVaros->GetDropList(), Qt::Key_Escape);
                QApplication::processEvents();
                EXPECT_EQ(QApplication::focusWidget(), dialog.EdtWLVaros);
            }
            continue;
        }
        if (!c.Street) {
            EXPECT_EQ(QApplication::focusWidget(), zip);
            continue;
        }
        EXPECT_EQ(QApplication::focusWidget(), dialog.EdtUtca);
        vktest::WindowType(&dialog, QStringLiteral("Váci utca"));
        EXPECT_EQ(dialog.EdtUtca->text(), QStringLiteral("Váci utca"));
        EXPECT_EQ(dialog.ZipNo(), c.Code) << "no letter lands in the boxes";
        EXPECT_EQ(dialog.Address(), c.Code + u' ' + c.Town + QStringLiteral(" Váci utca"));
    }
}

// A stored lawyer at 1011 Budapest edited: a click into the first box of the
// office's postal code, another code typed, OK. The registry never holds the
// town of a code met on the way: a code of several towns empties the town (OK
// then asks for it and stores nothing), an unknown code keeps Budapest, a code
// of one town has that town. Every listed code on the way filled its town,
// which stayed: "7838 Pellérd" was stored.
TEST_F(LawyerDialogTest, AStoredCodeRetypedKeepsNoTownOfACodeMetOnTheWay)
{
    struct TCase
    {
        const char *Code;
        const char *Town;     // "" for a code of several towns
        QStringList OnTheWay; // the towns of the codes the digits pass
    };
    const TCase cases[] = {
        {"7838", "", {QStringLiteral("Alap"), QStringLiteral("Pellérd")}},
        {"9001", "Budapest", {QStringLiteral("Győr")}},
        {"7821", "Budapest", {QStringLiteral("Alap")}},
        {"3781", "Budapest", {QStringLiteral("Heréd"), QStringLiteral("Szirmabesenyő")}},
        {"2611", "Felsőpetény", {QStringLiteral("Budakalász")}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Code);
        ResetFolders();
        LoadStoredSettings();
        AddLawyer(QStringLiteral("Dr. Kiss"), QStringLiteral("1011"));
        const QString code = QString::fromLatin1(c.Code), town = QString::fromUtf8(c.Town);
        {
            TFrmLawyerHandling dialog;
            dialog.SetMode(fmEdit);
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            ASSERT_EQ(dialog.ZipNo(), QStringLiteral("1011"));
            vktest::WindowClick(dialog.BtnOK, dialog.BtnOK->rect().center()); // "Szerkesztés"
            TvkZipNoHandler *zip = dialog.vkZipNoHandler1;
            ASSERT_TRUE(zip->isEnabled());
            vktest::WindowClick(zip, zip->BoxRect(0).center());
            ASSERT_TRUE(zip->hasFocus());
            vktest::WindowType(zip, code);
            QApplication::processEvents();
            EXPECT_EQ(dialog.ZipNo(), code);
            EXPECT_EQ(dialog.EdtWLVaros->text().toStdString(), town.toStdString());
            if (dialog.EdtWLVaros->IsListOpen()) {
                vktest::WindowKey(dialog.EdtWLVaros->GetDropList(), Qt::Key_Escape);
                QApplication::processEvents();
            }
            if (town.isEmpty())
                Messages.expect(S(SMissingLawyerData));
            vktest::WindowClick(dialog.BtnOK, dialog.BtnOK->rect().center()); // "Mentés"
            EXPECT_EQ(dialog.isVisible(), town.isEmpty());
        }
        const vk::xml::Node office =
            SettingsElement(S(SÜgyvédek)).findChild(S(SÜgyvéd)).findChild(QStringLiteral("IrodaCíme"));
        const QString storedCode = office.findChild(QStringLiteral("Irányítószám")).peekText();
        const QString storedTown = office.findChild(QStringLiteral("Város")).peekText();
        EXPECT_FALSE(c.OnTheWay.contains(storedTown)) << "the registry holds " << storedCode.toStdString() << ' '
                                                     << storedTown.toStdString();
        if (town.isEmpty()) {
            EXPECT_EQ(storedCode.toStdString() + ' ' + storedTown.toStdString(), "1011 Budapest");
        } else {
            EXPECT_EQ(storedCode.toStdString() + ' ' + storedTown.toStdString(),
                      code.toStdString() + ' ' + town.toStdString());
        }
    }
}

// A paste button with nothing on the clipboard leaves its field, and what is
// selected in it, as it was.
TEST_F(LawyerDialogTest, AnEmptyClipboardPastesNothing)
{
    LoadStoredSettings();
    TFrmLawyerHandling dialog;
    dialog.SetMode(fmAdd);
    QApplication::clipboard()->clear();
    for (auto [edit, button] : {std::pair{dialog.EdtName, dialog.spbName}, std::pair{dialog.EdtKASZ, dialog.spbNyilvSzam}}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        edit->setText(QStringLiteral("Dr. Kiss Anna"));
        edit->selectAll();
        button->click();
        EXPECT_EQ(edit->text(), QStringLiteral("Dr. Kiss Anna"));
    }
}

// The town list, driven through the window system. While the record is only
// shown (before "Szerkesztés", deleting, selecting) neither a press nor the
// Down key opens it, so the town shown stays the record's: the one a court
// form would take. While the record is edited, Esc, a press outside the list
// and its arrow close the open list and leave the town and the dialog; a click
// on a row takes that town, which the record gets only when saved.
TEST_F(LawyerDialogTest, TheTownListOffersAChoiceOnlyWhileTheRecordIsEdited)
{
    LoadStoredSettings();
    AddLawyer(QStringLiteral("Dr. Kiss Anna"), QStringLiteral("7838"));
    const vk::xml::Node town = SettingsElement(S(SÜgyvédek))
                                   .findChild(S(SÜgyvéd))
                                   .findChild(QStringLiteral("IrodaCíme"))
                                   .findChild(QStringLiteral("Város"));
    const QString stored = QStringLiteral("Budapest");
    struct TCase
    {
        const char *Name;
        TFrmMode Mode;
        bool Editing; // "Szerkesztés" pressed
    };
    for (const TCase &c : {TCase{"edit", fmEdit, false}, TCase{"delete", fmDelete, false},
                           TCase{"apply", fmApply, false}, TCase{"editing", fmEdit, true}}) {
        SCOPED_TRACE(c.Name);
        TFrmLawyerHandling dialog;
        dialog.SetMode(c.Mode);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        if (c.Editing)
            vktest::WindowClick(dialog.BtnOK, dialog.BtnOK->rect().center());
        TvkEditWithList *edit = dialog.EdtWLVaros;
        ASSERT_EQ(edit->text(), stored);
        ASSERT_GT(edit->GetLines().size(), 2);
        const QPoint arrow = edit->ButtonRect().center();
        // A row of the open list, clicked where the reader sees it.
        const auto clickRow = [&dialog](QListWidget *list, int row) {
            const QPoint at = list->viewport()->mapToGlobal(list->visualItemRect(list->item(row)).center());
            vktest::WindowClick(&dialog, dialog.mapFromGlobal(at));
        };
        const auto expectUnchanged = [&] {
            EXPECT_FALSE(edit->IsListOpen());
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_EQ(edit->text(), stored);
            EXPECT_EQ(town.peekText(), stored);
            EXPECT_FALSE(dialog.DataChanged());
            EXPECT_TRUE(dialog.isVisible());
        };

        if (!c.Editing) {
            EXPECT_FALSE(edit->GetButtonVisible()) << "no arrow where there is no choice";
            const std::pair<const char *, std::function<void()>> openers[] = {
                {"press on the text", [&] { vktest::WindowClick(edit, QPoint(10, edit->height() / 2)); }},
                {"press where the arrow stands", [&] { vktest::WindowClick(edit, arrow); }},
                {"Down key", [&] {
                     edit->setFocus();
                     vktest::WindowKey(edit, Qt::Key_Down);
                 }},
            };
            for (const auto &[name, open] : openers) {
                SCOPED_TRACE(name);
                open();
                QApplication::processEvents();
                // Opened after all, it takes a click on a row for a choice.
                if (edit->IsListOpen())
                    clickRow(edit->GetDropList(), 1);
                QApplication::processEvents();
                expectUnchanged();
            }
            continue;
        }

        EXPECT_TRUE(edit->GetButtonVisible());
        const std::pair<const char *, std::function<void()>> closers[] = {
            {"Esc", [&] { vktest::WindowKey(edit, Qt::Key_Escape); }},
            // The dialog's top right corner: no control there.
            {"press outside", [&] { vktest::WindowClick(&dialog, QPoint(dialog.width() - 3, 3)); }},
            {"press on the arrow", [&] { vktest::WindowClick(edit, arrow); }},
        };
        for (const auto &[name, close] : closers) {
            SCOPED_TRACE(name);
            vktest::WindowClick(edit, arrow);
            ASSERT_TRUE(edit->IsListOpen());
            ASSERT_EQ(QApplication::activePopupWidget(), edit->GetDropList());
            close();
            QApplication::processEvents();
            expectUnchanged();
        }

        vktest::WindowClick(edit, arrow);
        ASSERT_TRUE(edit->IsListOpen());
        QListWidget *list = edit->GetDropList();
        const QString chosen = list->item(1)->text();
        ASSERT_NE(chosen, stored);
        clickRow(list, 1);
        QApplication::processEvents();
        EXPECT_FALSE(edit->IsListOpen());
        EXPECT_EQ(edit->text(), chosen);
        EXPECT_EQ(town.peekText(), stored) << "written only when saved";
        EXPECT_TRUE(dialog.isVisible());
    }
}

// A chamber ID stored longer than the field's limit (the settings upgrade
// copies an old chamber number of any length) is shown whole, kept whole when
// another field is edited and saved, and written whole into a request by
// "Kiválasztás" and "Adatok dokumentumba írása". Pasted over, it gives at most
// the field's limit. The dialog filled the field with the line edit's own
// setter, which cut the ID at 20 characters.
TEST_F(LawyerDialogTest, AStoredChamberIDLongerThanItsFieldStaysWhole)
{
    LoadStoredSettings();
    AddLawyer(QStringLiteral("Dr. Kiss Anna"), QStringLiteral("1052"));
    const QString id = QStringLiteral("KASZ-1234567890-ABCDEFGH");
    vk::xml::Node record = SettingsElement(S(SÜgyvédek)).findChild(S(SÜgyvéd));
    record.childOrCreate(QStringLiteral("KamaraiAzonosítóSzám")).setText(id);
    {
        TFrmLawyerHandling dialog;
        dialog.SetMode(fmEdit);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        ASSERT_EQ(dialog.EdtKASZ->GetMaxLength(), 20);
        EXPECT_EQ(dialog.EdtKASZ->text(), id) << "shown whole";
        vktest::WindowClick(dialog.BtnOK, dialog.BtnOK->rect().center()); // "Szerkesztés"
        ASSERT_EQ(dialog.BtnOK->text(), QStringLiteral("Mentés"));
        vktest::WindowClick(dialog.EdtTelefon, dialog.EdtTelefon->rect().center());
        QTest::keyClick(dialog.windowHandle(), Qt::Key_End);
        vktest::WindowType(dialog.EdtTelefon, QStringLiteral("+36 1 234 5678"));
        vktest::WindowClick(dialog.BtnOK, dialog.BtnOK->rect().center()); // "Mentés"
    }
    EXPECT_EQ(record.findChild(QStringLiteral("KamaraiAzonosítóSzám")).peekText(), id) << "saved whole";
    EXPECT_EQ(record.findChild(QStringLiteral("Kapcsolat")).findChild(QStringLiteral("Telefon")).peekText(),
              QStringLiteral("+36 1 234 5678"));

    TFrmLawyerHandling chosen;
    chosen.RefreshCbLawyers();
    chosen.ApplyIndex(chosen.CbLawyers->findText(QStringLiteral("Dr. Kiss Anna"))); // "Kiválasztás"
    ASSERT_EQ(chosen.Data().KASZ, id);
    TCourtFormDocumentWindow window;
    window.NewEmptyRequest(dtRegistration, TFirmTypeID(7));
    window.WriteLawyer(chosen.Data()); // "Adatok dokumentumba írása"
    ASSERT_NE(window.JogiKépviselőAdatai(), nullptr);
    EXPECT_EQ(window.JogiKépviselőAdatai()->KamaraiAzonosítóSzám->GetXMLNode().peekText(), id) << "written whole";

    // Replaced while the record is edited, by Ctrl+V or the paste button, the
    // ID takes the pasted text up to the field's limit.
    const QString pasted = QStringLiteral("36061234567890123456789");
    for (const bool button : {false, true}) {
        SCOPED_TRACE(button ? "paste button" : "Ctrl+V");
        TFrmLawyerHandling dialog;
        dialog.SetMode(button ? fmAdd : fmEdit);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        if (button)
            dialog.EdtKASZ->SetText(id);
        else
            vktest::WindowClick(dialog.BtnOK, dialog.BtnOK->rect().center()); // "Szerkesztés"
        ASSERT_EQ(dialog.EdtKASZ->text(), id);
        vktest::WindowClick(dialog.EdtKASZ, dialog.EdtKASZ->rect().center());
        QTest::keyClick(dialog.windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(pasted);
        if (button)
            vktest::WindowClick(dialog.spbNyilvSzam, dialog.spbNyilvSzam->rect().center());
        else
            QTest::keyClick(dialog.windowHandle(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(dialog.EdtKASZ->text(), pasted.left(20));
        EXPECT_EQ(dialog.Data().KASZ, pasted.left(20));
    }
}
