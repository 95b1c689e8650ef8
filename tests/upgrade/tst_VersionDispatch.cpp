// Which versions the court-form chain accepts, which it refuses and with what
// message, and where its changed flag comes from.

#include "UpgradeTestSupport.h"

#include "framework/model/VerString.h"
#include "support/ScriptedPresenter.h"
#include "upgrade/UpgradeDocCommon.h"
#include "upgrade/UpgradeVKDoc.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

using namespace upgradetest;

namespace {

// Runs court forms of many versions through the chain and checks whether they are upgraded, left
// alone or refused. A refusal is recognised by its exception type and, for the two version
// refusals, by the message registered with the presenter before the call, because the exception
// carries no text. The changed flag is tested separately, with and without an old activity code in
// the form. The last part gives UpgradeByVersionTable a small table and a program version of
// 2.10.0; its steps log their letters in the shared gRan, which has to be cleared before each
// case.
enum class Refusal { Damaged, OtherVersion, NeedsNewerVersion };

const char *RefusalName(Refusal R)
{
    switch (R) {
    case Refusal::Damaged:
        return "damaged";
    case Refusal::OtherVersion:
        return "other_version";
    case Refusal::NeedsNewerVersion:
        return "needs_newer_version";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so a compiler
    // can warn when a new enumerator is not handled.
    return "?";
}

// A test name from free text: letters and digits kept, everything else "_".
std::string NamePart(const char *Text)
{
    std::string name;
    // The cast matters because isalnum is undefined for a negative char. googletest wants names of
    // letters, digits and underscores, so "version-4.15.0.xml" becomes "version_4_15_0_xml".
    for (const char *p = Text; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

struct RefusedCase
{
    const char *fixture;
    Refusal refusal;
    // The version as the message shows it; the Damaged case does not use it, since no message is
    // expected there.
    const char *shownVersion;
};

// googletest finds this by argument-dependent lookup and prints the case with it instead of its
// raw bytes.
void PrintTo(const RefusedCase &C, std::ostream *Out)
{
    *Out << C.fixture << " refused as " << RefusalName(C.refusal);
}

class RefusedVersions : public ::testing::TestWithParam<RefusedCase>
{
};

TEST_P(RefusedVersions, ShowTheirMessageAndRaise)
{
    const RefusedCase c = GetParam();
    vk::xml::DocumentPtr document = LoadFixture(QString::fromUtf8(c.fixture));
    vktest::ScriptedPresenter presenter;
    const QString version = QString::fromUtf8(c.shownVersion);
    switch (c.refusal) {
    // This case finishes inside the switch, because it expects a different exception. The other
    // two register their text and break out to the shared try below.
    case Refusal::Damaged:
        // Nothing is shown here: the window reports the file as damaged.
        try {
            UpgradeVKDocument(*document);
            FAIL() << "accepted";
        } catch (const EInvalidDocumentVersion &) {
            FAIL() << "refused as a version, not as a damaged file";
        } catch (const vk::Exception &e) {
            EXPECT_TRUE(e.message().isEmpty());
        }
        return;
    case Refusal::OtherVersion:
        // Registered before the upgrade runs, since the message is shown during that call.
        presenter.expect(OtherVersionText(version));
        break;
    case Refusal::NeedsNewerVersion:
        presenter.expect(NeedsNewerVersionText(version));
        break;
    }
    try {
        UpgradeVKDocument(*document);
        FAIL() << "accepted";
    } catch (const EInvalidDocumentVersion &e) {
        // The user has already been told through the presenter, so the exception must not bring a
        // second text.
        EXPECT_TRUE(e.message().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, RefusedVersions,
    ::testing::Values(RefusedCase{"version-missing.xml", Refusal::Damaged, ""},
                      RefusedCase{"version-1.2.0.xml", Refusal::OtherVersion, "1.2.0"},
                      // Older than the oldest version of the table.
                      RefusedCase{"version-2.0.0.xml", Refusal::OtherVersion, "2.0.0"},
                      // Between 4.10.21 and 4.23.1: old, not newer than the program.
                      RefusedCase{"version-4.15.0.xml", Refusal::OtherVersion, "4.15.0"},
                      RefusedCase{"version-4.26.0.xml", Refusal::NeedsNewerVersion, "4.26.0"},
                      // Begins with "1", yet newer than every 4.x.
                      RefusedCase{"version-10.1.0.xml", Refusal::NeedsNewerVersion, "10.1.0"}),
    [](const ::testing::TestParamInfo<RefusedCase> &Info) { return NamePart(Info.param.fixture); });

TEST(VersionDispatch, OneAboveTheProgramNeedsANewerProgram)
{
    QStringList parts = GetFileVersion3().split(u'.');
    // Raised as a number, so a last part of 9 becomes 10. The stamp gets a further ".0", which the
    // expected message leaves out.
    parts.last() = QString::number(parts.last().toInt() + 1);
    const QString newer = parts.join(u'.');
    vk::xml::DocumentPtr document = StampedCourtForm(newer + QStringLiteral(".0"));
    vktest::ScriptedPresenter presenter;
    presenter.expect(NeedsNewerVersionText(newer));
    EXPECT_THROW(UpgradeVKDocument(*document), EInvalidDocumentVersion);
}

TEST(VersionDispatch, TheProgramsOwnVersionIsLeftAsItIs)
{
    // The stamp comes from the program itself, so this test needs no edit when the program's
    // version changes.
    vk::xml::DocumentPtr document = StampedCourtForm(GetFileVersion());
    const QString before = document->toString();
    vktest::ScriptedPresenter presenter;
    EXPECT_FALSE(UpgradeVKDocument(*document));
    EXPECT_EQ(document->toString(), before);
}

// --- the changed flag

struct FlagCase
{
    const char *version4;
    bool withOldActivityCode;
    bool changed;
};

void PrintTo(const FlagCase &C, std::ostream *Out)
{
    *Out << C.version4 << (C.withOldActivityCode ? " with" : " without") << " an old activity code, changed "
         << (C.changed ? "true" : "false");
}

class ChangedFlag : public ::testing::TestWithParam<FlagCase>
{
};

TEST_P(ChangedFlag, ComesFromTheStepsOf4_24_1And4_24_5Only)
{
    const FlagCase c = GetParam();
    // The two variants differ in the request alone: one holds a single entry with the old code
    // 6201, the other passes no request text.
    const QString request = c.withOldActivityCode
        ? QStringLiteral("<CégbejegyzésiKérelem><ÁltalánosAdatok><CégTevékenységiKöre>"
                         "<Alrovat><TEÁOR08>6201</TEÁOR08></Alrovat>"
                         "</CégTevékenységiKöre></ÁltalánosAdatok></CégbejegyzésiKérelem>")
        : QString();
    vk::xml::DocumentPtr document = StampedCourtForm(QString::fromUtf8(c.version4), request);
    vktest::ScriptedPresenter presenter;
    EXPECT_EQ(UpgradeVKDocument(*document), c.changed) << c.version4;
}

INSTANTIATE_TEST_SUITE_P(
    Versions, ChangedFlag,
    ::testing::Values(FlagCase{"3.0.0.0", false, true}, FlagCase{"3.1.0.0", false, true},
                      FlagCase{"4.9.0.0", false, true}, FlagCase{"4.10.21.0", false, true},
                      FlagCase{"4.23.5.0", false, true}, FlagCase{"4.24.1.3", false, true},
                      FlagCase{"4.24.2.0", false, false}, FlagCase{"4.24.2.0", true, true},
                      FlagCase{"4.24.3.0", false, false}, FlagCase{"4.24.3.0", true, true},
                      FlagCase{"4.24.5.0", false, false}, FlagCase{"4.24.5.0", true, true},
                      // After the activity-code step: nothing runs on the old code.
                      FlagCase{"4.25.1.0", true, false}, FlagCase{"4.25.2.0", true, false}),
    [](const ::testing::TestParamInfo<FlagCase> &Info) {
        return NamePart(Info.param.version4) + (Info.param.withOldActivityCode ? "_old_activity_code" : "");
    });

TEST(VersionDispatch, AnOldPageListVersionRunsTheChain)
{
    vk::xml::DocumentPtr document = LoadFixture(QStringLiteral("version-laplista-3.2.0.xml"));
    vktest::ScriptedPresenter presenter;
    EXPECT_TRUE(UpgradeVKDocument(*document));
}

TEST(VersionDispatch, TheNewestVersionsOfTheTableEditNothing)
{
    for (const char *version : {"4.25.1.0", "4.25.2.7"}) {
        vk::xml::DocumentPtr document = StampedCourtForm(
            QString::fromUtf8(version),
            QStringLiteral("<CégbejegyzésiKérelem><ÁltalánosAdatok><CégTevékenységiKöre>"
                           "<Alrovat><TEÁOR08>4520</TEÁOR08></Alrovat>"
                           "</CégTevékenységiKöre></ÁltalánosAdatok></CégbejegyzésiKérelem>"));
        // The form holds an old code on purpose, so an activity step run by mistake would show up
        // in the text as well as in the flag.
        const QString before = document->toString();
        vktest::ScriptedPresenter presenter;
        EXPECT_FALSE(UpgradeVKDocument(*document));
        EXPECT_EQ(document->toString(), before) << version;
    }
}

// --- the chain against a table and a program version of our own

QStringList gRan;

// Logs its run and leaves the flag alone, so a chain made of A alone has to return false, as the
// row for 2.4.0 expects.
void EditA(vk::xml::Document &, bool &)
{
    gRan << QStringLiteral("A");
}

void EditB(vk::xml::Document &, bool &Changed)
{
    gRan << QStringLiteral("B");
    // Starting at 2.0.0 the steps run A, B, A, and the flag set here must survive the last A.
    Changed = true;
}

// Rows stand in ascending order. The null entry is a known version without an edit, so starting at
// 2.1.0 logs just "BA". Version 2.2.0 is left out to give a gap that must be refused.
const TUpgradeStep CTestSteps[] = {
    {u"2.0.0", EditA},
    {u"2.1.0", nullptr},
    {u"2.3.0", EditB},
    {u"2.4.0", EditA},
};

// Accepted rows give the refusal as {}, which is Damaged, the enumerator of value zero; it is not
// read unless ran is "-".
struct ChainCase
{
    const char *version3;
    const char *ran;        // steps run, in order; "-" for a refusal
    bool changed;
    Refusal refusal;        // when refused
};

void PrintTo(const ChainCase &C, std::ostream *Out)
{
    *Out << C.version3;
    // Wrapped in a string_view because == on two char pointers would compare addresses, not text.
    if (std::string_view(C.ran) == "-")
        *Out << " refused as " << RefusalName(C.refusal);
    else
        *Out << " runs \"" << C.ran << "\", changed " << (C.changed ? "true" : "false");
}

class ChainAgainstOwnTable : public ::testing::TestWithParam<ChainCase>
{
};

TEST_P(ChainAgainstOwnTable, RunsFromTheRowOfTheVersionToTheEnd)
{
    const ChainCase c = GetParam();
    const QString version = QString::fromUtf8(c.version3);
    vk::xml::DocumentPtr document = StampedCourtForm(version + QStringLiteral(".0"));
    // The log is global and would otherwise still hold the steps of the case before.
    gRan.clear();
    vktest::ScriptedPresenter presenter;
    if (QByteArray(c.ran) == "-") {
        // Two refusals are told apart here, so a Damaged row would wrongly expect the
        // newer-version message; the table has none.
        presenter.expect(c.refusal == Refusal::OtherVersion ? OtherVersionText(version)
                                                             : NeedsNewerVersionText(version));
        EXPECT_THROW(UpgradeByVersionTable(*document, CTestSteps, QStringLiteral("2.10.0")),
                     EInvalidDocumentVersion);
        // A refusal has to come before the first step, or the document would be left half
        // upgraded.
        EXPECT_TRUE(gRan.isEmpty());
        return;
    }
    EXPECT_EQ(UpgradeByVersionTable(*document, CTestSteps, QStringLiteral("2.10.0")), c.changed);
    // The letters are joined without a separator, so "ABA" checks both which steps ran and their
    // order.
    EXPECT_EQ(gRan.join(QString()), QString::fromUtf8(c.ran));
}

// As text "10.0.0" sorts before "2.10.0", so refusing it as newer requires comparing the parts as
// numbers.
INSTANTIATE_TEST_SUITE_P(
    Versions, ChainAgainstOwnTable,
    ::testing::Values(ChainCase{"2.0.0", "ABA", true, {}}, ChainCase{"2.1.0", "BA", true, {}},
                      ChainCase{"2.4.0", "A", false, {}},
                      // The program's own version, though "2.10.0" sorts before "2.4.0" as text.
                      ChainCase{"2.10.0", "", false, {}},
                      ChainCase{"2.2.0", "-", false, Refusal::OtherVersion},
                      // After the table, before the program.
                      ChainCase{"2.9.0", "-", false, Refusal::OtherVersion},
                      ChainCase{"1.9.0", "-", false, Refusal::OtherVersion},
                      ChainCase{"2.10.1", "-", false, Refusal::NeedsNewerVersion},
                      ChainCase{"10.0.0", "-", false, Refusal::NeedsNewerVersion}),
    [](const ::testing::TestParamInfo<ChainCase> &Info) { return NamePart(Info.param.version3); });

} // namespace
