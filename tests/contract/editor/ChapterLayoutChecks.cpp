#include "ChapterLayoutChecks.h"

#include "support/FrameworkTextBoxes.h"
#include "support/PdfSheets.h"
#include "support/ScriptedPresenter.h"

#include "contract/editor/USZMChapterStripes.h"
#include "contract/editor/Uvk4CheckText.h"

#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4OiletPaper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace szmtest {

namespace {

const QString SShortAddress =
    u"<TagoltCím><Irsz>1011</Irsz><Hely>Budapest</Hely><Terület>Fő</Terület><Jelleg>utca</Jelleg><Hsz>1</Hsz></TagoltCím>"_s;
// A street named after a person, a parcel number and every detail of a block of flats.
const QString SLongAddress =
    u"<TagoltCím><Irsz>8230</Irsz><Hely>Balatonfüred</Hely><Terület>Dr. Batthyány-Strattmann László</Terület>"
    u"<Jelleg>utca</Jelleg><Hsz>1234/56 hrsz.</Hsz><Épület>Minta 24</Épület><Lépcsőház>II.</Lépcsőház>"
    u"<Szint>földszint</Szint><Ajtó>12/B</Ajtó></TagoltCím>"_s;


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

} // namespace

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

QWidget *ChapterFrameOf(const TvkVisualSZMDoc::TChapterItem &Item)
{
    QWidget *Parent = Item.Stripe ? Item.Stripe->parentWidget() : nullptr;
    return qobject_cast<TvkSZM_Fejezet *>(Parent) ? Parent : Item.Stripe;
}

TChapterPlaces ChapterPlacesOf(TvkVisualSZMDoc &Window, int I)
{
    BringIntoView(Window, I);
    const TvkVisualSZMDoc::TChapterItem Item = Window.ChapterItems().value(I);
    TChapterPlaces Result{Item.Caption, QPoint(), QSize(), {}};
    if (QWidget *Frame = ChapterFrameOf(Item)) {
        Result.Place = Frame->mapTo(&Window, QPoint(0, 0));
        Result.Size = Frame->size();
        Result.Places = vktest::PlacesUnder(Frame);
    }
    return Result;
}

QList<TChapterPlaces> AllChapterPlaces(TvkVisualSZMDoc &Window)
{
    QList<TChapterPlaces> All;
    for (int I = 0; I < Window.ChapterItems().size(); ++I)
        All << ChapterPlacesOf(Window, I);
    return All;
}

QStringList ChapterPlaceDifferences(const TChapterPlaces &Now, const TChapterPlaces &Fresh)
{
    QStringList Lines;
    if (Now.Caption != Fresh.Caption)
        return {u"chapter «%1» stands where the fresh layout has «%2»"_s.arg(Now.Caption, Fresh.Caption)};
    if (Now.Place != Fresh.Place)
        Lines << u"the chapter stands at %1,%2 in the window, fresh at %3,%4"_s.arg(Now.Place.x())
                     .arg(Now.Place.y())
                     .arg(Fresh.Place.x())
                     .arg(Fresh.Place.y());
    if (Now.Size != Fresh.Size)
        Lines << u"the chapter is %1x%2, fresh %3x%4"_s.arg(Now.Size.width())
                     .arg(Now.Size.height())
                     .arg(Fresh.Size.width())
                     .arg(Fresh.Size.height());
    Lines << vktest::PlaceDifferences(Now.Places, Fresh.Places);
    for (QString &Line : Lines)
        Line.prepend(Now.Caption + u": "_s);
    return Lines;
}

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

namespace {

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
// the word holding its last letter, once for every place. The
// words are joined without white space, so a text wrapped over lines is found
// however the lines were broken.
QList<testsupport::TPdfWord> WhereTextEnds(const testsupport::TPdfSheetWords &Sheet, const QString &Text)
{
    QString Joined;
    QList<qsizetype> WordOf;
    for (qsizetype I = 0; I < Sheet.Words.size(); ++I) {
        const QString Word = testsupport::Squashed(Sheet.Words[I].Text);
        Joined += Word;
        WordOf.insert(WordOf.end(), Word.size(), I);
    }
    const QString Wanted = testsupport::Squashed(Text);
    QList<testsupport::TPdfWord> Ends;
    if (Wanted.isEmpty())
        return Ends;
    for (qsizetype At = Joined.indexOf(Wanted); At >= 0; At = Joined.indexOf(Wanted, At + 1)) {
        const qsizetype End = At + Wanted.size();
        const bool WordStart = At == 0 || WordOf[At - 1] != WordOf[At];
        const bool WordEnd = End == Joined.size() || WordOf[End] != WordOf[End - 1];
        if (WordStart && WordEnd)
            Ends << Sheet.Words[WordOf[End - 1]];
    }
    return Ends;
}

// Each choice of the window found on its printed sheets by its number and
// text, its last word's ink, and the blank band below its last line, up to
// whatever the paper shows next: one line per choice whose last word has no
// ink (the choice's box cut its last line off), followed by more than a line
// of blank paper (more than that and the chapter's end where the choice ends
// its chapter), or not found on the paper. The paper is looked at from the page's left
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
            for (const testsupport::TPdfWord &End : WhereTextEnds(Read.Sheets[N], Items[I].Caption))
                if (TPaperPlace(N, End.Box.top()) >= Titles[I - 1]) {
                    Titles[I] = TPaperPlace(N, End.Box.top());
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
            bool Inked = false;
            for (qsizetype N = Titles[I].first; N < Read.Sheets.size() && N <= Titles[I + 1].first; ++N) {
                const testsupport::TPdfSheetWords &Sheet = Read.Sheets[N];
                const double PointsAPixel = Sheet.Size.width() / PageWidth;
                const double Line = QFontMetrics(C->font()).lineSpacing() * PointsAPixel;
                const double ChapterEnd = ChapterEndBelow(Choice) * PointsAPixel;
                const double Bottom = Sheet.Size.height() * PrintableBottom;
                for (const testsupport::TPdfWord &Word : WhereTextEnds(Sheet, Text)) {
                    const QRectF &End = Word.Box;
                    if (TPaperPlace(N, End.top()) < Titles[I] || TPaperPlace(N, End.top()) > Titles[I + 1])
                        continue;
                    Seen = true;
                    // A choice a page break cuts prints whole on the next sheet.
                    Inked = Inked || testsupport::CutWords({Sheet.Size, {Word}}, Pictures.Sheets[N], 0).isEmpty();
                    const double Blank = testsupport::BlankBelow(Pictures.Sheets[N], Sheet.Size, Sheet.Size.width() * Left,
                                                                 Sheet.Size.width() * StripeRight, End.bottom(), Bottom);
                    // The last choice of a sheet is followed by the page's end.
                    if (Blank > Line + ChapterEnd && End.bottom() + Blank < Bottom - 1)
                        Problems << u"sheet %1: "_s.arg(N + 1) + DescribeChoice(Choice)
                                + u": %1 pt blank after it, a line is %2 pt"_s.arg(Blank, 0, 'f', 1).arg(Line, 0, 'f', 1)
                                + (ChapterEnd > 0 ? u", the chapter's end %1 pt"_s.arg(ChapterEnd, 0, 'f', 1) : QString());
                }
            }
            if (!Seen)
                Problems << DescribeChoice(Choice) + u": not found on the paper"_s;
            else if (!Inked)
                Problems << DescribeChoice(Choice) + u": its last word prints without ink"_s;
            Found += Seen ? 1 : 0;
        }
    if (Found < 10)
        Problems << u"only %1 choices found on the paper"_s.arg(Found);
    return Problems;
}

} // namespace

void BringIntoView(TvkVisualSZMDoc &Window, int I)
{
    Window.ListView1->setCurrentItem(Window.ListView1->item(I));
    Window.ScrollToItem(Window.ListView1->item(I));
    QApplication::processEvents();
}

QPoint BelowTheText(const TvkCheckText &Choice, QWidget *Window)
{
    const QFontMetrics Metrics(Choice.font());
    const int TextHeight = Metrics.boundingRect(QRect(0, 0, Choice.width() - Choice.CaptionRect().left(), 100000),
                                                Qt::TextWordWrap, Choice.Caption()).height();
    return Choice.mapTo(Window, QPoint(Choice.CaptionRect().left() + 4, TextHeight + Metrics.lineSpacing() / 2));
}

void ForEachChapterInView(TvkVisualSZMDoc &Window, const std::function<void(const TvkVisualSZMDoc::TChapterItem &)> &Check)
{
    const QList<TvkVisualSZMDoc::TChapterItem> Items = Window.ChapterItems();
    for (int I = 0; I < Items.size() && I < Window.ListView1->count(); ++I) {
        BringIntoView(Window, I);
        if (Items[I].Stripe && Items[I].Stripe->isVisibleTo(&Window))
            Check(Items[I]);
    }
}

vktest::TextBoxReaders ChapterTextBoxReaders()
{
    vktest::TextBoxReaders Readers = vktest::FrameworkTextBoxReaders();
    Readers.push_back([](const QWidget *Widget) -> std::vector<vktest::TextBox> {
        const auto *Choice = dynamic_cast<const TvkCheckText *>(Widget);
        if (!Choice)
            return {};
        std::vector<vktest::TextBox> Boxes;
        if (Choice->Numbered() && !Choice->NumberingValue().isEmpty())
            Boxes.push_back({.Text = Choice->NumberingValue(),
                             .Area = Choice->NumberingRect(),
                             .Font = Choice->NumberingFont(),
                             .Flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine});
        if (!Choice->Caption().isEmpty())
            Boxes.push_back({.Text = Choice->Caption(),
                             .Area = Choice->CaptionRect(),
                             .Font = Choice->font(),
                             .Flags = int(Choice->Alignment()) | Qt::AlignTop | Qt::TextWordWrap});
        return Boxes;
    });
    return Readers;
}

QStringList ChapterLayoutProblems(const TvkVisualSZMDoc::TChapterItem &Item)
{
    QWidget *Stripe = Item.Stripe;
    const vktest::TextBoxReaders Readers = ChapterTextBoxReaders();
    QStringList Found = vktest::ValueFitProblems(Stripe) + vktest::TextAreaFitProblems(Stripe)
        + vktest::TextPastEdgeProblems(Stripe, Readers);
    const QList<std::pair<QString, QString>> Faces = ButtonFacesOfLabels(Stripe);
    for (const QString &Overlap : vktest::OverlapProblems(Stripe, Readers)) {
        const bool Face = std::any_of(Faces.begin(), Faces.end(), [&](const auto &Pair) {
            return Overlap.contains(Pair.first) && Overlap.contains(Pair.second);
        });
        if (!Face)
            Found << Overlap;
    }
    for (QString &Problem : Found)
        Problem.prepend(Item.Caption + u": "_s);
    return Found;
}

QStringList ChoiceHeightProblems(const TvkVisualSZMDoc::TChapterItem &Item)
{
    QStringList Problems;
    for (const TChoice &Choice : ChoicesOf(Item)) {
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
    // The texts that turn bold with a highlighted choice, wrapped in their
    // weight: none may lose a line or the end of one.
    if (Item.Stripe)
        for (const QLabel *Label : Item.Stripe->findChildren<QLabel *>()) {
            if (!Label->font().bold() || !Label->isVisibleTo(Item.Stripe))
                continue;
            for (const vktest::TextBox &Box : vktest::ReadTextBoxes(Label)) {
                const QRect Ink = vktest::InkRect(Box);
                if (Ink.width() > Box.Area.width()
                    || Ink.height() > Box.Area.height() + QFontMetrics(Box.Font).lineSpacing() / 2)
                    Problems << Item.Caption + u": "_s + vktest::DescribeControl(Label, Item.Stripe)
                            + u" in bold needs %1x%2"_s.arg(Ink.width()).arg(Ink.height());
            }
        }
    return Problems;
}

QStringList PrintedChapterProblems(TvkVisualSZMDoc &Window, const QTemporaryDir &Dir, TvkSZMType Type)
{
    const QString Pdf = PrintToPdf(Window, Dir, Type);
    const testsupport::TPdfWords Read = testsupport::ReadPdfWords(Pdf);
    if (!Read.Error.isEmpty())
        return {Read.Error};
    const testsupport::TPdfPictures Pictures = testsupport::DrawPdfSheets(Pdf, 100);
    if (!Pictures.Error.isEmpty())
        return {Pictures.Error};
    if (Pictures.Sheets.size() != Read.Sheets.size() || Read.Sheets.size() < 2)
        return {u"%1 sheets drawn, %2 read"_s.arg(Pictures.Sheets.size()).arg(Read.Sheets.size())};
    const TvkPrinter &Printer = SharedPrinter();
    const double PageWidth = Printer.GetPageSize().x();
    const double PrintableRight = (PageWidth - Printer.GetPageMargins().Right) / PageWidth;
    // Where the widest stripe of the paper ends on the page.
    int StripeWidth = 0;
    for (const TvkStripe *Stripe : Window.Paper()->GetStripes())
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
        for (const QString &Over : testsupport::OverlappingWords(Sheet))
            Problems << Where + Over;
    }
    Problems << BlankBandsAfterChoices(Window, Read, Pictures, StripeRight);
    return Problems;
}

} // namespace szmtest
