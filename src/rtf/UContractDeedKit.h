#pragma once

// The pieces the deed builders share: tag filling, row lists over the
// template's repeated elements, the person block and the signatory rows.
// Texts are written here as they read; DeedRtf turns them into template form.

#include "rtf/UContractDeed.h"

#include "contract/model/Uvk4SZM_XMLComplexTypes.h"

#include <QList>
#include <QString>

#include <utility>

using namespace Qt::Literals::StringLiterals;

inline const QString DeedTab = QStringLiteral("\\tab");
inline const QString DeedCrLf = QStringLiteral("\r\n");

// n full stops; n horizontal ellipses written as the code-page-1250 escape.
QString DeedDots(int Count);
QString DeedEllipses(int Count);

// Every occurrence of the tag (written as it reads) replaced by the RTF value.
void FillDeedTag(QString &Rtf, const QString &Tag, const QString &Value);
// The list pattern (written as it reads) replaced by the joined rows.
void ReplaceDeedList(QString &Rtf, const QString &Pattern, const QString &Rows);

enum class TDeedFillKind { T, R, A };
// How a tag is filled: T (text or default, "\tab" when none given), R (text
// or nothing), A (one-line address or default).
struct TDeedFill
{
    TDeedFillKind Kind = TDeedFillKind::T;
    QString Default;
};
QString DeedFill(const TDeedFill &Fill, const TvkNodeHandler *Handler);

// The seven person-block tags from a natural person P and a firm F.
void FillPersonBlock(QString &Row, const Uvk4SZM::TSzemélymutató *P, const Uvk4SZM::TCégAzonosító *F);

// One signature row per entry that names a person (else a firm).
QString SignatoryRows(const QList<std::pair<const TvkNodeHandler *, const TvkNodeHandler *>> &Names);

// The stamped full template.
QString LoadStampedDeed(const QString &Name);

// The entry at Index of a repeated element, or null.
template <class E>
const E *DeedEntry(const TRovat *Rovat, int Index)
{
    if (!Rovat || Index >= Rovat->GetAlrovatok().size())
        return nullptr;
    return static_cast<const E *>(Rovat->GetAlrovatok().at(Index));
}

// The rows of every entry, in list order, joined.
template <class E, class F>
QString DeedRows(const TRovat *Rovat, F Make)
{
    QString rows;
    if (Rovat)
        for (const TAlrovat *entry : Rovat->GetAlrovatok())
            rows += Make(*static_cast<const E *>(entry));
    return rows;
}

template <class E, class F>
QString DeedRows(const Uvk4SZM::TFelsorolás<E> *List, F Make)
{
    QString rows;
    if (List)
        for (const TAlrovat *entry : List->Alrovatok())
            rows += Make(*static_cast<const E *>(entry));
    return rows;
}
