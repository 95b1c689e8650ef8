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
#include "framework/widgets/Uvk4OiletPaper.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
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

// A window with the template at Path opened (its notice answered) and shown; null when it did not open.
std::unique_ptr<TvkVisualSZMDoc> OpenShown(const QString &Path)
{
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

class AddressLinesTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterContractEditorStripes(); }

    std::unique_ptr<TvkVisualSZMDoc> Open(TvkSZMType Type) { return OpenShown(LongAddressesFile(Type, m_Dir)); }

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

namespace {

// A caption button lying over the label of the same caption is the label's face
// on screen (the label is what prints): that pairing is no overlap. Each pair
// is named as the overlap check names it.
QList<std::pair<QString, QString>> ButtonFacesOfLabels(QWidget *Root)
{
    QList<std::pair<QString, QString>> Pairs;
    const QList<QLabel *> Labels = Root->findChildren<QLabel *>();
    for (QAbstractButton *Button : Root->findChildren<QAbstractButton *>()) {
        if (!Button->isVisibleTo(Root) || Button->text().isEmpty())
            continue;
        const QRect ButtonArea(Button->mapTo(Root, QPoint()), Button->size());
        for (QLabel *Label : Labels) {
            if (!Label->isVisibleTo(Root) || Label->text().trimmed() != Button->text().trimmed())
                continue;
            // The label's trailing blanks may stand out of the button: they draw nothing.
            const QString Text = Label->text();
            qsizetype Kept = Text.size();
            while (Kept > 0 && Text[Kept - 1].isSpace())
                --Kept;
            const int Blanks = QFontMetrics(Label->font()).horizontalAdvance(Text.mid(Kept));
            const QRect LabelArea(Label->mapTo(Root, QPoint()), Label->size() - QSize(Blanks, 0));
            if (ButtonArea.contains(LabelArea))
                Pairs.append({vktest::DescribeControl(Label, Root), vktest::DescribeControl(Button, Root)});
        }
    }
    return Pairs;
}

// The filled template of Type with long addresses, and the small numbers (a
// month, a day, a count, a share) as a lawyer writes them where the fixture has
// a placeholder in their place.
QString RealisticValuesFile(TvkSZMType Type, const QTemporaryDir &Dir)
{
    const QString Path = LongAddressesFile(Type, Dir);
    QFile File(Path);
    if (Path.isEmpty() || !File.open(QIODevice::ReadWrite))
        return QString();
    QString Text = QString::fromUtf8(File.readAll());
    const std::pair<const char16_t *, const char16_t *> Values[] = {
        {u"Hónap", u"12"},         {u"Nap", u"31"},           {u"Alkalom", u"2"},
        {u"SzavazatSzám", u"1500"}, {u"Arány", u"33,33"},      {u"VeszteségArány", u"33,33"},
        {u"PénzbeliHozzájárulás", u"2500000000"},
    };
    for (const auto &[Name, Value] : Values) {
        const QString Element = QString::fromUtf16(Name);
        Text.replace(QRegularExpression(u"<%1>[^<]*</%1>"_s.arg(Element)), u"<%1>%2</%1>"_s.arg(Element, QString::fromUtf16(Value)));
    }
    File.resize(0);
    return File.write(Text.toUtf8()) < 0 ? QString() : Path;
}

class ContractChapterLayoutTest : public ::testing::TestWithParam<TvkSZMType>
{
protected:
    void SetUp() override { RegisterContractEditorStripes(); }

    // The filled template of the form, realistic values in it, opened and shown.
    std::unique_ptr<TvkVisualSZMDoc> OpenFilled() { return OpenShown(RealisticValuesFile(GetParam(), m_Dir)); }

    QTemporaryDir m_Dir;
};

} // namespace

// Every chapter of a filled template, long addresses in it, as the user comes
// to it: each value shows whole in its box and no two texts cover each other.
TEST_P(ContractChapterLayoutTest, EveryChapterOfAFilledTemplateShowsItsValuesWholeAndApart)
{
    auto Window = OpenFilled();
    ASSERT_NE(Window, nullptr);
    QStringList Problems;
    int Checked = 0;
    const QList<TvkVisualSZMDoc::TChapterItem> Items = Window->ChapterItems();
    for (int I = 0; I < Items.size() && I < Window->ListView1->count(); ++I) {
        // Each chapter as the user comes to it: chosen in the list, scrolled to the top of the view.
        Window->ListView1->setCurrentItem(Window->ListView1->item(I));
        Window->ScrollToItem(Window->ListView1->item(I));
        QApplication::processEvents();
        QWidget *Stripe = Items[I].Stripe;
        if (!Stripe || !Stripe->isVisibleTo(Window.get()))
            continue;
        ++Checked;
        QStringList Found = vktest::ValueFitProblems(Stripe) + vktest::TextAreaFitProblems(Stripe)
            + vktest::TextPastEdgeProblems(Stripe, vktest::FrameworkTextBoxReaders());
        const QList<std::pair<QString, QString>> Faces = ButtonFacesOfLabels(Stripe);
        for (const QString &Overlap : vktest::OverlapProblems(Stripe, vktest::FrameworkTextBoxReaders())) {
            const bool Face = std::any_of(Faces.begin(), Faces.end(), [&](const auto &Pair) {
                return Overlap.contains(Pair.first) && Overlap.contains(Pair.second);
            });
            if (!Face)
                Found << Overlap;
        }
        for (const QString &Problem : Found)
            Problems << Items[I].Caption + u": "_s + Problem;
    }
    // Every chapter came into view to be checked.
    EXPECT_EQ(Checked, Items.size());
    EXPECT_TRUE(Problems.isEmpty()) << Problems.size() << " problems:\n" << Problems.join(u'\n').toStdString();
}

// The same template on paper, read by its pixels: the sheet's text holds every
// word whole even where the paper cuts it (the company-form words after a Zrt's
// name stood past the chapter's edge), so each word's ink must reach its end,
// and nothing is drawn beyond the page's printable width.
TEST_P(ContractChapterLayoutTest, EveryChapterPrintsItsTextsWholeInsideThePage)
{
    auto Window = OpenFilled();
    ASSERT_NE(Window, nullptr);
    const QString Pdf = PrintToPdf(*Window, m_Dir, GetParam());
    const testsupport::TPdfWords Read = testsupport::ReadPdfWords(Pdf);
    ASSERT_TRUE(Read.Error.isEmpty()) << Read.Error.toStdString();
    const testsupport::TPdfPictures Pictures = testsupport::DrawPdfSheets(Pdf, 100);
    ASSERT_TRUE(Pictures.Error.isEmpty()) << Pictures.Error.toStdString();
    ASSERT_EQ(Pictures.Sheets.size(), Read.Sheets.size());
    ASSERT_GT(Read.Sheets.size(), 1);
    const TvkPrinter &Printer = SharedPrinter();
    const double PageWidth = Printer.GetPageSize().x();
    const double PrintableRight = (PageWidth - Printer.GetPageMargins().Right) / PageWidth;
    // Where the widest stripe of the paper ends on the page.
    int StripeWidth = 0;
    for (const TvkStripe *Stripe : Window->Paper()->GetStripes())
        StripeWidth = std::max(StripeWidth, Stripe->width());
    const double StripeRight = (Printer.GetPageMargins().Left + StripeWidth) / PageWidth;
    QStringList Problems;
    for (qsizetype N = 0; N < Read.Sheets.size(); ++N) {
        const testsupport::TPdfSheetWords &Sheet = Read.Sheets[N];
        const QString Where = u"sheet "_s + QString::number(N + 1) + u": "_s;
        for (const QString &Cut : testsupport::CutWords(Sheet, Pictures.Sheets[N], Sheet.Size.width() * StripeRight))
            Problems << Where + Cut;
        const QString Past = testsupport::InkRightOf(Pictures.Sheets[N], Sheet.Size, Sheet.Size.width() * PrintableRight);
        if (!Past.isEmpty())
            Problems << Where + Past;
    }
    EXPECT_TRUE(Problems.isEmpty()) << Problems.size() << " problems:\n" << Problems.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Forms, ContractChapterLayoutTest, ::testing::ValuesIn(CForms));
