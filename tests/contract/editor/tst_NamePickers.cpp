/*
 * Checks the name pickers from their ordering function up to the complete dialogs. Names reach a
 * selector through the dictionary behind AllItems, and a search then narrows the rows and sets the
 * status that decides whether OK is enabled. In the complex picker the choice in the mixed
 * selector also drives the person selector and the role, and all three go into the result.
 */
#include "contract/editor/Uvk4NamePickerBase.h"
#include "contract/editor/Uvk4SZM_NamePickerCommon.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(NamePickerTest, RowsAreOrderedByThePositionOfTheSearch)
{
    // "kov" at positions 8, 1 and 6.
    const QStringList Names{u"Abcdefgh Kovács"_s, u"Akovács Béla"_s, u"Nagy B Kovács"_s};
    // The lower-case search finds the capital K of "Kovács", so letter case does not matter.
    EXPECT_EQ(OrderNamesForSearch(Names, u"kov"_s),
              (QStringList{u"Akovács Béla"_s, u"Nagy B Kovács"_s, u"Abcdefgh Kovács"_s}));
    // Equal positions in locale order; names without the text are left out.
    EXPECT_EQ(OrderNamesForSearch({u"Péter"_s, u"Anna"_s, u"Zoltán"_s}, QString()),
              (QStringList{u"Anna"_s, u"Péter"_s, u"Zoltán"_s}));
    EXPECT_EQ(OrderNamesForSearch({u"Péter"_s, u"Anna"_s}, u"nn"_s), QStringList{u"Anna"_s});
}

TEST(NamePickerTest, ANewNameEnablesOKInTheSimpleDialog)
{
    TvkSimpleNamePicker Picker;
    TfmeNameSelector *Selector = Picker.fmeMixedNameSelector;
    // Names added to AllItems show up as rows without any search, but OK stays off while no name
    // is chosen.
    Selector->AllItems().AddPerson(u"Kovács Béla"_s, lpntPrivate);
    Selector->AllItems().AddPerson(u"Nagy Anna"_s, lpntPrivate);
    EXPECT_EQ(Selector->Rows().size(), 2);
    EXPECT_FALSE(Picker.btnOK->isEnabled());
    // Neither name contains "Szabó", so no row is left and the typed text itself becomes the
    // selected name.
    Selector->TypeSearch(u"Szabó"_s);
    EXPECT_TRUE(Selector->Rows().isEmpty());
    EXPECT_EQ(Selector->SearchStatus(), ssNewData);
    EXPECT_EQ(Selector->lblSearch->text(), u"Név:"_s);
    EXPECT_TRUE(Picker.btnOK->isEnabled());
    EXPECT_EQ(Selector->GetSelectedName(), u"Szabó"_s);
    // The exact name of one row selects it.
    Selector->TypeSearch(u"Nagy Anna"_s);
    EXPECT_EQ(Selector->SearchStatus(), ssFoundOnList);
    EXPECT_EQ(Selector->GetSelectedName(), u"Nagy Anna"_s);
    // Several rows, none chosen: still searching.
    Selector->TypeSearch(u"a"_s);
    // Both "Kovács Béla" and "Nagy Anna" contain an "a", so the search does not settle on one of
    // them.
    EXPECT_EQ(Selector->SearchStatus(), ssSearching);
    EXPECT_EQ(Selector->lblSearch->text(), u"Keresés:"_s);
    EXPECT_FALSE(Picker.btnOK->isEnabled());
}

TEST(NamePickerTest, TheLaterEntryOfANameWins)
{
    TLegalPersonDictionary Dictionary;
    int Changes = 0;
    // The counter shows that a whole fill reports one change, not one for each name.
    Dictionary.OnChange = [&] { ++Changes; };
    // "Minta Kft" comes twice, first as a person with blanks around the name, then as a firm. The
    // blanks are ignored, so both are one name and the firm, coming later, decides its type. Of
    // its two representatives the last is recommended.
    vk::xml::ParseResult Parsed = vk::xml::Document::parseString(
        u"<SzerződésMinta><A><Személymutató><Név> Minta Kft </Név></Személymutató></A>"
        u"<B><CégAzonosító><Név>Minta Kft</Név><KépviseletreJogosultak>"
        u"<KépviselőAdatai><Név>Első Ede</Név></KépviselőAdatai><KépviselőAdatai><Név>Utolsó Ubul</Név></KépviselőAdatai>"
        u"</KépviseletreJogosultak></CégAzonosító></B></SzerződésMinta>"_s);
    ASSERT_TRUE(Parsed);
    Dictionary.FillFromDocument(Parsed.document.get(), CPersonsAndFirms);
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Dictionary.GetTypeByName(u"Minta Kft"_s), lpntFirm);
    EXPECT_EQ(Dictionary.GetRecommendedPersonByName(u"Minta Kft"_s), u"Utolsó Ubul"_s);
    EXPECT_EQ(Dictionary.GetTypeByName(u"Első Ede"_s), lpntPrivate);
    // Filling again without firms leaves only the person entry to decide, so the same name is now
    // private. A name found nowhere is lpntUnknown.
    Dictionary.FillFromDocument(Parsed.document.get(), CPersonsOnly);
    EXPECT_EQ(Dictionary.GetTypeByName(u"Minta Kft"_s), lpntPrivate);
    EXPECT_EQ(Dictionary.GetTypeByName(u"Nincs"_s), lpntUnknown);
}

TEST(NamePickerTest, AFirmOffersItsLastRepresentative)
{
    TvkComplexNamePicker Picker;
    EXPECT_FALSE(Picker.PersonPanelEnabled());
    // The firm's entry carries its representative's name as the last argument. The same name is
    // added to the person selector below, where choosing the firm selects it.
    Picker.fmeMixedNameSelector->AllItems().AddPerson(u"Minta Kft"_s, lpntFirm, QString(), u"Utolsó Ubul"_s);
    Picker.fmeMixedNameSelector->AllItems().AddPerson(u"Kis Éva"_s, lpntPrivate);
    Picker.fmePersonNameSelector->AllItems().AddPerson(u"Utolsó Ubul"_s, lpntPrivate);
    Picker.fmePersonNameSelector->AllItems().AddPerson(u"Más Márk"_s, lpntPrivate);
    Picker.fmeMixedNameSelector->TypeSearch(u"Minta Kft"_s);
    EXPECT_TRUE(Picker.PersonPanelEnabled());
    EXPECT_EQ(Picker.fmePersonNameSelector->GetSelectedName(), u"Utolsó Ubul"_s);
    EXPECT_TRUE(Picker.btnOK->isEnabled());
    EXPECT_EQ(Picker.Result(), u"Minta Kft ügyvezető képviseletében Utolsó Ubul"_s);
    // For a firm OK needs a role too: index 0 turns it off.
    Picker.cbxDelegatesRole->setCurrentIndex(0);
    EXPECT_FALSE(Picker.btnOK->isEnabled());
    // A person: the panel goes off and its choice is reset.
    Picker.fmeMixedNameSelector->TypeSearch(u"Kis Éva"_s);
    EXPECT_FALSE(Picker.PersonPanelEnabled());
    // The role is back at 1 after the 0 set above, so nothing chosen for the firm remains, and the
    // result is the person's name alone.
    EXPECT_EQ(Picker.cbxDelegatesRole->currentIndex(), 1);
    EXPECT_TRUE(Picker.btnOK->isEnabled());
    EXPECT_EQ(Picker.Result(), u"Kis Éva"_s);
}
