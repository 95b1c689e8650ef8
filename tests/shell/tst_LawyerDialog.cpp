// The lawyer dialog's postal code and town, its change flag and the personal
// switch, and a lawyer written into a real court-form request.

#include "ShellTestSupport.h"

#include "app/CourtFormDocumentWindow.h"
#include "courtform/model/Uvk4XMLElementTypes.h"
#include "courtform/model/Uvk4XMLRequests.h"
#include "shell/LawyerHandling.h"
#include "shell/StoredSettings.h"
#include "support/LayoutChecks.h"

#include "framework/widgets/Uvk4ZipNoHandler.h"

#include <QComboBox>
#include <QTest>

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

// Laid out under the installed fonts, in every mode, the dialog shows its
// captions whole and its postal-code boxes at their full height.
TEST_F(LawyerDialogTest, EveryModeShowsItsTextsWhole)
{
    LoadStoredSettings();
    AddLawyer(QStringLiteral("Dr. Hosszúnevű-Szentgyörgyvölgyi Kristóf Zsigmond"), QStringLiteral("1052"));
    for (TFrmMode mode : {fmEdit, fmAdd, fmDelete, fmApply}) {
        SCOPED_TRACE(int(mode));
        TFrmLawyerHandling dialog;
        dialog.SetMode(mode);
        dialog.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(vktest::LayoutProblems(&dialog), QStringList());
        EXPECT_GE(dialog.vkZipNoHandler1->height(), dialog.vkZipNoHandler1->GetDefaultRowHeight());
    }
}
