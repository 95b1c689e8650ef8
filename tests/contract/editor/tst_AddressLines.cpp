// The address lines of a contract template (seats, members, representatives,
// officers) with long, real addresses: each wraps inside its field, the field
// and its chapter grow by the lines it needs, and the paper prints every word
// of it inside the page, as the screen shows it.

#include "ContractEditorTestSupport.h"
#include "support/FrameworkTextBoxes.h"
#include "support/LayoutChecks.h"
#include "support/PdfSheets.h"
#include "support/ScriptedPresenter.h"

#include "contract/editor/ContractEditorRegistry.h"
#include "contract/editor/Uvk4SZM_Address.h"

#include "framework/model/UsrMessages.h"
#include "framework/widgets/UPrinting.h"
#include "framework/widgets/Uvk4Memo.h"

#include <QApplication>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace szmtest;
using namespace Qt::StringLiterals;

namespace {

constexpr TvkSZMType CForms[] = {vkSZMKft, vkSZM1szKft, vkSZMBt, vkSZMKkt, vkSZMEc, vkSZMZrt, vkSZM1szZrt};

const QString SShortAddress =
    u"<TagoltCím><Irsz>1011</Irsz><Hely>Budapest</Hely><Terület>Fő</Terület><Jelleg>utca</Jelleg><Hsz>1</Hsz></TagoltCím>"_s;
// A street named after a person, a parcel number and every detail of a block of flats.
const QString SLongAddress =
    u"<TagoltCím><Irsz>8230</Irsz><Hely>Balatonfüred</Hely><Terület>Dr. Batthyány-Strattmann László</Terület>"
    u"<Jelleg>utca</Jelleg><Hsz>1234/56 hrsz.</Hsz><Épület>Minta 24</Épület><Lépcsőház>II.</Lépcsőház>"
    u"<Szint>földszint</Szint><Ajtó>12/B</Ajtó></TagoltCím>"_s;

// The filled template of Type with every address made long, written into Dir.
QString LongAddressesFile(TvkSZMType Type, const QTemporaryDir &Dir)
{
    QFile In(FixturePath(int(Type)));
    if (!In.open(QIODevice::ReadOnly))
        return QString();
    QString Text = QString::fromUtf8(In.readAll());
    if (Text.count(SShortAddress) < 5)
        return QString();
    Text.replace(SShortAddress, SLongAddress);
    const QString Path = Dir.filePath(u"long-%1.xml"_s.arg(int(Type)));
    QFile Out(Path);
    if (!Out.open(QIODevice::WriteOnly) || Out.write(Text.toUtf8()) < 0)
        return QString();
    return Path;
}

// The address fields shown in the window.
QList<TvkSZM_Address_field *> AddressFields(TvkVisualSZMDoc &Window)
{
    QList<TvkSZM_Address_field *> Fields;
    for (QWidget *Child : Window.findChildren<QWidget *>())
        if (auto *Field = dynamic_cast<TvkSZM_Address_field *>(Child); Field && Field->isVisibleTo(&Window))
            Fields << Field;
    return Fields;
}

class AddressLinesTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterContractEditorStripes(); }

    std::unique_ptr<TvkVisualSZMDoc> Open(TvkSZMType Type)
    {
        const QString Path = LongAddressesFile(Type, m_Dir);
        EXPECT_FALSE(Path.isEmpty());
        vktest::ScriptedPresenter Presenter;
        Presenter.expect(QString::fromUtf16(SShowLegacyFormatNotice));
        auto Window = NewWindow();
        if (Path.isEmpty() || !Window->OpenFile(Path))
            return nullptr;
        Window->show();
        QApplication::processEvents();
        return Window;
    }

    QTemporaryDir m_Dir;
};

} // namespace

// On screen: each line shows its whole address inside its field ("…Épület 24
// ép. Te" was all a 396-pixel field showed of a line 600 pixels wide), and
// the grown field covers nothing below it.
TEST_F(AddressLinesTest, EveryLongAddressWrapsInsideItsFieldAndItsRowGrows)
{
    for (TvkSZMType Type : CForms) {
        SCOPED_TRACE(int(Type));
        auto Window = Open(Type);
        ASSERT_NE(Window, nullptr);
        const QList<TvkSZM_Address_field *> Fields = AddressFields(*Window);
        ASSERT_GT(Fields.size(), 3);
        int Wrapped = 0;
        for (TvkSZM_Address_field *Field : Fields) {
            EXPECT_EQ(Field->vkMemo1->width(), Field->width());
            if (Field->vkMemo1->height() > 30)
                ++Wrapped;
        }
        EXPECT_GT(Wrapped, 0) << "the long addresses are there to be wrapped";
        QStringList Problems;
        for (const auto &Item : Window->ChapterItems()) {
            if (!Item.Stripe)
                continue;
            Problems << vktest::TextAreaFitProblems(Item.Stripe);
            // What a grown line may cover: the texts below it.
            for (const QString &Overlap : vktest::OverlapProblems(Item.Stripe, vktest::FrameworkTextBoxReaders()))
                if (Overlap.contains(u"TvkMemo"))
                    Problems << Overlap;
        }
        EXPECT_TRUE(Problems.isEmpty()) << Problems.join(u'\n').toStdString();
    }
}

// On paper: the address prints whole, and no word of it stands beyond the
// page's printable width, where a line wider than its field put the words the
// screen hid ("ajtó" of "be) Képviseletére jogosult lakcíme").
TEST_F(AddressLinesTest, EveryLongAddressPrintsWholeInsideThePage)
{
    for (TvkSZMType Type : {vkSZMKft, vkSZMZrt}) {
        SCOPED_TRACE(int(Type));
        auto Window = Open(Type);
        ASSERT_NE(Window, nullptr);
        const QString Pdf = PrintToPdf(*Window, m_Dir, Type);
        const testsupport::TPdfWords Read = testsupport::ReadPdfWords(Pdf);
        ASSERT_TRUE(Read.Error.isEmpty()) << Read.Error.toStdString();
        // The words of the address lines, which must all stand on the page.
        QSet<QString> AddressWords;
        for (TvkSZM_Address_field *Field : AddressFields(*Window))
            for (const QString &Word : Field->vkMemo1->GetText().split(u' ', Qt::SkipEmptyParts))
                AddressWords.insert(Word);
        ASSERT_TRUE(AddressWords.contains(u"ajtó"_s));
        const TvkPrinter &Printer = SharedPrinter();
        QString Paper;
        for (qsizetype N = 0; N < Read.Sheets.size(); ++N) {
            const testsupport::TPdfSheetWords &Sheet = Read.Sheets[N];
            const double Scale = Sheet.Size.width() / Printer.GetPageSize().x();
            const double Right = (Printer.GetPageSize().x() - Printer.GetPageMargins().Right) * Scale;
            for (const testsupport::TPdfWord &Word : Sheet.Words) {
                Paper += Word.Text;
                if (AddressWords.contains(Word.Text))
                    EXPECT_LE(Word.Box.right(), Right + 1)
                    << "sheet " << N + 1 << ": «" << Word.Text.toStdString() << "» beyond the page's width, at " << Word.Box.left() << ".." << Word.Box.right() << " of " << Right;
            }
        }
        Paper = testsupport::Squashed(Paper);
        int Checked = 0;
        for (TvkSZM_Address_field *Field : AddressFields(*Window)) {
            const QString Line = testsupport::Squashed(Field->vkMemo1->GetText());
            if (Line.isEmpty())
                continue;
            ++Checked;
            EXPECT_TRUE(Paper.contains(Line)) << Field->vkMemo1->GetText().toStdString();
        }
        EXPECT_GT(Checked, 3);
    }
}
