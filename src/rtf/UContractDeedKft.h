#pragma once

// Chapters written once for the Kft deed and repeated by the other forms with
// their own literals.

#include "rtf/UContractDeedKit.h"

#include "contract/model/Uvk4SZM_XMLComplexTypes.h"

// The alternatives of the supplementary-payment chapter.
struct TSupplementaryLiterals
{
    const char16_t *MayOrder;
    const char16_t *MayNotOrder;
    // The stored value of the once-a-year choice; its alternative text.
    const char16_t *OncePerYearValue;
    const char16_t *OncePerYear;
    const char16_t *Frequency;
};

// The publication alternatives and the signature pattern of the closing chapter.
struct TClosingLiterals
{
    const char16_t *Gazette;
    const char16_t *Website;
    QString SignaturePattern;
    // Whether the form keeps its countersignature in Base64 (the Kft forms do).
    bool Base64Countersignature = false;
};

using TDeedSignatories = QList<std::pair<const TvkNodeHandler *, const TvkNodeHandler *>>;

TSupplementaryLiterals KftSupplementaryLiterals();
TClosingLiterals KftClosingLiterals();

// Mandate start, end and the fixed/indefinite term of a managing director or board member.
void FillDeedMandate(QString &Row, const Uvk4SZM::TMegbízásIdeje *Mandate);
// The employment sentence of a managing director.
void FillDeedEmployment(QString &Row, const TvkNodeHandler *Mode);
void FillDeedDividendAdvance(QString &Rtf, const TvkNodeHandler *Decision);
void FillDeedManagingDirectors(QString &Rtf, const Uvk4SZM::TSzerződésminta &Root, const QString &Fragment,
                               const QString &Pattern);
void FillDeedSupervisoryBoard(QString &Rtf, const Uvk4SZM::TSzerződésminta &Root, const QString &Fragment);
void FillDeedSupplementaryPayment(QString &Rtf, const Uvk4SZM::TSzerződésminta &Root,
                                  const TSupplementaryLiterals &Literals);
void FillDeedClosing(QString &Rtf, const Uvk4SZM::TSzerződésminta &Root, const TClosingLiterals &Literals,
                     const TDeedSignatories &Signatories);
// Person name, else firm name, of each member entry.
TDeedSignatories DeedSignatories(const TRovat *Members);
TDeedSignatories DeedVotingSignatories(const TRovat *Members);
