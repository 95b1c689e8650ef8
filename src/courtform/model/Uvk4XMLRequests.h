#pragma once

// The court-form request file: its root "Nyomtatvány" in the court registry's
// form namespace, the three request elements (registration, change
// registration, name reservation) with the rules they own, and the data sheets
// ("Adatlap") with the procedure data, the applicant, the legal representative,
// the attachments and the name reservations.
//
// A new request: make an empty XML document, wrap it in a TvkDocument,
// InitCourtFormDocument, then construct the request element under the root
// handler. A loaded request: GetCourtFormRootHandler, then the same
// constructor, which adopts the file's elements and raises EBadXMLElement
// ("Hibás XML elem") at the first element the schema does not have there.
// NewCourtFormRequest and BindCourtFormRequest do either in one call.

#include "courtform/model/Uvk4XMLElementTypes.h"
#include "courtform/model/Uvk4XMLGeneralData.h"
#include "courtform/model/Uvk4XMLGeneratorCommon.h"
#include "courtform/model/Uvk4XMLPersons.h"
#include "courtform/model/Uvk4XMLValueElements.h"
#include "courtform/model/Uvk4XMLVatDeclaration.h"

#include "framework/model/UDocumentInformation.h"
#include "framework/model/Uvk4NodeHandlerList.h"

#include "platform/Exception.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace Uvk4XMLGenerator {

// --- texts ---------------------------------------------------------------------

inline constexpr char16_t SXsiNamespaceURI[] = u"http://www.w3.org/2001/XMLSchema-instance";
// Paths under the registry's schema host (CourtSchemaHost).
inline constexpr char16_t SCourtFormNamespacePath[] = u"/schema/cegnyomtatvany/cegnyomtatvany-20250101#";
inline constexpr char16_t SCourtFormSchemaPath[] = u"/schema/cegnyomtatvany/cegnyomtatvany-20250101.xsd";
inline constexpr char16_t SCourtFormStylesheetPath[] = u"/schema/cegnyomtatvany/cegnyomtatvany-20250101.xslt";

// "http://" host and the namespace path.
QString CourtFormNamespace();
// "https://" host and the schema path.
QString CourtFormSchemaLocation();
// "http://" host and the stylesheet path.
QString CourtFormStylesheetURL();

inline constexpr char16_t SNincsGyökérelem[] = u"Hibás dokumentum, nincs gyökérelem!";
inline constexpr char16_t SGyökérelemNem[] = u"A gyökérelem nem \"%1\"";

inline constexpr char16_t SCégformaKötelező[] = u"A cégforma megadása kötelező.";
// "Leaglább" is how the court form has always spelled it.
inline constexpr char16_t SSzékhelyLegalábbKötelező[] = u"Leaglább a cég (leendő) székhelyének megadása kötelező.";
inline constexpr char16_t SElsőElnevezésKötelező[] = u"Legalább az első elnevezést ki kell tölteni.";
inline constexpr char16_t SKérelmezőAdataiKötelező[] = u"A kérelmező adatainak megadása kötelező.";
inline constexpr char16_t SÁFANyilatkozatKötelező[] = u"Az ÁFA nyilatkozat kitöltése kötelező.";
inline constexpr char16_t SJogiKépviselőKötelező[] = u"A jogi képviselő adatainak megadása kötelező.";
inline constexpr char16_t SLeendőCímKötelező[] = u"A cég (leendő) címének megadása kötelező.";
inline constexpr char16_t SKérelmezőNeveKötelező[] = u"A kérelmező nevének megadása kötelező.";
inline constexpr char16_t SKérelmezőSzékhelyeKötelező[] = u"A kérelmező székhelyének megadása kötelező.";
inline constexpr char16_t SEmailKötelező[] = u"Az e-mail cím megadása kötelező.";
inline constexpr char16_t SMellékletMegnevezésKötelező[] = u"A melléklet megnevezését kötelező megadni.";
inline constexpr char16_t SElnevezésKötelező[] = u"Az elnevezés megadása kötelező.";

inline constexpr char16_t SMagyar[] = u"magyar";
inline constexpr char16_t SNulla[] = u"0";
// An attachment of this name announces a capital decrease (case-sensitive).
inline constexpr char16_t SLeszállítás[] = u"leszállítás";

inline constexpr char16_t SAdatlap[] = u"Adatlap";
inline constexpr char16_t SMelléklet[] = u"Melléklet";
inline constexpr char16_t SNévfoglalás[] = u"Névfoglalás";

// A plain failure of the root element.
class ECourtFormRoot : public vk::Exception
{
public:
    using vk::Exception::Exception;
};

// --- unit routines ---------------------------------------------------------------

// Creates the root "Nyomtatvány" in the court-form namespace with the schema
// instance namespace and the schema location, as the document's root.
vk::xml::Node CreateCourtFormRootElement(vk::xml::Document &XMLDocument);
// Sets the document's request kind, creates the root and registers a plain,
// mandatory handler for it.
IvkXMLHandlerComponent *InitCourtFormDocument(TvkDocument *Document, TDocumentType DocumentType,
                                              TFirmTypeID FirmTypeID);
// The root handler of a loaded document, made mandatory. Raises
// ECourtFormRoot without a root or with another root than "Nyomtatvány".
IvkXMLHandlerComponent *GetCourtFormRootHandler(TvkDocument *Document);

// --- data-sheet parts -----------------------------------------------------------

// Procedure data: the base makes the three children both kinds share.
class TEljárásAdataiBase : public TvkParentedNodeHandler
{
public:
    TEljárásAdataiBase(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TCégbíróságiHatározatSzáma *NévfoglalásiHatározat = nullptr;
    TvkParentedNodeHandler *ÁtalakulásNapja = nullptr;
    TvkParentedNodeHandler *OnlineEljárás = nullptr;
};

class TEljárásAdataiBejegyzés : public TEljárásAdataiBase
{
public:
    TEljárásAdataiBejegyzés(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TvkParentedNodeHandler *Szerződésminta = nullptr;
    TCégjegyzékszám2 *Cégjegyzékszám = nullptr;
};

// Building one makes a missing change date warn in its document.
class TEljárásAdataiVáltozás : public TEljárásAdataiBase
{
public:
    TEljárásAdataiVáltozás(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TvkParentedNodeHandler *IsmételtBenyújtás = nullptr;
    TvkParentedNodeHandler *RtTőzsdeiBevezetésCsakTőkeemelés = nullptr;
    TvkParentedNodeHandler *KftJegyzettTőke = nullptr;
    TvkParentedNodeHandler *RtTőzsdeiBevezetés = nullptr;
    TvkParentedNodeHandler *RtTőzsdeiBevezetésIgazolása = nullptr;
};

// The applicant organisation; a non-natural person of its registration request.
class TKérelmezőAdatai : public TvkParentedNodeHandler, public INTSzemély
{
public:
    TKérelmezőAdatai(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    void GetNTSzemély(TNTSzemély &Record) override;
    void SetNTSzemély(const TNTSzemély &Record) override;

    TvkParentedNodeHandler *Név = nullptr;
    TTagoltCím *Tagoltcím = nullptr;
};

// The legal representative who files the request.
class TJogiKépviselőAdatai : public TvkParentedNodeHandler
{
public:
    TJogiKépviselőAdatai(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TvkParentedNodeHandler *Név = nullptr;
    TvkParentedNodeHandler *MunkáltatóNeve = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TEmailCím *E_mail = nullptr;
    TvkParentedNodeHandler *Telefon = nullptr;
    TvkParentedNodeHandler *KamaraiAzonosítóSzám = nullptr;
};

// One attachment: its name.
class TMellékletBase : public TvkParentedNodeHandler
{
public:
    TMellékletBase(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TvkParentedNodeHandler *Megnevezés = nullptr;
};

// An attachment "Melléklet" with its language ("magyar" unless given).
class TMellékletNyelv : public TMellékletBase
{
public:
    TMellékletNyelv(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TvkParentedNodeHandler *Nyelv = nullptr;
};

// The attachments: their count, every attachment of the file, and one empty
// attachment after them for the user to fill.
class TMellékletek : public TvkParentedNodeHandler
{
public:
    TMellékletek(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    void InvalidateState() override;
    // An attachment announces a capital decrease.
    bool GetReferencesLowering() const { return FReferencesLowering; }
    // The attachments that are filled in: what "MellékletekSzáma" holds.
    int CountFilled();

    TvkParentedNodeHandler *MellékletekSzáma = nullptr;

private:
    bool FReferencesLowering = false;
};

class TNévfoglalás : public TvkParentedNodeHandler
{
public:
    TNévfoglalás(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TvkParentedNodeHandler *Név = nullptr;
    TvkParentedNodeHandler *RövidNév = nullptr;
};

// The names to reserve: the file's ones, filled up to five.
class TNévfoglalások : public TvkParentedNodeHandler
{
public:
    TNévfoglalások(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    QList<TNévfoglalás *> GetNévfoglalások() const { return FNévfoglalások; }

private:
    QList<TNévfoglalás *> FNévfoglalások;
};

// --- data sheets ---------------------------------------------------------------------

class TAdatlapBase : public TvkParentedNodeHandler
{
public:
    using TvkParentedNodeHandler::TvkParentedNodeHandler;

    TvkParentedNodeHandler *IlletékÖsszeg = nullptr;
    TJogiKépviselőAdatai *JogiKépviselőAdatai = nullptr;
};

class TAdatlapBaseBV : public TAdatlapBase
{
public:
    using TAdatlapBase::TAdatlapBase;

    TvkParentedNodeHandler *KöltségtérítésÖsszeg = nullptr;
    TMellékletek *Mellékletek = nullptr;
};

class TAdatlapBejegyzés : public TAdatlapBaseBV
{
public:
    TAdatlapBejegyzés(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TKérelmezőAdatai *KérelmezőAdatai = nullptr;
    TEljárásAdataiBejegyzés *EljárásAdatai = nullptr;
    TÁFANyilatkozat *ÁFANyilatkozat = nullptr;
};

class TAdatlapVáltozás : public TAdatlapBaseBV
{
public:
    TAdatlapVáltozás(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TCégjegyzékszám2 *Cégjegyzékszám = nullptr;
    TvkParentedNodeHandler *Név = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TEljárásAdataiVáltozás *EljárásAdatai = nullptr;
};

class TAdatlapNévfoglalás : public TAdatlapBase
{
public:
    TAdatlapNévfoglalás(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TCégjegyzékszám2 *Cégjegyzékszám = nullptr;
    TvkParentedNodeHandler *Elnevezése = nullptr;
    TTagoltCím *TagoltCím = nullptr;
};

// --- request elements ------------------------------------------------------------

// A handler's change subscription that ends with whichever of the two goes first.
class TSubscriptions
{
public:
    TSubscriptions() = default;
    TSubscriptions(const TSubscriptions &) = delete;
    TSubscriptions &operator=(const TSubscriptions &) = delete;

    void Add(vk::Component *Subscriber, IvkXMLHandlerComponent *Target, const TNotifyEvent &Event);
    // Target is being freed: its subscriptions are gone with it.
    void Forget(vk::Component *Target);
    void UnsubscribeAll();

private:
    struct TItem
    {
        IvkXMLHandlerComponent *Target;
        vk::Component *TargetComponent;
        TNotifyEvent Event;
    };
    std::vector<TItem> FItems;
};

// The registration of a new company. Keeps the applicant's name and seat equal
// to the company's (rovats 2 and 5) both ways, tells rovat 45 whether the
// request follows a contract template, and collects the persons built under it.
class TCégbejegyzésiKérelem : public TvkParentedNodeHandler,
                              public IRegistrationRequestPersons,
                              public IRovat45Listener
{
public:
    TCégbejegyzésiKérelem(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
                          TFirmTypeID FirmTypeID);
    ~TCégbejegyzésiKérelem() override;

    TFirmTypeID GetFirmTypeID() const { return FFirmTypeID; }
    TNodeHandlerList *GetTermészetesSzemélyekNHList() override { return FTermészetesSzemélyekNHList.get(); }
    TNodeHandlerList *GetNemTermészetesSzemélyekNHList() override { return FNemTermészetesSzemélyekNHList.get(); }

    void Rovat45EntryAdded(TAlrovat_45 *Entry) override;

    TvkParentedNodeHandler *ACégforma = nullptr;
    TAdatlapBejegyzés *Adatlap = nullptr;
    TÁltalánosAdatokBejegyzés *ÁltalánosAdatok = nullptr;
    TCégformátólFüggőAdatok *CégformátólFüggőAdatok = nullptr;

protected:
    void notification(vk::Component *AComponent, Operation AOperation) override;

private:
    void SzerződésmintaChanged(vk::Object *Sender);
    void KérelmezőNévChanged(vk::Object *Sender);
    void KérelmezőCímChanged(vk::Object *Sender);
    void CégnévChanged(vk::Object *Sender);
    void SzékhelyChanged(vk::Object *Sender);

    bool FCloning = false;
    TFirmTypeID FFirmTypeID;
    std::unique_ptr<TNodeHandlerList> FTermészetesSzemélyekNHList;
    std::unique_ptr<TNodeHandlerList> FNemTermészetesSzemélyekNHList;
    TSubscriptions FSubscriptions;
};

// A change registration. Its data sheet's registration number follows the
// request's "cégjegyzékszám" attribute; a capital decrease makes dated
// capital entries warn.
class TVáltozásbejegyzésiKérelem : public TvkParentedNodeHandler
{
public:
    TVáltozásbejegyzésiKérelem(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
                               TFirmTypeID FirmTypeID);
    ~TVáltozásbejegyzésiKérelem() override;

    void InvalidateState() override;
    // Copies the request's registration number into the data sheet.
    void Syncher(vk::Object *Sender);

    TvkParentedNodeHandler *ACégforma = nullptr;
    TCégjegyzékszám2 *ACégjegyzékszám = nullptr;
    TAdatlapVáltozás *Adatlap = nullptr;
    TÁltalánosAdatokVáltozás *ÁltalánosAdatok = nullptr;
    TCégformátólFüggőAdatok *CégformátólFüggőAdatok = nullptr;

protected:
    void notification(vk::Component *AComponent, Operation AOperation) override;

private:
    void UpdateCapitalDecrease();
    // A dated capital entry is smaller than an undated one of the same currency.
    bool HasCapitalDecrease();

    TSubscriptions FSubscriptions;
};

class TNévfoglalásiKérelem : public TvkParentedNodeHandler
{
public:
    TNévfoglalásiKérelem(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TAdatlapNévfoglalás *Adatlap = nullptr;
    TNévfoglalások *Névfoglalások = nullptr;
};

// --- whole requests ------------------------------------------------------------------

// A new, empty request of that kind and company form in a new document (which
// joins the global document list). FirmTypeID is not used for a reservation.
TvkDocument *NewCourtFormRequest(TDocumentType Kind, TFirmTypeID FirmTypeID);
// A request file loaded and bound. Raises ECourtFormLoad with the reason when
// the file cannot be read, is not XML, is not a request or holds content the
// schema does not have; the document is then freed, never left half-loaded.
std::unique_ptr<TvkDocument> LoadCourtFormRequest(const QString &FileName);

class ECourtFormLoad : public vk::Exception
{
public:
    using vk::Exception::Exception;
};

// Binds the court-form model to a loaded document by its request element;
// returns the request handler. Raises when the file is not a request or holds
// content the schema does not have (the handlers made so far stay in Document).
TvkParentedNodeHandler *BindCourtFormRequest(TvkDocument *Document);

// The clean copy of a request to save (StylesheetURL empty: the court-form
// stylesheet) or to preview (StylesheetURL "Stylesheet", which the local
// server answers), stamped with the program version. False when it failed.
bool ExportCleanCourtForm(TvkDocument &Document, vk::xml::DocumentPtr &CleanXMLDocument,
                          const QString &StylesheetURL = QString());

// Resource names of the court-form maps.
inline constexpr char16_t SCourtFormNamespacesResource[] = u"cegnyomtatvany_ns";
inline constexpr char16_t SCourtFormPathPrefixesResource[] = u"cegnyomtatvany_pm";

} // namespace Uvk4XMLGenerator
