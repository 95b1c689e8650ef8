// Every organisation block on every page keeps what the user types or picks.
// A member's or a representative's organisation ("Cégmutató") is made by the
// model only when first asked for, so a new request, or a file without one,
// has no element behind the block: the user's first entry makes it. The
// document then counts as modified, the file holds every value and reopening
// shows it, also on continuation pages not seen at opening and on pooled
// pages that went away and came back.

#include "support/XmlPaths.h"
#include "courtform/editor/ClientBase.h"
#include "courtform/editor/Uvk4Address.h"
#include "courtform/editor/UVisualFirmDoc.h"
#include "courtform/editor/Uvk4OrganisationBlock.h"
#include "courtform/editor/Uvk4PartyPickers.h"
#include "courtform/editor/Uvk4RovatPage.h"
#include "courtform/model/URequestSamples.h"
#include "courtform/model/Uvk4XMLPersons.h"
#include "courtform/model/Uvk4XMLRequests.h"
#include "support/ScriptedPresenter.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/UDocumentInformation.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/Uvk4Document.h"
#include "framework/widgets/UPaperPaging.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4FirmRegNo.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4Paper.h"

#include "platform/AppPaths.h"
#include "platform/widgets/ModalRunner.h"
#include "platform/xml/Dom.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace Uvk4XMLGenerator;

using vktest::NodeAt;
using vktest::PathOf;

namespace {

// One key event per character: ő and ű are no Latin-1 keys.
void Type(QWidget *Target, const QString &Text)
{
    for (const QChar Ch : Text) {
        const int Key = Ch.isDigit() ? Qt::Key_0 + Ch.digitValue()
                        : Ch == u' ' ? Qt::Key_Space
                                     : Qt::Key_unknown;
        QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier, QString(Ch));
        QApplication::sendEvent(Target, &Press);
        QKeyEvent Release(QEvent::KeyRelease, Key, Qt::NoModifier, QString(Ch));
        QApplication::sendEvent(Target, &Release);
    }
}

QString PathOf(const TvkOrganisationBlock &Block)
{
    IvkXMLHandlerComponent *Handler = Block.GetNodeHandler();
    return Handler ? vktest::PathOf(Handler->GetXMLNode()) : QString();
}

// A field of a block: what it is called in a failure, the control, and what a
// user types into it (empty: a box, ticked with the space bar).
struct TField
{
    QString Name;
    QWidget *Widget;
    IvkXMLInputControl *Control;
    QString Typed;
};

template <class T>
void AddField(QList<TField> &Fields, const QString &Name, T *Control, const QString &Typed)
{
    if (Control)
        Fields.append({Name, Control, Control, Typed});
}

// Every field of the block that the user can fill, with a value for it that
// tells this block (N) from the others.
QList<TField> FieldsOf(TvkOrganisationBlock &Block, int N)
{
    const QString n = QString::number(N);
    QList<TField> Fields;
    AddField(Fields, u"Cégjegyzékszám"_s, Block.vkCégjegyzékszám, u"01091234%1"_s.arg(n.rightJustified(2, u'0')));
    AddField(Fields, u"NyilvántartásiSzám"_s, Block.vkNyilvántartásiSzám, u"NY ő %1"_s.arg(n));
    AddField(Fields, u"EUID"_s, Block.vkEUID, u"HUONCR 0109%1"_s.arg(n));
    AddField(Fields, u"NincsEUID"_s, Block.vkNincsEUID, QString());
    AddField(Fields, u"KülföldiNyilvántartásiSzám"_s, Block.vkKülföldiNyilvántartásiSzám, u"KNY ű %1"_s.arg(n));
    AddField(Fields, u"KülföldiNyilvántartóHatóságNeve"_s, Block.vkKülföldiNyilvántartóHatóságNeve,
             u"Hatóság ő %1"_s.arg(n));
    AddField(Fields, u"Név"_s, Block.vkNév, u"Tőkés Űrhajó %1 Kft"_s.arg(n));
    AddField(Fields, u"Adószám"_s, Block.vkAdószám, u"123456782%1"_s.arg(n.rightJustified(2, u'0')));
    AddField(Fields, u"KülföldiAdószám"_s, Block.vkKülföldiAdószám, u"KA %1"_s.arg(n));
    AddField(Fields, u"Ország"_s, Block.vkOrszág, u"DE"_s);
    AddField(Fields, u"NincsAdószám"_s, Block.vkNincsAdószám, QString());
    TvkAddress *Seat = Block.vkSzékhely;
    AddField(Fields, u"Székhely/Ország"_s, Seat->vkOrszág, u"AT"_s);
    AddField(Fields, u"Székhely/Irsz"_s, Seat->vkIrszEdit, u"10%1"_s.arg(n.rightJustified(2, u'0')));
    AddField(Fields, u"Székhely/Hely"_s, Seat->vkHely, u"Wien ő %1"_s.arg(n));
    AddField(Fields, u"Székhely/Terület"_s, Seat->vkTerület, u"Ring ű %1"_s.arg(n));
    AddField(Fields, u"Székhely/Jelleg"_s, Seat->vkJelleg, u"utca"_s);
    AddField(Fields, u"Székhely/Hsz"_s, Seat->vkHsz, n);
    AddField(Fields, u"Székhely/Épület"_s, Seat->vkÉpület, u"B"_s);
    AddField(Fields, u"Székhely/Lépcsőház"_s, Seat->vkLépcsőház, u"2"_s);
    AddField(Fields, u"Székhely/Szint"_s, Seat->vkSzint, u"3"_s);
    AddField(Fields, u"Székhely/Ajtó"_s, Seat->vkAjtó, u"4"_s);
    QList<TField> Shown;
    for (const TField &Field : Fields)
        if (Field.Widget->isVisibleTo(&Block) && Field.Widget->isEnabled())
            Shown.append(Field);
    return Shown;
}

// The organisation blocks of the pages in view (not those of agent sheets).
QList<TvkOrganisationBlock *> BlocksIn(QWidget *Viewport)
{
    QList<TvkOrganisationBlock *> Blocks;
    // The blocks' classes have no meta-object of their own.
    for (QWidget *Widget : Viewport->findChildren<QWidget *>())
        if (auto *Block = dynamic_cast<TvkOrganisationBlock *>(Widget);
            Block && Block->isVisible() && dynamic_cast<TvkRovatPage *>(Block->parentWidget()))
            Blocks.append(Block);
    return Blocks;
}

// What a block was given: its element's place and every field's value as the
// control hands it to the file.
using TEntered = QMap<QString, QMap<QString, QString>>;

struct TEntryRun
{
    TEntered Entered;
    QStringList Faults;
    bool ModifiedAfterFirstEntry = false;
    int Continued = 0;
};

// Types into every field of Block. Each block starts at the field after the
// one the block before started at, so that every kind of control makes the
// first entry somewhere.
void TypeInto(TvkOrganisationBlock &Block, int N, TvkDocument &Document, TEntryRun &Run)
{
    static int Started = 0;
    QMap<QString, QString> Values;
    QList<TField> Fields = FieldsOf(Block, N);
    for (qsizetype I = Started++ % std::max<qsizetype>(1, Fields.size()); I > 0; --I)
        Fields.append(Fields.takeFirst());
    for (const TField &Field : std::as_const(Fields)) {
        if (Field.Typed.isEmpty())
            Type(Field.Widget, u" "_s);
        else
            Type(Field.Widget, Field.Typed);
        const QString Value = Field.Control->GetXMLValue();
        if (Value.isEmpty() || (!Field.Typed.isEmpty() && Value != Field.Typed))
            Run.Faults << u"%1 %2: „%3” entered as „%4”"_s.arg(N).arg(Field.Name, Field.Typed, Value);
        Values.insert(Field.Name, Value);
        if (Run.Entered.isEmpty() && Values.size() == 1)
            Run.ModifiedAfterFirstEntry = Document.IsDocumentModified();
    }
    const QString Path = PathOf(Block);
    if (Path.isEmpty()) {
        Run.Faults << u"block %1 on %2 is bound to nothing after the entry"_s.arg(N).arg(
            static_cast<TvkRovatPage *>(Block.parentWidget())->ClassType()->Name);
        return;
    }
    Run.Entered.insert(Path, Values);
}

// Pages the request down and back up: on the way down every rovat with an
// organisation block gets a continuation page (ContinueRovats), on the way
// up, through pages that went back to the pool and returned, every
// organisation block is filled.
TEntryRun EnterEverywhere(TvkVisualFirmDoc &Window, bool ContinueRovats)
{
    TEntryRun Run;
    TvkPaper &Paper = *Window.GetPaper();
    QSet<IvkXMLHandlerComponent *> Continued;
    PageDownToEnd(Paper, [&](QWidget *Viewport) {
        if (!ContinueRovats)
            return;
        for (TvkOrganisationBlock *Block : BlocksIn(Viewport)) {
            auto *Page = static_cast<TvkRovatPage *>(Block->parentWidget());
            IvkXMLHandlerComponent *Entry = Page->GetNodeHandler();
            IvkXMLHandlerComponent *Rovat = Entry ? Entry->ParentNode() : nullptr;
            if (!Rovat || Continued.contains(Rovat) || !Page->Folytatás || !Page->Folytatás->isVisible()
                || Page->Folytatás->GetChecked())
                continue;
            Continued.insert(Rovat);
            Type(Page->Folytatás, u" "_s);
            ++Run.Continued;
        }
    });
    QSet<TvkOrganisationBlock *> Done;
    QSet<QString> DonePaths;
    const auto Fill = [&](QWidget *Viewport) {
        for (TvkOrganisationBlock *Block : BlocksIn(Viewport)) {
            const QString Before = PathOf(*Block);
            if (!Before.isEmpty() && DonePaths.contains(Before))
                continue;
            if (Before.isEmpty() && !Block->WaitsForFirstEntry() && Done.contains(Block))
                continue;
            Done.insert(Block);
            TypeInto(*Block, static_cast<int>(DonePaths.size()) + 1, *Window.GetvkDocument(), Run);
            DonePaths.insert(PathOf(*Block));
        }
    };
    for (int Before = -1; Paper.VertScrollPosition() != Before;) {
        Before = Paper.VertScrollPosition();
        Fill(Paper.viewport());
        // A screen up, whatever control the typing left the focus in.
        Paper.VertScrollBy(-Paper.viewport()->height());
        QApplication::processEvents();
    }
    Fill(Paper.viewport());
    return Run;
}

// What the reopened request shows in every block that was given values.
QStringList Mismatches(TvkVisualFirmDoc &Window, const TEntered &Entered)
{
    QStringList Faults;
    QSet<QString> Seen;
    PageDownToEnd(*Window.GetPaper(), [&](QWidget *Viewport) {
        for (TvkOrganisationBlock *Block : BlocksIn(Viewport)) {
            const QString Path = PathOf(*Block);
            if (!Entered.contains(Path) || Seen.contains(Path))
                continue;
            Seen.insert(Path);
            const QMap<QString, QString> &Values = Entered.value(Path);
            for (const TField &Field : FieldsOf(*Block, 0))
                if (Values.contains(Field.Name) && Field.Control->GetXMLValue() != Values.value(Field.Name))
                    Faults << u"%1 %2: „%3” instead of „%4”"_s.arg(Path, Field.Name, Field.Control->GetXMLValue(),
                                                                 Values.value(Field.Name));
        }
    });
    for (auto It = Entered.begin(); It != Entered.end(); ++It)
        if (!Seen.contains(It.key()))
            Faults << It.key() + u": not shown after reopening"_s;
    return Faults;
}

QString SaveAs(TvkVisualFirmDoc &Window, const QString &FileName)
{
    TvkVisualFirmDoc::SetSaveFileChooser([FileName](QWidget *, const QString &) { return FileName; });
    const bool Saved = Window.SaveFileAs();
    TvkVisualFirmDoc::SetSaveFileChooser({});
    QFile File(FileName);
    if (!Saved || !File.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(File.readAll());
}

std::unique_ptr<TvkVisualFirmDoc> NewWindow()
{
    auto Window = std::make_unique<TvkVisualFirmDoc>();
    Window->resize(1200, 800);
    Window->show();
    return Window;
}

// --- typing into every organisation block of every page

struct TEntryCase
{
    TDocumentType Kind;
    int Form;
    bool Continue;
};

class OrganisationEntryTest : public testing::TestWithParam<TEntryCase>
{
};

TEST_P(OrganisationEntryTest, EveryFieldTypedReachesTheFileAndComesBack)
{
    const TEntryCase &Case = GetParam();
    QTemporaryDir Dir;
    vktest::GoOnPresenter Presenter;
    auto Window = NewWindow();
    if (Case.Kind == dtRegistration)
        Window->OpenEmptyRegDocument(static_cast<TFirmTypeID>(Case.Form));
    else
        Window->OpenEmptyChangeDocument(static_cast<TFirmTypeID>(Case.Form));
    Window->StoreCurrentXML();
    ASSERT_FALSE(Window->GetvkDocument()->IsDocumentModified());

    const TEntryRun Run = EnterEverywhere(*Window, Case.Continue);
    ASSERT_FALSE(Run.Entered.isEmpty()) << "no organisation block was filled";
    EXPECT_TRUE(Run.Faults.isEmpty()) << Run.Faults.join(u'\n').toStdString();
    EXPECT_TRUE(Run.ModifiedAfterFirstEntry);
    if (Case.Continue)
        EXPECT_GT(Run.Continued, 0);

    const QString FileName = Dir.filePath(u"entered.xml"_s);
    const QString Saved = SaveAs(*Window, FileName);
    ASSERT_FALSE(Saved.isEmpty());
    for (const QMap<QString, QString> &Values : Run.Entered)
        EXPECT_TRUE(Saved.contains(u">%1</"_s.arg(Values.value(u"Név"_s)))) << Values.value(u"Név"_s).toStdString();
    Window.reset();

    auto Reopened = NewWindow();
    ASSERT_TRUE(Reopened->OpenFile(FileName));
    const QStringList Faults = Mismatches(*Reopened, Run.Entered);
    EXPECT_TRUE(Faults.isEmpty()) << Faults.join(u'\n').toStdString();
    EXPECT_FALSE(Reopened->GetvkDocument()->IsDocumentModified());
}

std::vector<TEntryCase> EntryCases()
{
    std::vector<TEntryCase> Cases;
    for (int Form = 1; Form <= MaxFirmTypeID; ++Form)
        if (!QList<int>{1, 9, 12, 13}.contains(Form))
            Cases.push_back({dtRegistration, Form, Form == 7});
    Cases.push_back({dtChange, 7, false});
    return Cases;
}

INSTANTIATE_TEST_SUITE_P(EveryForm, OrganisationEntryTest, testing::ValuesIn(EntryCases()),
                         [](const testing::TestParamInfo<TEntryCase> &Info) {
                             return std::string(Info.param.Kind == dtRegistration ? "Registration" : "Change")
                                 + std::to_string(Info.param.Form) + (Info.param.Continue ? "Continued" : "");
                         });

// The first Kft member's organisation block, as the user brings its page
// into view, still waiting for its first entry; nil when there is none.
TvkOrganisationBlock *WaitingMember(TvkVisualFirmDoc &Window)
{
    for (int I = 0; I < Window.ListView1->count(); ++I) {
        Window.ScrollToItem(Window.ListView1->item(I));
        QApplication::processEvents();
        for (TvkOrganisationBlock *Block : BlocksIn(Window.GetPaper()->viewport())) {
            IvkXMLHandlerComponent *Entry = static_cast<TvkRovatPage *>(Block->parentWidget())->GetNodeHandler();
            if (Block->WaitsForFirstEntry() && Entry
                && Entry->GetXMLNode().parent().localName() == u"KftTagokAdatai"_s)
                return Block;
        }
    }
    return nullptr;
}

// --- the agent box of a member's organisation not made yet

// Ticking the box is an entry: the organisation is made, the agent sheet is
// bound to its agent, and an organisation typed in as the agent is kept.
TEST(OrganisationAgent, TickingTheAgentBoxOfAnEmptyMemberKeepsTheAgent)
{
    vktest::GoOnPresenter Presenter;
    auto Window = NewWindow();
    Window->OpenEmptyRegDocument(static_cast<TFirmTypeID>(7));
    Window->StoreCurrentXML();
    TvkOrganisationBlock *Member = WaitingMember(*Window);
    ASSERT_NE(Member, nullptr);
    ASSERT_NE(Member->vkKézbesítésiMegbízott, nullptr);
    Type(Member->vkKézbesítésiMegbízott, u" "_s);
    ASSERT_NE(Member->GetCégmutató(), nullptr);
    ASSERT_NE(Member->GetKézbesítési(), nullptr);
    TvkOrganisationBlock *AgentFirm = nullptr;
    for (QWidget *Widget : Member->GetKézbesítési()->findChildren<QWidget *>())
        if (!AgentFirm)
            AgentFirm = dynamic_cast<TvkOrganisationBlock *>(Widget);
    ASSERT_NE(AgentFirm, nullptr);
    ASSERT_NE(AgentFirm->GetNodeHandler(), nullptr);
    Type(AgentFirm->vkNév, u"Kézbesítő Őr Kft"_s);
    Type(Member->vkNév, u"Tag Űrhajózási Kft"_s);
    EXPECT_TRUE(Window->GetvkDocument()->IsDocumentModified());

    QTemporaryDir Dir;
    const QString FileName = Dir.filePath(u"agent.xml"_s);
    const QString Saved = SaveAs(*Window, FileName);
    EXPECT_TRUE(Saved.contains(u"Név>Kézbesítő Őr Kft</"_s));
    EXPECT_TRUE(Saved.contains(u"Név>Tag Űrhajózási Kft</"_s));
    Window.reset();

    auto Reopened = NewWindow();
    ASSERT_TRUE(Reopened->OpenFile(FileName));
    bool Shown = false;
    PageDownToEnd(*Reopened->GetPaper(), [&](QWidget *Viewport) {
        for (TvkOrganisationBlock *Block : BlocksIn(Viewport))
            if (Block->vkNév->GetText() == u"Tag Űrhajózási Kft"_s && Block->GetKézbesítési()) {
                Shown = true;
                EXPECT_TRUE(Block->vkKézbesítésiMegbízott->GetChecked());
            }
    });
    EXPECT_TRUE(Shown);
}

// --- the seat picker of a member's organisation not made yet

// Before the block's first entry its seat picker offers the request's
// addresses, as it does once the block is bound; the picked address is that
// first entry: the organisation is made, the seat written, the document
// modified, and the saved file shows it again.
TEST(OrganisationSeat, TheSeatPickerOfAnEmptyMemberOffersTheRequestsAddresses)
{
    vktest::GoOnPresenter Presenter;
    QTemporaryDir Dir;
    const QString Generated = Dir.filePath(u"generated.xml"_s);
    {
        std::unique_ptr<TvkDocument> Document = URequestSamples::GenerateRequest(dtRegistration, 7, 3);
        vk::xml::DocumentPtr Clean;
        ASSERT_TRUE(ExportCleanCourtForm(*Document, Clean));
        ASSERT_TRUE(Clean->saveToFile(Generated).isEmpty());
    }
    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(Generated));
    ASSERT_FALSE(Window->GetvkDocument()->IsDocumentModified());
    TvkOrganisationBlock *Member = WaitingMember(*Window);
    ASSERT_NE(Member, nullptr);
    TvkAddress *Seat = Member->vkSzékhely;
    QStringList Held;
    for (const TPickableAddress &Address :
         CollectPickableAddresses(Window->GetvkDocument()->GetXMLDocument().get(), Seat->GetAddressType()))
        Held << Address.Text;
    ASSERT_GE(Held.size(), 3) << "the generated request holds too few addresses";

    QStringList Offered;
    QString City;
    vk::setModalHook([&](QDialog &Dialog) {
        auto *Picker = dynamic_cast<TvkAddressPicker *>(&Dialog);
        if (!Picker)
            return int(QDialog::Rejected);
        Picker->FillLists();
        for (const TPickableAddress &Address : Picker->Offered())
            Offered << Address.Text;
        if (Offered.isEmpty())
            return int(QDialog::Rejected);
        const TPickableAddress &Chosen = Picker->Offered().last();
        City = ChildLeafText(Chosen.Node, u"Hely"_s);
        Picker->ChooseFrom(Picker->vkList, Chosen.Text);
        return int(QDialog::Accepted);
    });
    Seat->LaunchAddressPicker();
    vk::setModalHook({});
    EXPECT_EQ(Offered.join(u'\n').toStdString(), Held.join(u'\n').toStdString());
    ASSERT_FALSE(City.isEmpty());
    ASSERT_NE(Member->GetCégmutató(), nullptr);
    ASSERT_NE(Seat->GetTagoltCím(), nullptr);
    EXPECT_EQ(ChildLeafText(Seat->GetTagoltCím()->GetXMLNode(), u"Hely"_s), City);
    EXPECT_TRUE(Window->GetvkDocument()->IsDocumentModified());
    const QString MemberPath = PathOf(*Member);

    const QString FileName = Dir.filePath(u"picked.xml"_s);
    const QString Saved = SaveAs(*Window, FileName);
    EXPECT_TRUE(Saved.contains(u"Hely>%1</"_s.arg(City)));
    Window.reset();

    auto Reopened = NewWindow();
    ASSERT_TRUE(Reopened->OpenFile(FileName));
    bool Shown = false;
    PageDownToEnd(*Reopened->GetPaper(), [&](QWidget *Viewport) {
        for (TvkOrganisationBlock *Block : BlocksIn(Viewport))
            if (PathOf(*Block) == MemberPath) {
                Shown = true;
                EXPECT_EQ(Block->vkSzékhely->vkHely->GetText(), City);
            }
    });
    EXPECT_TRUE(Shown);
}

// --- picking a firm from the client database into a member

class ClientDatabaseFirmTest : public testing::Test
{
protected:
    void SetUp() override
    {
        FSavedRoot = qgetenv(vk::kDataRootVariable);
        qputenv(vk::kDataRootVariable, QFile::encodeName(FRoot.path()));
        OpenClientDatabase();
    }
    void TearDown() override
    {
        vk::setModalHook({});
        CloseClientDatabase();
        if (FSavedRoot.isNull())
            qunsetenv(vk::kDataRootVariable);
        else
            qputenv(vk::kDataRootVariable, FSavedRoot);
    }

    QTemporaryDir FRoot;
    QByteArray FSavedRoot;
};

TEST_F(ClientDatabaseFirmTest, AFirmPickedIntoAMemberReachesTheFile)
{
    {
        vk::xml::ParseResult Parsed = vk::xml::Document::parseString(
            u"<Cégmutató><CégAzonosító><Cégjegyzékszám>01-09-765432</Cégjegyzékszám><Név>Őrláng Űrkutató Kft.</Név>"
            u"<TagoltCím><Ország>HU</Ország><Irsz>7621</Irsz><Hely>Pécs</Hely><Terület>Király</Terület>"
            u"<Jelleg>utca</Jelleg><Hsz>5.</Hsz></TagoltCím><Adószám>12345678202</Adószám></CégAzonosító>"
            u"</Cégmutató>"_s);
        ASSERT_TRUE(Parsed);
        vktest::GoOnPresenter Presenter;
        SaveEntryToClientDatabase(Parsed.document->documentElement());
    }
    vktest::GoOnPresenter Presenter;
    auto Window = NewWindow();
    Window->OpenEmptyRegDocument(static_cast<TFirmTypeID>(7));
    Window->StoreCurrentXML();

    TvkOrganisationBlock *Member = WaitingMember(*Window);
    ASSERT_NE(Member, nullptr);
    ASSERT_EQ(Member->GetNodeHandler(), nullptr);

    int Offered = 0;
    vk::setModalHook([&](QDialog &Dialog) {
        auto *Picker = dynamic_cast<TvkFirmPicker *>(&Dialog);
        if (!Picker)
            return int(QDialog::Rejected);
        Picker->FillLists();
        Offered = static_cast<int>(Picker->DatabaseEntries().size());
        if (Offered == 0)
            return int(QDialog::Rejected);
        Picker->ChooseFrom(Picker->vkEDBFirms, Picker->DatabaseEntries().first().Text);
        return int(QDialog::Accepted);
    });
    Member->LaunchFirmPicker();
    vk::setModalHook({});
    ASSERT_EQ(Offered, 1);
    ASSERT_NE(Member->GetCégmutató(), nullptr);
    EXPECT_EQ(Member->vkNév->GetXMLValue(), u"Őrláng Űrkutató Kft."_s);
    EXPECT_EQ(Member->GetCégazonosító()->Név->GetXMLNode().peekText(), u"Őrláng Űrkutató Kft."_s);
    EXPECT_TRUE(Window->GetvkDocument()->IsDocumentModified());
    const QString MemberPath = PathOf(*Member);

    QTemporaryDir Dir;
    const QString FileName = Dir.filePath(u"picked.xml"_s);
    const QString Saved = SaveAs(*Window, FileName);
    EXPECT_TRUE(Saved.contains(u"Név>Őrláng Űrkutató Kft.</"_s));
    EXPECT_TRUE(Saved.contains(u"KftTagokAdatai"_s));
    EXPECT_TRUE(Saved.contains(u"Hely>Pécs</"_s));
    Window.reset();

    auto Reopened = NewWindow();
    ASSERT_TRUE(Reopened->OpenFile(FileName));
    bool Shown = false;
    PageDownToEnd(*Reopened->GetPaper(), [&](QWidget *Viewport) {
        for (TvkOrganisationBlock *Block : BlocksIn(Viewport))
            if (PathOf(*Block) == MemberPath) {
                Shown = true;
                EXPECT_EQ(Block->vkNév->GetXMLValue(), u"Őrláng Űrkutató Kft."_s);
                EXPECT_EQ(Block->vkSzékhely->vkHely->GetText(), u"Pécs"_s);
            }
    });
    EXPECT_TRUE(Shown);
}

} // namespace
