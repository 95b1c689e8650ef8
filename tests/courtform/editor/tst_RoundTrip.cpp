// A request opened in the court-form window, paged through as a user scrolls
// (every page bound to its entry on the way) and saved through Save As holds
// the same tree as the clean copy of the same file, apart from the file-history
// comment and the form filler's time stamp: binding never writes. Generated
// requests of every company form and kind, the court-form fixtures and
// hand-made files with values no option offers.

#include "courtform/editor/UVisualFirmDoc.h"
#include "courtform/model/UChoiceTexts.h"
#include "courtform/model/URequestSamples.h"
#include "courtform/model/Uvk4XMLCompanyFormEntries.h"
#include "courtform/model/Uvk4XMLRequests.h"

#include "framework/model/UValueNotShown.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/Uvk4Document.h"
#include "framework/widgets/UPaperPaging.h"
#include "framework/widgets/Uvk4CRBase.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Paper.h"
#include "framework/widgets/Uvk4RadioButton.h"

#include "platform/MessagePresenter.h"
#include "platform/xml/Dom.h"
#include "support/XmlTreeDifference.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace Uvk4XMLGenerator;

namespace {

// Answers every question as a user who goes on (the faulty-document question
// before a save, notices after opening) and keeps the texts.
class TGoOnPresenter final : public vk::MessagePresenter
{
public:
    TGoOnPresenter() : FPrevious(vk::messagePresenter()) { vk::setMessagePresenter(this); }
    ~TGoOnPresenter() override { vk::setMessagePresenter(FPrevious); }
    vk::MessageButton present(const vk::MessageRequest &Request) override
    {
        Shown << Request.text;
        if (Request.buttons & vk::Yes)
            return vk::Yes;
        return (Request.buttons & vk::Ok) ? vk::Ok : Request.defaultButton;
    }
    QStringList Shown;

private:
    vk::MessagePresenter *FPrevious;
};

// The warnings of the boxes and groups in view that were given a value none of
// their choices has.
void CollectNotShown(QWidget *Viewport, QStringList &Hints)
{
    for (QObject *Object : Viewport->findChildren<QObject *>())
        if (auto *Control = dynamic_cast<IValueNotShown *>(Object))
            if (const QString Hint = Control->GetValueNotShownHint(); !Hint.isEmpty() && !Hints.contains(Hint))
                Hints << Hint;
}

// The clean copy of FileName, written to CleanName.
QString WriteCleanCopy(const QString &FileName, const QString &CleanName)
{
    std::unique_ptr<TvkDocument> Document = LoadCourtFormRequest(FileName);
    vk::xml::DocumentPtr Clean;
    if (!ExportCleanCourtForm(*Document, Clean))
        return u"no clean copy"_s;
    return Clean->saveToFile(CleanName);
}

struct TRoundTrip
{
    bool Opened = false;
    bool ModifiedByPaging = false;
    bool Saved = false;
    int Steps = 0;
    QStringList NotShown;
    std::string Difference;
};

// Opens FileName in the window, pages through it, saves it and compares the
// saved tree with the file's clean copy.
TRoundTrip RoundTrip(const QString &FileName, QTemporaryDir &Dir)
{
    TRoundTrip Result;
    TGoOnPresenter Presenter;
    const QString Clean = Dir.filePath(u"clean.xml"_s);
    const QString Saved = Dir.filePath(u"saved.xml"_s);
    if (const QString Error = WriteCleanCopy(FileName, Clean); !Error.isEmpty()) {
        Result.Difference = Error.toStdString();
        return Result;
    }
    auto Window = std::make_unique<TvkVisualFirmDoc>();
    Window->resize(1400, 900);
    Window->show();
    Result.Opened = Window->OpenFile(FileName);
    if (!Result.Opened) {
        Result.Difference = Presenter.Shown.join(u'\n').toStdString();
        return Result;
    }
    Result.Steps =
        PageDownToEnd(*Window->GetPaper(), [&](QWidget *Viewport) { CollectNotShown(Viewport, Result.NotShown); });
    Result.ModifiedByPaging = Window->GetvkDocument()->IsDocumentModified();
    TvkVisualFirmDoc::SetSaveFileChooser([Saved](QWidget *, const QString &) { return Saved; });
    Result.Saved = Window->SaveFileAs();
    TvkVisualFirmDoc::SetSaveFileChooser({});
    Result.Difference = vktest::FileTreeDifference(Clean, Saved);
    return Result;
}

QString WriteGenerated(TDocumentType Kind, TFirmTypeID Form, int Count, QTemporaryDir &Dir)
{
    std::unique_ptr<TvkDocument> Document = URequestSamples::GenerateRequest(Kind, Form, Count);
    vk::xml::DocumentPtr Clean;
    if (!ExportCleanCourtForm(*Document, Clean))
        return QString();
    const QString FileName = Dir.filePath(u"generated.xml"_s);
    return Clean->saveToFile(FileName).isEmpty() ? FileName : QString();
}

// --- generated requests of every company form and kind

struct TGeneratedCase
{
    TDocumentType Kind;
    int Form;
};

class GeneratedRoundTripTest : public testing::TestWithParam<TGeneratedCase>
{
};

TEST_P(GeneratedRoundTripTest, OpeningPagingAndSavingKeepsEveryValue)
{
    const TGeneratedCase &Case = GetParam();
    QTemporaryDir Dir;
    const QString FileName = WriteGenerated(Case.Kind, static_cast<TFirmTypeID>(Case.Form), 24, Dir);
    ASSERT_FALSE(FileName.isEmpty());
    const TRoundTrip Result = RoundTrip(FileName, Dir);
    // No new registration is filed for these forms: the window says so.
    if (Case.Kind == dtRegistration && QList<int>{1, 9, 12, 13}.contains(Case.Form)) {
        EXPECT_FALSE(Result.Opened);
        EXPECT_EQ(Result.Difference, QString::fromUtf16(SShowFirmTypeNotRegistrable).toStdString());
        return;
    }
    ASSERT_TRUE(Result.Opened) << Result.Difference;
    EXPECT_GT(Result.Steps, 0);
    // What a user could have typed: every choice shows its value.
    EXPECT_TRUE(Result.NotShown.isEmpty()) << Result.NotShown.join(u'\n').toStdString();
    EXPECT_FALSE(Result.ModifiedByPaging);
    EXPECT_TRUE(Result.Saved);
    EXPECT_EQ(Result.Difference, std::string());
}

std::vector<TGeneratedCase> EveryFormAndKind()
{
    std::vector<TGeneratedCase> Cases;
    // Form 0 is a request whose company form is not chosen yet.
    for (const TDocumentType Kind : {dtRegistration, dtChange})
        for (int Form = 1; Form <= MaxFirmTypeID; ++Form)
            Cases.push_back({Kind, Form});
    Cases.push_back({dtReservation, 0});
    return Cases;
}

INSTANTIATE_TEST_SUITE_P(EveryForm, GeneratedRoundTripTest, testing::ValuesIn(EveryFormAndKind()),
                         [](const testing::TestParamInfo<TGeneratedCase> &Info) {
                             const char *Kind = Info.param.Kind == dtRegistration ? "Registration"
                                                : Info.param.Kind == dtChange     ? "Change"
                                                                                  : "Reservation";
                             return std::string(Kind) + std::to_string(Info.param.Form);
                         });

// --- the court-form fixtures

class FixtureRoundTripTest : public testing::TestWithParam<const char *>
{
};

TEST_P(FixtureRoundTripTest, OpeningPagingAndSavingKeepsEveryValue)
{
    QTemporaryDir Dir;
    const TRoundTrip Result = RoundTrip(QStringLiteral(VK_FIXTURES_DIR "/%1").arg(QLatin1String(GetParam())), Dir);
    ASSERT_TRUE(Result.Opened);
    EXPECT_FALSE(Result.ModifiedByPaging);
    EXPECT_TRUE(Result.Saved);
    EXPECT_EQ(Result.Difference, std::string());
}

// The declarations' files give a Hungarian address its country code "HU",
// which the address stripe does not show and must keep.
INSTANTIATE_TEST_SUITE_P(CourtForms, FixtureRoundTripTest,
                         testing::Values("docinfo/registration-09.xml", "declarations/kft-registration.xml",
                                         "declarations/kft-registration-one.xml", "declarations/kft-change.xml"));

// --- hand-made files: values that no option of their page offers

struct TUnexpectedCase
{
    const char *Name;
    TDocumentType Kind;
    int Form;
    // The element and the text it gets in every entry that has it.
    const char16_t *Element;
    const char16_t *Value;
};

class UnexpectedValueRoundTripTest : public testing::TestWithParam<TUnexpectedCase>
{
};

// Puts Value into every Element of the generated request (filling it where it
// is empty); Count entries in the rovats that repeat.
QString WriteWithValue(const TUnexpectedCase &Case, QTemporaryDir &Dir, int Count = 24)
{
    std::unique_ptr<TvkDocument> Document =
        URequestSamples::GenerateRequest(Case.Kind, static_cast<TFirmTypeID>(Case.Form), Count);
    vk::xml::DocumentPtr Clean;
    if (!ExportCleanCourtForm(*Document, Clean))
        return QString();
    QString Text = Clean->toString();
    const QString Element = QString::fromUtf16(Case.Element);
    // The clean copy may give the element a namespace prefix.
    const QRegularExpression Any(u"<((?:[^<>/: ]+:)?%1)(?:/>|>[^<]*</\\1>)"_s.arg(QRegularExpression::escape(Element)));
    Text.replace(Any, u"<\\1>%1</\\1>"_s.arg(QString::fromUtf16(Case.Value)));
    if (!Text.contains(u"%1>%2</"_s.arg(Element, QString::fromUtf16(Case.Value))))
        return QString();
    const QString FileName = Dir.filePath(u"handmade.xml"_s);
    QFile File(FileName);
    if (!File.open(QIODevice::WriteOnly))
        return QString();
    File.write(Text.toUtf8());
    return FileName;
}

TEST_P(UnexpectedValueRoundTripTest, TheValueIsShownAsNoChoiceAndKept)
{
    const TUnexpectedCase &Case = GetParam();
    QTemporaryDir Dir;
    const QString FileName = WriteWithValue(Case, Dir);
    ASSERT_FALSE(FileName.isEmpty()) << "the generated request has no " << Case.Name;
    const TRoundTrip Result = RoundTrip(FileName, Dir);
    ASSERT_TRUE(Result.Opened);
    // The page says what is wrong with the value.
    EXPECT_TRUE(Result.NotShown.contains(ValueNotOfferedHint(QString::fromUtf16(Case.Value))))
        << Result.NotShown.join(u'\n').toStdString();
    EXPECT_FALSE(Result.ModifiedByPaging);
    EXPECT_TRUE(Result.Saved);
    EXPECT_EQ(Result.Difference, std::string());
}

INSTANTIATE_TEST_SUITE_P(
    HandMade, UnexpectedValueRoundTripTest,
    testing::Values(TUnexpectedCase{"KftVotingRight", dtRegistration, 7, u"SzavazatiJogMértéke", u"1"},
                    TUnexpectedCase{"ZrtVotingRight", dtChange, 8, u"SzavazatiJogMértéke", u"51%"},
                    TUnexpectedCase{"Representation", dtRegistration, 7, u"KépviseletMódja", u"önállóan"},
                    TUnexpectedCase{"VatDeclarationBox", dtRegistration, 7, u"b-pont-1", u"igen"},
                    TUnexpectedCase{"SoleTraderMember", dtRegistration, 10, u"EgyéniCégTagja", u"tulajdonos"}),
    [](const testing::TestParamInfo<TUnexpectedCase> &Info) { return std::string(Info.param.Name); });

// --- a value no option offers is the document's warning from opening

// The states of every element named Name that holds Value in the window's document.
QList<std::pair<TvkState, QString>> StatesOf(TvkVisualFirmDoc &Window, const QString &Name, const QString &Value)
{
    QList<std::pair<TvkState, QString>> States;
    TvkDocument *Document = Window.GetvkDocument();
    std::vector<vk::xml::Node> Pending{Document->GetXMLDocument()->documentElement()};
    while (!Pending.empty()) {
        const vk::xml::Node Node = Pending.back();
        Pending.pop_back();
        for (vk::xml::Node Child = Node.firstChild(); !Child.isNull(); Child = Child.nextSibling())
            if (Child.isElement())
                Pending.push_back(Child);
        if (Node.localName() != Name || Node.peekText() != Value)
            continue;
        if (TvkNodeHandler *Handler = Document->GetHandler(Node))
            States.append({Handler->GetState(), Handler->GetStateString()});
    }
    return States;
}

class UnexpectedValueSaveTest : public testing::TestWithParam<TUnexpectedCase>
{
};

// Saving asks "hibásan van kitöltve" whether the page with the value was never
// reached or was seen and paged past (a pooled page went back to the pool).
TEST_P(UnexpectedValueSaveTest, SavingAsksWhetherOrNotThePageWasSeen)
{
    const TUnexpectedCase &Case = GetParam();
    const QString Element = QString::fromUtf16(Case.Element);
    const QString Hint = ValueNotOfferedHint(QString::fromUtf16(Case.Value));
    QTemporaryDir Dir;
    // Long enough that most pages are far from the view at opening.
    const QString FileName = WriteWithValue(Case, Dir, 150);
    ASSERT_FALSE(FileName.isEmpty());
    for (const bool Paged : {false, true}) {
        SCOPED_TRACE(Paged ? "paged to the end and back" : "never paged");
        TGoOnPresenter Presenter;
        auto Window = std::make_unique<TvkVisualFirmDoc>();
        Window->resize(1400, 900);
        Window->show();
        ASSERT_TRUE(Window->OpenFile(FileName));
        if (Paged) {
            for (int I = 0; I < Window->ListView1->count(); ++I) {
                Window->ScrollToItem(Window->ListView1->item(I));
                QApplication::processEvents();
            }
            Window->ScrollToItem(Window->ListView1->item(0));
            QApplication::processEvents();
        }
        const QList<std::pair<TvkState, QString>> States = StatesOf(*Window, Element, QString::fromUtf16(Case.Value));
        ASSERT_FALSE(States.isEmpty());
        for (const auto &[State, Text] : States) {
            EXPECT_EQ(State, vksWarning);
            EXPECT_EQ(Text, Hint);
        }
        const QString Saved = Dir.filePath(u"saved.xml"_s);
        TvkVisualFirmDoc::SetSaveFileChooser([Saved](QWidget *, const QString &) { return Saved; });
        EXPECT_TRUE(Window->SaveFileAs());
        TvkVisualFirmDoc::SetSaveFileChooser({});
        EXPECT_TRUE(Presenter.Shown.contains(QString::fromUtf16(SConfirmFaultyDocument)))
            << Presenter.Shown.join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    HandMade, UnexpectedValueSaveTest,
    testing::Values(TUnexpectedCase{"KftVotingRight", dtRegistration, 7, u"SzavazatiJogMértéke", u"1"},
                    TUnexpectedCase{"Representation", dtRegistration, 7, u"KépviseletMódja", u"önállóan"},
                    TUnexpectedCase{"SoleTraderMember", dtRegistration, 10, u"EgyéniCégTagja", u"tulajdonos"}),
    [](const testing::TestParamInfo<TUnexpectedCase> &Info) { return std::string(Info.param.Name); });

// --- the voting right "1" of a Kft member, then the user's choice

TEST(VotingRightRoundTrip, NoOptionIsTickedTheValueIsKeptAndAChoiceWritesItsCaption)
{
    QTemporaryDir Dir;
    const TUnexpectedCase Case{"KftVotingRight", dtRegistration, 7, u"SzavazatiJogMértéke", u"1"};
    const QString FileName = WriteWithValue(Case, Dir);
    ASSERT_FALSE(FileName.isEmpty());
    TGoOnPresenter Presenter;
    auto Window = std::make_unique<TvkVisualFirmDoc>();
    Window->resize(1400, 900);
    Window->show();
    ASSERT_TRUE(Window->OpenFile(FileName));
    auto *Request = Window->CégbejegyzésiKérelem();
    ASSERT_NE(Request, nullptr);
    TRovat *Members = Request->CégformátólFüggőAdatok->GetRovatok().value(0);
    ASSERT_NE(Members, nullptr);
    auto *Member = dynamic_cast<Uvk4XMLGenerator::TAlrovat_09_01 *>(Members->GetAlrovatok().value(0));
    ASSERT_NE(Member, nullptr);
    ASSERT_NE(Member->SzavazatiJogMértéke, nullptr);
    const auto Vote = [&] { return Member->SzavazatiJogMértéke->GetXMLNode().peekText(); };

    // The members' first page in view: the group bound to the first member's vote.
    TvkRadioButtonGroup *Group = nullptr;
    PageDownToEnd(*Window->GetPaper(), [&](QWidget *) {
        if (Group)
            return;
        Group = dynamic_cast<TvkRadioButtonGroup *>(Member->SzavazatiJogMértéke->GetXMLInputControl());
        if (!Group)
            return;
        // No option is ticked, the value stays and the node warns.
        for (TCRBase *Button : Group->Members())
            EXPECT_FALSE(Button->GetChecked()) << Button->GetCaption().toStdString();
        EXPECT_EQ(Vote(), u"1"_s);
        EXPECT_EQ(Member->SzavazatiJogMértéke->GetState(), vksWarning);
        EXPECT_EQ(Member->SzavazatiJogMértéke->GetStateString(), ValueNotOfferedHint(u"1"_s));
        EXPECT_EQ(Group->Members().at(0)->toolTip(), ValueNotOfferedHint(u"1"_s));
    });
    ASSERT_NE(Group, nullptr);
    EXPECT_EQ(Vote(), u"1"_s);
    EXPECT_FALSE(Window->GetvkDocument()->IsDocumentModified());

    // Saved as it was.
    const QString Saved = Dir.filePath(u"saved.xml"_s);
    TvkVisualFirmDoc::SetSaveFileChooser([Saved](QWidget *, const QString &) { return Saved; });
    ASSERT_TRUE(Window->SaveFileAs());
    TvkVisualFirmDoc::SetSaveFileChooser({});
    QFile File(Saved);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QString SavedText = QString::fromUtf8(File.readAll());
    EXPECT_TRUE(SavedText.contains(u"SzavazatiJogMértéke>1</"_s));

    // Back at the member's page, the user ticks the second option: its caption
    // is written and the warning goes.
    Group = nullptr;
    for (int I = 0; I < Window->ListView1->count() && !Group; ++I) {
        Window->ScrollToItem(Window->ListView1->item(I));
        QApplication::processEvents();
        Group = dynamic_cast<TvkRadioButtonGroup *>(Member->SzavazatiJogMértéke->GetXMLInputControl());
    }
    ASSERT_NE(Group, nullptr);
    EXPECT_EQ(Group->GetValueNotShownHint(), ValueNotOfferedHint(u"1"_s));
    ASSERT_GE(Group->Members().size(), 2u);
    TCRBase *Qualified = Group->Members().at(1);
    ASSERT_NE(Qualified, nullptr);
    QTest::keyClick(Qualified, Qt::Key_Space);
    EXPECT_TRUE(Qualified->GetChecked());
    EXPECT_EQ(Vote(), QString::fromUtf16(CVotingRightQualified));
    EXPECT_EQ(Member->SzavazatiJogMértéke->GetState(), vksOK);
    EXPECT_EQ(Group->GetValueNotShownHint(), QString());
    EXPECT_NE(Qualified->toolTip(), ValueNotOfferedHint(u"1"_s));
    EXPECT_TRUE(Window->GetvkDocument()->IsDocumentModified());
}

} // namespace
