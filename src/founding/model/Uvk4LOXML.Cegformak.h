/*
 * Models the founding document of each company form as a tree of typed chapter handlers. Every
 * form derives from TLOCompanyForm, overrides CreateChildNodes to build its own chapters and
 * exposes them as public pointers that start null, so a chapter is to be read only after the
 * children have been built. The base has no chapter fields, so code that handles several forms
 * must know the concrete class to reach a chapter. Könyvvizsgáló, FelügyelőBizottság, Kelt and
 * Ellenjegyzés occur in all nine, while the types for members, capital and management vary from
 * form to form.
 */
#pragma once

// The nine company-form elements, each with its chapters in schema order.

#include "founding/model/Uvk4LOXML.Common.h"
#include "founding/model/Uvk4LONamedSequence.h"
#include "founding/model/Uvk4LOXMLNodeNames.h"
#include "founding/model/Uvk4LOXML.Altalanos.h"
#include "founding/model/Uvk4LOXML.TEAOR.h"
#include "founding/model/Uvk4LOXML.Ido.h"
#include "founding/model/Uvk4LOXML.Hozzajarulas.h"
#include "founding/model/Uvk4LOXML.Konyvvizsgalo.h"
#include "founding/model/Uvk4LOXML.FelugyeloBizottsag.h"
#include "founding/model/Uvk4LOXML.Toke.h"
#include "founding/model/Uvk4LOXML.Uzletresz.h"
#include "founding/model/Uvk4LOXML.Atruhazas.h"
#include "founding/model/Uvk4LOXML.Potbefizetes.h"
#include "founding/model/Uvk4LOXML.Felosztas.h"
#include "founding/model/Uvk4LOXML.Gyules.h"
#include "founding/model/Uvk4LOXML.Vezetes.h"
#include "founding/model/Uvk4LOXML.Vezeto.h"
#include "founding/model/Uvk4LOXML.Kepviselet.h"
#include "founding/model/Uvk4LOXML.Tagsag.h"

namespace Uvk4LOXML {

// The base of the nine company-form elements. The element is mandatory with
// the message that the document is empty; a value the program derived by
// itself (the Zrt's consent flag of a new document) does not fill it.
class TLOCompanyForm : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    // Declared once here and redeclared by none of the nine forms, so they share a single test of
    // what counts as filled. A change to it affects the empty-document message of all of them at
    // once.
    bool Changed() override;
};

// Members come in two lists of the same type, so only the field tells a Beltagok list from a
// Kültagok one, and mixing up the two pointers still compiles. The form has a Vagyon chapter
// instead of a capital one, and no profit distribution.
class TBtTársaságiSzerződés : public TLOCompanyForm
{
public:
    using TLOCompanyForm::TLOCompanyForm;
    void CreateChildNodes() override;

    TÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    TBTTagok *Beltagok = nullptr;
    TBTTagok *Kültagok = nullptr;
    TTevékenységiKörök *TevékenységiKörök = nullptr;
    TMűködésIdőtartama *MűködésIdőtartama = nullptr;
    TVagyon *Vagyon = nullptr;
    TPótbefizetés *Pótbefizetés = nullptr;
    TTagokGyűlése *TagokGyűlése = nullptr;
    // Management is a bare TMegbízatás here: it holds the type and period of a mandate but no
    // person, as TMegbízatás does not derive from TSzemély.
    TMegbízatás *ÜgyvezetésKépviselet = nullptr;
    TKépviselet *EgyüttesKépviselet = nullptr;
    // Stands after EgyüttesKépviselet in this form; the Kft and Zrt forms have the two the other
    // way round, so the order cannot be copied between them.
    TCégvezetők *Cégvezetők = nullptr;
    TFelügyelőBizottság *FelügyelőBizottság = nullptr;
    TKönyvvizsgáló *Könyvvizsgáló = nullptr;
    TKözleményHelye *KözleményHelye = nullptr;
    TKelt *Kelt = nullptr;
    // Held through the general base type, so only the common handler interface can be reached from
    // here, without typed children.
    TLOParentedNodeHandler *Ellenjegyzés = nullptr;
};

// The widest of the Kft forms: only here do the common share, the share transfer and the members'
// meeting join the chapters that the one-person Kft has too.
class TKftTársaságiSzerződés : public TLOCompanyForm
{
public:
    using TLOCompanyForm::TLOCompanyForm;
    void CreateChildNodes() override;

    TÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    TKFTTagok *Tagok = nullptr;
    TTevékenységiKörök *TevékenységiKörök = nullptr;
    TMűködésIdőtartama *MűködésIdőtartama = nullptr;
    TTörzsTőke *TörzsTőke = nullptr;
    TPótbefizetés *Pótbefizetés = nullptr;
    TKözösÜzletrész *KözösÜzletrész = nullptr;
    TÜzletrészÁtruházás *ÜzletrészÁtruházás = nullptr;
    TNyereségFelosztás *NyereségFelosztás = nullptr;
    TTaggyűlés *Taggyűlés = nullptr;
    TKFTÜgyvezetés *ÜgyvezetésKépviselet = nullptr;
    // A different type from the TCégvezetők of the Bt and Kkt forms, although the field has the
    // same name; code shared between forms cannot assume one type for it.
    TCégvezetőkKépviseletiJogMegadható *Cégvezetők = nullptr;
    TKépviselet *EgyüttesKépviselet = nullptr;
    TFelügyelőBizottság *FelügyelőBizottság = nullptr;
    TKönyvvizsgáló *Könyvvizsgáló = nullptr;
    TKözleményHelye *KözleményHelye = nullptr;
    TKelt *Kelt = nullptr;
    TLOParentedNodeHandler *Ellenjegyzés = nullptr;
};

// One founder replaces the member list. The chapters that presume several members, such as
// Pótbefizetés, KözösÜzletrész, ÜzletrészÁtruházás and Taggyűlés, have no field here, so code
// written for the Kft must not expect them.
class TEgyszemélyesKftAlapítóOkirat : public TLOCompanyForm
{
public:
    using TLOCompanyForm::TLOCompanyForm;
    void CreateChildNodes() override;

    TÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    TEKFTTag *Alapító = nullptr;
    TTevékenységiKörök *TevékenységiKörök = nullptr;
    TMűködésIdőtartama *MűködésIdőtartama = nullptr;
    TTörzsTőke *TörzsTőke = nullptr;
    // This is the base class of the TNyereségFelosztás used by the Kft, so it carries the interim
    // dividend choice but no OsztalékraJogosult.
    TEgyszemélyesNyereségFelosztás *NyereségFelosztás = nullptr;
    TKFTÜgyvezetés *ÜgyvezetésKépviselet = nullptr;
    TCégvezetőkKépviseletiJogMegadható *Cégvezetők = nullptr;
    TKépviselet *EgyüttesKépviselet = nullptr;
    TFelügyelőBizottság *FelügyelőBizottság = nullptr;
    TKönyvvizsgáló *Könyvvizsgáló = nullptr;
    TKözleményHelye *KözleményHelye = nullptr;
    TKelt *Kelt = nullptr;
    TLOParentedNodeHandler *Ellenjegyzés = nullptr;
};

// Follows the layout of the Kft with shares in place of business shares: AlapTőke and Részvény
// describe the capital, RészvényÁtruházás the transfer, and Közgyűlés takes the place of
// Taggyűlés.
class TZrtAlapszabály : public TLOCompanyForm
{
public:
    using TLOCompanyForm::TLOCompanyForm;
    void CreateChildNodes() override;

    TÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    TZRTTagok *Részvényesek = nullptr;
    TTevékenységiKörök *TevékenységiKörök = nullptr;
    TMűködésIdőtartama *MűködésIdőtartama = nullptr;
    TAlapTőke *AlapTőke = nullptr;
    TRészvény *Részvény = nullptr;
    TPótbefizetés *Pótbefizetés = nullptr;
    TRészvényÁtruházás *RészvényÁtruházás = nullptr;
    TNyereségFelosztás *NyereségFelosztás = nullptr;
    TKözgyűlés *Közgyűlés = nullptr;
    TZRTÜgyvezetés *ÜgyvezetésKépviselet = nullptr;
    TCégvezetőkKépviseletiJogMegadható *Cégvezetők = nullptr;
    TKépviselet *EgyüttesKépviselet = nullptr;
    TFelügyelőBizottság *FelügyelőBizottság = nullptr;
    TKönyvvizsgáló *Könyvvizsgáló = nullptr;
    TKözleményHelye *KözleményHelye = nullptr;
    TKelt *Kelt = nullptr;
    TLOParentedNodeHandler *Ellenjegyzés = nullptr;
};

// Capital and shares have their own types, TEZRTAlapTőke and TEZRTRészvény, so a pointer from the
// Zrt form is not to be assumed interchangeable with one from here. Pótbefizetés,
// RészvényÁtruházás and Közgyűlés are left out.
class TEgyszemélyesZrtAlapszabály : public TLOCompanyForm
{
public:
    using TLOCompanyForm::TLOCompanyForm;
    void CreateChildNodes() override;

    TÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    TEZRTTag *Részvényes = nullptr;
    TTevékenységiKörök *TevékenységiKörök = nullptr;
    TMűködésIdőtartama *MűködésIdőtartama = nullptr;
    TEZRTAlapTőke *AlapTőke = nullptr;
    TEZRTRészvény *Részvény = nullptr;
    TEgyszemélyesNyereségFelosztás *NyereségFelosztás = nullptr;
    TZRTÜgyvezetés *ÜgyvezetésKépviselet = nullptr;
    TCégvezetőkKépviseletiJogMegadható *Cégvezetők = nullptr;
    TKépviselet *EgyüttesKépviselet = nullptr;
    TFelügyelőBizottság *FelügyelőBizottság = nullptr;
    TKönyvvizsgáló *Könyvvizsgáló = nullptr;
    TKözleményHelye *KözleményHelye = nullptr;
    TKelt *Kelt = nullptr;
    TLOParentedNodeHandler *Ellenjegyzés = nullptr;
};

// Matches the Bt form chapter by chapter, except that a single TKKTTagok list stands where the Bt
// has its two. A change to a chapter they share usually concerns both.
class TKKTTársaságiSzerződés : public TLOCompanyForm
{
public:
    using TLOCompanyForm::TLOCompanyForm;
    void CreateChildNodes() override;

    TÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    TKKTTagok *Tagok = nullptr;
    TTevékenységiKörök *TevékenységiKörök = nullptr;
    TMűködésIdőtartama *MűködésIdőtartama = nullptr;
    TVagyon *Vagyon = nullptr;
    TPótbefizetés *Pótbefizetés = nullptr;
    TTagokGyűlése *TagokGyűlése = nullptr;
    TMegbízatás *ÜgyvezetésKépviselet = nullptr;
    TKépviselet *EgyüttesKépviselet = nullptr;
    TCégvezetők *Cégvezetők = nullptr;
    TFelügyelőBizottság *FelügyelőBizottság = nullptr;
    TKönyvvizsgáló *Könyvvizsgáló = nullptr;
    TKözleményHelye *KözleményHelye = nullptr;
    TKelt *Kelt = nullptr;
    TLOParentedNodeHandler *Ellenjegyzés = nullptr;
};

// Capital, profit distribution and management use types of this form alone. There is no
// KözleményHelye, so code that reads that chapter must leave this form out.
class TEgyéniCégAlapítóOkirat : public TLOCompanyForm
{
public:
    using TLOCompanyForm::TLOCompanyForm;
    void CreateChildNodes() override;

    TÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    TECTag *Tag = nullptr;
    TTevékenységiKörök *TevékenységiKörök = nullptr;
    TMűködésIdőtartama *MűködésIdőtartama = nullptr;
    TECTőke *Tőke = nullptr;
    // Not related by inheritance to the other profit distribution classes: it offers two
    // alternatives, of which exactly one is to be filled.
    TECNyereségFelosztás *NyereségFelosztás = nullptr;
    TECÜgyvezetés *ÜgyvezetésKépviselet = nullptr;
    TCégvezetők *Cégvezetők = nullptr;
    TKépviselet *EgyüttesKépviselet = nullptr;
    TFelügyelőBizottság *FelügyelőBizottság = nullptr;
    TKönyvvizsgáló *Könyvvizsgáló = nullptr;
    TKelt *Kelt = nullptr;
    TLOParentedNodeHandler *Ellenjegyzés = nullptr;
};

// General data has its own type here, and neither MűködésIdőtartama nor KözleményHelye is present.
// The capital, share and profit chapters reuse the types of the Kft.
class TVégrehajtóiIrodaAlapítóOkirat : public TLOCompanyForm
{
public:
    using TLOCompanyForm::TLOCompanyForm;
    void CreateChildNodes() override;

    TVHIÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    TVHITagok *Tagok = nullptr;
    // A single TTevékenység, where the company forms above hold a TTevékenységiKörök; code that
    // walks a list of activities does not fit this field.
    TTevékenység *Főtevékenység = nullptr;
    TTörzsTőke *TörzsTőke = nullptr;
    TPótbefizetés *Pótbefizetés = nullptr;
    TKözösÜzletrész *KözösÜzletrész = nullptr;
    TÜzletrészÁtruházás *ÜzletrészÁtruházás = nullptr;
    TNyereségFelosztás *NyereségFelosztás = nullptr;
    // Spelled with a capital G, unlike the Taggyűlés of the Kft, and of another type.
    TVHITaggyűlés *TagGyűlés = nullptr;
    TVHIÜgyvezetés *ÜgyvezetésKépviselet = nullptr;
    TCégvezetők *Cégvezetők = nullptr;
    TKépviselet *EgyüttesKépviselet = nullptr;
    TFelügyelőBizottság *FelügyelőBizottság = nullptr;
    TKönyvvizsgáló *Könyvvizsgáló = nullptr;
    TKelt *Kelt = nullptr;
    TLOParentedNodeHandler *Ellenjegyzés = nullptr;
};

// The one-founder counterpart of the form above. It is also the only one of the nine without
// EgyüttesKépviselet, so a loop over the forms that reads joint representation must skip it.
class TEszVégrehajtóiIrodaAlapítóOkirat : public TLOCompanyForm
{
public:
    using TLOCompanyForm::TLOCompanyForm;
    void CreateChildNodes() override;

    TVHIÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    TEVHITag *Alapító = nullptr;
    TTevékenység *Főtevékenység = nullptr;
    TTörzsTőke *TörzsTőke = nullptr;
    TEgyszemélyesNyereségFelosztás *NyereségFelosztás = nullptr;
    TeVHIÜgyvezetés *ÜgyvezetésKépviselet = nullptr;
    TCégvezetők *Cégvezetők = nullptr;
    TFelügyelőBizottság *FelügyelőBizottság = nullptr;
    TKönyvvizsgáló *Könyvvizsgáló = nullptr;
    TKelt *Kelt = nullptr;
    TLOParentedNodeHandler *Ellenjegyzés = nullptr;
};

} // namespace Uvk4LOXML
