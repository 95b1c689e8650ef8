/*
 * Drives the printing of a request without a user and compares what the pages showed with the text
 * of their sheets. TPrintRun redirects the shared printer and hooks both dialogs; while it lives,
 * each printed frame is read through ShownTexts and stored with its sheet numbers. MissingOnPaper
 * then looks for those texts on the sheets. The filling functions go before a run, giving empty
 * fields something to print. The printer and the hooks are shared by the whole program, so only
 * one run may exist at a time.
 */
#include "PrintTestSupport.h"

#include "courtform/editor/UVisualFirmDoc.h"

#include "support/PdfSheets.h"

#include "framework/model/Uvk4Document.h"
#include "framework/model/Uvk4Intf.h"
#include "framework/widgets/UPrinting.h"
#include "framework/widgets/Uvk4CRBase.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4FramedBoxes.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4SmallCaptions.h"
#include "framework/widgets/Uvk4Stripe.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace printtest {

namespace {

// Visible and printable itself and through every container up to Frame. A
// button with a caption stands for a title and must print, printable or not.
bool ReachesPaper(QWidget *Control, QWidget *Frame)
{
    IPrintable *Printable = SupportsPrintable(Control);
    const bool Titled = qobject_cast<QPushButton *>(Control) && !static_cast<QPushButton *>(Control)->text().isEmpty();
    if (!Titled && (!Printable || !Printable->GetPrintable()))
        return false;
    // The walk starts at the control itself and stops short of Frame, whose own visibility does
    // not matter.
    for (QWidget *W = Control; W && W != Frame; W = W->parentWidget()) {
        if (!IsControlVisible(W))
            return false;
        // The control is exempt because its own case was settled above; otherwise a titled button
        // that is not printable would fail here. A container without the printable interface is no
        // obstacle.
        if (IPrintable *Outer = W == Control ? nullptr : SupportsPrintable(W); Outer && !Outer->GetPrintable())
            return false;
    }
    return true;
}

// Returns the text by the first matching control type and sets InBoxes in every case. Other
// controls give an empty string, which makes ShownTexts leave them out.
QString Shown(QWidget *Control, bool &InBoxes)
{
    InBoxes = false;
    if (auto *Boxes = dynamic_cast<TFramedBoxes *>(Control)) {
        InBoxes = true;
        return Boxes->GetXMLValue();
    }
    if (auto *Edit = qobject_cast<QLineEdit *>(Control))
        return Edit->text();
    if (auto *Memo = qobject_cast<QTextEdit *>(Control))
        return Memo->toPlainText();
    if (auto *Label = qobject_cast<QLabel *>(Control))
        return Label->text();
    if (auto *Box = dynamic_cast<TCRBase *>(Control))
        return Box->GetCaption();
    if (auto *Button = qobject_cast<QPushButton *>(Control))
        return Button->text();
    return QString();
}

struct TLeafSample
{
    const char16_t *Element;
    const char16_t *Text;
};
constexpr TLeafSample CLeafSamples[] = {
    {u"Irsz", u"1052"},        {u"Hely", u"Budapest"},       {u"Terület", u"Váci"},
    {u"Jelleg", u"utca"},      {u"Hsz", u"12"},              {u"Név", u"Minta Bt."},
    {u"Elnevezése", u"Minta Kereskedelmi Kft."},             {u"E-mail", u"iroda@minta.hu"},
    {u"Telefon", u"+36 1 234 5678"},                         {u"KamaraiAzonosítóSzám", u"36061234"},
    {u"MunkáltatóNeve", u"Minta Ügyvédi Iroda"},             {u"Megnevezés", u"Társasági szerződés"},
    {u"Nyelv", u"angol"},      {u"KöltségtérítésÖsszeg", u"5000"},                  {u"IlletékÖsszeg", u"50000"},
    // A country is a two-letter code: its box shows (and prints) a longer text
    // whole, on two tiny lines that a reader of the sheet's text finds apart.
    {u"Ország", u"AT"},
};

} // namespace

QList<TShownText> ShownTexts(TvkStripe &Frame)
{
    QList<TShownText> Result;
    for (QWidget *Control : Frame.findChildren<QWidget *>()) {
        if (!ReachesPaper(Control, &Frame))
            continue;
        const QPoint Origin = Control->mapTo(&Frame, QPoint(0, 0));
        // This control holds several texts, so each caption becomes an entry with its own place: a
        // control at 10,40 with a caption area at 5,2 is reported at 15,42.
        if (auto *Captions = dynamic_cast<TvkSmallCaptions *>(Control)) {
            for (const TvkSmallCaptions::TCaption &Caption : Captions->Captions()) {
                const QPoint At = Origin + Caption.Area.topLeft();
                Result.append({Caption.Text, u"TvkSmallCaptions caption at "_s + QString::number(At.x()) + u","_s
                                                 + QString::number(At.y()),
                               false});
            }
            continue;
        }
        TShownText Text;
        Text.Text = Shown(Control, Text.InBoxes).trimmed();
        // The text is trimmed first, so a field holding only spaces counts as empty and is not
        // looked for on paper.
        if (Text.Text.isEmpty())
            continue;
        const QPoint At = Control->mapTo(&Frame, QPoint(0, 0));
        Text.Control = QString::fromUtf8(Control->metaObject()->className()) + u" at "_s + QString::number(At.x()) +
                       u","_s + QString::number(At.y());
        Result.append(Text);
    }
    return Result;
}

// The hooks capture this, so the run must stay alive while the window prints. Several print
// commands in one run add to the same Log and Frames.
TPrintRun::TPrintRun(std::function<void(TfrmPrintPageChoice &)> Choose, vk::PrintTarget *Sheets)
{
    SharedPrinter().SetPrintTarget(Sheets ? Sheets : &Target);
    vk::setPrintDialogHook([](vk::PrintDialogRequest &) { return true; });
    TvkVisualFirmDoc::SetPrintChoiceRunner([this, Choose](TfrmPrintPageChoice &Dialog, bool ApehOnly) {
        // Has to be set before the dialog is worked below, or the frames would go by unrecorded.
        Dialog.SetOnFramePrinted([this](TvkStripe &Frame, const TfrmPrintPageChoice::TPrintedPage &Page) {
            Frames.append({Page.Class, Page.Before, Page.After, ShownTexts(Frame)});
        });
        if (ApehOnly) {
            // Here the dialog's own FormShow does the work, and Choose is not called.
            Dialog.FormShow();
        } else {
            // Choose must come before Button3Click, which prints what is ticked by then.
            if (Choose)
                Choose(Dialog);
            Dialog.Button3Click();
        }
        for (const auto &Page : Dialog.PrintLog())
            Log.append(Page);
    });
}

// Clears the hooks instead of restoring earlier ones. The printer must let go of Target, which is
// destroyed with the run.
TPrintRun::~TPrintRun()
{
    TvkVisualFirmDoc::SetPrintChoiceRunner({});
    vk::setPrintDialogHook({});
    SharedPrinter().SetPrintTarget(nullptr);
}

// Follows the log's order, and a class printed several times appears as often.
QStringList TPrintRun::Classes() const
{
    QStringList Result;
    for (const auto &Page : Log)
        Result << Page.Class;
    return Result;
}

void OpenEmptyRequest(TvkVisualFirmDoc &Window, TDocumentType Kind, TFirmTypeID FirmTypeID)
{
    if (Kind == dtRegistration)
        Window.OpenEmptyRegDocument(FirmTypeID);
    else if (Kind == dtChange)
        Window.OpenEmptyChangeDocument(FirmTypeID);
    else
        Window.OpenEmptyNameResDocument();
}

// Sets every item one way or the other, so earlier ticks do not survive. A group that no item
// belongs to leaves nothing ticked.
void ChooseGroup(TfrmPrintPageChoice &Dialog, int Group)
{
    for (int I = 0; I < Dialog.ItemCount(); ++I)
        Dialog.SetChecked(I, Dialog.Item(I).Group == Group);
}

void FillEmptyLeaves(TvkDocument &Document, const vk::xml::Node &Element)
{
    for (vk::xml::Node Child = Element.firstChild(); !Child.isNull(); Child = Child.nextSibling()) {
        if (!Child.isElement())
            continue;
        TvkNodeHandler *Handler = Document.GetHandler(Child);
        // Without a handler the whole subtree is passed over, not just this element.
        if (!Handler)
            continue;
        // Only elements that hold other elements are descended into; a text element goes on to the
        // checks below, even if it already has content.
        if (Child.hasChildren() && !Child.isTextElement()) {
            FillEmptyLeaves(Document, Child);
            continue;
        }
        // A value already there is kept, and so is a field with a default value.
        if (!Child.text().isEmpty() || !Handler->GetDefaultValue().isEmpty())
            continue;
        // The fallback for names not in the table: an element called Szak would get "Minta Szak".
        QString Text = u"Minta "_s + Child.localName();
        for (const TLeafSample &Sample : CLeafSamples)
            if (Child.localName() == QString::fromUtf16(Sample.Element))
                Text = QString::fromUtf16(Sample.Text);
        Handler->SetXMLNodeText(Text);
    }
}

// Fills only what is still empty, and does nothing when the document has no such element.
void FillLawyer(TvkDocument &Document)
{
    const vk::xml::Node Lawyer =
        FindElement(Document.GetXMLDocument()->documentElement(), u"JogiKépviselőAdatai"_s);
    if (!Lawyer.isNull())
        FillEmptyLeaves(Document, Lawyer);
}

QStringList MissingOnPaper(const TPrintedFrame &Page, const QStringList &SheetTexts)
{
    QString Sheets;
    // Sheets count from 1 but the list from 0: Before 2 and After 3 read items 1 and 2. A Before
    // of 0 reads no sheet, so every text of the page is reported. Joining the sheets first lets a
    // text be found on whichever of them carries it.
    for (int Sheet = Page.Before; Sheet <= Page.After && Sheet >= 1 && Sheet <= SheetTexts.size(); ++Sheet)
        Sheets += SheetTexts.at(Sheet - 1);
    const QString OnPaper = testsupport::Squashed(Sheets);
    static const QRegularExpression NotALetterOrDigit(u"[^\\p{L}\\p{N}]+"_s);
    QStringList Missing;
    for (const TShownText &Text : Page.Texts) {
        // Text from boxes is cut at everything but letters and digits, so "01-09 123" is looked
        // for as "01", "09" and "123". Other text is looked for whole, squashed in the same way as
        // the sheets.
        const QStringList Pieces = Text.InBoxes ? Text.Text.split(NotALetterOrDigit, Qt::SkipEmptyParts)
                                                : QStringList{testsupport::Squashed(Text.Text)};
        for (const QString &Piece : Pieces)
            if (!OnPaper.contains(Piece)) {
                Missing << Page.Class + u" (sheets "_s + QString::number(Page.Before) + u"-"_s +
                               QString::number(Page.After) + u"): \""_s + Text.Text + u"\" of "_s + Text.Control;
                // One missing piece is enough to report the text, and stopping here keeps it to a
                // single line.
                break;
            }
    }
    return Missing;
}

} // namespace printtest
