// Every field of a contract template keeps what is typed in it: a text of its
// own typed into every text box, memo and number field and a street of its own
// into every address line (through the line's editor) of every form, new, filled
// and upgraded from an older format, and the window saved: every text the
// window shows is in the saved file. A field bound to nothing showed the text,
// made the document modified and lost it (the Zrt shareholder's representative).
// A Zrt shareholder's stored representative shows in the row.

#include "ContractAddressLine.h"
#include "ContractEditorTestSupport.h"

#include "contract/editor/ContractEditorRegistry.h"
#include "contract/editor/Uvk4SZM_nev_cim.h"
#include "contract/editor/Uvk4SZM_reszvenyek_megoszlasa.h"
#include "framework/widgets/Uvk4Edit.h"
#include "support/FieldListDriver.h"
#include "support/ScriptedPresenter.h"
#include "support/TypingSweep.h"
#include "support/WindowInput.h"
#include "support/XmlPaths.h"

#include <QApplication>
#include <QFile>
#include <QTest>

using namespace szmtest;
using namespace Qt::StringLiterals;

namespace {

struct TSweepCase
{
    const char *Name;
    TvkSZMType Form;            // a new template of this form, when File is nil
    const char *File = nullptr; // below the fixtures
};

void PrintTo(const TSweepCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

const TSweepCase CSweepCases[] = {
    {"NewKft", vkSZMKft},
    {"NewOneMemberKft", vkSZM1szKft},
    {"NewBt", vkSZMBt},
    {"NewKkt", vkSZMKkt},
    {"NewEc", vkSZMEc},
    {"NewZrt", vkSZMZrt},
    {"NewOneMemberZrt", vkSZM1szZrt},
    {"FilledKft", vkSZMKft, "contract/filled-1.xml"},
    {"FilledOneMemberKft", vkSZM1szKft, "contract/filled-2.xml"},
    {"FilledBt", vkSZMBt, "contract/filled-3.xml"},
    {"FilledKkt", vkSZMKkt, "contract/filled-4.xml"},
    {"FilledEc", vkSZMEc, "contract/filled-5.xml"},
    {"FilledZrt", vkSZMZrt, "contract/filled-6.xml"},
    {"FilledOneMemberZrt", vkSZM1szZrt, "contract/filled-7.xml"},
    {"UpgradedKft410", vkSZMKft, "upgrade/contract/kft-4.1.0.xml"},
    {"UpgradedKft4235", vkSZMKft, "upgrade/contract/kft-4.23.5.xml"},
    {"UpgradedOneMemberKft4100", vkSZM1szKft, "upgrade/contract/eszkft-4.10.0.xml"},
    {"UpgradedZrt450", vkSZMZrt, "upgrade/contract/zrt-4.5.0.xml"},
};

bool IsAddressLine(const QWidget *W)
{
    return dynamic_cast<const TvkSZM_Address_field *>(W) != nullptr;
}

// The window shown with the case's template, or nil.
std::unique_ptr<TvkVisualSZMDoc> Shown(const TSweepCase &Case)
{
    auto Window = NewWindow();
    if (Case.File) {
        if (!Window->OpenFile(QStringLiteral(VK_FIXTURES_DIR "/") + QLatin1String(Case.File)))
            return nullptr;
    } else {
        Window->NewEmptyDocument(Case.Form);
    }
    Window->show();
    if (!QTest::qWaitForWindowExposed(Window.get()))
        return nullptr;
    QApplication::setActiveWindow(Window.get());
    return Window;
}

// The window's document saved through Save As into Dir, read back.
vk::xml::DocumentPtr SavedThroughTheWindow(TvkVisualSZMDoc &Window, const QTemporaryDir &Dir)
{
    const QString Saved = Dir.filePath(u"saved.xml"_s);
    TSaveAnswer Answer(Saved);
    if (!Window.SaveFileAs())
        return nullptr;
    vk::xml::ParseResult Read = vk::xml::Document::load(Saved);
    return Read ? Read.document : nullptr;
}

class ContractTypingSweep : public ::testing::TestWithParam<TSweepCase>
{
protected:
    void SetUp() override { RegisterContractEditorStripes(); }
    // Older formats announce themselves; nothing typed asks anything.
    vktest::GoOnPresenter m_Messages;
    QTemporaryDir m_Dir;
};

} // namespace

TEST_P(ContractTypingSweep, EveryTextTypedAndShownIsInTheSavedFile)
{
    auto Window = Shown(GetParam());
    ASSERT_NE(Window, nullptr);
    vktest::CheckEveryTypedTextIsSaved(
        {.Window = Window.get(),
         .Paper = Window->Paper(),
         .ScrollIntoView = [&Window](QWidget *W) { Window->Paper()->AutoScrollInView(W); },
         .IsAddressLine = IsAddressLine,
         .LineOf = [&Window](QWidget *Line) {
             return LineOf(*Window, static_cast<TvkSZM_Address_field *>(Line), nullptr);
         }},
        [&] { return SavedThroughTheWindow(*Window, m_Dir); });
    Window->StoreCurrentXML();
}

INSTANTIATE_TEST_SUITE_P(EveryForm, ContractTypingSweep, ::testing::ValuesIn(CSweepCases),
                         [](const ::testing::TestParamInfo<TSweepCase> &Info) { return std::string(Info.param.Name); });

// --- the Zrt shareholder's representative

namespace {

const QString CRepresentative =
    u"<KépviseletreJogosultak><KépviselőAdatai sorszám=\"1\"><Név>Kovács Éva</Név><AnyjaNeve>Nagy Ilona</AnyjaNeve>"
    u"<TagoltCím><Irsz>6720</Irsz><Hely>Szeged</Hely><Terület>Kárász</Terület><Jelleg>utca</Jelleg><Hsz>12</Hsz>"
    u"</TagoltCím></KépviselőAdatai></KépviseletreJogosultak>"_s;

// The filled Zrt whose first shareholder's firm has the representative above.
QString ZrtWithRepresentative(const QTemporaryDir &Dir)
{
    QFile In(FixturePath(vkSZMZrt));
    if (!In.open(QIODevice::ReadOnly))
        return QString();
    QString Text = QString::fromUtf8(In.readAll());
    const qsizetype Shareholders = Text.indexOf(u"<TagokTörzsbetétje>"_s);
    const QString SeatEnd = u"</TagoltCím></CégAzonosító>"_s;
    const qsizetype At = Text.indexOf(SeatEnd, Shareholders);
    if (Shareholders < 0 || At < 0)
        return QString();
    Text.insert(At + u"</TagoltCím>"_s.size(), CRepresentative);
    const QString Path = Dir.filePath(u"zrt-representative.xml"_s);
    QFile Out(Path);
    return Out.open(QIODevice::WriteOnly) && Out.write(Text.toUtf8()) > 0 ? Path : QString();
}

TvkSZM_nev_cim *RepresentativeOf(TvkVisualSZMDoc &Window, int Row)
{
    QList<TvkSZMRS_reszvenyek_megoszlasa_zrt *> Rows;
    for (auto *R : Window.findChildren<TvkSZMRS_reszvenyek_megoszlasa_zrt *>())
        if (R->GetNodeHandler())
            Rows << R;
    std::sort(Rows.begin(), Rows.end(), [](auto *A, auto *B) { return A->y() < B->y(); });
    return Row < Rows.size() ? Rows[Row]->Table.As<TvkSZM_nev_cim>(szmmegoszlas::idKépviselő) : nullptr;
}

} // namespace

// A shareholder firm's representative stands in the first entry of its
// "KépviseletreJogosultak": a stored one shows in the row, name and address;
// one typed into the row of a firm whose file has no entry is printed and
// saved there.
TEST(ContractZrtRepresentative, AStoredRepresentativeShowsInItsRowAndATypedOneIsSavedThere)
{
    RegisterContractEditorStripes();
    vktest::GoOnPresenter Messages;
    QTemporaryDir Dir;
    const QString File = ZrtWithRepresentative(Dir);
    ASSERT_FALSE(File.isEmpty());
    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(File));
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    QApplication::setActiveWindow(Window.get());

    TvkSZM_nev_cim *First = RepresentativeOf(*Window, 0);
    ASSERT_NE(First, nullptr);
    EXPECT_EQ(First->vkEdit1->GetText().toStdString(), "Kovács Éva");
    EXPECT_EQ(First->vkSZM_Address_field1->vkMemo1->GetText().toStdString(), "6720 Szeged Kárász utca 12");
    EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());

    // The second shareholder's firm has none: its boxes are empty, and take what is typed.
    TvkSZM_nev_cim *Second = RepresentativeOf(*Window, 1);
    ASSERT_NE(Second, nullptr);
    EXPECT_EQ(Second->vkEdit1->GetText().toStdString(), "");
    Window->Paper()->AutoScrollInView(Second->vkEdit1);
    vktest::Settle();
    vktest::WindowClick(Second->vkEdit1, Second->vkEdit1->rect().center());
    vktest::WindowType(Second->vkEdit1, u"Szabó Péter"_s);
    const vktest::TAddressLine Line = LineOf(*Window, Second->vkSZM_Address_field1, nullptr);
    QWidget *Editor = Line.Enter();
    ASSERT_NE(Editor, nullptr);
    const vktest::TAddressEditorControls C = Line.Controls(Editor);
    vktest::WindowClick(C.Street, C.Street->rect().center());
    vktest::WindowType(C.Street, u"Rákóczi"_s);
    vktest::WindowKey(C.Window, Qt::Key_Return);
    vktest::Settle();
    EXPECT_EQ(Line.Line().toStdString(), "Rákóczi");
    // The print draws both, as the rows show them.
    const QString Printed = PrintedText(*Window);
    EXPECT_TRUE(Printed.contains(u"KovácsÉvaLakcím:6720SzegedKárászutca12"_s)) << Printed.toStdString();
    EXPECT_TRUE(Printed.contains(u"SzabóPéter"_s)) << Printed.toStdString();

    const vk::xml::DocumentPtr Saved = SavedThroughTheWindow(*Window, Dir);
    ASSERT_NE(Saved, nullptr);
    const QString Entry = u"/SzerződésMinta/ÁltalánosAdatok/TagokTörzsbetétje/Alrovat[%1]/Cégmutató/CégAzonosító/"
                          u"KépviseletreJogosultak/KépviselőAdatai/"_s;
    EXPECT_EQ(vktest::NodeAt(*Saved, Entry.arg(1) + u"Név"_s).peekText().toStdString(), "Kovács Éva");
    EXPECT_EQ(vktest::NodeAt(*Saved, Entry.arg(1) + u"TagoltCím/Hely"_s).peekText().toStdString(), "Szeged");
    EXPECT_EQ(vktest::NodeAt(*Saved, Entry.arg(2) + u"Név"_s).peekText().toStdString(), "Szabó Péter");
    EXPECT_EQ(vktest::NodeAt(*Saved, Entry.arg(2) + u"TagoltCím/Terület"_s).peekText().toStdString(), "Rákóczi");
    Window->StoreCurrentXML();
}
