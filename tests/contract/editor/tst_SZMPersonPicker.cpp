/*
 * Loads a one-person contract template into the person picker and checks that choosing the person
 * fills the name and birth place fields and that OK is enabled only by such a choice.
 */
#include "contract/editor/Uvk4SZM_PersonPicker.h"

#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Label.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SZMPersonPickerTest, ATemplatePersonFillsTheShownPersonWithBirthPlace)
{
    const auto Parsed = vk::xml::Document::parseString(
        u"<SzerződésMinta><CégformátólFüggőAdatok><KftTagokAdatai><Alrovat><Személymutató>"
        u"<Név>Minta Márta</Név><AnyjaNeve>Anya Anna</AnyjaNeve><SzületésiHely>Győr</SzületésiHely>"
        u"</Személymutató></Alrovat></KftTagokAdatai></CégformátólFüggőAdatok></SzerződésMinta>"_s);
    ASSERT_TRUE(Parsed);
    TvkSZMPersonPicker Picker;
    EXPECT_EQ(Picker.lblDocument->GetCaption(), u"Szerződésminta személyek:"_s);
    Picker.SetXML(Parsed.document);
    Picker.show();
    QApplication::processEvents();
    EXPECT_TRUE(Picker.vkSzületésiHely->isVisible());
    // Asks about the field and its parents below pnlPerson, so the check holds even while the
    // panel itself is disabled.
    EXPECT_TRUE(Picker.vkSzületésiHely->isEnabledTo(Picker.pnlPerson));
    ASSERT_FALSE(Picker.DocumentEntries().isEmpty());
    EXPECT_FALSE(Picker.btnOK->isEnabled());
    // Text that matches no entry must leave OK disabled, so typing alone cannot confirm a person.
    Picker.vkEditWithList1->SetText(u"nincs ilyen"_s);
    EXPECT_FALSE(Picker.btnOK->isEnabled());
    Picker.ChooseFrom(Picker.vkEditWithList1, Picker.DocumentEntries().first().Text);
    EXPECT_TRUE(Picker.btnOK->isEnabled());
    EXPECT_EQ(Picker.vkNév->GetText(), u"Minta Márta"_s);
    EXPECT_EQ(Picker.vkSzületésiHely->GetText(), u"Győr"_s);
    Picker.hide();
}
