#pragma once

// Legal passages of the deed that we word ourselves, kept together for the
// lawyers' review, and the list of slips in the court's model texts that the
// deed prints corrected.

#include "framework/model/UDocumentInformation.h"

#include <QString>
#include <QStringList>

namespace Uvk4LORTF {

// The pre-emption paragraph of the share-transfer chapter, up to the words the
// two alternatives complete. Office: the executor's-office wording.
QString LegalTextPreEmption(bool Office);

// The closing paragraph of the one-member executor's office's contributions:
// every contribution in kind is handed over before the filing.
QString LegalTextNonCashByFiling();

// The capital rules of the limited-liability forms. Form: the Kft, one-member
// Kft, executor's office or one-member executor's office.
struct TCapitalRules
{
    QString Rule3First;
    QString Rule3Second;
    QString Rule4;
    QString Rule5;
};
TCapitalRules LegalTextCapitalRules(int Form);

// The Zrt's rules 4 to 6 on paying up the capital (OneMember: the one-member
// Zrt's 4 and 5; its 6 is the Zrt's).
struct TStockCapitalRules
{
    QString Rule4;
    QString Rule5;
    QString Rule6;
};
TStockCapitalRules LegalTextStockCapitalRules(bool OneMember);

// The sole-trader company's rule on handing over its capital.
QString LegalTextCapitalEc();

// The rule on payments to the members out of the company's own equity. Form:
// the Kft, executor's office, Zrt, their one-member forms or the sole-trader
// company.
QString LegalTextPayoutRule(int Form);
// The member's claim to the distributable profit of the Kft (Office: of the
// executor's office).
QString LegalTextProfitEntitlement(bool Office);

// The passages of the governance chapters and the fixed chapters that the
// court's model gives by their opening (and closing) words only.
enum TLegalPassage {
    lpMajorityPartnership,   // supreme body of the partnerships, 5, second sentence
    lpQuorumKft,             // Kft and office taggyűlés, 6
    lpWrittenDecisionOffice, // office taggyűlés, 2 b)
    lpInvitationZrt,         // közgyűlés, 4
    lpElectronicInvitation,  // közgyűlés, 5 b), its second passage
    lpAttendanceZrt,         // közgyűlés, 7
    lpQuorumZrt,             // közgyűlés, 8, before the repeated meeting
    lpNoOfficerBt,           // Bt management, 5
    lpOneMemberKft,          // Kft closing provisions, 2
    lpLawEc,                 // sole-trader company closing provisions, 2
    lpOneMemberOffice,       // office closing provisions, 1
    lpLiabilityGeneral,      // Bt members' liability, 1 to 4
    lpLiabilityLimited,
    lpLiabilityBecomesLimited,
    lpNoGeneralPartner,
    lpDissolutionPartnership, // Bt and Kkt dissolution
    lpDissolutionKft,
    lpNewMembersOneMemberKft, // one-member Kft operation, 2
    lpDissolutionZrt,
    lpFounderDecisionEZrt,
    lpDissolutionOffice,
};
QString LegalText(TLegalPassage Passage);

struct TLegalErratum
{
    const char16_t *Printed; // as the model text had it
    const char16_t *Corrected;
};

// Every slip corrected in the printed legal text.
const QList<TLegalErratum> &LegalErrata();

} // namespace Uvk4LORTF
