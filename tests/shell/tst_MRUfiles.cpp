/*
 * Drives one recent-files list and checks its entries in three places: the order in memory, the
 * numbered keys of an ini section, and the items placed after an anchor separator in a menu. The
 * fixture binds the list to the menu before each test, so adding, loading and option changes can
 * be read off the menu's actions. Tests of loading prepare the ini file first; tests of saving
 * read it back through a separate reader or as raw bytes.
 */
#include "ShellTestSupport.h"

#include "platform/IniFile.h"
#include "shell/MRUfiles.h"
#include "shell/StoredSettings.h"

#include <QAction>
#include <QMenu>

using namespace shelltest;

namespace {

class MRUFilesTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Ini = MRUFilePath(); // creates the configuration folder
        Anchor = Menu.addSeparator(); // the designed separator inside "Újranyitás..."
        List.SetMenuItem(Anchor);
    }

    QStringList Captions() const
    {
        QStringList captions;
        for (QAction *a : Menu.actions())
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return captions;
    }

    static QString F(int i) { return QStringLiteral("/docs/kérelem%1.xml").arg(i); }

    QString Ini;
    QMenu Menu;
    QAction *Anchor = nullptr;
    // Declared after Menu, so it is destroyed first, while the menu and the anchor it was given
    // still exist.
    TMRUFiles List;
};

} // namespace

TEST_F(MRUFilesTest, NineFilesAreKeptAndNoKeyBeyondFile9IsWritten)
{
    for (int i = 1; i <= 10; ++i)
        List.Add(F(i));
    List.SaveToIni(Ini, QStringLiteral("MRU"));

    const vk::IniFile ini(Ini);
    // Ten additions against nine places: File1 holds F(10), File9 holds F(2), and F(1) has dropped
    // out.
    for (int key = 1; key <= 9; ++key)
        EXPECT_EQ(ini.readString(QStringLiteral("MRU"), QStringLiteral("File%1").arg(key)), F(11 - key)) << key;
    EXPECT_EQ(ini.readString(QStringLiteral("MRU"), QStringLiteral("File10"), QStringLiteral("none")), QStringLiteral("none"));
    // F(1) ends in "1.xml", so the name of F(10), ending in "10.xml", cannot match it by accident.
    EXPECT_FALSE(FileBytes(Ini).contains(F(1).toUtf8())) << "the oldest was pushed out";
}

TEST_F(MRUFilesTest, AddingAListedFileMovesItToTheTopWithoutDuplicate)
{
    List.Add(F(1));
    List.Add(F(2));
    List.Add(F(3));
    List.Add(F(1));
    // The list stood at 3, 2, 1 before the last call, which takes 1 from the end and puts it in
    // front.
    EXPECT_EQ(List.Files(), (QStringList{F(1), F(3), F(2)}));
}

TEST_F(MRUFilesTest, NamesThatDifferOnlyInLetterCaseAreDifferentFiles)
{
    List.Add(QStringLiteral("/docs/A.xml"));
    List.Add(QStringLiteral("/docs/a.xml"));
    EXPECT_EQ(List.Files(), (QStringList{QStringLiteral("/docs/a.xml"), QStringLiteral("/docs/A.xml")}));
}

TEST_F(MRUFilesTest, LoadingStopsAtTheFirstEmptyKey)
{
    struct Case { const char *name; QByteArray ini; QStringList want; };
    const Case cases[] = {
        {"gap after the first", "[MRU]\nFile1=/a.xml\nFile2=\nFile3=/c.xml\n", {QStringLiteral("/a.xml")}},
        {"keys in any letter case, other sections kept apart",
         "[Other]\nFile1=/x.xml\n[mru]\nfile1=/a.xml\nFILE2=/b.xml\n", {QStringLiteral("/a.xml"), QStringLiteral("/b.xml")}},
        {"duplicates dropped", "[MRU]\nFile1=/a.xml\nFile2=/a.xml\nFile3=/b.xml\n", {QStringLiteral("/a.xml"), QStringLiteral("/b.xml")}},
        {"missing file", QByteArray(), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(Ini);
        // A null array stands for no file at all, which is why the previous case's file is removed
        // first.
        if (!c.ini.isNull())
            WriteFile(Ini, c.ini);
        // This entry must vanish in each case, the missing file included: loading replaces the
        // list instead of adding to it.
        List.Add(QStringLiteral("/stale.xml"));
        List.LoadFromIni(Ini, QStringLiteral("MRU"));
        EXPECT_EQ(List.Files(), c.want);
    }
}

TEST_F(MRUFilesTest, SavingReplacesTheSectionAndKeepsTheRestOfTheFile)
{
    WriteFile(Ini, "; settings of the list\n[MRU]\nFile1=/1.xml\nFile2=/2.xml\nFile3=/3.xml\n[Other]\nKey=value\n");
    List.Add(QStringLiteral("/new.xml"));
    List.SaveToIni(Ini, QStringLiteral("MRU"));
    const vk::IniFile ini(Ini);
    EXPECT_EQ(ini.readString(QStringLiteral("MRU"), QStringLiteral("File1")), QStringLiteral("/new.xml"));
    // The list was not loaded here, so it saves one entry, and the old File2 must not survive
    // behind it.
    EXPECT_EQ(ini.readString(QStringLiteral("MRU"), QStringLiteral("File2")), QString());
    EXPECT_EQ(ini.readString(QStringLiteral("Other"), QStringLiteral("Key")), QStringLiteral("value"));
    EXPECT_TRUE(FileBytes(Ini).startsWith("; settings of the list\n"));
}

TEST_F(MRUFilesTest, MenuShowsTheEntriesNumberedMostRecentFirstAfterASeparator)
{
    EXPECT_EQ(Captions(), QStringList{QStringLiteral("-")}) << "an empty list adds nothing to the anchor";
    List.Add(QStringLiteral("/docs/a.xml"));
    List.Add(QStringLiteral("/docs/Kft & Bt.xml"));
    // The first separator is the anchor, the second arrives with the entries. A literal ampersand
    // is doubled in the caption, because a single one marks the accelerator, as in "&1"; the
    // status tip keeps the plain name.
    EXPECT_EQ(Captions(), (QStringList{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("&1 /docs/Kft && Bt.xml"),
                                       QStringLiteral("&2 /docs/a.xml")}));
    EXPECT_EQ(Menu.actions().at(2)->statusTip(), QStringLiteral("/docs/Kft & Bt.xml megnyitása"));

    List.SetFullPath(false);
    EXPECT_EQ(Menu.actions().at(3)->text(), QStringLiteral("&2 a.xml"));
    List.SetNumbered(false);
    EXPECT_EQ(Menu.actions().at(3)->text(), QStringLiteral("a.xml"));
}

TEST_F(MRUFilesTest, ItemsFollowTheAnchorAndLeaveTheOtherItemsOfTheMenuAlone)
{
    QAction *after = Menu.addAction(QStringLiteral("after"));
    for (int i = 1; i <= 3; ++i)
        List.Add(F(i));
    List.LoadFromIni(Ini, QStringLiteral("MRU")); // rebuilt from an empty file: items go, "after" stays
    EXPECT_EQ(Captions(), (QStringList{QStringLiteral("-"), QStringLiteral("after")}));
    List.Add(F(4));
    EXPECT_EQ(Captions(), (QStringList{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("&1 ") + F(4), QStringLiteral("after")}));
    EXPECT_EQ(Menu.actions().last(), after);
}

TEST_F(MRUFilesTest, ClickingAnItemReportsItsFile)
{
    struct Receiver : vk::Object
    {
        QString chosen;
        void Clicked(vk::Object *, const QString &file) { chosen = file; }
    } receiver;
    List.OnClick = TMRUClickEvent(&receiver, &Receiver::Clicked);
    List.Add(F(1));
    List.Add(F(2));
    // Positions 0 and 1 are separators, 2 is F(2) and 3 is the older F(1).
    Menu.actions().at(3)->trigger(); // "&2 ..."
    EXPECT_EQ(receiver.chosen, F(1));
}
