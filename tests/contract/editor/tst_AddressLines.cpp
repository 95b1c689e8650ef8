// The address lines of a contract template (seats, members, representatives,
// officers) with long, real addresses: each wraps inside its field, the field
// and its chapter grow by the lines it needs, and the paper prints every word
// of it inside the page, as the screen shows it.

#include "ContractEditorTestSupport.h"
#include "support/FrameworkTextBoxes.h"
#include "support/LayoutChecks.h"
#include "support/PdfSheets.h"
#include "support/ScriptedPresenter.h"
#include "support/WindowInput.h"

#include "contract/editor/ContractEditorRegistry.h"
#include "contract/editor/USZMChapterStripes.h"
#include "contract/editor/Uvk4CheckText.h"
#include "contract/editor/Uvk4SZM_Address.h"

#include "framework/model/UsrMessages.h"
#include "framework/widgets/UPrinting.h"
#include "framework/widgets/Uvk4Label.h"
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

// A choice shown in a chapter.
struct TChoice
{
    QString Chapter;
    TvkStripe *Stripe = nullptr;
    TvkCheckText *Control = nullptr;
};

// The choices a chapter shows (when it is in view) and prints.
QList<TChoice> ChoicesOf(const TvkVisualSZMDoc::TChapterItem &Item)
{
    QList<TChoice> Result;
    if (Item.Stripe)
        for (TvkCheckText *Choice : Item.Stripe->findChildren<TvkCheckText *>())
            if (Choice->isVisibleTo(Item.Stripe))
                Result.append({Item.Caption, Item.Stripe, Choice});
    return Result;
}

// A choice named as the reader knows it: its chapter, number and the start of its text.
QString DescribeChoice(const TChoice &Choice)
{
    return Choice.Chapter + u": "_s + Choice.Control->NumberingValue() + u" «"_s + Choice.Control->Caption().left(50)
        + u"»"_s;
}

// The blank a chapter's layout puts below a choice that stands on the
// chapter's last line, in pixels: the rest of the chapter and the next
// chapter's title band down to its title's words. Nothing for a choice that
// something of its chapter follows (a rule under an input box beside the
// choice belongs to the choice's line).
int ChapterEndBelow(const TChoice &Choice)
{
    const int Bottom = Choice.Control->mapTo(Choice.Stripe, QPoint(0, Choice.Control->height())).y();
    for (const QWidget *Other : Choice.Stripe->findChildren<QWidget *>())
        if (Other->isVisibleTo(Choice.Stripe) && Other->height() > 4 && Other->mapTo(Choice.Stripe, QPoint()).y() >= Bottom)
            return 0;
    const auto *Frame = qobject_cast<const TvkSZM_Fejezet *>(Choice.Stripe->parentWidget());
    if (!Frame)
        return 0;
    const std::vector<vktest::TextBox> Title = vktest::ReadTextBoxes(Frame->vkLabel1);
    const int TitleInk = Title.empty() ? 0 : Frame->vkLabel1->y() + vktest::InkRect(Title.front()).top();
    return Choice.Stripe->height() - Bottom + TitleInk;
}

// A place on the paper: the sheet (from 0) and the height on it, in points.
using TPaperPlace = std::pair<qsizetype, double>;

// Where Sheet prints Text whole, from the start of a word to the end of one:
// the box of the word holding its last letter, once for every place. The
// words are joined without white space, so a text wrapped over lines is found
// however the lines were broken.
QList<QRectF> WhereTextEnds(const testsupport::TPdfSheetWords &Sheet, const QString &Text)
{
    QString Joined;
    QList<qsizetype> WordOf;
    for (qsizetype I = 0; I < Sheet.Words.size(); ++I) {
        const QString Word = testsupport::Squashed(Sheet.Words[I].Text);
        Joined += Word;
        WordOf.insert(WordOf.end(), Word.size(), I);
    }
    const QString Wanted = testsupport::Squashed(Text);
    QList<QRectF> Ends;
    if (Wanted.isEmpty())
        return Ends;
    for (qsizetype At = Joined.indexOf(Wanted); At >= 0; At = Joined.indexOf(Wanted, At + 1)) {
        const qsizetype End = At + Wanted.size();
        const bool WordStart = At == 0 || WordOf[At - 1] != WordOf[At];
        const bool WordEnd = End == Joined.size() || WordOf[End] != WordOf[End - 1];
        if (WordStart && WordEnd)
            Ends << Sheet.Words[WordOf[End - 1]].Box;
    }
    return Ends;
}

// Each choice of the window found on its printed sheets by its number and
// text, and the blank band below its last line, up to whatever the paper
// shows next: one line per choice followed by more than a line of blank paper
// (more than that and the chapter's end where the choice ends its chapter),
// or not found on the paper. The paper is looked at from the page's left
// margin to StripeRight (a share of the page's width).
QStringList BlankBandsAfterChoices(TvkVisualSZMDoc &Window, const testsupport::TPdfWords &Read,
                                   const testsupport::TPdfPictures &Pictures, double StripeRight)
{
    const TvkPrinter &Printer = SharedPrinter();
    const double PageWidth = Printer.GetPageSize().x();
    const double Left = Printer.GetPageMargins().Left / PageWidth;
    const double PrintableBottom = (Printer.GetPageSize().y() - Printer.GetPageMargins().Bottom) / double(Printer.GetPageSize().y());
    // A choice is looked for after its chapter's title and before the next
    // one: the same words may stand in another chapter.
    const QList<TvkVisualSZMDoc::TChapterItem> Items = Window.ChapterItems();
    QList<TPaperPlace> Titles(Items.size(), TPaperPlace(0, 0));
    QStringList Problems;
    for (qsizetype I = 1; I < Items.size(); ++I) {
        Titles[I] = TPaperPlace(Read.Sheets.size(), 0);
        for (qsizetype N = 0; N < Read.Sheets.size() && Titles[I].first == Read.Sheets.size(); ++N)
            for (const QRectF &End : WhereTextEnds(Read.Sheets[N], Items[I].Caption))
                if (TPaperPlace(N, End.top()) >= Titles[I - 1]) {
                    Titles[I] = TPaperPlace(N, End.top());
                    break;
                }
        if (Titles[I].first == Read.Sheets.size())
            Problems << Items[I].Caption + u": title not found on the paper"_s;
    }
    Titles.append(TPaperPlace(Read.Sheets.size(), 0));
    int Found = 0;
    for (qsizetype I = 0; I < Items.size(); ++I)
        for (const TChoice &Choice : ChoicesOf(Items[I])) {
            const TvkCheckText *C = Choice.Control;
            // A choice whose words stand beside it is found by them, not by its own text.
            if (C->Caption().trimmed().isEmpty())
                continue;
            const QString Text = (C->Numbered() ? C->NumberingValue() : QString()) + C->Caption();
            bool Seen = false;
            for (qsizetype N = Titles[I].first; N < Read.Sheets.size() && N <= Titles[I + 1].first; ++N) {
                const testsupport::TPdfSheetWords &Sheet = Read.Sheets[N];
                const double PointsAPixel = Sheet.Size.width() / PageWidth;
                const double Line = QFontMetrics(C->font()).lineSpacing() * PointsAPixel;
                const double ChapterEnd = ChapterEndBelow(Choice) * PointsAPixel;
                const double Bottom = Sheet.Size.height() * PrintableBottom;
                for (const QRectF &End : WhereTextEnds(Sheet, Text)) {
                    if (TPaperPlace(N, End.top()) < Titles[I] || TPaperPlace(N, End.top()) > Titles[I + 1])
                        continue;
                    Seen = true;
                    const double Blank = testsupport::BlankBelow(Pictures.Sheets[N], Sheet.Size, Sheet.Size.width() * Left,
                                                                 Sheet.Size.width() * StripeRight, End.bottom(), Bottom);
                    // The last choice of a sheet is followed by the page's end.
                    if (Blank > Line + ChapterEnd && End.bottom() + Blank < Bottom - 1)
                        Problems << u"sheet %1: "_s.arg(N + 1) + DescribeChoice(Choice)
                                + u": %1 pt blank after it, a line is %2 pt"_s.arg(Blank, 0, 'f', 1).arg(Line, 0, 'f', 1)
                                + (ChapterEnd > 0 ? u", the chapter's end %1 pt"_s.arg(ChapterEnd, 0, 'f', 1) : QString());
                }
            }
            if (Seen)
                ++Found;
            else
                Problems << DescribeChoice(Choice) + u": not found on the paper"_s;
        }
    if (Found < 10)
        Problems << u"only %1 choices found on the paper"_s.arg(Found);
    return Problems;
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

// Every choice of every chapter of a filled template, as the user comes to it:
// as high as its text wrapped at the width it shows it in, a line more at
// most. A choice whose text was set before it was first laid out measured it
// at the narrow width it was made with and stood four lines high for one line
// of text (the seat's choices of the first chapter).
TEST_P(ContractChapterLayoutTest, EveryChoiceIsAsHighAsItsTextNeeds)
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
        if (!Items[I].Stripe || !Items[I].Stripe->isVisibleTo(Window.get()))
            continue;
        for (const TChoice &Choice : ChoicesOf(Items[I])) {
            ++Checked;
            const TvkCheckText *C = Choice.Control;
            const QFontMetrics Metrics(C->font());
            // The text runs from where the number column ends to the control's right edge.
            const int Room = C->width() - C->CaptionRect().left();
            int Needed = Metrics.boundingRect(QRect(0, 0, Room, 100000), Qt::TextWordWrap, C->Caption()).height();
            // A choice whose words stand beside it still shows its number.
            if (C->Numbered() && !C->NumberingValue().isEmpty())
                Needed = std::max(Needed, QFontMetrics(C->NumberingFont()).height());
            if (C->height() < Needed || C->height() > Needed + Metrics.lineSpacing())
                Problems << DescribeChoice(Choice) + u" is %1 px high, its text needs %2 px at %3 px wide"_s
                                                          .arg(C->height())
                                                          .arg(Needed)
                                                          .arg(Room);
        }
    }
    // Choices stand in many chapters of every form.
    EXPECT_GT(Checked, 10);
    EXPECT_TRUE(Problems.isEmpty()) << Problems.size() << " problems:\n" << Problems.join(u'\n').toStdString();
}

// A click half a line below the seat's last choice, on the caption of the
// point that follows it, ticks nothing and leaves the document as it was
// opened: the choice stood four lines high and took the click.
TEST(ContractChoiceTest, AClickBelowTheSeatsLastChoiceTicksNothing)
{
    RegisterContractEditorStripes();
    QTemporaryDir Dir;
    auto Window = OpenShown(RealisticValuesFile(vkSZMKft, Dir));
    ASSERT_NE(Window, nullptr);
    ASSERT_FALSE(Window->vkDocument()->IsDocumentModified());
    Window->ListView1->setCurrentItem(Window->ListView1->item(1));
    Window->ScrollToItem(Window->ListView1->item(1));
    QApplication::processEvents();
    const QList<TChoice> Choices = ChoicesOf(Window->ChapterItems().value(1));
    ASSERT_EQ(Choices.size(), 2);
    QList<bool> Before;
    for (const TChoice &Choice : Choices)
        Before << Choice.Control->Checked();
    const TvkCheckText *Last = Choices.last().Control;
    const QFontMetrics Metrics(Last->font());
    const int TextHeight = Metrics.boundingRect(QRect(0, 0, Last->width() - Last->CaptionRect().left(), 100000),
                                                Qt::TextWordWrap, Last->Caption()).height();
    const QPoint At = Last->mapTo(Window.get(), QPoint(Last->CaptionRect().left() + 4, TextHeight + Metrics.lineSpacing() / 2));
    ASSERT_TRUE(Window->rect().contains(At));
    vktest::WindowClick(Window.get(), At);
    QApplication::processEvents();
    for (qsizetype I = 0; I < Choices.size(); ++I)
        EXPECT_EQ(Choices[I].Control->Checked(), Before[I]) << DescribeChoice(Choices[I]).toStdString();
    EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
}

// The same template on paper, read by its pixels: the sheet's text holds every
// word whole even where the paper cuts it (the company-form words after a Zrt's
// name stood past the chapter's edge), so each word's ink must reach its end,
// and nothing is drawn beyond the page's printable width. After every choice
// the paper goes on within a line (a choice as high as four lines left a blank
// band after its one line of text, where a click ticked it).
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
    Problems << BlankBandsAfterChoices(*Window, Read, Pictures, StripeRight);
    EXPECT_TRUE(Problems.isEmpty()) << Problems.size() << " problems:\n" << Problems.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Forms, ContractChapterLayoutTest, ::testing::ValuesIn(CForms));
