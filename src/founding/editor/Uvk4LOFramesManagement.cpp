/*
 * Enters the management, representation and supervisory-board frame classes in the stripe
 * registry. Both the chapter tables and the member rows look classes up there, so this has to run
 * before either opens a frame.
 */
#include "Uvk4LOFramesManagement.h"

#include "Uvk4LO_FelugyeloBizottsag.h"
#include "Uvk4LO_Kepviselet.h"
#include "Uvk4LO_Vezetes.h"
#include "Uvk4LO_VezetesValasztas.h"
#include "Uvk4LO_Vezeto.h"

#include "framework/widgets/UStripeRegistry.h"

void RegisterFoundingManagementFrames()
{
    RegisterStripeClassOf<TvkLOVezetesKepviseletiJog>();
    RegisterStripeClassOf<TvkLOVezetesBTUgyvezetes>();
    RegisterStripeClassOf<TvkLOVezetesKKTUgyvezetes>();
    RegisterStripeClassOf<TvkLOVezetesKFTUgyvezetes>();
    RegisterStripeClassOf<TvkLORSVezetesKFTUgyvezeto>();
    RegisterStripeClassOf<TvkLOVezetesKFTUgyvezeto>();
    RegisterStripeClassOf<TvkLORSVezetesUgyvezeto>();
    RegisterStripeClassOf<TvkLOVezetesUgyvezeto>();
    RegisterStripeClassOf<TvkLOVezetesZrtUgyvezetesUgyvezeto>();
    RegisterStripeClassOf<TvkLOVezetesZrtUgyvezetes>();
    RegisterStripeClassOf<TvkLOVezetesVezerigazgato>();
    RegisterStripeClassOf<TvkLOVezetesECUgyvezetesTag>();
    RegisterStripeClassOf<TvkLOVezetesECUgyvezetes>();
    RegisterStripeClassOf<TvkLOVezetesECUgyvezetesUgyvezeto>();
    // The lower-case lo belongs to the class name, unlike in the neighbouring classes; a string
    // that refers to this frame should copy it exactly.
    RegisterStripeClassOf<TvkloVezetesVHIUgyvezetes>();
    RegisterStripeClassOf<TvkLORSVezetesIrodavezeto>();
    // Not a repetition of TvkloVezetesVHIUgyvezetes: this name has an extra e before VHI, and the
    // two are separate classes that each need their own registration.
    RegisterStripeClassOf<TvkLOVezeteseVHIUgyvezetes>();
    RegisterStripeClassOf<TvkLOVezetoCegvezetok>();
    RegisterStripeClassOf<TvkLOVezetoCegvezetokKepviseletiJogMegadhato>();
    RegisterStripeClassOf<TvkLORSVezetoCegvezeto>();
    RegisterStripeClassOf<TvkLOKepviseletKepviselet>();
    RegisterStripeClassOf<TvkLORSKepviseletEgyuttes>();
    RegisterStripeClassOf<TvkLORSKepviseletEgyuttesNev>();
    RegisterStripeClassOf<TvkLOFelugyeloBizottsagFelugyeloBizottsag>();
    RegisterStripeClassOf<TvkLORSFelugyeloBizottsagFelugyeloBizottsagiTag>();
}
