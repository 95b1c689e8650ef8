#pragma once

// The contract template's root, its two top-level groups, the signatories and
// the closing provisions with the countersignature; creating, adopting and
// saving a template.
//
// A new template: InitContractTemplateDocument on a document without a root. A
// loaded one: GetContractTemplateRootHandler, which refuses a file that is not
// a contract template or holds an element where none belongs. Saving:
// ExportCleanContractTemplate into an empty XML document.

#include "contract/model/Uvk4SZM_XMLComplexTypes.h"

#include "framework/model/UCounterSigner.h"

#include <QString>

namespace Uvk4SZM {

// One group of joint signatories.
class TAlrovat_Együttes : public TAlrovat
{
    SZM_CHILDREN(TAlrovat_Együttes)
    // Numbers the signatories from StartIndex on; StartIndex ends after the last.
    void RenumberStartingAt(int &StartIndex);

    TvkParentedInputNH *EgyikJegyző = nullptr;
    TvkParentedInputNH *MásikJegyző = nullptr;
    TFelsorolás<TAlrovat_Név> *EgyüttJegyzők = nullptr;
};

// The signatories: independent ones, and groups of joint ones numbered
// continuously across all groups.
class TCégjegyzés : public TvkParentedNodeHandler
{
public:
    TCégjegyzés(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    void RenumberStartingAt(int &StartIndex);
    void UpdateEgyüttJegyzőkSorszám(vk::Object *Sender);

    TFelsorolás<TAlrovat_Név> *Önálló = nullptr;
    TFelsorolás<TAlrovat_Együttes> *Együttes = nullptr;

private:
    static const TChildDef<TCégjegyzés> Children[];
    bool FRenumberingRunning = false;
};

// The countersignature: the lawyer's name, or in Base64 mode a text of several
// lines stored Base64-encoded (Windows-1250) and shown decoded.
class TEllenjegyezte : public TvkParentedNodeHandler
{
public:
    TEllenjegyezte(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    bool GetBase64EncodeText() const { return FBase64EncodeText; }
    void SetBase64EncodeText(bool Value) { FBase64EncodeText = Value; }

    void SetXMLValueFromControl() override;
    void SetControlValueFromXML() override;
    // Base64 mode: composes the countersignature unless one is there already.
    void FillCounterSigner(const TCounterSigner &CounterSigner);

    // The stored text decoded; empty when it is not valid Base64.
    QString DecodedText() const;

private:
    bool FBase64EncodeText = false;
    bool FSettingBase64Value = false;
};

class TKözzétételMódja : public TÉrtékCsoport
{
public:
    using TÉrtékCsoport::TÉrtékCsoport;
};

class TZáróRendelkezések : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TZáróRendelkezések)
    // Fills an empty countersignature (and in plain mode an empty "KASZ").
    void FillCounterSigner(const TCounterSigner &CounterSigner);

    TKözzétételMódja *KözzétételMódja = nullptr;
    TvkParentedNodeHandler *Kelt = nullptr;
    TEllenjegyezte *Ellenjegyezte = nullptr;
    TvkParentedNodeHandler *KASZ = nullptr;
};

class TÁltalánosAdatok : public TvkParentedNodeHandler
{
public:
    TÁltalánosAdatok(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TvkParentedInputNH *CégTípus = nullptr;
    TCégNeveÉsRövidNeve *CégNeveÉsRövidNeve = nullptr;
    TRovat *CégIdegenNeveÉsRövidNeve = nullptr;
    TRovat *CégSzékhelye = nullptr;
    TRovat *CégTelephelye = nullptr;
    TRovat *CégFióktelepe = nullptr;
    TCégTevékenységiKöre *CégTevékenységiKöre = nullptr;
    TNomenklatúraMódosítás *NomenklatúraMódosítás = nullptr;
    TRovat *MűködésBefejezése = nullptr;
    TTagokFelelőssége *TagokFelelőssége = nullptr;
    TKönyvvizsgáló *Könyvvizsgáló = nullptr;
    TTársaságVagyona *TársaságVagyona = nullptr;
    TRovat *TagokTörzsbetétje = nullptr;
    TNyereségFelosztása *NyereségFelosztása = nullptr;
    TCégvezető *Cégvezető = nullptr;
    TCégjegyzés *Cégjegyzés = nullptr;
    TZáróRendelkezések *ZáróRendelkezések = nullptr;

private:
    static const TChildDef<TÁltalánosAdatok> Children[];
};

class TCégformátólFüggőAdatok : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TCégformátólFüggőAdatok)
    TRovat *KözkeresetiTársaságTagjai = nullptr;
    TRovat *BetétiTársaságBeltagja = nullptr;
    TRovat *BetétiTársaságKültagja = nullptr;
    TRovat *KftTagokAdatai = nullptr;
    TEcTagAdatai *EcTagAdatai = nullptr;
    TRovat *RészvényesekAdatai = nullptr;
    TRészvényÁtruházás *RészvényÁtruházás = nullptr;
    TTagokGyűlése *TagokGyűlése = nullptr;
    TKözgyűlés *Közgyűlés = nullptr;
    TIgazgatóságVezérigazgató *IgazgatóságVezérigazgató = nullptr;
    TBetétiTársaságÜzletvezetésKépviselet *BetétiTársaságÜzletvezetésKépviselet = nullptr;
    TKözkeresetiTársaságÜzletvezetésKépviselet *KözkeresetiTársaságÜzletvezetésKépviselet = nullptr;
    TRovat *TársaságÜgyvezetője = nullptr;
    TTársaságTaggyűlése *TársaságTaggyűlése = nullptr;
    TTörzsbetétekHatárideje *TörzsbetétekHatárideje = nullptr;
    TPótbefizetés *Pótbefizetés = nullptr;
    TÜzletrész *Üzletrész = nullptr;
    TKftÜzletrész *KftÜzletrész = nullptr;
    TÜzletrészÁtruházás *ÜzletrészÁtruházás = nullptr;
    TFelügyelőBizottság *FelügyelőBizottság = nullptr;
};

// The root handler. It adopts the document element whatever its name (the
// caller checks it) or makes "SzerződésMinta"; further children of the root
// are left unbound.
class TSzerződésminta : public TvkNodeHandler
{
public:
    explicit TSzerződésminta(TvkDocument *Document);

    void FillCounterSigner(const TCounterSigner &CounterSigner);

    TÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    TCégformátólFüggőAdatok *CégformátólFüggőAdatok = nullptr;

private:
    static const TChildDef<TSzerződésminta> Children[];
};

// A new template of the company form named by CégTípus on a document without a root.
TSzerződésminta *InitContractTemplateDocument(TvkDocument *Document, const QString &CégTípus);
// Binds a loaded template. Raises ESZMDocument for a missing or foreign root and
// EBadXMLElement for content where none belongs; the document is then unusable.
TSzerződésminta *GetContractTemplateRootHandler(TvkDocument *Document);
// Writes the saved copy into the empty Target, with the version comment before
// the root. False when anything failed (Target is then to be discarded).
bool ExportCleanContractTemplate(TvkDocument &Document, vk::xml::Document &Target);

} // namespace Uvk4SZM
