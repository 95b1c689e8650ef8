/*
 * Checks how switches, notice marks and the update record are kept in the program's settings. A
 * test plants raw text with SetKey, calls the function under test and looks at the element again.
 * Reading a switch also writes: a missing or unknown value is replaced by the default, which is
 * why the tables carry a readBack column. The storing functions are checked against the file on
 * disk, not the settings in memory.
 */
#include "ShellTestSupport.h"

#include "shell/ProgramSettings.h"
#include "shell/StoredSettings.h"

using namespace shelltest;

namespace {

class ProgramSettingsTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        LoadStoredSettings();
    }
    // Looked up anew on each call, so no test holds on to a node across a change.
    vk::xml::Node Options() { return SettingsElement(QString::fromUtf16(SProgramSettings)); }
    // null: the element is missing
    void SetKey(const char16_t *key, const char16_t *text)
    {
        // The old element is removed first, so each case starts from a fresh one. An empty text
        // leaves an empty element and null leaves none, a difference the notice test depends on.
        vk::xml::Node existing = Options().findChild(QString::fromUtf16(key));
        if (!existing.isNull())
            Options().removeChild(existing);
        if (text)
            Options().childOrCreate(QString::fromUtf16(key)).setText(QString::fromUtf16(text));
    }
    QString KeyText(const char16_t *key) { return Options().findChild(QString::fromUtf16(key)).peekText(); }
};

} // namespace

TEST_F(ProgramSettingsTest, AutomaticUpdateIsOnUnlessExactlyOff)
{
    // The match is exact: "kikapcsolva" differs from the off value only in its first letter, yet
    // it counts as on and is rewritten as "Bekapcsolva".
    struct Case { const char16_t *stored; bool on; const char16_t *readBack; };
    const Case cases[] = {
        {nullptr, true, u"Bekapcsolva"},
        {u"", true, u"Bekapcsolva"},
        {u"Bekapcsolva", true, u"Bekapcsolva"},
        {u"Kikapcsolva", false, u"Kikapcsolva"},
        {u"kikapcsolva", true, u"Bekapcsolva"},
        {u"igen", true, u"Bekapcsolva"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored ? QString::fromUtf16(c.stored).toStdString() : "missing");
        SetKey(SAutoUpdateKey, c.stored);
        EXPECT_EQ(GetAutoUpdateEnabled(), c.on);
        EXPECT_EQ(KeyText(SAutoUpdateKey), QString::fromUtf16(c.readBack));
    }
}

TEST_F(ProgramSettingsTest, OffByDefaultSwitchesAreOnOnlyWhenExactlyOn)
{
    struct Case { const char16_t *stored; bool on; const char16_t *readBack; };
    const Case cases[] = {
        {nullptr, false, u"Kikapcsolva"},
        {u"", false, u"Kikapcsolva"},
        {u"Bekapcsolva", true, u"Bekapcsolva"},
        {u"bekapcsolva", false, u"Kikapcsolva"},
        {u"Kikapcsolva", false, u"Kikapcsolva"},
    };
    // The mirror image of the automatic update rule: here anything but the exact on value means
    // off. Both keys go through all five cases.
    for (const char16_t *key : {SFlashingKey, STeaorPrintKey}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(QString::fromUtf16(key).toStdString() + " / " +
                         (c.stored ? QString::fromUtf16(c.stored).toStdString() : "missing"));
            SetKey(key, c.stored);
            EXPECT_EQ(ReadOffByDefaultSwitch(QString::fromUtf16(key)), c.on);
            EXPECT_EQ(KeyText(key), QString::fromUtf16(c.readBack));
        }
    }
}

TEST_F(ProgramSettingsTest, NoticesAreHiddenByTheMerePresenceOfTheirElement)
{
    struct Case { const char16_t *key; bool (*wanted)(); void (*hide)(); };
    const Case cases[] = {
        {SHideWelcomeKey, WelcomeWindowWanted, HideWelcomeWindow},
        {SHideDataProtectionKey, DataProtectionNoticeWanted, HideDataProtectionNotice},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.key).toStdString());
        // Relies on freshly loaded settings without the element; nothing has been set for this key
        // yet.
        EXPECT_TRUE(c.wanted());
        EXPECT_TRUE(Options().findChild(QString::fromUtf16(c.key)).isNull()) << "asking must not create it";
        c.hide();
        EXPECT_FALSE(c.wanted());
        SetKey(c.key, u"");
        EXPECT_FALSE(c.wanted()) << "an empty element hides as well";
        SetKey(c.key, nullptr);
        EXPECT_TRUE(c.wanted());
    }
}

TEST_F(ProgramSettingsTest, UpdateRecordIsSavedAtOnceInItsOrder)
{
    StoreUpdateInfo(QStringLiteral("4.26.0.1"), QStringLiteral("/x/setup.exe"), QStringLiteral("ABC"));
    // Read back from disk with no save call in between, so StoreUpdateInfo must have written the
    // file itself.
    const auto doc = ReadSettingsFile(SettingsPath());
    ASSERT_TRUE(doc);
    const vk::xml::Node options = doc->documentElement().findChild(QString::fromUtf16(SProgramSettings));
    const QString expected[] = {QString::fromUtf16(SUpdatedVersionKey), QString::fromUtf16(SUpdateFileLocationKey),
                                QString::fromUtf16(SUpdateFileHashKey)};
    // The count also shows that storing the record adds nothing else to this section.
    ASSERT_EQ(options.childCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(options.child(i).localName(), expected[i]);
    EXPECT_EQ(GetUpdatedVersion(), QStringLiteral("4.26.0.1"));
    EXPECT_EQ(GetUpdateFileLocation(), QStringLiteral("/x/setup.exe"));
    EXPECT_EQ(GetUpdateFileHash(), QStringLiteral("ABC"));
}

TEST_F(ProgramSettingsTest, StoringASwitchSavesAtOnce)
{
    // As with the update record, the file is read without a separate save.
    StoreSwitch(QString::fromUtf16(SAutoUpdateKey), false);
    const auto doc = ReadSettingsFile(SettingsPath());
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->documentElement().findChild(QString::fromUtf16(SProgramSettings))
                  .findChild(QString::fromUtf16(SAutoUpdateKey)).peekText(),
              QString::fromUtf16(SSwitchOff));
}
