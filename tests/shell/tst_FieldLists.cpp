// The lawyer dialog's town list in every mode, driven through the window
// system: Esc, a press outside and a click on a row, each after a press on the
// field. Where the fields are read-only the list may show, but nothing changes.

#include "ShellTestSupport.h"

#include "shell/LawyerHandling.h"
#include "shell/StoredSettings.h"
#include "support/FieldListDriver.h"

#include "framework/model/Uvk4ZipNoLists.h"

#include <QApplication>

using namespace shelltest;
using namespace vktest;

namespace {

using LawyerFieldListsTest = ShellTest;

// A postal code of several settlements.
const QString CZip = QStringLiteral("7838");

// Reads the stored record and not the dialog, so the test can tell a town merely shown on the
// screen from one that was saved.
QString Town(const vk::xml::Node &Record)
{
    return Record.findChild(QStringLiteral("IrodaCíme")).findChild(QStringLiteral("Város")).peekText();
}

} // namespace

// One record and one dialog serve all five modes in turn. No pass saves, so the record must hold
// the first town after each of them, and a town leaking into it in one pass fails that pass's last
// check.
TEST_F(LawyerFieldListsTest, TheTownListChangesTheTownOnlyWhereTheFieldsAreEditable)
{
    const QStringList Towns = TZipNoLists::CitiesOfZipNo(CZip);
    // The row clicked below is number 2, so the list needs at least three towns. Row 0 is the
    // stored one, which makes the click a real change.
    ASSERT_GT(Towns.size(), 2);
    LoadStoredSettings();
    vk::xml::Node Registry = SettingsElement(QString::fromUtf16(SÜgyvédek));
    vk::xml::Node Record = Registry.appendChild(Registry.createChildElement(QString::fromUtf16(SÜgyvéd)));
    Record.childOrCreate(QStringLiteral("Neve")).setText(QStringLiteral("Dr. Kiss"));
    vk::xml::Node Office = Record.childOrCreate(QStringLiteral("IrodaCíme"));
    Office.childOrCreate(QStringLiteral("Irányítószám")).setText(CZip);
    Office.childOrCreate(QStringLiteral("Város")).setText(Towns.at(0));
    Office.childOrCreate(QStringLiteral("Utca")).setText(QStringLiteral("Fő utca"));
    Office.childOrCreate(QStringLiteral("Házszám")).setText(QStringLiteral("1"));
    Record.childOrCreate(QStringLiteral("KamaraiAzonosítóSzám")).setText(QStringLiteral("123"));

    struct Mode
    {
        const char *Name;
        TFrmMode Mode;
        bool Editing; // "Szerkesztés" pressed
        TListOpens Opens;
    };
    const Mode Modes[] = {
        {"Szerkesztés, before editing (read-only)", fmEdit, false, TListOpens::Maybe},
        {"Törlés (read-only)", fmDelete, false, TListOpens::Maybe},
        {"Kiválasztás (read-only)", fmApply, false, TListOpens::Maybe},
        {"Szerkesztés, editing", fmEdit, true, TListOpens::Yes},
        {"Hozzáadás", fmAdd, false, TListOpens::Yes},
    };
    TFrmLawyerHandling Dialog;
    for (const Mode &M : Modes) {
        SCOPED_TRACE(M.Name);
        Dialog.SetMode(M.Mode);
        Dialog.show();
        QApplication::setActiveWindow(&Dialog);
        Settle();
        // In fmEdit the first press of this button only opens the fields for editing; a second one
        // would save and break the checks on the record.
        if (M.Editing)
            Dialog.BtnOKClick();
        // Adding starts from no stored lawyer, so the code is entered here to give the town field
        // the same list as in the other modes.
        if (M.Mode == fmAdd)
            Dialog.vkZipNoHandler1->SpreadValue(CZip);
        ASSERT_EQ(Dialog.EdtWLVaros->GetLines(), Towns);
        // A lawyer being added has no record yet, so the driver gets no node to watch. The older
        // record is still checked after the driver returns.
        const bool Stored = M.Mode != fmAdd;
        TListHost Host;
        Host.Modified = [&] { return Dialog.DataChanged(); };
        Host.Open = [&] { return Dialog.isVisible(); };
        TListCase Case{"Helységnév", [&] { return FieldListOf(Dialog.EdtWLVaros); }, M.Opens, 2, Towns.at(2)};
        if (Stored) {
            Case.Node = [&] { return Town(Record); };
            Case.WantNode = Towns.at(0); // written on saving only
        }
        Case.WantModified = true;
        CheckFieldList(Host, Case);
        EXPECT_EQ(Town(Record), Towns.at(0));
        Dialog.hide();
        Settle();
    }
}
