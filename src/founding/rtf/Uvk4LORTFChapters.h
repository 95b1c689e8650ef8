#pragma once

// The chapter writers of the founding-document deed, first half: general data,
// activities, members, duration, business shares, transfer of shares and
// supplementary payment, profit distribution. Each appends whole RTF lines to the deed's list, reads
// the handlers it is given (none may be null: a missing handler reads as empty)
// and changes nothing in the document. The chapter's heading is written by the
// caller.

#include "founding/model/Uvk4LOXML.Cegformak.h"

#include "framework/model/UDocumentInformation.h"

#include <QStringList>

namespace Uvk4LORTF {

// --- general data
void AddRtfGeneralData(Uvk4LOXML::TÁltalánosAdatok *Handler, QStringList &Lines);
void AddRtfGeneralDataEc(Uvk4LOXML::TÁltalánosAdatok *Handler, QStringList &Lines);
void AddRtfGeneralDataOffice(Uvk4LOXML::TVHIÁltalánosAdatok *Handler, QStringList &Lines);
void AddRtfSites(Uvk4LOXML::TCégTelephelyek *Handler, QStringList &Lines);
void AddRtfBranches(Uvk4LOXML::TCégFióktelepek *Handler, QStringList &Lines);

// --- activities
void AddRtfActivities(Uvk4LOXML::TTevékenységiKörök *Handler, QStringList &Lines);
void AddRtfMainActivity(Uvk4LOXML::TTevékenység *Handler, QStringList &Lines);

// --- members
// MemberWord: "bel" for the general partners, "kül" for the limited partners.
void AddRtfMembersBt(Uvk4LOXML::TBTTagok *Handler, QStringList &Lines, const QString &MemberWord);
void AddRtfMembersKft(Uvk4LOXML::TKFTTagok *Handler, QStringList &Lines);
void AddRtfFounderEKft(Uvk4LOXML::TEKFTTag *Handler, QStringList &Lines);
void AddRtfShareholdersZrt(Uvk4LOXML::TZRTTagok *Handler, QStringList &Lines);
void AddRtfShareholderEZrt(Uvk4LOXML::TEZRTTag *Handler, QStringList &Lines);
void AddRtfMembersKkt(Uvk4LOXML::TKKTTagok *Handler, QStringList &Lines);
void AddRtfMemberEc(Uvk4LOXML::TECTag *Handler, QStringList &Lines);
void AddRtfMembersVhi(Uvk4LOXML::TVHITagok *Handler, QStringList &Lines);
void AddRtfFounderEVhi(Uvk4LOXML::TEVHITag *Handler, QStringList &Lines);

// --- duration
// Form picks the wording: Bt, Kft and Kkt share one, the one-member Kft, Zrt,
// one-member Zrt and Ec have their own.
void AddRtfDuration(Uvk4LOXML::TMűködésIdőtartama *Handler, TLOType Form, QStringList &Lines);
void AddRtfDurationOffice(QStringList &Lines);

// --- contributions
// The limited partners are numbered on from the general partners.
void AddRtfContributionsBt(Uvk4LOXML::TBTTagok *GeneralPartners, Uvk4LOXML::TBTTagok *LimitedPartners,
                           QStringList &Lines);
void AddRtfContributionsKkt(Uvk4LOXML::TKKTTagok *Handler, QStringList &Lines);
// One partner, Number from 1; Member may be null (the empty member).
void AddRtfContributionBtMember(Uvk4LOXML::TBTTag *Member, int Number, QStringList &Lines);
void AddRtfContributionKktMember(Uvk4LOXML::TKKTTag *Member, int Number, QStringList &Lines);
void AddRtfContributionsZrt(Uvk4LOXML::TZRTTagok *Handler, QStringList &Lines);
void AddRtfContributionsKft(Uvk4LOXML::TKFTTagok *Handler, QStringList &Lines);
void AddRtfContributionsVhi(Uvk4LOXML::TVHITagok *Handler, QStringList &Lines);
void AddRtfContributionsEKft(Uvk4LOXML::TEKFTTag *Handler, QStringList &Lines);
void AddRtfContributionsEVhi(Uvk4LOXML::TEVHITag *Handler, QStringList &Lines);
// The contributions in kind of the one-member Zrt's and the sole-trader
// company's capital; an empty sequence writes nothing.
void AddRtfNonCashListEZrt(Uvk4LOXML::TLOSequence *Entries, QStringList &Lines);
void AddRtfNonCashListEc(Uvk4LOXML::TLOSequence *Entries, QStringList &Lines);

// --- capital and shares
void AddRtfAssetsBtKkt(Uvk4LOXML::TVagyon *Handler, QStringList &Lines);
void AddRtfCapitalKft(Uvk4LOXML::TTörzsTőke *Handler, QStringList &Lines);
void AddRtfCapitalEKft(Uvk4LOXML::TTörzsTőke *Handler, QStringList &Lines);
void AddRtfCapitalVhi(Uvk4LOXML::TTörzsTőke *Handler, QStringList &Lines);
void AddRtfCapitalEVhi(Uvk4LOXML::TTörzsTőke *Handler, QStringList &Lines);
void AddRtfCapitalZrt(Uvk4LOXML::TAlapTőke *Handler, QStringList &Lines);
void AddRtfCapitalEZrt(Uvk4LOXML::TEZRTAlapTőke *Handler, QStringList &Lines);
void AddRtfCapitalEc(Uvk4LOXML::TECTőke *Handler, QStringList &Lines);
void AddRtfSharesZrt(Uvk4LOXML::TRészvény *Handler, QStringList &Lines);
void AddRtfSharesEZrt(Uvk4LOXML::TEZRTRészvény *Handler, QStringList &Lines);

// --- business share (Kft and executor's office)
void AddRtfBusinessShare(Uvk4LOXML::TKFTTagok *Members, Uvk4LOXML::TKözösÜzletrész *Joint, QStringList &Lines);
void AddRtfBusinessShare(Uvk4LOXML::TVHITagok *Members, Uvk4LOXML::TKözösÜzletrész *Joint, QStringList &Lines);
// Form: the one-member Kft or the one-member executor's office.
void AddRtfBusinessShareOneMember(TLOType Form, QStringList &Lines);

// --- transfer of shares
// Form: the Kft or the executor's office.
void AddRtfShareTransfer(Uvk4LOXML::TÜzletrészÁtruházás *Handler, TLOType Form, QStringList &Lines);
void AddRtfStockTransfer(Uvk4LOXML::TRészvényÁtruházás *Handler, QStringList &Lines);
void AddRtfOfficeOperationOneMember(QStringList &Lines);

// --- supplementary payment
void AddRtfSupplementaryPaymentBt(Uvk4LOXML::TPótbefizetés *Handler, QStringList &Lines);
void AddRtfSupplementaryPaymentKkt(Uvk4LOXML::TPótbefizetés *Handler, QStringList &Lines);
void AddRtfSupplementaryPaymentKft(Uvk4LOXML::TPótbefizetés *Handler, QStringList &Lines);
void AddRtfSupplementaryPaymentVhi(Uvk4LOXML::TPótbefizetés *Handler, QStringList &Lines);
void AddRtfSupplementaryPaymentZrt(Uvk4LOXML::TPótbefizetés *Handler, QStringList &Lines);
void AddRtfSupplementaryPaymentBtKkt(Uvk4LOXML::TPótbefizetés *Handler, QStringList &Lines);
void AddRtfSupplementaryPaymentKftVhi(Uvk4LOXML::TPótbefizetés *Handler, QStringList &Lines);
void AddRtfSupplementaryPaymentEKft(QStringList &Lines);
void AddRtfSupplementaryPaymentEZrt(QStringList &Lines);
void AddRtfSupplementaryPaymentEc(QStringList &Lines);
void AddRtfSupplementaryPaymentEVhi(QStringList &Lines);

// --- profit distribution
void AddRtfProfitDistributionBt(Uvk4LOXML::TBTTagok *GeneralPartners, Uvk4LOXML::TBTTagok *LimitedPartners,
                                QStringList &Lines);
void AddRtfProfitDistributionKkt(Uvk4LOXML::TKKTTagok *Handler, QStringList &Lines);
// One partner's item; Member may be null (the empty item).
void AddRtfProfitShareBtMember(Uvk4LOXML::TBTTag *Member, int Index, QStringList &Lines);
void AddRtfProfitShareKktMember(Uvk4LOXML::TKKTTag *Member, int Index, QStringList &Lines);
void AddRtfProfitDistributionKft(Uvk4LOXML::TKFTTagok *Members, Uvk4LOXML::TNyereségFelosztás *Handler, QStringList &Lines);
void AddRtfProfitDistributionVhi(Uvk4LOXML::TVHITagok *Members, Uvk4LOXML::TNyereségFelosztás *Handler, QStringList &Lines);
void AddRtfProfitDistributionZrt(Uvk4LOXML::TZRTTagok *Members, Uvk4LOXML::TNyereségFelosztás *Handler, QStringList &Lines);
void AddRtfProfitDistributionEKft(Uvk4LOXML::TEgyszemélyesNyereségFelosztás *Handler, QStringList &Lines);
void AddRtfProfitDistributionEZrt(Uvk4LOXML::TEgyszemélyesNyereségFelosztás *Handler, QStringList &Lines);
void AddRtfProfitDistributionEVhi(Uvk4LOXML::TEgyszemélyesNyereségFelosztás *Handler, QStringList &Lines);
void AddRtfProfitDistributionEc(Uvk4LOXML::TECNyereségFelosztás *Handler, QStringList &Lines);

} // namespace Uvk4LORTF
