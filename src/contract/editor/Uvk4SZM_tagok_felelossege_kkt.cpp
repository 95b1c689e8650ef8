/*
 * Picks the Kkt's liability text for the shared fixed-text stripe.
 */
#include "Uvk4SZM_tagok_felelossege_kkt.h"

TvkSZM_tagok_felelossege_kkt::TvkSZM_tagok_felelossege_kkt(QWidget *Parent) : TvkSZMFixedTextStripe(ftTagokFelelosségeKkt, Parent) {}
