#pragma once

// What a document is: its kind (by the root element), the kind of court-form
// request it holds, and the company form it concerns, as the court's company-
// form code, the contract template's form or the founding document's form;
// whether a request and a contract template or founding document match; and
// the company form written into a new request.
//
// The readers never change the document they read: a missing child or
// attribute reads as empty.

#include "framework/model/Uvk4Intf.h"

#include "platform/Exception.h"
#include "platform/xml/Dom.h"

#include <QString>

#include <cstdint>

enum TDocumentKind : std::uint8_t { dkUnknown, dkKérelem, dkSzerződésminta, dkKiadmány, dkLétesítőOkirat };

// Company form of a contract template.
enum TvkSZMType : std::uint8_t {
    vkSZMUndefined,
    vkSZMKft,
    vkSZM1szKft,
    vkSZMBt,
    vkSZMKkt,
    vkSZMEc,
    vkSZMZrt,
    vkSZM1szZrt,
};

// Form of a founding document.
enum TLOType : std::uint8_t {
    tlotUnknown,
    tlotBtTársaságiSzerződés,
    tlotKftTársaságiSzerződés,
    tlotEgyszemélyesKftAlapítóOkirat,
    tlotZrtAlapszabály,
    tlotEgyszemélyesZrtAlapszabály,
    tlotKKTTársaságiSzerződés,
    tlotEgyéniCégAlapítóOkirat,
    tlotVégrehajtóiIrodaAlapítóOkirat,
    tlotEszVégrehajtóiIrodaAlapítóOkirat,
};

// The company-form code of a court-form request, 0 to 22 (0: none). Codes 8 and
// 9 share the court's code 10 and are told apart by "/Z" and "/Ny".
using TFirmTypeID = std::uint8_t;
inline constexpr TFirmTypeID MaxFirmTypeID = 22;

inline const QString SBadDocumentTypeForFirmType = QStringLiteral("Hibás dokumentum-típus cégtípus-beállításkor");

class EBadDocumentTypeForFirmType : public vk::Exception
{
public:
    using vk::Exception::Exception;
};

// Root and request element names.
inline const QString SNyomtatvány = QStringLiteral("Nyomtatvány");
inline const QString SSzerződésMinta = QStringLiteral("SzerződésMinta");
inline const QString SCégjegyzék = QStringLiteral("Cégjegyzék");
inline const QString SLétesítőOkirat = QStringLiteral("LétesítőOkirat");
inline const QString SCégbejegyzésiKérelem = QStringLiteral("CégbejegyzésiKérelem");
inline const QString SVáltozásbejegyzésiKérelem = QStringLiteral("VáltozásbejegyzésiKérelem");
inline const QString SNévfoglalásiKérelem = QStringLiteral("NévfoglalásiKérelem");
inline const QString SCégformaAttr = QStringLiteral("Cégforma");

struct TDocumentInformation
{
    QString FileName;
    TDocumentKind DocumentKind = dkUnknown;
    TDocumentType VKDocumentType = dtNone;
    TvkSZMType SZMDocumentType = vkSZMUndefined;
    TLOType LODocumentType = tlotUnknown;
    TFirmTypeID FirmTypeID = 0;
    QString FirmIDString;
    QString ShortFirmIDString;
    QString FirmDescriptorString;
};

void ClearDocumentInformation(TDocumentInformation &Info);

TDocumentKind GetDocumentKind(const vk::xml::Document &XMLDocument);
// Decided by the first element child of the root that is one of the three
// request elements; dtNone without one.
TDocumentType GetVKDocumentType(const vk::xml::Document &XMLDocument);
// The first element child with that local name, or null.
vk::xml::Node FindChildElement(const vk::xml::Node &Node, const QString &Name);

// The company form of a registration or change request from its "Cégforma"
// attribute; 0 for a name reservation, an unknown code and "10" without "/Z" or
// "/Ny". In a change request "**" reads as "14" (see ReplaceWildcardFirmForm).
TFirmTypeID GetFirmTypeID(const vk::xml::Document &XMLDocument);
// Older change requests write "**" where the court now expects "14": rewrites
// the attribute in the document. A loader's explicit step; true when changed.
bool ReplaceWildcardFirmForm(vk::xml::Document &XMLDocument);

// "09  Korlátolt felelősségű társaság"; empty for 0 and unknown codes.
QString GetFirmIDString(TFirmTypeID ID);
// "09", "10/Z", "10/Ny".
QString GetShortFirmIDString(TFirmTypeID ID);
// "Korlátolt felelősségű társaság", "Zártkörűen működő részvénytársaság".
QString GetFirmDescriptorString(TFirmTypeID ID);

// From the text of the root's "ÁltalánosAdatok"/"CégTípus".
TvkSZMType GetSZMType(const vk::xml::Document &XMLDocument);
QString SZMFirmFormWord(TvkSZMType Type);
// The one founding-document form among the root's element children;
// tlotUnknown for none or two different ones.
TLOType GetLOType(const vk::xml::Document &XMLDocument);

// Never raises: any failure leaves Info cleared.
void GetDocumentInformation(const vk::xml::Document &XMLDocument, TDocumentInformation &Info);
// Loads the file (whitespace kept) and reads it; an unreadable file or bad XML
// leaves Info cleared, FileName included.
void GetFileInformation(const QString &FileName, TDocumentInformation &Info);

// Writes the company form into a new registration or change request: the
// "Cégforma" attribute of the request element and, in a registration, the text
// of "ÁltalánosAdatok"/"Cégforma"/"CégformaMegnevezés". Raises
// EBadDocumentTypeForFirmType for any other document.
void SetRequestFirmType(vk::xml::Document &XMLDocument, TFirmTypeID ID);

// Whether the other document (contract template or founding document) fits the
// company form of the request. True when the first one is not a request.
bool IsFirmFormCompatible(const vk::xml::Document &Request, const vk::xml::Document &Other);

// The "Cégforma" of the request, with "/Z" or "/Ny" appended to a bare "10"
// when the request's content or its company's name tells which kind of company
// limited by shares it is.
QString GetFirmFormCode(const vk::xml::Document &XMLDocument);
// GetFirmFormCode; a "10" still undecided is decided by asking the user.
QString GetFirmFormCodeAsking(const vk::xml::Document &XMLDocument);
