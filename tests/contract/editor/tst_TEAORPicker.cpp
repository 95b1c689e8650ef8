/*
 * Checks how the activity picker turns activities into lines of code and name, and how a chosen
 * line is split back into the two. The lines come either from a ready list of pairs or from a
 * request's XML, where a second XML tree names activities to leave out. Choosing a line sets the
 * code and the name and enables the OK button, which is disabled until then. The last test places
 * the picker's toolbar over an input.
 */
#include "contract/editor/Uvk4TEAORPicker.h"
#include "framework/widgets/Uvk4EditWithList.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

TEST(TEAORPickerTest, LinesSplitIntoCodeAndName)
{
    TTevékenységiKörList List;
    List.append({u"6201"_s, u"Számítógépes programozás"_s});
    List.append({u"6201"_s, u"Számítógépes programozás"_s});
    List.append({QString(), u"Egyéb"_s});
    TvkTEAORPicker Picker;
    Picker.FillListFromTevékenységiKörList(List);
    // Three entries give two lines: the repeated 6201 pair is merged, and the entry without a code
    // is listed by its name alone.
    EXPECT_EQ(Picker.Lines().size(), 2);
    EXPECT_FALSE(Picker.Button1->isEnabled());
    Picker.Choose(u"6201 Számítógépes programozás"_s);
    EXPECT_EQ(Picker.TEÁOR(), u"6201"_s);
    EXPECT_EQ(Picker.Megnevezés(), u"Számítógépes programozás"_s);
    EXPECT_TRUE(Picker.Button1->isEnabled());
}

TEST(TEAORPickerTest, XMLFillSkipsDeletedAndHeldActivities)
{
    const auto Request = vk::xml::Document::parseString(
        u"<Kérelem><CégbejegyzésiKérelem><ÁltalánosAdatok><CégTevékenységiKöre>"
        u"<Alrovat><TEÁOR25> 6201 </TEÁOR25><TevékenységiKörMegnevezés> Programozás </TevékenységiKörMegnevezés></Alrovat>"
        u"<Alrovat1><TEÁOR25>4711</TEÁOR25><TevékenységiKörMegnevezés>Bolt</TevékenységiKörMegnevezés></Alrovat1>"
        u"<Alrovat Törölve=\"true\"><TEÁOR25>0111</TEÁOR25><TevékenységiKörMegnevezés>Gabona</TevékenységiKörMegnevezés></Alrovat>"
        u"<Alrovat><TevékenységiKörMegnevezés>Kód nélkül</TevékenységiKörMegnevezés></Alrovat>"
        u"</CégTevékenységiKöre></ÁltalánosAdatok></CégbejegyzésiKérelem></Kérelem>"_s);
    const auto Template = vk::xml::Document::parseString(
        u"<SzerződésMinta><ÁltalánosAdatok><CégTevékenységiKöre><Főtevékenység><TEÁOR_08>4711</TEÁOR_08>"
        u"<TevékenységiKörMegnevezés>Bolt</TevékenységiKörMegnevezés></Főtevékenység></CégTevékenységiKöre>"
        u"</ÁltalánosAdatok></SzerződésMinta>"_s);
    ASSERT_TRUE(Request);
    ASSERT_TRUE(Template);
    TvkTEAORPicker Picker;
    Picker.FillListFromXML(Request.document->documentElement(), Template.document->documentElement());
    // Of the four entries, 4711 is left out because the template already has it, and 0111 because
    // it is marked Törölve. The blanks around 6201 and its name are trimmed, and the entry without
    // a code stays.
    EXPECT_EQ(Picker.Lines(), (QStringList{u"6201 Programozás"_s, u"Kód nélkül"_s}));
    Picker.Choose(u"Kód nélkül"_s);
    // This line has a blank in it too, yet its first word must not be taken for a code: the whole
    // line is the name.
    EXPECT_TRUE(Picker.TEÁOR().isEmpty());
    EXPECT_EQ(Picker.Megnevezés(), u"Kód nélkül"_s);
}

namespace {

// Each line in quotes, so that a blank one shows.
std::string Quoted(const QStringList &Lines)
{
    // Without the quotes an empty list and a list of one empty line would both print as nothing,
    // and a wrong blank line would pass unseen.
    std::string Text;
    for (const QString &Line : Lines)
        Text += '"' + Line.toStdString() + "\" ";
    return Text;
}

} // namespace

// An activity entry with neither code nor name (a new request's empty one) is
// no activity to copy: neither filling offers a line for it, and with nothing
// else to offer the list is empty and OK stays disabled. A code without a name
// is still a code.
TEST(TEAORPickerTest, AnEntryWithNeitherCodeNorNameGivesNoLine)
{
    struct TCase
    {
        const char *Name;
        QList<std::pair<QString, QString>> Entries; // code, name
        QStringList Want;
    };
    const TCase Cases[] = {
        {"empty beside real ones", {{QString(), QString()}, {u" 6201 "_s, u" Programozás "_s}, {u" "_s, u"  "_s}},
         {u"6201 Programozás"_s}},
        {"only empty ones", {{QString(), QString()}, {u"  "_s, QString()}}, {}},
        {"nothing at all", {}, {}},
        {"a code without a name", {{u"9999"_s, QString()}}, {u"9999"_s}},
    };
    for (const TCase &C : Cases) {
        SCOPED_TRACE(C.Name);
        TTevékenységiKörList List;
        QString Request = u"<Kérelem><CégbejegyzésiKérelem><ÁltalánosAdatok><CégTevékenységiKöre>"_s;
        for (const auto &[Code, Name] : C.Entries) {
            List.append({Code, Name});
            // The values go into the markup unescaped, so a case's code or name must not contain
            // characters such as < or &.
            Request += u"<Alrovat><TEÁOR25>%1</TEÁOR25>"
                       u"<TevékenységiKörMegnevezés>%2</TevékenységiKörMegnevezés></Alrovat>"_s.arg(Code, Name);
        }
        Request += u"</CégTevékenységiKöre></ÁltalánosAdatok></CégbejegyzésiKérelem></Kérelem>"_s;
        const auto Parsed = vk::xml::Document::parseString(Request);
        ASSERT_TRUE(Parsed);
        TvkTEAORPicker FromList;
        FromList.FillListFromTevékenységiKörList(List);
        TvkTEAORPicker FromXML;
        // The null node stands for having no template, so no activity is left out as already held.
        FromXML.FillListFromXML(Parsed.document->documentElement(), vk::xml::Node());
        for (TvkTEAORPicker *Picker : {&FromList, &FromXML}) {
            SCOPED_TRACE(Picker == &FromList ? "from the list" : "from the XML");
            EXPECT_EQ(Quoted(Picker->Lines()), Quoted(C.Want));
            EXPECT_EQ(Quoted(Picker->vkEditWithList1->GetLines()), Quoted(C.Want));
            EXPECT_FALSE(Picker->Button1->isEnabled());
            // With no line offered there is nothing to choose, and first() below needs a list that
            // is not empty.
            if (C.Want.isEmpty())
                continue;
            Picker->Choose(C.Want.first());
            EXPECT_TRUE(Picker->Button1->isEnabled());
            // Splits the wanted line at its first blank: "6201 Programozás" has it at 4, giving
            // "6201" and "Programozás", while "9999" has none and is all code. This works because
            // each wanted line in the cases starts with a code.
            const qsizetype Blank = C.Want.first().indexOf(u' ');
            const QString Code = Blank < 0 ? C.Want.first() : C.Want.first().left(Blank);
            const QString Name = Blank < 0 ? QString() : C.Want.first().mid(Blank + 1);
            EXPECT_EQ(Picker->TEÁOR().toStdString(), Code.toStdString());
            EXPECT_EQ(Picker->Megnevezés().toStdString(), Name.toStdString());
        }
    }
}

TEST(TEAORPickerTest, ToolbarFloatsAboveItsInput)
{
    QWidget Area;
    Area.resize(600, 400);
    // Declared after Area, its parent, so that Input and Toolbar are destroyed first; otherwise
    // Area would delete these stack objects as its children.
    QWidget Input(&Area);
    Input.setGeometry(100, 200, 300, 21);
    TvkTEAORToolbar Toolbar(&Area);
    Toolbar.SetReferenceControl(&Input);
    Area.show();
    Toolbar.show();
    Toolbar.AlignToReferenceControl();
    // Both are children of Area and share its coordinates: the left edges meet at 100, and the
    // toolbar's bottom rests on the input's top at 200.
    EXPECT_EQ(Toolbar.pos(), QPoint(100, 200 - Toolbar.height()));
    EXPECT_TRUE(Toolbar.isVisible());
}
