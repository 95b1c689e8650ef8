#pragma once

// The chapters that hold only fixed legal text: nothing to choose, no node
// handler, nothing written into the document. Each chapter class takes its
// paragraphs from one table; they are printed like every other stripe.

#include "framework/widgets/Uvk4Stripe.h"

#include <QList>
#include <QString>

class TvkLabel;

// The fixed-text chapters, in the table's order.
enum TSZMFixedText : std::uint8_t {
    ftTagokFelelosségeBt,
    ftTagokFelelosségeKkt,
    ftJogviszonyMegszunese,
    ftTarsasagMegszuneseBtKkt,
    ftTarsasagMegszuneseKft,
    ftTarsasagMegszuneseEgyszKft,
    ftTarsasagMegszuneseEc,
    ftTarsasagMegszuneseZrt,
    ftTarsasagMegszuneseEgyszZrt,
    ftAlapitoiHatarozatEgyszKft,
    ftAlapitoiHatarozatEgyszZrt,
};

// One paragraph: its point number (empty for none) and its text.
struct TSZMFixedParagraph
{
    QString Point;
    QString Text;
};

// The paragraphs of a fixed-text chapter.
const QList<TSZMFixedParagraph> &SZMFixedText(TSZMFixedText Chapter);

class TvkSZMFixedTextStripe : public TvkStripe
{
    Q_OBJECT
public:
    TvkSZMFixedTextStripe(TSZMFixedText Chapter, QWidget *Parent);

    // The text labels, in order.
    QList<TvkLabel *> TextLabels;
};
