/*
 * Enters the frame classes of the general chapters in the stripe registry, one call per class. It
 * has to run before a chapter or an embedding frame asks for one of them by name. The chapter
 * tables hold class names as plain strings, so the compiler checks the types listed here but not
 * the strings that must match them. Renaming a class therefore means changing the tables as well.
 */
#include "Uvk4LOFramesGeneral.h"

#include "Uvk4LO_Altalanos.h"
#include "Uvk4LO_Felosztas.h"
#include "Uvk4LO_Gyules.h"
#include "Uvk4LO_Hozzajarulas.h"
#include "Uvk4LORS_Hozzajarulas.h"
#include "Uvk4LO_TEAOR.h"
#include "Uvk4LO_Uzletresz.h"

#include "framework/widgets/UStripeRegistry.h"

void RegisterFoundingGeneralFrames()
{
    RegisterStripeClassOf<TvkLOAltalanosVHIAltalanosAdatok>();
    RegisterStripeClassOf<TvkLOAltalanosAltalanosAdatok>();
    RegisterStripeClassOf<TvkLORSAltalanosTelephely>();
    RegisterStripeClassOf<TvkLORSAltalanosFioktelep>();
    RegisterStripeClassOf<TvkLOTEAORTevekenysegiKor>();
    RegisterStripeClassOf<TvkLORSTEAORTevekenysegiKor>();
    RegisterStripeClassOf<TvkLOTEAORTevekenysegiKorok>();
    RegisterStripeClassOf<TvkLOTEAORFotevekenyseg>();
    RegisterStripeClassOf<TvkLOIdoMukodesIdotartama>();
    RegisterStripeClassOf<TvkLOUzletreszOnallo>();
    RegisterStripeClassOf<TvkLORSUzletreszTagNev>();
    RegisterStripeClassOf<TvkLORSUzletreszKozos>();
    RegisterStripeClassOf<TvkLOUzletreszKozosUzletresz>();
    RegisterStripeClassOf<TvkLOAtruhazasUzletreszAtruhazas>();
    RegisterStripeClassOf<TvkLORSAtruhazasRAMegtagadasOka>();
    RegisterStripeClassOf<TvkLOAtruhazasReszvenyAtruhazas>();
    RegisterStripeClassOf<TvkLOPotbefizetesPotbefizetes>();
    RegisterStripeClassOf<TvkLOFelosztasNyeresegVeszteseg>();
    RegisterStripeClassOf<TvkLOFelosztasReszesedes>();
    RegisterStripeClassOf<TvkLOFelosztasEgyszemelyesNyeresegFelosztas>();
    RegisterStripeClassOf<TvkLOFelosztasNyeresegFelosztas>();
    RegisterStripeClassOf<TvkLOFelosztasECNyeresegFelosztas>();
    RegisterStripeClassOf<TvkLOGyulesSzavazat>();
    RegisterStripeClassOf<TvkLOGyulesTagokGyulese>();
    RegisterStripeClassOf<TvkLOGyulesTaggyules>();
    RegisterStripeClassOf<TvkLOGyulesVHITaggyules>();
    RegisterStripeClassOf<TvkLOGyulesKozGyules>();
    // Member rows embed contribution frames through lokit::EmbeddedFrame. If a class from this
    // group is not registered, the row still opens, but shows a band with the class name instead
    // of the input fields.
    RegisterStripeClassOf<TvkLOHozzajarulasVagyoniHozzajarulas>();
    RegisterStripeClassOf<TvkLOHozzajarulasTorzsBetet>();
    RegisterStripeClassOf<TvkLOHozzajarulasETorzsBetet>();
    RegisterStripeClassOf<TvkLOHozzajarulasZrtVagyoniHozzajarulas>();
    RegisterStripeClassOf<TvkLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek>();
    RegisterStripeClassOf<TvkLOHozzajarulasPenzbeliVagyoniBetet>();
    RegisterStripeClassOf<TvkLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel>();
    RegisterStripeClassOf<TvkLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal>();
    RegisterStripeClassOf<TvkLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas>();
    RegisterStripeClassOf<TvkLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas>();
    RegisterStripeClassOf<TvkLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal>();
}
