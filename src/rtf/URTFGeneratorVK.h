#pragma once

// The declarations filed beside a court-form request: readers that take the
// company's and the persons' data straight from the request's XML, the choice of
// template by office and company form, the predicates the shell asks before an
// export, and the generators that fill one template per person or property.

#include "rtf/URTFGeneratorCommon.h"

#include "framework/model/UDocumentInformation.h"
#include "platform/xml/Dom.h"

#include <QList>
#include <QString>
#include <QStringList>

// --- element and attribute names of the request ---
inline const QString SVK_Nyomtatvány = QStringLiteral("Nyomtatvány");
inline const QString SVK_CégbejegyzésiKérelem = QStringLiteral("CégbejegyzésiKérelem");
inline const QString SVK_VáltozásbejegyzésiKérelem = QStringLiteral("VáltozásbejegyzésiKérelem");
inline const QString SVK_cégjegyzékszámAttr = QStringLiteral("cégjegyzékszám");
inline const QString SVK_Adatlap = QStringLiteral("Adatlap");
inline const QString SVK_Név = QStringLiteral("Név");
inline const QString SVK_TagoltCím = QStringLiteral("TagoltCím");
inline const QString SVK_EljárásAdatai = QStringLiteral("EljárásAdatai");
inline const QString SVK_Cégjegyzékszám = QStringLiteral("Cégjegyzékszám");
inline const QString SVK_Szerződésminta = QStringLiteral("Szerződésminta");
inline const QString SVK_KérelmezőAdatai = QStringLiteral("KérelmezőAdatai");
inline const QString SVK_ÁltalánosAdatok = QStringLiteral("ÁltalánosAdatok");
inline const QString SVK_Cégnév = QStringLiteral("Cégnév");
inline const QString SVK_CégRövidNeve = QStringLiteral("CégRövidNeve");
inline const QString SVK_CégSzékhelye = QStringLiteral("CégSzékhelye");
inline const QString SVK_CégTelephelye = QStringLiteral("CégTelephelye");
inline const QString SVK_CégFióktelepe = QStringLiteral("CégFióktelepe");
inline const QString SVK_AlapítóOkiratKelte = QStringLiteral("AlapítóOkiratKelte");
inline const QString SVK_KépviseletreJogosultak = QStringLiteral("KépviseletreJogosultak");
inline const QString SVK_FelügyelőbizottságiTagok = QStringLiteral("FelügyelőbizottságiTagok");
inline const QString SVK_Alrovat = QStringLiteral("Alrovat");
inline const QString SVK_TörölveAttr = QStringLiteral("Törölve");
inline const QString SVK_OkiratDátuma = QStringLiteral("OkiratDátuma");
inline const QString SVK_TermészetesSzemély = QStringLiteral("TermészetesSzemély");
inline const QString SVK_Személymutató = QStringLiteral("Személymutató");
inline const QString SVK_AnyjaNeve = QStringLiteral("AnyjaNeve");
inline const QString SVK_Lakóhely = QStringLiteral("Lakóhely");
inline const QString SVK_KülföldiLakóhely = QStringLiteral("KülföldiLakóhely");
inline const QString SVK_Tisztség = QStringLiteral("Tisztség");
inline const QString SVK_Tisztségviselő = QStringLiteral("Tisztségviselő");
inline const QString SVK_VezetőTisztségviselő = QStringLiteral("VezetőTisztségviselő");
inline const QString SVK_Jogviszony = QStringLiteral("Jogviszony");
inline const QString SVK_Kezdete = QStringLiteral("Kezdete");
inline const QString SVK_Vége = QStringLiteral("Vége");
inline const QString SVK_igen = QStringLiteral("igen");

// --- offices and the property kinds
inline const QString SVK_cégvezető = QStringLiteral("cégvezető");
inline const QString SVK_végelszámoló = QStringLiteral("végelszámoló");
inline const QString SVK_székhely = QStringLiteral("székhely");
inline const QString SVK_telephely = QStringLiteral("telephely");
inline const QString SVK_fióktelep = QStringLiteral("fióktelep");

// --- the specimen-signature variants
inline const QString SVK_aminta = QStringLiteral("aminta");
inline const QString SVK_aminta_szminta_alapitas = QStringLiteral("aminta-szminta_alapitas");
inline const QString SVK_aminta_modositas = QStringLiteral("aminta_modositas");
inline const QString SVK_aminta_szminta_modositas = QStringLiteral("aminta-szminta_modositas");
inline const QString SVK_ingatlanhasznalati_nyilatkozat = QStringLiteral("ingatlanhasznalati_nyilatkozat");

// --- element lookup and rovats

// The child element named Name of Parent: local or qualified name equal, in
// Parent's namespace (URIs compared without regard to case; any namespace when
// Parent has none). Null when missing; the document is never changed.
vk::xml::Node VKChild(const vk::xml::Node &Parent, const QString &Name);
// VKChild along a path of names.
vk::xml::Node VKPath(const vk::xml::Node &From, std::initializer_list<QString> Names);
// The element's text, read without changing the document; empty for null.
QString VKText(const vk::xml::Node &Node);
// The request element: "CégbejegyzésiKérelem" when the root has one, otherwise
// "VáltozásbejegyzésiKérelem" (null when neither).
vk::xml::Node RequestElement(const vk::xml::Document &XML);
// The rovat element of that name under the request's "ÁltalánosAdatok".
vk::xml::Node GeneralDataRovat(const vk::xml::Document &XML, const QString &Rovat);
// An entry counts for the readers when its "Törölve" is exactly "false".
bool IsCurrentEntry(const vk::xml::Node &Node);
// The rovat's current entries in document order.
QList<vk::xml::Node> CurrentEntries(const vk::xml::Node &Rovat);

// --- value readers (any failure of the walk gives the empty text)
QString ReadCompanyName(const vk::xml::Document &XML);
QString ReadCompanyShortName(const vk::xml::Document &XML);
QString ReadSeatCity(const vk::xml::Document &XML);
// The founding document's date in the papers' date form (RtfDateText);
// today's date when the request holds none.
QString ReadFoundingDocumentDate(const vk::xml::Document &XML);
// Hyphenated: "0109123456" gives "01-09-123456".
QString ReadRegistrationNumber(const vk::xml::Document &XML);
QString HyphenateRegistrationNumber(const QString &Number);
QString ReadCompanyAddress(const vk::xml::Document &XML);
// "székhely", "telephely" or "fióktelep" by the rovat of the address element.
QString PropertyKindText(const vk::xml::Node &Address);
// The person of an entry of a person rovat. Not guarded: a failure ends the export.
TOfficeHolder ReadOfficeHolder(const vk::xml::Node &Entry);

// --- predicates (false on any failure)
bool IsRegistrationRequestXML(const vk::xml::Document &XML);
bool IsChangeRequestXML(const vk::xml::Document &XML);
bool IsContractTemplateRequest(const vk::xml::Document &XML);
bool HasRepresentatives(const vk::xml::Document &XML);
bool HasSignatureTemplateCandidate(const vk::xml::Document &XML);
bool HasPropertyAddresses(const vk::xml::Document &XML);
bool HasGt23Candidates(const vk::xml::Document &XML, TFirmTypeID Form);
bool HasAcceptanceCandidates(const vk::xml::Document &XML, TFirmTypeID Form);
bool HasSupervisorCandidates(const vk::xml::Document &XML, TFirmTypeID Form);
// An entry whose person has a name, a mother's name and a complete Hungarian or
// foreign address.
bool IsSignatureCandidate(const vk::xml::Node &Entry);
// Complete addresses of a "Személymutató".
bool HasCompleteHungarianAddress(const vk::xml::Node &Person);
bool HasCompleteForeignAddress(const vk::xml::Node &Person);

// --- template choice (entry and company form in, template name out; empty: none)
QString ChooseGt23Template(const vk::xml::Node &Entry, TFirmTypeID Form);
QString ChooseAcceptanceTemplate(const vk::xml::Node &Entry, TFirmTypeID Form);
QString ChooseSupervisorTemplate(const vk::xml::Node &Entry, TFirmTypeID Form);
// The specimen-signature template of the request.
QString ChooseSpecimenSignatureTemplate(const vk::xml::Document &XML);

// --- generators: the filled RTF text of one declaration
QString GenerateGt23Declaration(const vk::xml::Node &Entry, TFirmTypeID Form, const TLawyer &Lawyer);
QString GenerateAcceptanceDeclaration(const vk::xml::Node &Entry, TFirmTypeID Form, const TLawyer &Lawyer);
QString GenerateSupervisorAcceptance(const vk::xml::Node &Entry, TFirmTypeID Form, const TLawyer &Lawyer);
QString GenerateSpecimenSignature(const vk::xml::Document &XML, const TProcurator &Procurator, const TLawyer &Lawyer);
QString GeneratePropertyUseDeclaration(const vk::xml::Document &XML, const QString &RepresentativeName,
                                       const vk::xml::Node &Property, const TLawyer &Lawyer);

// --- the persons a declaration dialog offers

// The three declarations made for several persons at once.
enum class TDeclarationKind { Gt23, Acceptance, Supervisor };

struct TDeclarationPerson
{
    QString Description;    // the person's one-line description
    vk::xml::Node Entry;    // the rovat entry ("Alrovat")
};

// The rovat a kind lists from and its chooser.
QString DeclarationRovat(TDeclarationKind Kind);
QString ChooseDeclarationTemplate(TDeclarationKind Kind, const vk::xml::Node &Entry, TFirmTypeID Form);
QString GenerateDeclaration(TDeclarationKind Kind, const vk::xml::Node &Entry, TFirmTypeID Form,
                            const TLawyer &Lawyer);
// The current entries of the kind's rovat that its chooser gives a template,
// described by their person, sorted (Hungarian order, letter case ignored), a
// second person with an identical description left out, empty descriptions too.
QList<TDeclarationPerson> DeclarationPersons(const vk::xml::Document &XML, TDeclarationKind Kind,
                                             TFirmTypeID Form);
// The signature candidates of "KépviseletreJogosultak", sorted and without
// duplicates as above; Entry is the entry's "TermészetesSzemély".
QList<TDeclarationPerson> SignatureCandidates(const vk::xml::Document &XML);
// Sorts by description, dropping empty ones and repeated ones.
QList<TDeclarationPerson> SortedUniquePersons(QList<TDeclarationPerson> Persons);
// The office name of an entry for the specimen signature: T2 when T1 is empty,
// T1 when it is "cégvezető" or "végelszámoló", otherwise (and without
// "Tisztség") empty.
QString OfficeNameOf(const vk::xml::Node &Entry);
// One document of the declarations: the first one's header, each further one on
// a new page. Empty for none.
QString JoinDeclarations(const QStringList &Declarations);
