#pragma once

// Founding papers made from a founding document of a Kft or a one-member Kft:
// the members list, the founding minutes (the founder's decision), the apport
// and deposit declarations and the warrant. The document is read through its
// node handlers; a value counts as filled when its handler is changed.

#include "rtf/URTFGeneratorCommon.h"

#include "founding/model/Uvk4LOXML.SzerzodesMinta.h"

#include <QList>
#include <QString>

// The resource's bytes as 8-bit text of the ANSI code page, line breaks as stored.
QString LoadRtfTemplateBytes(const QString &name);

TAddressRecord ReadLOAddress(Uvk4LOXML::TTagoltCím *address);
// Name and address; the mother's name and the card numbers stay empty.
TProcurator ReadLOPerson(Uvk4LOXML::TTermészetesSzemély *person);
TProcurator ReadLOManagingDirector(Uvk4LOXML::TKFTÜgyvezető *managingDirector);
// The papers' date form of the date in the text; today when it holds none.
QString FormatLOSigningDate(const QString &text);

QString GenerateKftMembersList(Uvk4LOXML::TKftTársaságiSzerződés *kft, Uvk4LOXML::TKFTÜgyvezető *managingDirector);
QString GenerateEKftMembersList(Uvk4LOXML::TEgyszemélyesKftAlapítóOkirat *kft,
                                Uvk4LOXML::TKFTÜgyvezető *managingDirector);
QString GenerateKftFoundingMinutes(Uvk4LOXML::TKftTársaságiSzerződés *kft, Uvk4LOXML::TKFTÜgyvezető *managingDirector,
                                   Uvk4LOXML::TKFTTag *chairman);
QString GenerateEKftFoundingDecision(Uvk4LOXML::TEgyszemélyesKftAlapítóOkirat *kft,
                                     Uvk4LOXML::TKFTÜgyvezető *managingDirector);
// Empty for a founding document of another company form.
QString GenerateLOWarrant(Uvk4LOXML::TLétesítőOkirat *document, Uvk4LOXML::TTermészetesSzemély *signatory,
                          const TLawyer &lawyer);
QString GenerateKftApport(Uvk4LOXML::TKftTársaságiSzerződés *kft, Uvk4LOXML::TKFTÜgyvezető *managingDirector,
                          const TLawyer &lawyer);
QString GenerateEKftApport(Uvk4LOXML::TEgyszemélyesKftAlapítóOkirat *kft, Uvk4LOXML::TKFTÜgyvezető *managingDirector,
                           const TLawyer &lawyer);
QString GenerateKftDeposit(Uvk4LOXML::TKftTársaságiSzerződés *kft, Uvk4LOXML::TKFTÜgyvezető *managingDirector,
                           const TLawyer &lawyer);
QString GenerateEKftDeposit(Uvk4LOXML::TEgyszemélyesKftAlapítóOkirat *kft, Uvk4LOXML::TKFTÜgyvezető *managingDirector,
                            const TLawyer &lawyer);

// A person a founding-document dialog offers: the name shown and the handler.
template <typename T>
struct TLOPersonChoice
{
    QString Text;
    T *Handler = nullptr;
};

// The natural-person managing directors of a Kft or a one-member Kft; none for
// another company form.
QList<TLOPersonChoice<Uvk4LOXML::TKFTÜgyvezető>> LOManagingDirectors(Uvk4LOXML::TLétesítőOkirat *document);
// The natural-person members of a Kft, who may chair its founding meeting.
QList<TLOPersonChoice<Uvk4LOXML::TKFTTag>> LOKftChairmen(Uvk4LOXML::TKftTársaságiSzerződés *kft);
// Who may sign the warrant: a Kft's natural-person members, or the founder of a
// one-member Kft when a natural person; none for another company form.
QList<TLOPersonChoice<Uvk4LOXML::TTermészetesSzemély>> LOWarrantPersons(Uvk4LOXML::TLétesítőOkirat *document);
