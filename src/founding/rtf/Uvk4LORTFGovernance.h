#pragma once

// The chapter writers of the founding-document deed, second half: supreme body,
// management and representation with the officers' data blocks, procurators,
// joint representation, supervisory board, auditor and closing provisions.
// Like the first half, each appends whole RTF lines, reads only the handlers it
// is given (a null handler reads as empty) and writes no heading.

#include "founding/model/Uvk4LOXML.Cegformak.h"

#include "framework/model/UDocumentInformation.h"

#include <QStringList>

namespace Uvk4LORTF {

// --- officer data blocks; Number is the block's number from 1, a null person
// prints the empty block.
void AddRtfManagingMemberBt(Uvk4LOXML::TBTTag *Member, int Number, bool GeneralPartner, QStringList &Lines);
void AddRtfManagingMemberKkt(Uvk4LOXML::TKKTTag *Member, int Number, QStringList &Lines);
void AddRtfDirectorKft(Uvk4LOXML::TKFTÜgyvezető *Director, int Number, QStringList &Lines);
void AddRtfBoardMemberZrt(Uvk4LOXML::TÜgyvezető *BoardMember, int Number, QStringList &Lines);
void AddRtfManagingDirectorEc(Uvk4LOXML::TÜgyvezető *Director, int Number, QStringList &Lines);
void AddRtfCeoZrt(Uvk4LOXML::TVezérigazgató *Ceo, bool OneMember, QStringList &Lines);
void AddRtfOfficeHead(Uvk4LOXML::TIrodavezető *Head, int Number, QStringList &Lines);
void AddRtfSupervisoryBoardMember(Uvk4LOXML::TMegbízott *Member, int Number, const QString &Heading, QStringList &Lines);

// --- supreme body
void AddRtfSupremeBodyBt(Uvk4LOXML::TBTTagok *GeneralPartners, Uvk4LOXML::TBTTagok *LimitedPartners,
                         Uvk4LOXML::TTagokGyűlése *Meeting, QStringList &Lines);
void AddRtfSupremeBodyKkt(Uvk4LOXML::TKKTTagok *Members, Uvk4LOXML::TTagokGyűlése *Meeting, QStringList &Lines);
void AddRtfSupremeBodyKft(Uvk4LOXML::TKFTTagok *Members, Uvk4LOXML::TTaggyűlés *Meeting, QStringList &Lines);
void AddRtfSupremeBodyVhi(Uvk4LOXML::TVHITagok *Members, Uvk4LOXML::TVHITaggyűlés *Meeting, QStringList &Lines);
void AddRtfSupremeBodyZrt(Uvk4LOXML::TKözgyűlés *Meeting, QStringList &Lines);
// One partner's vote block under paragraph 9; Member may be null (the empty block).
void AddRtfMemberVoteBt(Uvk4LOXML::TBTTag *Member, int Number, QStringList &Lines);
void AddRtfMemberVoteKkt(Uvk4LOXML::TKKTTag *Member, int Number, QStringList &Lines);

// --- management and representation
void AddRtfManagementBt(Uvk4LOXML::TBTTagok *GeneralPartners, Uvk4LOXML::TBTTagok *LimitedPartners,
                        Uvk4LOXML::TMegbízatás *Chapter, QStringList &Lines);
void AddRtfManagementKkt(Uvk4LOXML::TKKTTagok *Members, Uvk4LOXML::TMegbízatás *Chapter, QStringList &Lines);
void AddRtfManagementKft(Uvk4LOXML::TKFTÜgyvezetés *Chapter, QStringList &Lines);
void AddRtfManagementEKft(Uvk4LOXML::TKFTÜgyvezetés *Chapter, QStringList &Lines);
void AddRtfManagementZrt(Uvk4LOXML::TZRTÜgyvezetés *Chapter, QStringList &Lines);
void AddRtfManagementEZrt(Uvk4LOXML::TZRTÜgyvezetés *Chapter, QStringList &Lines);
void AddRtfManagementZrtShared(Uvk4LOXML::TZRTÜgyvezetés *Chapter, QStringList &Lines, bool OneMember);
void AddRtfManagementEc(Uvk4LOXML::TECÜgyvezetés *Chapter, QStringList &Lines);
void AddRtfManagementVhi(Uvk4LOXML::TVHIÜgyvezetés *Chapter, QStringList &Lines);
void AddRtfManagementEVhi(Uvk4LOXML::TeVHIÜgyvezetés *Chapter, QStringList &Lines);

// --- procurators
void AddRtfProcurators(Uvk4LOXML::TCégvezetők *Handler, QStringList &Lines, const QString &SubjectText);
void AddRtfProcuratorsWithGeneralRight(Uvk4LOXML::TCégvezetőkKépviseletiJogMegadható *Handler, QStringList &Lines);
void AddRtfProcuratorsBt(Uvk4LOXML::TCégvezetők *Handler, QStringList &Lines);
void AddRtfProcuratorsKkt(Uvk4LOXML::TCégvezetők *Handler, QStringList &Lines);
void AddRtfProcuratorsKft(Uvk4LOXML::TCégvezetőkKépviseletiJogMegadható *Handler, QStringList &Lines);
void AddRtfProcuratorsEKft(Uvk4LOXML::TCégvezetőkKépviseletiJogMegadható *Handler, QStringList &Lines);
void AddRtfProcuratorsZrt(Uvk4LOXML::TCégvezetőkKépviseletiJogMegadható *Handler, QStringList &Lines);
void AddRtfProcuratorsEc(Uvk4LOXML::TCégvezetők *Handler, QStringList &Lines);
void AddRtfProcuratorsVhi(Uvk4LOXML::TCégvezetők *Handler, QStringList &Lines);

// --- joint representation
void AddRtfJointRepresentation(Uvk4LOXML::TKépviselet *Handler, QStringList &Lines);
void AddRtfJointRepresentationBt(Uvk4LOXML::TKépviselet *Handler, QStringList &Lines);
void AddRtfJointRepresentationKft(Uvk4LOXML::TKépviselet *Handler, QStringList &Lines);
void AddRtfJointRepresentationEKft(Uvk4LOXML::TKépviselet *Handler, QStringList &Lines);
void AddRtfJointRepresentationZrt(Uvk4LOXML::TKépviselet *Handler, QStringList &Lines);
void AddRtfJointRepresentationKkt(Uvk4LOXML::TKépviselet *Handler, QStringList &Lines);
void AddRtfJointRepresentationEc(Uvk4LOXML::TKépviselet *Handler, QStringList &Lines);
void AddRtfJointRepresentationVhi(Uvk4LOXML::TKépviselet *Handler, QStringList &Lines);

// --- supervisory board; FormCode selects the member heading (the TLOType of
// the form whose wording it takes).
void AddRtfSupervisoryBoard(Uvk4LOXML::TFelügyelőBizottság *Handler, int FormCode, QStringList &Lines,
                            const QString &SubjectText);
void AddRtfSupervisoryBoardBt(Uvk4LOXML::TFelügyelőBizottság *Handler, QStringList &Lines);
void AddRtfSupervisoryBoardKft(Uvk4LOXML::TFelügyelőBizottság *Handler, QStringList &Lines);
void AddRtfSupervisoryBoardEKft(Uvk4LOXML::TFelügyelőBizottság *Handler, QStringList &Lines);
void AddRtfSupervisoryBoardZrt(Uvk4LOXML::TFelügyelőBizottság *Handler, QStringList &Lines);
void AddRtfSupervisoryBoardKkt(Uvk4LOXML::TFelügyelőBizottság *Handler, QStringList &Lines);
void AddRtfSupervisoryBoardEc(Uvk4LOXML::TFelügyelőBizottság *Handler, QStringList &Lines);
void AddRtfSupervisoryBoardVhi(Uvk4LOXML::TFelügyelőBizottság *Handler, QStringList &Lines);

// --- auditor; Form picks the firm-name caption and the entity word.
void AddRtfAuditor(Uvk4LOXML::TKönyvvizsgáló *Handler, QStringList &Lines, const QString &FirmNameCaption,
                   const QString &EntityWord);
void AddRtfAuditorOf(Uvk4LOXML::TKönyvvizsgáló *Handler, TLOType Form, QStringList &Lines);
void AddRtfAuditorEc(Uvk4LOXML::TKönyvvizsgáló *Handler, QStringList &Lines);

// --- closing provisions; Form: Bt, Kft, one-member Kft, Zrt, one-member Zrt
// or Kkt. The fixed variant serves the sole-trader company and both offices.
void AddRtfClosingProvisions(Uvk4LOXML::TKözleményHelye *Handler, TLOType Form, QStringList &Lines);
void AddRtfClosingProvisionsFixed(TLOType Form, QStringList &Lines);

} // namespace Uvk4LORTF
