// Every chapter of a filled founding document of each company form, with long
// realistic names and addresses, as the user sees it: each caption fits its
// control (an option's two-line caption gets a row of two lines), no text is
// covered by another one, and every value is shown whole.

#include "EditorTestSupport.h"

#include "founding/editor/Uvk4LOAddressInput.h"

#include "framework/widgets/Uvk4Memo.h"

#include "support/EditSteps.h"
#include "support/FrameworkTextBoxes.h"
#include "support/LayoutChecks.h"

#include "platform/widgets/FileDialogs.h"
#include "platform/xml/Dom.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <functional>

using namespace lotest;
using namespace Qt::StringLiterals;

namespace {

// Long but real: a street named after a person, a parcel number, every detail
// of a block of flats, and a name with a doctor's title and two family names.
const std::pair<const char16_t *, const char16_t *> CLongValues[] = {
    {u"Hely", u"Balatonfüred"},
    {u"Terület", u"Dr. Batthyány-Strattmann László"},
    {u"Hsz", u"1234/56 hrsz."},
    {u"Épület", u"Minta 0"},
    {u"Lépcsőház", u"II. lépcsőház"},
    {u"Szint", u"földszint"},
    {u"Ajtó", u"12/B"},
    {u"Név", u"Dr. Szentgyörgyváriné Kovács-Nagy Erzsébet"},
};

// The filled document of Form with the long values, written into Dir.
QString LongValuesFile(const QString &Form, const QTemporaryDir &Dir)
{
    vk::xml::ParseResult Parsed =
        vk::xml::Document::load(QStringLiteral(VK_FIXTURES_DIR "/founding/roundtrip-%1.xml").arg(Form));
    if (!Parsed)
        return QString();
    std::function<void(vk::xml::Node)> Walk = [&](vk::xml::Node Node) {
        for (vk::xml::Node Child = Node.firstChild(); !Child.isNull(); Child = Child.nextSibling()) {
            if (!Child.isElement())
                continue;
            if (Child.isTextElement()) {
                for (const auto &[Name, Value] : CLongValues)
                    if (Child.localName() == QString::fromUtf16(Name))
                        Child.setText(QString::fromUtf16(Value));
            } else {
                Walk(Child);
            }
        }
    };
    Walk(Parsed.document->documentElement());
    const QString Path = Dir.filePath(u"long-%1.xml"_s.arg(Form));
    return Parsed.document->saveToFile(Path).isEmpty() ? Path : QString();
}

QList<TvkLOAddressInput *> AddressInputs(QWidget *Frame)
{
    QList<TvkLOAddressInput *> Found;
    for (QWidget *Child : Frame->findChildren<QWidget *>())
        if (auto *Address = dynamic_cast<TvkLOAddressInput *>(Child); Address && Address->isVisibleTo(Frame))
            Found << Address;
    return Found;
}

// Each chapter of Window as the user comes to it (scrolled to the top of the view), handed to Visit.
void ForEachChapter(TvkVisualLODoc &Window, const std::function<void(const TvkVisualLODoc::TChapterListItem &)> &Visit)
{
    for (int I = 0; I < Window.ListViewLO->count(); ++I) {
        Window.ScrollToItem(Window.ListViewLO->item(I));
        QApplication::processEvents();
        const auto Item = Window.ChapterListItems().at(I);
        if (Item.Frame)
            Visit(Item);
    }
}

class ChapterLayoutTest : public ::testing::TestWithParam<const char *>
{
protected:
    vktest::ScriptedPresenter m_Messages;
    QTemporaryDir m_Dir;
};

} // namespace

TEST_P(ChapterLayoutTest, EveryChapterWithLongValuesShowsItsTextsWholeAndApart)
{
    const QString Opened = LongValuesFile(QLatin1String(GetParam()), m_Dir);
    ASSERT_FALSE(Opened.isEmpty());
    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(Opened));
    Window->show();
    QStringList Problems;
    int LongAddresses = 0;
    ForEachChapter(*Window, [&](const TvkVisualLODoc::TChapterListItem &Item) {
        for (const QString &Problem : vktest::LayoutProblems(Item.Frame, vktest::FrameworkTextBoxReaders())
                                          + vktest::ValueFitProblems(Item.Frame)
                                          + vktest::TextAreaFitProblems(Item.Frame))
            Problems << Item.Caption + u": "_s + Problem;
        for (const TvkLOAddressInput *Address : AddressInputs(Item.Frame))
            if (Address->vkmemAddress->toPlainText().contains(u"Batthyány"_s))
                ++LongAddresses;
    });
    // The long addresses are there to be wrapped.
    EXPECT_GT(LongAddresses, 0);
    EXPECT_TRUE(Problems.isEmpty()) << Problems.size() << " problems:\n" << Problems.join(u'\n').toStdString();
}

namespace {

// What the reader of a chapter meets after an edit: texts that do not fit,
// cover each other or are cut by the frame.
QStringList ProblemsIn(const TvkVisualLODoc::TChapterListItem &Item, const QString &Step)
{
    QApplication::processEvents();
    QStringList Found;
    for (const QString &Problem : vktest::LayoutProblems(Item.Frame, vktest::FrameworkTextBoxReaders())
                                      + vktest::TextAreaFitProblems(Item.Frame))
        Found << Step + u": "_s + Problem;
    return Found;
}

} // namespace

// Each memo of each chapter gets a long text typed and Backspaced away (and is
// highlighted and unhighlighted where its menu offers it: no founding memo
// does); the chapter is checked after every step. Then the document is saved and opened again, and every chapter
// must stand as the fresh one does.
TEST_P(ChapterLayoutTest, EveryTextFitsAfterEveryEditAndTheLayoutIsTheFreshOne)
{
    const QString Opened = LongValuesFile(QLatin1String(GetParam()), m_Dir);
    ASSERT_FALSE(Opened.isEmpty());
    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(Opened));
    Window->show();
    QStringList Problems;
    int Typed = 0;
    ForEachChapter(*Window, [&](const TvkVisualLODoc::TChapterListItem &Item) {
        int Index = 0;
        for (TvkMemo *Memo : Item.Frame->findChildren<TvkMemo *>()) {
            if (!Memo->isVisibleTo(Item.Frame) || !Memo->isEnabled())
                continue;
            const QString Name = u"%1, memo %2 «%3»"_s.arg(Item.Caption).arg(Index++).arg(Memo->toPlainText().left(30));
            const vktest::TMemoSteps Done = vktest::EditMemo(Memo, Memo->GetExtendedPopup(), [&](const QString &Step) {
                Problems << ProblemsIn(Item, Name + u" "_s + Step);
            });
            Typed += Done.Typed ? 1 : 0;
            for (const QString &Fault : Done.Faults)
                Problems << Name + u": "_s + Fault;
        }
    });
    // The steps reached the controls: texts went in. (The address lines offer
    // no highlight: the court's schema has nowhere to keep it.)
    EXPECT_GT(Typed, 0);
    EXPECT_TRUE(Problems.isEmpty()) << Problems.size() << " problems:\n"
                                    << Problems.mid(0, 25).join(u'\n').toStdString();

    const QString Saved = m_Dir.filePath(u"edited.xml"_s);
    vk::setSaveFileHook([Saved](const vk::SaveFileRequest &) { return Saved; });
    const bool SavedOk = Window->SaveFileAs();
    vk::setSaveFileHook({});
    ASSERT_TRUE(SavedOk);
    auto Fresh = NewWindow();
    ASSERT_TRUE(Fresh->OpenFile(Saved));
    Fresh->show();
    QStringList Differences;
    for (int I = 0; I < Window->ListViewLO->count(); ++I) {
        Window->ScrollToItem(Window->ListViewLO->item(I));
        Fresh->ScrollToItem(Fresh->ListViewLO->item(I));
        QApplication::processEvents();
        const auto A = Window->ChapterListItems().at(I);
        const auto B = Fresh->ChapterListItems().at(I);
        if (!A.Frame || !B.Frame)
            continue;
        if (A.Frame->size() != B.Frame->size())
            Differences << u"%1: the chapter is %2x%3, fresh %4x%5"_s.arg(A.Caption)
                               .arg(A.Frame->width())
                               .arg(A.Frame->height())
                               .arg(B.Frame->width())
                               .arg(B.Frame->height());
        for (const QString &Line :
             vktest::PlaceDifferences(vktest::PlacesUnder(A.Frame), vktest::PlacesUnder(B.Frame)))
            Differences << A.Caption + u": "_s + Line;
    }
    EXPECT_TRUE(Differences.isEmpty()) << Differences.mid(0, 25).join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Forms, ChapterLayoutTest,
                         ::testing::Values("kft", "ekft", "bt", "kkt", "ec", "zrt", "ezrt", "vhi", "evhi"));
