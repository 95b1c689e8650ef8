/*
 * Holds the wording of the fixed legal chapters and builds a stripe from it. The constructor
 * fetches the paragraphs for its chapter from the table, decides once whether a number column is
 * needed, then stacks wrapped labels downwards and sizes itself to the result. The enum value is
 * the only link between a chapter and its wording, so the enum and the table must keep the same
 * order.
 */
#include "USZMFixedTextStripe.h"

#include "USZMStripeKit.h"

#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Label.h"

using namespace szmkit;
using namespace Qt::StringLiterals;

namespace {

// Pixels. The text gets this width less the number column and a margin of 10: 611 beside "6.1.",
// 640 beside "1. " and 656 without numbers.
constexpr int CWidth = 666;
constexpr int CNumberWidth = 45;

} // namespace

// The reference stays valid until the program ends, because the table is static and built once, on
// the first call.
const QList<TSZMFixedParagraph> &SZMFixedText(TSZMFixedText Chapter)
{
    // Rows are found by position alone; the names in the comments are not checked by the compiler.
    // A row inserted or moved without the same change in the enum gives chapters each other's
    // wording.
    static const QList<TSZMFixedParagraph> Texts[] = {
        /* ftTagokFelelosségeBt */
        {{u"6.1."_s, u"A beltag a társaság vagyonával nem fedezett hitelezői követelések kiegyenlítéséért korlátlanul, "
                     u"más beltagokkal egyetemlegesen, saját vagyonával áll helyt."_s},
         {u"6.2."_s, u"A kültag csak a társasági szerződésben vállalt vagyoni betét szolgáltatására köteles, a "
                     u"társaság kötelezettségeiért azonban - törvényben meghatározott kivétellel - nem tartozik "
                     u"helytállási kötelezettséggel."_s}},
        /* ftTagokFelelosségeKkt */
        {{QString(), u"A tagok a társaság vagyonával nem fedezett hitelezői követelések kiegyenlítéséért saját "
                     u"vagyonukkal korlátlanul és egyetemlegesen állnak helyt."_s}},
        /* ftJogviszonyMegszunese */
        {{QString(), u"A tagsági jogviszony a Polgári Törvénykönyvről szóló 2013. évi V. törvényben (Ptk.) "
                     u"meghatározott esetekben szűnik meg."_s}},
        /* ftTarsasagMegszuneseBtKkt */
        {{QString(), u"A társaság jogutód nélküli megszűnése esetén a tartozások kiegyenlítése után fennmaradó "
                     u"vagyont a tagok között a vagyoni hozzájárulásuk arányában kell felosztani."_s}},
        /* ftTarsasagMegszuneseKft */
        {{QString(), u"A társaság jogutód nélküli megszűnése esetében a hitelezők kielégítése után fennmaradó "
                     u"vagyont a tagok között a vagyoni hozzájárulás arányában kell felosztani. "_s}},
        /* ftTarsasagMegszuneseEgyszKft */
        {{QString(), u"A társaság jogutód nélküli megszűnése esetében a hitelezők kielégítése után fennmaradó "
                     u"vagyon az alapítót illeti meg. "_s}},
        /* ftTarsasagMegszuneseEc */
        {{QString(), u"Az egyéni cég jogutód nélküli megszűnése esetében a hitelezők kielégítése után fennmaradó "
                     u"vagyon az alapítót illeti meg."_s}},
        /* ftTarsasagMegszuneseZrt */
        {{QString(), u"A társaság jogutód nélküli megszűnése esetében a hitelezők kielégítése után fennmaradó "
                     u"vagyon a részvényeseket illeti meg."_s}},
        /* ftTarsasagMegszuneseEgyszZrt */
        {{QString(), u"A társaság jogutód nélküli megszűnése esetében a hitelezők kielégítése után fennmaradó "
                     u"vagyon a részvényest illeti meg."_s}},
        /* ftAlapitoiHatarozatEgyszKft */
        {{u"1. "_s, u"A taggyűlés hatáskörébe tartozó kérdésekben a tag írásban határoz és a döntés az "
                    u"ügyvezetéssel való közléssel válik hatályossá. "_s},
         {u"2. "_s, u"A legfőbb szerv hatáskörét a tag gyakorolja. "_s}},
        /* ftAlapitoiHatarozatEgyszZrt */
        {{QString(), u"A közgyűlés hatáskörét az alapító gyakorolja. A közgyűlés hatáskörébe tartozó kérdésekben az "
                     u"alapító írásban határoz és a döntés az ügyvezetéssel való közléssel válik hatályossá."_s}},
    };
    // The index is capped at the last row: with 11 rows, a value of 11 or more returns row 10. The
    // enum is unsigned, so no lower bound is needed.
    return Texts[std::min<int>(Chapter, std::size(Texts) - 1)];
}

TvkSZMFixedTextStripe::TvkSZMFixedTextStripe(TSZMFixedText Chapter, QWidget *Parent) : TvkStripe(Parent)
{
    const QList<TSZMFixedParagraph> &Paragraphs = SZMFixedText(Chapter);
    // One numbered paragraph is enough to give the whole chapter a number column, which keeps all
    // its texts aligned.
    bool Numbered = false;
    for (const TSZMFixedParagraph &P : Paragraphs)
        Numbered = Numbered || !P.Point.isEmpty();
    // Short numbers ("1. ") take a narrow column.
    int NW = 0;
    // The first paragraph decides for all: "6.1." has 4 characters and takes 45 pixels, "1. " has
    // 3 and takes 16. A chapter whose first point is empty or short but whose later ones are long
    // would get the narrow column.
    if (Numbered)
        NW = Paragraphs.first().Point.size() > 3 ? CNumberWidth : 16;
    int Y = 0;
    for (const TSZMFixedParagraph &P : Paragraphs) {
        if (!P.Point.isEmpty())
            Label(this, P.Point, 0, Y, NW);
        TvkLabel *L = Label(this, P.Text, NW, Y, CWidth - NW - 10, false, true);
        TextLabels.append(L);
        // QRect::bottom() is the last row inside the label, so adding 1 gives the first free row
        // and 6 more the gap. A label 40 high at 0 puts the next paragraph at 46.
        Y = L->geometry().bottom() + 1 + 6;
    }
    // The height includes the gap of 6 after the last paragraph.
    resize(CWidth, Y);
    // The text may run onto the next page between its paragraphs.
    GetPrintSettings()->SetMightBreakAfter(true);
}
