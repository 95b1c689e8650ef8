// The central administration and the meeting place are given either by a flag
// ("helye megegyezik a székhellyel ", "székhely vagy telephely") or by an
// address, and filling the address clears the flag. In the window of each
// company form, every press and key through the window system: Esc and
// "Mégse" of "Címszerkesztés..." put back the flag with the address, so the
// file saves as it was opened; an empty address that the flag excludes, like
// a lone empty site or branch, shows no error while its chapter shows none.

#include "EditorTestSupport.h"

#include "founding/editor/Uvk4LOAddressEdit.h"
#include "founding/editor/Uvk4LOAddressInput.h"
#include "founding/editor/Uvk4LOFrameKit.h"
#include "founding/editor/Uvk4LORepeatStripe.h"
#include "founding/editor/Uvk4LO_Altalanos.h"
#include "founding/model/Uvk4LOXMLUserMessages.h"

#include "framework/widgets/RectShape.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/xml/Dom.h"
#include "support/AddressEditorDriver.h"
#include "support/FieldListDriver.h"
#include "support/WindowInput.h"
#include "support/XmlTreeDifference.h"

#include <QApplication>
#include <QPushButton>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <functional>

using namespace lotest;
using namespace Qt::StringLiterals;

namespace {

struct TForm
{
    const char *Name;  // the filled document tests/fixtures/founding/roundtrip-<Name>.xml
    bool Meeting;      // it has a meetings chapter with a meeting place
};

const TForm CForms[] = {{"bt", true},    {"ec", false},  {"ekft", false}, {"evhi", false}, {"ezrt", false},
                        {"kft", true},   {"kkt", true},  {"vhi", true},   {"zrt", true}};

const QString CCentral = u"KözpontiÜgyintézésHelye/Cím/TagoltCím"_s;
const QString CPlace = u"Helyszín/Cím/TagoltCím"_s;
const QString CFlag = u"<MegegyezikASzekhellyel>true</MegegyezikASzekhellyel>"_s;

// Text with the inner XML of the first element Name replaced by what Inner
// makes of it; unchanged when there is no such element.
QString WithInner(QString Text, const QString &Name, const std::function<QString(const QString &)> &Inner)
{
    const QString Open = u'<' + Name + u'>';
    const qsizetype From = Text.indexOf(Open);
    const qsizetype To = Text.indexOf(u"</"_s + Name + u'>', From);
    if (From < 0 || To < 0)
        return Text;
    const qsizetype Start = From + Open.size();
    return Text.replace(Start, To - Start, Inner(Text.mid(Start, To - Start)));
}

QString Without(QString Text, const QString &Name)
{
    const qsizetype From = Text.indexOf(u'<' + Name + u'>');
    const QString Close = u"</"_s + Name + u'>';
    const qsizetype To = Text.indexOf(Close, From);
    return From < 0 || To < 0 ? Text : Text.remove(From, To + Close.size() - From);
}

// What the central administration holds in a variant of a filled document.
enum class TCentral { Flag, Neither, FlagAndAddress };

// The filled document of Form with its central administration as Central, the
// meeting (where there is one) held at the seat, and no site or branch when
// Bare: written in Dir, its path.
QString Variant(const QTemporaryDir &Dir, const TForm &Form, TCentral Central, bool Bare)
{
    QFile Fixture(QStringLiteral(VK_FIXTURES_DIR "/founding/roundtrip-%1.xml").arg(QLatin1String(Form.Name)));
    if (!Fixture.open(QIODevice::ReadOnly))
        return QString();
    QString Text = QString::fromUtf8(Fixture.readAll());
    Text = WithInner(Text, u"KözpontiÜgyintézésHelye"_s, [Central](const QString &Inner) {
        switch (Central) {
        case TCentral::Flag:
            return CFlag;
        case TCentral::Neither:
            return QString();
        case TCentral::FlagAndAddress:
            return CFlag + Inner;
        }
        return Inner;
    });
    Text = WithInner(Text, u"Helyszín"_s, [](const QString &) { return u"<Székhely>true</Székhely>"_s; });
    if (Bare)
        Text = Without(Without(Text, u"CégTelephelyek"_s), u"CégFióktelepek"_s);
    const QString Path = Dir.filePath(u"%1-%2-%3.xml"_s.arg(QLatin1String(Form.Name)).arg(int(Central)).arg(Bare));
    QFile Out(Path);
    if (!Out.open(QIODevice::WriteOnly) || Out.write(Text.toUtf8()) < 0)
        return QString();
    return Path;
}

// The shown window on File.
std::unique_ptr<TvkVisualLODoc> Shown(const QString &File)
{
    auto Window = NewWindow();
    if (!Window->OpenFile(File))
        return nullptr;
    Window->show();
    if (!QTest::qWaitForWindowExposed(Window.get()))
        return nullptr;
    QApplication::setActiveWindow(Window.get());
    vktest::Settle();
    return Window;
}

// The address lines whose address's path ends with PathEnd, in the window's
// order; the paper shows only the stripes near its view.
QList<TvkLOAddressInput *> InputsAt(QWidget &Window, const QString &PathEnd)
{
    QList<TvkLOAddressInput *> Inputs;
    // The input declares no meta-object of its own: found by its class.
    for (QWidget *Child : Window.findChildren<QWidget *>())
        if (auto *Input = dynamic_cast<TvkLOAddressInput *>(Child);
            Input && Input->GetAddress()
            && vktest::ElementPath(Input->GetAddress()->GetXMLNode()).endsWith(PathEnd))
            Inputs << Input;
    return Inputs;
}

// A paper scrolled far lays out the stripes near its new view only then:
// scrolled again until the widget stands whole in the view.
void ScrollIntoView(TvkVisualLODoc &Window, QWidget *W)
{
    QWidget *View = Window.OiletPaperLO->viewport();
    for (int Step = 0; Step < 8; ++Step) {
        Window.OiletPaperLO->AutoScrollInView(W);
        vktest::Settle();
        if (View->rect().contains(QRect(W->mapTo(View, QPoint(0, 0)), W->size())))
            return;
    }
}

TvkLOAddressInput *InputAt(QWidget &Window, const QString &PathEnd)
{
    const QList<TvkLOAddressInput *> Inputs = InputsAt(Window, PathEnd);
    return Inputs.isEmpty() ? nullptr : Inputs.first();
}

// The flag that excludes the address of Input: the node and the check box
// showing it.
struct TFlag
{
    TvkNodeHandler *Node = nullptr;
    TvkCheckBox *Box = nullptr;
    QString Text() const { return Node ? Node->GetXMLNode().peekText() : u"(none)"_s; }
    bool Ticked() const { return Box && Box->GetChecked(); }
};

TFlag FlagOf(TvkVisualLODoc &Window, TvkLOAddressInput *Input)
{
    // Address, its "Cím", the place: the flag is the place's first child.
    const vk::xml::Node Place = Input->GetAddress()->GetXMLNode().parent().parent();
    for (const QString &Name : {u"MegegyezikASzekhellyel"_s, u"Székhely"_s}) {
        const vk::xml::Node Node = Place.findChild(Name);
        if (Node.isNull())
            continue;
        TFlag Flag;
        Flag.Node = Window.vkDocument()->GetHandler(Node);
        Flag.Box = Flag.Node ? dynamic_cast<TvkCheckBox *>(Flag.Node->GetXMLInputControl()) : nullptr;
        return Flag;
    }
    return {};
}

// The saved file's bytes with the time stamp of the save taken out.
QByteArray SavedBytes(TvkVisualLODoc &Window, const QString &Path)
{
    vk::setSaveFileHook([Path](const vk::SaveFileRequest &) { return Path; });
    const bool Done = Window.SaveFileAs();
    vk::setSaveFileHook(nullptr);
    QFile Saved(Path);
    if (!Done || !Saved.open(QIODevice::ReadOnly))
        return QByteArray("not saved");
    QString Text = QString::fromUtf8(Saved.readAll());
    Text.replace(QRegularExpression(u"<XmlGenerálásIdőpontja>[^<]*<"_s), u"<XmlGenerálásIdőpontja><"_s);
    return Text.toUtf8();
}

// Where the two saves differ, for the failure message.
std::string Difference(const QString &Reference, const QString &Saved)
{
    return vktest::FileTreeDifference(Reference, Saved);
}

// The chapter "Általános adatok" of the window.
TvkVisualLODoc::TChapterListItem GeneralChapter(const TvkVisualLODoc &Window)
{
    for (const auto &Item : Window.ChapterListItems())
        if (Item.Frame && dynamic_cast<TvkLOAltalanosVHIAltalanosAdatok *>(Item.Frame))
            return Item;
    return {};
}

// The boxes and outlines of Frame that show an error: an address line by the
// address it shows, any other box by its class, an outline by its place.
QStringList ErrorsShown(QWidget *Frame)
{
    QStringList Shown;
    for (QWidget *W : Frame->findChildren<QWidget *>()) {
        if (!W->isVisibleTo(Frame))
            continue;
        if (const auto *Box = dynamic_cast<const TvkTextControlBase *>(W); Box && Box->GetXMLErrorShown()) {
            QString Name = QString::fromLatin1(typeid(*W).name());
            for (QWidget *Up = W; Up && Up != Frame; Up = Up->parentWidget())
                if (auto *Input = dynamic_cast<TvkLOAddressInput *>(Up); Input && Input->GetAddress())
                    Name = vktest::ElementPath(Input->GetAddress()->GetXMLNode());
            Shown << Name;
        } else if (const auto *Outline = qobject_cast<const TShape *>(W);
                   Outline && !Outline->GetPenClear() && Outline->GetPenColor() == lokit::CRed) {
            Shown << u"outline at %1"_s.arg(Outline->y());
        }
    }
    return Shown;
}

std::string Joined(const QStringList &List)
{
    return List.join(u", "_s).toStdString();
}

} // namespace

// A letter typed into the central administration's (or the meeting place's)
// empty address while the flag is set, then Esc; a known address chosen, then
// "Mégse": the flag comes back with the empty address, the document is as
// opened and saves byte for byte as its untouched save. OK keeps the letter
// and the cleared flag, and ticking the flag again empties the address.
TEST(FoundingAddressFlag, EscAndMégsePutBackTheFlagTheFilledAddressCleared)
{
    QTemporaryDir Dir;
    vktest::ScriptedPresenter Messages;
    for (const TForm &Form : CForms) {
        SCOPED_TRACE(Form.Name);
        auto Window = Shown(Variant(Dir, Form, TCentral::Flag, false));
        ASSERT_NE(Window, nullptr);
        ASSERT_FALSE(Window->vkDocument()->IsDocumentModified());
        const QString Reference = Dir.filePath(u"reference.xml"_s);
        const QByteArray Untouched = SavedBytes(*Window, Reference);
        QWidget *Away = vktest::PlainEditOutside(
            *Window, [](const QWidget *W) { return dynamic_cast<const TvkLOAddressInput *>(W) != nullptr; });
        ASSERT_NE(Away, nullptr);

        QStringList Lines{CCentral};
        if (Form.Meeting)
            Lines << CPlace;
        for (const QString &PathEnd : Lines) {
            SCOPED_TRACE(PathEnd.toStdString());
            TvkLOAddressInput *Input = InputAt(*Window, PathEnd);
            ASSERT_NE(Input, nullptr);
            const TFlag Flag = FlagOf(*Window, Input);
            ASSERT_NE(Flag.Box, nullptr);
            ASSERT_EQ(Flag.Text().toStdString(), "true");
            ASSERT_TRUE(Flag.Ticked());
            const vktest::TAddressLine Line = vktest::LineOnPaper(
                *Window, [&Window](QWidget *W) { ScrollIntoView(*Window, W); }, Input->vkmemAddress,
                [Input]() -> QWidget * { return Input->Editor(); }, Away);
            const auto Editor = [&Line] { return static_cast<TvkLOAddressEdit *>(Line.Editor()); };
            const auto TypeQ = [](TvkLOAddressEdit *E) {
                vktest::WindowClick(E->vkedtKozterulet, E->vkedtKozterulet->rect().center());
                vktest::WindowKey(E->vkedtKozterulet, Qt::Key_End);
                vktest::WindowType(E->vkedtKozterulet, u"Q"_s);
                vktest::Settle();
            };

            struct TCase
            {
                const char *Name;
                std::function<void(TvkLOAddressEdit *)> Fill;
                std::function<void(TvkLOAddressEdit *)> Cancel;
            };
            const TCase Cases[] = {
                {"a letter typed, then Esc", TypeQ,
                 [](TvkLOAddressEdit *E) {
                     vktest::WindowKey(E, Qt::Key_Escape);
                     vktest::Settle();
                 }},
                {"a known address chosen, then Mégse",
                 [](TvkLOAddressEdit *E) {
                     const vktest::TFieldList Field = vktest::FieldListOf(E->vkedtwlCimek);
                     ASSERT_TRUE(vktest::PressToOpen(Field));
                     vktest::ClickRow(Field, 0);
                     vktest::Settle();
                 },
                 [](TvkLOAddressEdit *E) {
                     vktest::WindowClick(E->btnCancel, E->btnCancel->rect().center());
                     vktest::Settle();
                 }},
            };
            for (const TCase &Case : Cases) {
                SCOPED_TRACE(Case.Name);
                ASSERT_NE(Line.Enter(), nullptr);
                Case.Fill(Editor());
                // The filled line clears the flag at once, as before.
                EXPECT_FALSE(Input->vkmemAddress->GetText().isEmpty());
                EXPECT_EQ(Flag.Text().toStdString(), "");
                EXPECT_FALSE(Flag.Ticked());
                Case.Cancel(Editor());
                EXPECT_FALSE(Editor() && Editor()->isVisible());
                EXPECT_EQ(Input->vkmemAddress->GetText().toStdString(), "");
                EXPECT_EQ(Flag.Text().toStdString(), "true");
                EXPECT_TRUE(Flag.Ticked());
                EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
                const QString After = Dir.filePath(u"after.xml"_s);
                EXPECT_EQ(SavedBytes(*Window, After), Untouched) << Difference(Reference, After);
                Line.BackToPaper();
                Line.Leave();
                vktest::Settle();
            }

            // OK keeps the letter; the flag stays cleared.
            ASSERT_NE(Line.Enter(), nullptr);
            TypeQ(Editor());
            vktest::WindowKey(Editor(), Qt::Key_Return);
            vktest::Settle();
            EXPECT_FALSE(Editor() && Editor()->isVisible());
            EXPECT_TRUE(Input->vkmemAddress->GetText().contains(u'Q'));
            EXPECT_EQ(Flag.Text().toStdString(), "");
            EXPECT_FALSE(Flag.Ticked());
            EXPECT_TRUE(Window->vkDocument()->IsDocumentModified());
            Line.BackToPaper();
            Line.Leave();
            vktest::Settle();
            // Ticking the flag again empties the address: the file as opened.
            ScrollIntoView(*Window, Flag.Box);
            vktest::WindowClick(Flag.Box, QPoint(6, Flag.Box->height() / 2));
            vktest::Settle();
            EXPECT_EQ(Input->vkmemAddress->GetText().toStdString(), "");
            EXPECT_EQ(Flag.Text().toStdString(), "true");
            EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
        }
        Window->close();
    }
}

// With the flag set, the empty central address shows no error, and neither
// does a lone empty site or branch: the chapter shows none either, on opening
// and after saving and opening the saved file. Two empty sites both show
// theirs, as the chapter does. Without flag and address the outline shows
// until the flag is ticked; a flag together with an address is the chapter's
// error.
TEST(FoundingAddressFlag, AnEmptyAddressTheFlagExcludesShowsNoErrorAsItsChapterShowsNone)
{
    QTemporaryDir Dir;
    vktest::ScriptedPresenter Messages;
    const auto ExpectQuiet = [](TvkVisualLODoc &Window, const char *When) {
        SCOPED_TRACE(When);
        const auto Chapter = GeneralChapter(Window);
        ASSERT_NE(Chapter.Frame, nullptr);
        EXPECT_NE(Chapter.State, vksError) << Chapter.Frame->GetNodeHandler()->GetStateString().toStdString();
        EXPECT_NE(Chapter.ImageIndex, 2);
        EXPECT_EQ(Joined(ErrorsShown(Chapter.Frame)), "");
        for (const QString &PathEnd : {CCentral, u"Telephely/TagoltCím"_s, u"Fióktelep/Cím/TagoltCím"_s}) {
            TvkLOAddressInput *Input = InputAt(Window, PathEnd);
            ASSERT_NE(Input, nullptr) << PathEnd.toStdString();
            EXPECT_EQ(Input->vkmemAddress->GetText().toStdString(), "") << PathEnd.toStdString();
            EXPECT_FALSE(Input->vkmemAddress->GetXMLErrorShown()) << PathEnd.toStdString();
        }
    };
    for (const TForm &Form : CForms) {
        SCOPED_TRACE(Form.Name);
        {
            auto Window = Shown(Variant(Dir, Form, TCentral::Flag, true));
            ASSERT_NE(Window, nullptr);
            ExpectQuiet(*Window, "opened");
            const QString Saved = Dir.filePath(u"saved.xml"_s);
            ASSERT_NE(SavedBytes(*Window, Saved), QByteArray("not saved"));
            auto Again = Shown(Saved);
            ASSERT_NE(Again, nullptr);
            ExpectQuiet(*Again, "saved and opened again");
            Again->close();

            // A second site: both empty sites must be filled or one deleted.
            TvkLOAddressInput *Site = InputAt(*Window, u"Telephely/TagoltCím"_s);
            ASSERT_NE(Site, nullptr);
            QWidget *Row = Site->parentWidget();
            auto *Add = dynamic_cast<TvkLORepeatStripe *>(Row) ? static_cast<TvkLORepeatStripe *>(Row)->btnAdd : nullptr;
            ASSERT_NE(Add, nullptr);
            ScrollIntoView(*Window, Add);
            vktest::WindowClick(Add, Add->rect().center());
            vktest::Settle();
            const QList<TvkLOAddressInput *> Sites = InputsAt(*Window, u"Telephely/TagoltCím"_s);
            ASSERT_EQ(Sites.size(), 2);
            for (TvkLOAddressInput *Each : Sites)
                EXPECT_TRUE(Each->vkmemAddress->GetXMLErrorShown());
            EXPECT_EQ(GeneralChapter(*Window).State, vksError);
            Window->close();
        }
        {
            // Neither flag nor address: the outline, until the flag is ticked.
            auto Window = Shown(Variant(Dir, Form, TCentral::Neither, true));
            ASSERT_NE(Window, nullptr);
            auto *Frame = static_cast<TvkLOAltalanosVHIAltalanosAdatok *>(GeneralChapter(*Window).Frame);
            ASSERT_NE(Frame, nullptr);
            EXPECT_EQ(GeneralChapter(*Window).State, vksError);
            EXPECT_TRUE(Frame->shpKozpontiUgyintezesHiba->isVisibleTo(Frame));
            EXPECT_FALSE(Frame->vkloaiAKozpontiUgyintezesCime->vkmemAddress->GetXMLErrorShown());
            TvkCheckBox *Box = Frame->vkcbHelyeMegegyezikASzekhellyel;
            ScrollIntoView(*Window, Box);
            vktest::WindowClick(Box, QPoint(6, Box->height() / 2));
            vktest::Settle();
            ASSERT_TRUE(Box->GetChecked());
            ExpectQuiet(*Window, "ticked");
            Window->close();
        }
        {
            // Flag and address both: the chapter's error, on no box of its own.
            auto Window = Shown(Variant(Dir, Form, TCentral::FlagAndAddress, true));
            ASSERT_NE(Window, nullptr);
            const auto Chapter = GeneralChapter(*Window);
            ASSERT_NE(Chapter.Frame, nullptr);
            EXPECT_EQ(Chapter.State, vksError);
            EXPECT_EQ(Chapter.Frame->GetNodeHandler()->GetStateString(), Q(Uvk4LOXML::SLOKözpontiÜgyintézésKizáró));
            auto *Frame = static_cast<TvkLOAltalanosVHIAltalanosAdatok *>(Chapter.Frame);
            EXPECT_FALSE(Frame->vkloaiAKozpontiUgyintezesCime->vkmemAddress->GetText().isEmpty());
            EXPECT_TRUE(Frame->vkcbHelyeMegegyezikASzekhellyel->GetChecked());
            Window->close();
        }
    }
}

// While shown, the address editor is a tool window of the document's window:
// the window manager keeps it above that window, which stays usable.
TEST(FoundingAddressFlag, TheEditorIsAToolWindowOfTheDocumentWindow)
{
    QTemporaryDir Dir;
    vktest::ScriptedPresenter Messages;
    auto Window = Shown(Variant(Dir, CForms[5], TCentral::Flag, false));
    ASSERT_NE(Window, nullptr);
    TvkLOAddressInput *Input = InputAt(*Window, CCentral);
    ASSERT_NE(Input, nullptr);
    ScrollIntoView(*Window, Input->vkmemAddress);
    vktest::WindowClick(Input->vkmemAddress->viewport(), QPoint(20, Input->vkmemAddress->viewport()->height() / 2));
    vktest::Settle();
    TvkLOAddressEdit *Editor = Input->Editor();
    ASSERT_NE(Editor, nullptr);
    ASSERT_TRUE(Editor->isVisible());
    EXPECT_TRUE(Editor->isWindow());
    EXPECT_EQ(Editor->windowType(), Qt::Tool);
    EXPECT_FALSE(Editor->isModal());
    ASSERT_NE(Editor->windowHandle(), nullptr);
    EXPECT_EQ(Editor->windowHandle()->transientParent(), Window->windowHandle());
    Window->close();
}
