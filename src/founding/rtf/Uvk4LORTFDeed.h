#pragma once

// The founding document as one editable RTF deed: title, preamble, the
// chapters of its company form in their fixed order, date line, signatures,
// countersignature block. Built in code, line by line; the file is the lines
// joined with CR LF.

#include "founding/model/Uvk4LOXML.SzerzodesMinta.h"

#include "framework/model/UDocumentInformation.h"

#include <QStringList>

namespace Uvk4LORTF {

// The deed of Root's form; empty for a document of no known form.
QStringList BuildLODeed(Uvk4LOXML::TLétesítőOkirat *Root);

void BuildDeedBt(Uvk4LOXML::TBtTársaságiSzerződés *Form, QStringList &Lines);
void BuildDeedKft(Uvk4LOXML::TKftTársaságiSzerződés *Form, QStringList &Lines);
void BuildDeedEKft(Uvk4LOXML::TEgyszemélyesKftAlapítóOkirat *Form, QStringList &Lines);
void BuildDeedZrt(Uvk4LOXML::TZrtAlapszabály *Form, QStringList &Lines);
void BuildDeedEZrt(Uvk4LOXML::TEgyszemélyesZrtAlapszabály *Form, QStringList &Lines);
void BuildDeedKkt(Uvk4LOXML::TKKTTársaságiSzerződés *Form, QStringList &Lines);
void BuildDeedEc(Uvk4LOXML::TEgyéniCégAlapítóOkirat *Form, QStringList &Lines);
void BuildDeedVhi(Uvk4LOXML::TVégrehajtóiIrodaAlapítóOkirat *Form, QStringList &Lines);
void BuildDeedEVhi(Uvk4LOXML::TEszVégrehajtóiIrodaAlapítóOkirat *Form, QStringList &Lines);

// The chapter headings of a form, in deed order; empty for tlotUnknown.
QStringList DeedChapterHeadings(TLOType Form);
// The deed's title and preamble of a form.
QString DeedTitle(TLOType Form);
QString DeedPreamble(TLOType Form);

// The fixed chapters F1 to F15 (Number 1 to 15).
void AddRtfFixedChapter(int Number, QStringList &Lines);

// The signatures of the members, centred, each a dotted line and the member's
// name lines ("Név:" for a member without data). The Bt's centring lines are
// the assembler's.
void AddRtfSignaturesBt(Uvk4LOXML::TBTTagok *GeneralPartners, Uvk4LOXML::TBTTagok *LimitedPartners, QStringList &Lines);
void AddRtfSignaturesKft(Uvk4LOXML::TKFTTagok *Members, QStringList &Lines);
void AddRtfSignaturesEKft(Uvk4LOXML::TEKFTTag *Founder, QStringList &Lines);
void AddRtfSignaturesZrt(Uvk4LOXML::TZRTTagok *Shareholders, QStringList &Lines);
void AddRtfSignaturesEZrt(Uvk4LOXML::TEZRTTag *Shareholder, QStringList &Lines);
void AddRtfSignaturesKkt(Uvk4LOXML::TKKTTagok *Members, QStringList &Lines);
void AddRtfSignaturesEc(Uvk4LOXML::TECTag *Member, QStringList &Lines);
void AddRtfSignaturesVhi(Uvk4LOXML::TVHITagok *Members, QStringList &Lines);
void AddRtfSignaturesEVhi(Uvk4LOXML::TEVHITag *Founder, QStringList &Lines);

} // namespace Uvk4LORTF
