// Every chapter of a filled founding document of each company form, with long
// realistic names and addresses, as the user sees it: each caption fits its
// control (an option's two-line caption gets a row of two lines), no text is
// covered by another one, and every value is shown whole.

#include "EditorTestSupport.h"

#include "founding/editor/Uvk4LOAddressInput.h"

#include "framework/widgets/Uvk4Memo.h"

#include "support/FrameworkTextBoxes.h"
#include "support/LayoutChecks.h"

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
    for (int I = 0; I < Window->ListViewLO->count(); ++I) {
        // Each chapter as the user comes to it: scrolled to the top of the view.
        Window->ScrollToItem(Window->ListViewLO->item(I));
        QApplication::processEvents();
        const auto Item = Window->ChapterListItems().at(I);
        if (!Item.Frame)
            continue;
        for (const QString &Problem : vktest::LayoutProblems(Item.Frame, vktest::FrameworkTextBoxReaders())
                                          + vktest::ValueFitProblems(Item.Frame)
                                          + vktest::TextAreaFitProblems(Item.Frame))
            Problems << Item.Caption + u": "_s + Problem;
        for (const TvkLOAddressInput *Address : AddressInputs(Item.Frame))
            if (Address->vkmemAddress->toPlainText().contains(u"Batthyány"_s))
                ++LongAddresses;
    }
    // The long addresses are there to be wrapped.
    EXPECT_GT(LongAddresses, 0);
    EXPECT_TRUE(Problems.isEmpty()) << Problems.size() << " problems:\n" << Problems.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Forms, ChapterLayoutTest,
                         ::testing::Values("kft", "ekft", "bt", "kkt", "ec", "zrt", "ezrt", "vhi", "evhi"));
