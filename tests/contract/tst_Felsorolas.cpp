// The repeated-element list: filling from a file, numbering, inserting,
// removing and the mandatory entries.

#include "ContractTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace contracttest;

namespace {

using TActivities = TFelsorolás<TAlrovat_CégTevékenységiKöre>;

// A Kft template whose further activities are Entries (the content of "Felsorolás").
TTemplate WithActivities(const QString &Entries)
{
    // Entries go in unescaped, so they can hold elements and comments; an empty string leaves the
    // list element empty.
    return BindText(QStringLiteral("<SzerződésMinta><ÁltalánosAdatok><CégTípus>Korlátolt felelősségű társaság</CégTípus>"
                                   "<CégTevékenységiKöre><Felsorolás>%1</Felsorolás></CégTevékenységiKöre>"
                                   "</ÁltalánosAdatok></SzerződésMinta>")
                        .arg(Entries));
}

// The handler belongs to T, so T has to outlive the pointer.
TActivities *ActivitiesOf(TTemplate &T)
{
    return T.Root->ÁltalánosAdatok->CégTevékenységiKöre->Felsorolás;
}

// Keeps its own placeholder for the name. CThree is built from it and must stay below it, since
// constants in one file are initialized in order.
const QString CEntry = QStringLiteral("<Alrovat><TevékenységiKörMegnevezés>%1</TevékenységiKörMegnevezés></Alrovat>");
const QString CThree = CEntry.arg(QStringLiteral("a")) + CEntry.arg(QStringLiteral("b")) + CEntry.arg(QStringLiteral("c"));

struct TNumberingCase
{
    const char *name;
    QString entries;
    // May be empty, in which case the list is checked just as it was filled.
    std::function<void(TActivities *)> action;
    QStringList numbers;
};

TEST(ContractFelsorolás, Numbering)
{
    // A comment before the first entry shifts its number to 2, but one behind the third entry
    // leaves the added entry at 4. Continuing inserts directly after the given entry and renumbers
    // the rest; discontinuing drops what follows the given entry, so after the first only 1 is
    // left. The cases with a new first number or a removal call SorszámUpdate themselves.
    const TNumberingCase cases[] = {
        {"empty list gets one entry", QString(), {}, {QStringLiteral("1")}},
        {"three entries", CThree, {}, {"1", "2", "3"}},
        {"a comment before the first entry counts", QStringLiteral("<!--megjegyzés-->") + CEntry.arg("a"), {},
         {QStringLiteral("2")}},
        {"first number 4", CThree, [](TActivities *l) { l->SetSorszámKezdete(4); l->SorszámUpdate(); }, {"4", "5", "6"}},
        {"continue the last entry", CThree, [](TActivities *l) { l->ContinueAlrovat(l->GetAlrovat(2)); },
         {"1", "2", "3", "4"}},
        {"continue the first of three", CThree, [](TActivities *l) { l->ContinueAlrovat(l->GetAlrovat(0)); },
         {"1", "2", "3", "4"}},
        {"remove the middle and renumber", CThree,
         [](TActivities *l) { l->RemoveAlrovat(l->GetAlrovat(1)); l->SorszámUpdate(); }, {"1", "2"}},
        {"discontinue after the first", CThree, [](TActivities *l) { l->Discontinue(l->GetAlrovat(0)); },
         {QStringLiteral("1")}},
        {"discontinue after the last", CThree, [](TActivities *l) { l->Discontinue(l->GetAlrovat(2)); },
         {"1", "2", "3"}},
        {"add at the end behind a comment", CThree + QStringLiteral("<!--x-->"),
         [](TActivities *l) { l->AddAlrovat(l->AlrovatCount()); }, {"1", "2", "3", "4"}},
    };
    for (const TNumberingCase &c : cases) {
        SCOPED_TRACE(c.name);
        TTemplate t = WithActivities(c.entries);
        ASSERT_TRUE(t.Root) << t.Error.toStdString();
        TActivities *list = ActivitiesOf(t);
        if (c.action)
            c.action(list);
        EXPECT_EQ(Numbers(list), c.numbers);
        // Entry handlers and entry elements stay in the same order.
        const QList<vk::xml::Node> elements = [&] {
            QList<vk::xml::Node> nodes;
            for (vk::xml::Node n = list->GetXMLNode().firstChild(); !n.isNull(); n = n.nextSibling())
                if (n.isElement())
                    nodes << n;
            return nodes;
        }();
        // Fatal, because the loop below reads both lists by the same index.
        ASSERT_EQ(elements.size(), list->AlrovatCount());
        for (int i = 0; i < list->AlrovatCount(); ++i)
            EXPECT_EQ(list->GetAlrovat(i)->GetXMLNode(), elements.at(i));
        // The list's own numbering never collides.
        list->GetState();
        for (TAlrovat *entry : list->Alrovatok())
            EXPECT_FALSE(entry->GetDuplikált());
    }
}

TEST(ContractFelsorolás, ContinuedEntriesKeepTheirTexts)
{
    TTemplate t = WithActivities(CThree);
    TActivities *list = ActivitiesOf(t);
    // The new entry goes in at index 1 with an empty name, and b and c move back by one with their
    // texts: a, empty, b, c.
    TAlrovat_CégTevékenységiKöre *added = list->ContinueAlrovat(list->GetAlrovat(0));
    EXPECT_EQ(list->GetAlrovat(1), added);
    QStringList names;
    for (int i = 0; i < list->AlrovatCount(); ++i)
        names << list->GetAlrovat(i)->TevékenységiKörMegnevezés->GetXMLNode().peekText();
    EXPECT_EQ(names, (QStringList{"a", "", "b", "c"}));
}

TEST(ContractFelsorolás, LoadedEntriesButTheLastAreMandatory)
{
    TTemplate t = WithActivities(CThree);
    TActivities *list = ActivitiesOf(t);
    // Of three loaded entries, those at 0 and 1 are mandatory and the one at 2 is optional.
    EXPECT_TRUE(list->GetAlrovat(0)->GetMandatory());
    EXPECT_TRUE(list->GetAlrovat(1)->GetMandatory());
    EXPECT_FALSE(list->GetAlrovat(2)->GetMandatory());
    list->GetAlrovat(1)->TevékenységiKörMegnevezés->SetXMLNodeText(QString());
    list->GetAlrovat(2)->TevékenységiKörMegnevezés->SetXMLNodeText(QString());
    // The same empty name gives two results: an error in a mandatory entry, and irrelevant in the
    // optional last one.
    EXPECT_EQ(list->GetAlrovat(1)->GetState(), vksError);
    EXPECT_EQ(list->GetAlrovat(1)->GetStateString(), QStringLiteral("A rovat kitöltése kötelező."));
    EXPECT_EQ(list->GetAlrovat(2)->GetState(), vksIrrelevant);
}

TEST(ContractFelsorolás, NewListHasOneOptionalEntryThatIsNotSaved)
{
    TTemplate t = WithActivities(QString());
    TActivities *list = ActivitiesOf(t);
    ASSERT_EQ(list->AlrovatCount(), 1);
    EXPECT_FALSE(list->GetAlrovat(0)->GetMandatory());
    // Looks for the list's own element, so an untouched list must not even leave an empty one in
    // the cleaned text.
    EXPECT_FALSE(CleanText(*t.Document).contains(QStringLiteral("Felsorolás")));
}

TEST(ContractFelsorolás, ListIsNeverMadeWithoutItsEntryElement)
{
    TTemplate t = NewTemplate(vkSZMKft);
    int position = 0;
    // Create is given no name for the entry elements here, and the list cannot work without one.
    EXPECT_EQ(modeltest::RaisedMessage([&] {
                  TvkParentedNodeHandler::Create<TFelsorolás<TAlrovat_Név>>(t.Root->ÁltalánosAdatok, QStringLiteral("X"),
                                                                          position);
              }),
              QStringLiteral("Hibás konstruktor (TFelsorolás)"));
    // The failed construction must not leave a half-made element in the document.
    EXPECT_TRUE(At(*t.Document, QStringLiteral("ÁltalánosAdatok/X")).isNull());
}

TEST(ContractFelsorolás, IndexOutsideTheListRaises)
{
    TTemplate t = WithActivities(CThree);
    TActivities *list = ActivitiesOf(t);
    // With three entries the valid indexes are 0 to 2, so 3 is the first one too high. The check
    // only asks that something is raised and leaves the message open.
    EXPECT_NE(modeltest::RaisedMessage([&] { list->GetAlrovat(3); }), QStringLiteral("<no exception>"));
    EXPECT_NE(modeltest::RaisedMessage([&] { list->GetAlrovat(-1); }), QStringLiteral("<no exception>"));
}

TEST(ContractFelsorolás, RepresentativesAreNamedEntries)
{
    TTemplate t = NewTemplate(vkSZMKft);
    TCégAzonosító *cég = t.Root->ÁltalánosAdatok->Könyvvizsgáló->Cégmutató->CégAzonosító;
    EXPECT_EQ(cég->KépviseletreJogosultak->AlrovatNodeName(), QStringLiteral("KépviselőAdatai"));
    // The element made for the entry has to carry the special name as well, not just the list's
    // setting. A new template already has this first entry.
    EXPECT_EQ(cég->KépviseletreJogosultak->GetAlrovat(0)->GetXMLNode().localName(), QStringLiteral("KépviselőAdatai"));
}

} // namespace
