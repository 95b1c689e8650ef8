#pragma once

// Printing a court-form request as a user does, for tests: the page-choice
// dialog is worked by a function instead of a user, the print dialog answers
// OK, and the sheets go to a recording or a PDF file. Every printed page
// frame is looked at while it is still bound: what it shows is what its
// sheets must carry.

#include "courtform/editor/PrintChoice.h"

#include "framework/model/UDocumentInformation.h"
#include "framework/widgets/PrintTarget.h"

#include "platform/xml/Dom.h"
#include "support/XmlPaths.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TvkDocument;
class TvkVisualFirmDoc;
class TvkStripe;

namespace printtest {

// A text a page shows in one of its printable controls.
struct TShownText
{
    QString Text;
    QString Control; // class and place, to name it in a failure
    // Framed boxes print every character in a box of its own: only the runs
    // of letters and digits are looked for.
    bool InBoxes = false;
};

// Every non-empty text that the visible, printable controls inside Frame
// show: input values (edits, memos, boxes, value labels), labels and the
// captions of check boxes and radio buttons.
QList<TShownText> ShownTexts(TvkStripe &Frame);

struct TPrintedFrame
{
    QString Class;
    int Before = 0; // the sheets the page took, counted from 1
    int After = 0;
    QList<TShownText> Texts;
};

class TPrintRun
{
public:
    // Sheets go to Sheets, or to the run's own recording when it is null.
    explicit TPrintRun(std::function<void(TfrmPrintPageChoice &)> Choose = {}, vk::PrintTarget *Sheets = nullptr);
    ~TPrintRun();
    QStringList Classes() const;

    vk::RecordingPrintTarget Target;
    QList<TfrmPrintPageChoice::TPrintedPage> Log;
    QList<TPrintedFrame> Frames;
};

// Opens a new, empty request of Kind in Window (FirmTypeID unused for a name
// reservation).
void OpenEmptyRequest(TvkVisualFirmDoc &Window, TDocumentType Kind, TFirmTypeID FirmTypeID);

// Ticks the items of one group and unticks the others.
void ChooseGroup(TfrmPrintPageChoice &Dialog, int Group);

// Puts a short plausible text into every empty text leaf below Element that
// has a handler (names, places, numbers by the element's name).
void FillEmptyLeaves(TvkDocument &Document, const vk::xml::Node &Element);

using vktest::FindElement;

// The legal representative as the lawyer registry writes it: every field.
void FillLawyer(TvkDocument &Document);

// What the sheets of a printed page lack of what the page showed (its values
// and captions), one line per missing text; empty when everything is on paper.
// SheetTexts: the text of every sheet, in order.
QStringList MissingOnPaper(const TPrintedFrame &Page, const QStringList &SheetTexts);

} // namespace printtest
